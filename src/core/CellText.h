#pragma once
// A table cell's text as the page readers of every folder take it.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <span>

namespace CellText {

// Whether Of trims a cell's leading and trailing spaces. The reports of the
// earnings tables keep them: a blank value there counts.
enum class Blanks { Trim, Keep };
// A cell's text: tags dropped, "&amp;" as "&", spaces trimmed unless kept
// (other white space stays).
QByteArray Of(QByteArray cell, Blanks blanks = Blanks::Trim);
// Leading and trailing blanks removed (other white space stays).
QByteArray Trim(const QByteArray &text);

// Labels as a browser shows them. A reader that finds a row, a column or a
// heading by its label compares these, never the page's raw bytes: pages
// write "&amp;" for "&", "&#39;" for an apostrophe and a no-break space in
// many forms between and around the words.
//
// The text a browser shows for these bytes (tags already dropped):
// character references decoded (the named ones "&amp;", "&lt;", "&gt;",
// "&quot;", "&apos;" and "&nbsp;" in any case, numbered ones in decimal and
// hex), and every run of blanks of any kind (blank, tab, line end, the code
// page's 0xA0, and the Unicode blanks U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000, as UTF-8 or as references) one
// blank, none at the ends.
QByteArray Label(QByteArrayView text);
// The same of a page's cell: its tags dropped first.
QByteArray LabelOf(QByteArray cell);
// The index of the label in labels that the text shows, -1 for none.
// labels are written as shown ("Gold & Silver", one blank between words).
qsizetype FindLabel(QByteArrayView shown, std::span<const QByteArrayView> labels);
// The first place at or after from where the page shows label, in the
// page's own positions (so a reader cuts the raw page there); -1 for none.
// end, when given, gets where the label's bytes end. A blank of the label
// meets any run of blanks, a character any reference to it, and a tag the
// label holds ("Cap<br>", "<b>Upgrades</b>") a tag of that name in any case.
// Between the label's text and a tag it holds after it, blanks and closing
// tags show as nothing ("Cap</FONT> <BR>"); between a tag it holds before
// its text and the text, blanks and opening tags ("<B><FONT>Upgrades").
// Like a plain search it finds the label inside longer text.
qsizetype FindShown(QByteArrayView page, QByteArrayView label, qsizetype from = 0, qsizetype *end = nullptr);

// The page in the one spelling every reader takes, so that a reader's cuts,
// splits and tag tests written in it meet every spelling a browser shows
// alike (servers, rewriting fronts and a site's next template write the
// same page many ways):
// - tags: names and attribute names in lower case, every value in double
//   quotes with its references decoded ("&" as it stands, '"' as "&quot;"),
//   one blank between attributes, empty tags without their "/" ("<br>");
//   closing tags without attributes;
// - text: every character reference and every character in one form, the
//   code page's byte where it has one, else a decimal reference ("&#1046;");
//   "&nbsp;", "&lt;", "&gt;" and "&amp;" stay references; a UTF-8 page is
//   read as UTF-8;
// - blanks: a run of blanks is one blank, and none at a block tag (table
//   parts, paragraphs, "<br>") nor where a line begins or ends; inside
//   <pre> they stay;
// - comments, declarations and processing instructions show as nothing;
//   readers that anchor at a comment the site writes as a marker keep them;
// - script and style text and a reply's head as they came.
// Text that already is in this spelling reads the same again.
enum class Comments { Drop, Keep };
QByteArray Page(QByteArrayView raw, Comments comments = Comments::Drop);

// Tags of a page in that spelling.
// Where the first tag named `name` starts at or after from ("td" an opening
// one, "/td" a closing one), with or without attributes ("tr" meets "<tr>"
// and "<tr class=\"x\">", never "<track>"); -1 for none and for a from
// below 0.
qsizetype FindTag(QByteArrayView page, QByteArrayView name, qsizetype from = 0);
// The name of the tag that starts at p ("td", "/td"); empty when none does.
QByteArrayView TagNameAt(QByteArrayView page, qsizetype p);
// The value of the tag's attribute as the page gave it: the references the
// one spelling writes in a value decoded, a character outside the code page
// as its UTF-8 bytes (as Label gives it); none when the tag does not carry
// it.
std::optional<QByteArray> Attribute(QByteArrayView tag, QByteArrayView name);

} // namespace CellText
