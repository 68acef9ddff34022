#pragma once
// A date the user typed into a box, checked as numbers are: stored as
// typed only where the desktop's users read it as the program does.
#include <QString>

class QLineEdit;

namespace Vb {

// Whether the date typed into a box may be stored as typed: it reads as a
// date in a form the program reads (ReadDate), in the digits 0 to 9, and
// the desktop's order of day, month and year (its short date by Qt and by
// the C library, and where the locale counts years in an era, its era
// date's, the year in the era: "12/12/2569" is 12 December 2026 on a Thai
// desktop) reads no other day in its numbers. The text the window showed
// (Vb::FillBox) is taken as the window wrote it. Anything else is refused,
// titled "Not a date", with the focus back into the box: a text read as
// two days names both and a form for each that cannot be misread
// ("03/04/2026" on a British desktop: "Please type 2026-04-03 for Apr 3,
// 2026, or 2026-03-04 for Mar 4, 2026."; the day named, "Apr 3, 2026",
// where the desktop reads year, day and month); one only the desktop
// reads, that day's form; one in other digits, its reading in ASCII digits
// first; any other, the program's order with an example ("Please type a
// date such as 3/5/2024 (month/day/year) in "name".").
bool DateBoxUsable(QLineEdit *box, const QString &name, const QString &example);

} // namespace Vb
