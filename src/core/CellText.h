#pragma once
// A table cell's text as the page readers of every folder take it.
#include <QByteArray>

namespace CellText {

// Whether Of trims a cell's leading and trailing spaces. The reports of the
// earnings tables keep them: a blank value there counts.
enum class Blanks { Trim, Keep };
// A cell's text: tags dropped, "&amp;" as "&", spaces trimmed unless kept
// (other white space stays).
QByteArray Of(QByteArray cell, Blanks blanks = Blanks::Trim);
// Leading and trailing blanks removed (other white space stays).
QByteArray Trim(const QByteArray &text);
// Leading and trailing blanks, tabs and no-break spaces removed, as a label
// is compared. A no-break space is any form a page writes it in: the code
// page's 0xA0, UTF-8's C2 A0, "&nbsp;" in any case and with or without its
// semicolon, and the references "&#160;" and "&#xA0;".
QByteArray TrimNoBreak(const QByteArray &text);

} // namespace CellText
