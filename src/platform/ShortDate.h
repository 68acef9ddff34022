#pragma once
// A date the program writes for itself (the questionnaire's record, the
// support request): one form on every desktop, month/day/four-digit year in
// ASCII digits (12/9/2026), as its numbers take one form. A desktop's own
// form would carry digits that the settings store and a mail cannot hold
// (Persian, Arabic) or that read as another day (9.12.2026).
#include <QDate>
#include <QString>

QString ShortDate(QDate date);
