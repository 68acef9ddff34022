/*
 * Writes a date in the C locale as month/day/four-digit year, and reads one back by trying a fixed
 * list of forms in turn, keeping the first that yields a valid day.
 */
#include "platform/ShortDate.h"

#include <QLocale>

QString ShortDate(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("M/d/yyyy"));
}

std::optional<QDate> ReadDate(const QString &text)
{
    static const char *const forms[] = {"M/d/yyyy",    "M/d/yy",     "yyyy-MM-dd", "d MMM yyyy",
                                        "MMM d, yyyy", "MMM d yyyy", "d.M.yyyy",   "d.M.yy"};
    const QString t = text.trimmed();
    for (const char *form : forms) {
        QDate date = QLocale::c().toDate(t, QString::fromLatin1(form));
        // With "M/d/yy", "1/2/29" reads as 1929 and is moved to 2029, while "1/2/30" stays 1930.
        if (!date.isValid())
            continue;
        // Qt reads two year digits as 19xx.
        if (!QByteArray(form).contains("yyyy") && date.year() < 1930)
            date = date.addYears(100);
        return date;
    }
    return std::nullopt;
}
