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
// Whether the desktop's users may read a text as a number the program does
// not: another number ("1.000" on a German desktop), or one where the
// program reads none ("14,875" on a comma-decimal one).
bool ReadsOtherwise(const QString &text);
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
// What a box holds: its text, and what FillBox put in it (none: the window
// showed nothing of its own there). A window that reads a box's text after
// the box shows another (the set editor, one stock's alerts after
// another's) keeps this with it.
struct BoxContent {
    QString text;
    std::optional<QString> filled;
    // Whether the text is what the window showed, however it got there:
    // left alone, or typed again as it stood.
    bool ShowsFilled() const;
};
BoxContent ContentOf(const QLineEdit *box);
// Whether a box shows what FillBox put in it.
bool ShowsFilled(const QLineEdit *box);
// The number a box holds: NumberBoxValue of a typed text; the text the
// window showed, as the window wrote it (the program's reading).
std::optional<double> NumberBoxValue(const BoxContent &content);
std::optional<double> NumberBoxValue(const QLineEdit *box);
// As SingleBoxValue, of a box as NumberBoxValue(box) reads it.
std::optional<float> SingleBoxValue(const BoxContent &content);
std::optional<float> SingleBoxValue(const QLineEdit *box);

// Refuses a box's number: "Please type a number from low to high in
// "name"." titled "Number out of range", then the focus back into the box.
// A typed text the desktop reads otherwise is told so instead
// (RefuseOtherForm).
void RefuseNumber(QLineEdit *box, const QString &name, const QString &low, const QString &high);
// Refuses a box that holds no number: "Please type numbers in "name"."
// titled "Numbers only", then the focus back into the box; a typed text
// the desktop reads otherwise is told so instead.
void RefuseNumber(QLineEdit *box, const QString &name);
// Refuses a box whose typed text the desktop reads otherwise, titled
// "Numbers only", then the focus back into the box. The text presumes
// neither reading: it names each, in the desktop's form, and the text to
// type for each, which the desktop reads no other way, with how the
// program's form differs told in the words of the desktop's marks:
//   "9.125" in "Price" reads as 9125 on this desktop and as 9,125 in this
//   program.
//   Please type 9125 for 9125, or 9.1250 for 9,125, with a point before
//   the decimals, not a comma, and no point between digit groups.
// A text the program reads as no number and the desktop as one number is
// told that one's form alone: "Please type 12.5 in "Low", with a point
// ...". False, and nothing shown, where the desktop reads the text as the
// program does or as none, and for the text the window showed.
bool RefuseOtherForm(QLineEdit *box, const QString &name);

// A typed text in the program's code page (Text::Cp1252), for a box whose
// text is stored or sent in it. A text with characters the code page has no
// byte for is refused, never changed: "The text in "name" holds characters
// that the program cannot store or send: ..." titled "Characters not
// supported", then the focus back into the box when one is given; nothing.
std::optional<QByteArray> BoxText(const QString &text, const QString &name, QWidget *box = nullptr);

} // namespace Vb
