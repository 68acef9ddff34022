#include "platform/ShortDate.h"

#include <QLocale>

QString ShortDate(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("M/d/yyyy"));
}
