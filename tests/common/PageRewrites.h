#pragma once
// Rewrites of an HTML page that a browser shows exactly as the page itself,
// each applied alone: what a rewriting front or a data host's next template
// does to the markup (tag case, attribute quotes, blanks and comments
// between tags, empty tags written "<br />") and to the spelling of
// characters (named, decimal or hex references, or the character itself),
// and what the real rewriters (HTML Tidy, xmllint) make of a page. The
// page check (tests/shell/tst_rewrites.cpp) reads every view of a full
// Update from rewritten pages and compares it with the plain pages' view.
//
// The rewrites made here walk a small tag scanner: a tag is "<" with a
// letter after it or after "/", up to the ">" outside a quoted attribute
// value; comments and declarations ("<!...>", "<?...>") are left as they
// are, and so is everything that is not a tag. The sample site's pages have
// no script, style or pre blocks, so text is text everywhere.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tw::test::PageRewrites {

// The rewritten body; nullopt when it could not be made, and error says why
// (a rewriter that is not installed, or one that failed).
using Apply = std::function<std::optional<QByteArray>(const QByteArray &body, QString &error)>;

struct Rewrite {
    const char *name;
    Apply apply;
};

// The rewrites of the markup made here: tag case, attribute quotes, what
// stands between tags, empty tags.
const QList<Rewrite> &Markup();
// The characters of a page's text spelled each way: as named, decimal or
// hex references, or as themselves.
const QList<Rewrite> &Spellings();
// HTML Tidy and xmllint, run as processes (tools/deps.sh installs them).
const QList<Rewrite> &Rewriters();
// All of the above, each to be applied alone.
const QList<Rewrite> &All();

// Whether a reply is an HTML page (Content-Type text/html). Quote lists,
// plain text files and pictures are not rewritten.
bool IsHtml(const QByteArray &reply);

// A reply or a stored page: its head (status line and headers, when it has
// them) stays byte for byte but for a Content-Length, which tells the new
// body's length; the body after the blank line is rewritten.
std::optional<QByteArray> RewriteReply(const Rewrite &rewrite, const QByteArray &reply, QString &error);

} // namespace tw::test::PageRewrites
