#pragma once
// Text that is not an HTML page: the option table (comma text, which its
// readers take as a browser shows it) and the cell texts and labels readers
// compare. HTML pages are read through their tree (core/PageTree), never
// here.
#include <QByteArray>
#include <QByteArrayView>
#include <span>

namespace CellText {

// Leading and trailing blanks removed (other white space stays).
QByteArray Trim(const QByteArray &text);

// The text a browser shows for text without tags (the option table's, a
// label as a reader writes it), so that texts compare as shown, never as
// their bytes: "&amp;" for "&", "&#39;" for an apostrophe and a no-break
// space in many forms between and around the words all read alike.
// Character references decoded (the named ones "&amp;", "&lt;", "&gt;",
// "&quot;", "&apos;" and "&nbsp;" in any case, numbered ones in decimal and
// hex), and every run of blanks of any kind (blank, tab, line end, the code
// page's 0xA0, and the Unicode blanks U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000, as UTF-8 or as references) one
// blank, none at the ends.
QByteArray Label(QByteArrayView text);
// The index of the label in labels that a cell's shown text is, -1 for
// none. labels are written as shown ("Gold & Silver", one blank between
// words).
qsizetype FindLabel(QByteArrayView shown, std::span<const QByteArrayView> labels);
// The first place at or after from where the text shows label, in the
// text's own positions (so a reader cuts the raw text there); -1 for none.
// end, when given, gets where the label's bytes end. A blank of the label
// meets any run of blanks, a character any reference to it, and a tag the
// label holds ("Cap<br>", "<b>Upgrades</b>") a tag of that name in any case.
// Between the label's text and a tag it holds after it, blanks and closing
// tags show as nothing ("Cap</FONT> <BR>"); between a tag it holds before
// its text and the text, blanks and opening tags ("<B><FONT>Upgrades").
// Like a plain search it finds the label inside longer text.
qsizetype FindShown(QByteArrayView page, QByteArrayView label, qsizetype from = 0, qsizetype *end = nullptr);

// The text in the one spelling the option table's readers cut
// (sheets/OptionChain), so that their cuts and splits meet every spelling
// a browser shows alike:
// - tags: names and attribute names in lower case, every value in double
//   quotes with its references decoded ("&" as it stands, '"' as "&quot;"),
//   one blank between attributes, empty tags without their "/" ("<br>");
//   closing tags without attributes;
// - text: every character reference and every character in one form, the
//   code page's byte where it has one, else a decimal reference ("&#1046;");
//   "&nbsp;", "&lt;", "&gt;" and "&amp;" stay references; a UTF-8 text is
//   read as UTF-8;
// - blanks: a run of blanks is one blank, and none at a block tag (table
//   parts, paragraphs, "<br>") nor where a line begins or ends; inside
//   <pre> they stay;
// - comments, declarations and processing instructions show as nothing;
// - script and style text and a reply's head as they came.
// Text that already is in this spelling reads the same again.
QByteArray Page(QByteArrayView raw);

} // namespace CellText
