#pragma once
// A date the program writes for itself (the questionnaire's record, the
// support request, a purchase's date box): one form on every desktop,
// month/day/four-digit year in ASCII digits (12/9/2026), as its numbers
// take one form. A desktop's own form would carry digits that the settings
// store and a mail cannot hold (Persian, Arabic) or that read as another
// day (9.12.2026).
#include <QDate>
#include <QString>
#include <optional>

QString ShortDate(QDate date);

// The day a text names in a form the program reads: its own (month/day/
// year, with two or four year digits), year-month-day, a month's name
// ("Dec 30, 2003", "30 Dec 2003"), and day.month.year, which portfolio
// files written elsewhere hold. Two year digits name a year from 1930 to
// 2029, as the desktop's date settings have it by default.
std::optional<QDate> ReadDate(const QString &text);
