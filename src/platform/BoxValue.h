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
// makes the text no number, where the lenient reading would take 125. A
// text that the desktop's users may read as another number is no number
// either, whatever marks it holds: every reading counts, Qt's, the C
// library's marks', the desktop's group mark without Qt's minimum grouping
// and, where the decimal sign is a comma, the point as a group mark.
// "14,875" (14.875 on a comma-decimal desktop, 14875 here), "1.000" (a
// thousand on a German, Spanish or Portuguese desktop, 1 here), "1'000" and
// "1 000" (a thousand on a Swiss and a French one, none here), a number in
// Arabic-Indic or Persian digits: what it means depends on whose rules
// read it. A first digit group of zeros alone before a group mark ("0.125"
// on a German desktop) is no grouping any desktop means, so it counts as no
// reading of the desktop's.
std::optional<double> NumberBoxValue(const QString &text);
// The form to type for a text the desktop reads as another number than
// the program does: the desktop's reading in the program's own form
// ("1.000" on a German desktop gives "1000", "14,875" on a comma-decimal
// one "14.875"); none where the two readings agree and where the desktop
// reads no number.
std::optional<QString> PointForm(const QString &text);
// NumberBoxValue's number when a Single field can hold it: within the
// Single's range and, unless 0, not so small that it would be kept as 0.
std::optional<float> SingleBoxValue(const QString &text);

// A box the program fills with a value of its own (a stored number, the
// current price): its text, kept as the program's. The desktop's rules are
// asked only of what the user types: a box still showing what the program
// put there holds the program's form, which a German desktop may read
// otherwise ("1.125"), and is read by the program's rule alone.
void FillBox(QLineEdit *box, const QString &text);
// A stored Single as a box documented to show it in a pattern shows it:
// the pattern's form (formatted, "5.00" of "#,##0.00") where the box reads
// it back as the very same Single, else Vb::SingleToBoxString's ("1234.5677"
// where "1,234.57" would store another number), so OK with nothing typed
// stores the value unchanged.
QString BoxForm(float v, const QString &formatted);
// Whether a box still shows what FillBox put in it.
bool ShowsFilled(const QLineEdit *box);
// The number a box holds: NumberBoxValue of a typed text; what FillBox put
// there and the user left, as the program reads it.
std::optional<double> NumberBoxValue(const QLineEdit *box);
// As SingleBoxValue, of a box as NumberBoxValue(box) reads it.
std::optional<float> SingleBoxValue(const QLineEdit *box);

// Refuses a box's number: "Please type a number from low to high in
// "name"." titled "Number out of range", then the focus back into the box.
// A typed text with a PointForm is told that form instead (RefuseOtherForm).
void RefuseNumber(QLineEdit *box, const QString &name, const QString &low, const QString &high);
// Refuses a box that holds no number: "Please type numbers in "name"."
// titled "Numbers only", then the focus back into the box; a typed text
// with a PointForm is told that form instead.
void RefuseNumber(QLineEdit *box, const QString &name);
// Refuses a box whose typed text has a PointForm: "Please type 1000 in
// "name", with a point before the decimals and no comma." (and how the
// program would read the text, where it reads it: ""1.000" would be read
// as 1.") titled "Numbers only", then the focus back into the box. False,
// and nothing shown, for a text without one and for what FillBox put there.
bool RefuseOtherForm(QLineEdit *box, const QString &name);

// A typed text in the program's code page (Text::Cp1252), for a box whose
// text is stored or sent in it. A text with characters the code page has no
// byte for is refused, never changed: "The text in "name" holds characters
// that the program cannot store or send: ..." titled "Characters not
// supported", then the focus back into the box when one is given; nothing.
std::optional<QByteArray> BoxText(const QString &text, const QString &name, QWidget *box = nullptr);

} // namespace Vb
