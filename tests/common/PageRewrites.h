#pragma once
// Rewrites of an HTML page that a browser shows exactly as the page itself,
// each applied alone: what a rewriting front or a data host's next template
// does to the markup (tag case, attribute quotes, blanks and comments
// between tags, empty tags written "<br />"), to the spelling of characters
// (named, decimal or hex references, or the character itself), the forms
// only a browser's parser reads as the plain page (optional tags left out,
// an implied <tbody> written, more attributes in another order, the page's
// text repeated in a script or style block, soft hyphens and inline tags
// inside words and labels), the page in another encoding, what a site's
// template puts around it (layout tables, a template element, its comments
// dropped, a base for its links), and what the real
// rewriters (HTML Tidy, xmllint, the html5lib serializer,
// html-minifier-terser, a browser's DOM written back) make of a page. The page check
// (tests/shell/tst_rewrites.cpp and its siblings) reads every view of a full
// Update from rewritten pages and compares it with the plain pages' view.
//
// The rewrites made here walk a small tag scanner: a tag is "<" with a
// letter after it or after "/", up to the ">" outside a quoted attribute
// value; comments and declarations ("<!...>", "<?...>") are left as they
// are, and so is everything that is not a tag. The sample site's pages have
// no script, style or pre blocks, so text is text everywhere; the rewrites
// that edit text leave the content of a title, script or style alone.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tw::test::PageRewrites {

// The rewritten body; nullopt when it could not be made, and error says why
// (a rewriter that is not installed, or one that failed).
using Apply = std::function<std::optional<QByteArray>(const QByteArray &body, QString &error)>;
// A reply's head (status line and headers, up to the blank line) as the
// rewrite leaves it, for a rewrite that tells the body's charset there.
using EditHead = std::function<QByteArray(const QByteArray &head)>;

struct Rewrite {
    const char *name;
    Apply apply;
    EditHead head = nullptr; // none: the head stays
    // The form means the same only to an HTML parser: a reply whose head
    // names another type (the option quote table's plain text) stays.
    bool htmlOnly = false;
};

// The rewrites of the markup made here: tag case, attribute quotes, what
// stands between tags, empty tags.
const QList<Rewrite> &Markup();
// The characters of a page's text spelled each way: as named, decimal or
// hex references, or as themselves.
const QList<Rewrite> &Spellings();
// The forms a browser reads as the plain page because it parses it: every
// optional end tag left out, the html, head and body tags left out, <tbody>
// written around rows that stand in the table, more attributes (class, id,
// rel) and attributes in another order or unquoted, the page's text
// repeated in a head script and style block, a soft hyphen, <wbr> or
// zero-width space inside every long word, an inline tag around a word of
// every text.
const QList<Rewrite> &Parsed();
// The page in UTF-8 (declared by the reply's head, once with a byte UTF-8
// cannot read in a comment, or by a <meta charset>, once past the first
// 1024 bytes after a long head) and in UTF-16 with a byte order mark;
// references to characters outside ASCII are written as the characters,
// so the encoding shows.
const QList<Rewrite> &Encodings();
// What a site's template does to a page that a browser still shows alike:
// the body in a layout table, in two nested ones, or in one beside a column
// of links; a <template> before the body's content holding a copy of it
// with other figures (a browser shows none of a template); every comment
// dropped; a <base href> two folders down, every link relative to the
// page's folder made relative to it.
const QList<Rewrite> &Layouts();
// HTML Tidy, xmllint, the html5lib serializer, html-minifier-terser and a
// browser's DOM written back (parse5), run as processes (tools/deps.sh
// installs them; the last three run from tools/rewriters).
const QList<Rewrite> &Rewriters();
// All of the above, each to be applied alone.
const QList<Rewrite> &All();
// The rewrite of that name among them; a name none has ends the test.
const Rewrite &Named(const QByteArray &name);

// A site's template drawn at random from the seed, drawn again for each
// page (the same seed and page give the same page, whatever port the site
// runs on): 0 to 2 layout tables around the body, each with an empty, link
// or text column (a cell, or a table in one) before or after the content; a
// navigation table (a column or a row of links) before the content or
// inside a layout; tabs of the site's sections (a row of links) and a jump
// table of the page's headings (links to anchors put before them) before
// the content; a quote page without its news section (the "Recent News"
// heading and its table gone: its reader keeps the older headlines). Each
// on none, some or all of the page's tables: a banner table before it; a
// summary box before it repeating two of its column heads over its first
// row ("Latest"); a <caption> in a table that stands in no other; every
// cell's content in a table of one cell; the first row's cells as <th>;
// the head group (the first row, or a title row and the row of heads) in
// a <thead>, or in a table of its own right above the rest, or both; a
// <tfoot> with a footnote before the bodies (HTML 4's order); the other
// rows in groups of <tbody>; two rows of heads (the first head rowspan=2,
// a group's name colspan over the others); a label of two words or more
// broken by <br> (heads, title rows, the first cells of a table without
// heads); a spacer row of one picture between rows; a comment between
// rows. A table whose previous sibling is a heading, a paragraph or a
// one-row table stands with it, as a label cell above a cell holding the
// table, in the innermost of three layout tables. What it adds shows only
// the words of TemplateWords(), but for the summary boxes, tabs and jump
// tables, which WithoutRepeats() takes out again.
Rewrite Template(quint32 seed);
const QList<QByteArray> &TemplateWords();
// The forms the template of that seed used on the page, by name.
QList<QByteArray> TemplateForms(quint32 seed, const QByteArray &page);
// The page a template made without the tables it adds that repeat the
// page's own words.
QByteArray WithoutRepeats(const QByteArray &page);
// The page without a quote page's news section, as the template leaves it
// out; none when the page has none.
std::optional<QByteArray> WithoutNews(const QByteArray &page);

// The page with the sample site's port left out of its addresses (the
// port changes from run to run).
QByteArray WithoutPort(const QByteArray &page);

// Whether a reply is an HTML page (Content-Type text/html). Quote lists,
// plain text files and pictures are not rewritten.
bool IsHtml(const QByteArray &reply);

// A reply or a stored page: its head (status line and headers, when it has
// them) stays byte for byte but for a Content-Length, which tells the new
// body's length, and what the rewrite's head edit changes; the body after
// the blank line is rewritten. A rewrite that edits the head leaves a
// stored page without one as it is: it has nowhere to tell its charset.
std::optional<QByteArray> RewriteReply(const Rewrite &rewrite, const QByteArray &reply, QString &error);

} // namespace tw::test::PageRewrites
