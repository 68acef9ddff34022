#pragma once
// What a box holds as the program counts it and stores it.
#include <QByteArray>
#include <optional>

class QCheckBox;
class QLineEdit;
class QString;
class QWidget;

namespace Vb {

// A check box: 0 cleared, 1 ticked, 2 greyed.
int BoxValue(const QCheckBox *box);
// Sets 0, 1 or 2; anything else fails with "Invalid property value".
void SetBoxValue(QCheckBox *box, int value);

// A number the user typed into a box, read as ParseNumber reads it, except
// that a comma only groups digits: it stands between a digit and exactly
// three digits ("1,234,567.5"). Any other comma ("12,5", a decimal comma)
// makes the text no number, where the lenient reading would take 125. On a
// desktop whose decimal mark is the comma, a text that the desktop's rules
// read as another number ("14,875": 14.875 there, 14875 here) is no number
// either: what it means depends on whose rules read it.
std::optional<double> NumberBoxValue(const QString &text);
// The form to type for a number that a comma made no number on a
// comma-decimal desktop: the desktop's reading in the program's own form
// ("14,875" gives "14.875"); none on a point-decimal desktop, for a text
// without a comma, and for one the desktop does not read.
std::optional<QString> PointForm(const QString &text);
// NumberBoxValue's number when a Single field can hold it: within the
// Single's range and, unless 0, not so small that it would be kept as 0.
std::optional<float> SingleBoxValue(const QString &text);

// Refuses a box's number: "Please type a number from low to high in
// "name"." titled "Number out of range", then the focus back into the box.
// A text with a PointForm is told that form instead (RefuseOtherForm).
void RefuseNumber(QLineEdit *box, const QString &name, const QString &low, const QString &high);
// Refuses a box that holds no number: "Please type numbers in "name"."
// titled "Numbers only", then the focus back into the box; a text with a
// PointForm is told that form instead.
void RefuseNumber(QLineEdit *box, const QString &name);
// Refuses a box whose text has a PointForm: "Please type 14.875 in
// "name", with a point before the decimals and no comma." (and how the
// program would read the text, where it reads it) titled "Numbers only",
// then the focus back into the box. False, and nothing shown, for a text
// without one.
bool RefuseOtherForm(QLineEdit *box, const QString &name);

// A typed text in the program's code page (Text::Cp1252), for a box whose
// text is stored or sent in it. A text with characters the code page has no
// byte for is refused, never changed: "The text in "name" holds characters
// that the program cannot store or send: ..." titled "Characters not
// supported", then the focus back into the box when one is given; nothing.
std::optional<QByteArray> BoxText(const QString &text, const QString &name, QWidget *box = nullptr);

} // namespace Vb
