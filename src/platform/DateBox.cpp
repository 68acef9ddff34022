#include "platform/DateBox.h"

#include "platform/BoxValue.h"
#include "platform/Dialogs.h"
#include "platform/ShortDate.h"
#include "platform/Text.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <ctime>
#include <langinfo.h>
#include <optional>
#include <vector>

namespace {

// The order of day, month and year in a date form, as "dmy", given where
// each first stands; none where one is missing.
QString Order(qsizetype day, qsizetype month, qsizetype year)
{
    if (day < 0 || month < 0 || year < 0)
        return QString();
    std::vector<std::pair<qsizetype, QChar>> at{{day, u'd'}, {month, u'm'}, {year, u'y'}};
    std::sort(at.begin(), at.end());
    return QString(at[0].second) + at[1].second + at[2].second;
}

// An order of day, month and year the desktop's users write a date's
// numbers in, and whether they count its year in the locale's era (the C
// library's %Ey, %EY, %EC: the Buddhist years of a Thai desktop, the
// Japanese and Taiwanese ones) rather than the common era.
struct DesktopOrder {
    QString order;
    bool era = false;
    bool operator==(const DesktopOrder &) const = default;
};

// The order of a C library date form ("%d/%m/%Ey": "dmy").
QString FormOrder(const QString &form)
{
    static const QRegularExpression day(QStringLiteral("%[-_0^#]?O?[de]"));
    static const QRegularExpression month(QStringLiteral("%[-_0^#]?O?[mbBh]"));
    static const QRegularExpression year(QStringLiteral("%[-_0^#]?[EO]?[yYC]"));
    QString c = form;
    c.replace(QStringLiteral("%D"), QStringLiteral("%m/%d/%y")).replace(QStringLiteral("%F"), QStringLiteral("%Y-%m-%d"));
    return Order(c.indexOf(day), c.indexOf(month), c.indexOf(year));
}

// The orders the desktop's users write a date's numbers in: its short date
// by Qt (where Qt knows the desktop; Qt counts the common era) and by the C
// library, whose locale Qt set from the desktop and which is read, never
// changed; where the locale has an era, its era date form too (the short
// one where it has none of its own), the year counted in the era.
std::vector<DesktopOrder> DesktopOrders()
{
    std::vector<DesktopOrder> orders;
    const auto add = [&orders](const QString &order, bool era) {
        const DesktopOrder o{order, era};
        if (!order.isEmpty() && std::find(orders.begin(), orders.end(), o) == orders.end())
            orders.push_back(o);
    };
    const QLocale desktop;
    if (desktop.language() != QLocale::C) {
        QString form = desktop.dateFormat(QLocale::ShortFormat);
        form.remove(QRegularExpression(QStringLiteral("'[^']*'")));
        add(Order(form.indexOf(u'd'), form.indexOf(u'M'), form.indexOf(u'y')), false);
    }
    static const QRegularExpression eraYear(QStringLiteral("%[-_0^#]?E[yYC]"));
    const QString shortForm = QString::fromLocal8Bit(nl_langinfo(D_FMT));
    add(FormOrder(shortForm), shortForm.contains(eraYear));
    if (*nl_langinfo(ERA)) {
        const QString eraForm = QString::fromLocal8Bit(nl_langinfo(ERA_D_FMT));
        add(FormOrder(eraForm.isEmpty() ? shortForm : eraForm), true);
    }
    return orders;
}

// The year of the common era that a year of the locale's era names, as the
// C library reads %Ey (in the latest era). A year with more digits than the
// era's years have (Japan's "2026", as Reiwa 2026) and a year before 100
// are none anyone means. One or two digits of an era whose years have four
// (a Thai "69") are the one of its years from 1930 to 2029 they end in, as
// two digits of the common era are.
std::optional<int> EraYear(const QString &digits)
{
    const auto read = [](const QByteArray &text) -> std::optional<int> {
        std::tm tm{};
        const char *end = strptime(text.constData(), "%Ey", &tm);
        return end && !*end ? std::optional<int>(tm.tm_year + 1900) : std::nullopt;
    };
    std::tm last{};
    last.tm_year = 2029 - 1900;
    last.tm_mon = 11;
    last.tm_mday = 31;
    char written[16];
    const size_t length = std::strftime(written, sizeof written, "%Ey", &last);
    if (length >= 4 && digits.size() <= 2) {
        const int latest = QByteArray(written, qsizetype(length)).toInt();
        const int n = digits.toInt();
        return read(QByteArray::number(latest - ((latest - n) % 100 + 100) % 100));
    }
    if (digits.size() > qsizetype(length))
        return std::nullopt;
    const std::optional<int> year = read(digits.toLatin1());
    return year && *year >= 100 ? year : std::nullopt;
}

// The day three numbers with a mark between them ("03/04/2026", "3.4.26",
// "2026-4-3") name in an order of day, month and year; one or two year
// digits are a year from 1930 to 2029, as ReadDate has it (the C library
// reads "5/1/14" as 14 January 2005 where the year comes first); a year in
// an era is read as EraYear reads it.
std::optional<QDate> InOrder(const QString &text, const DesktopOrder &order)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,4})([/.-])([0-9]{1,4})\\2([0-9]{1,4})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int day = 0, month = 0, year = -1;
    const int groups[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        const QString n = m.captured(groups[i]);
        if (order.order[i] == u'y') {
            if (order.era) {
                const std::optional<int> y = EraYear(n);
                if (!y)
                    return std::nullopt;
                year = *y;
            } else if (n.size() == 3) {
                return std::nullopt;
            } else {
                year = n.toInt() + (n.size() == 4 ? 0 : n.toInt() < 30 ? 2000 : 1900);
            }
        } else if (n.size() > 2) {
            return std::nullopt;
        } else {
            (order.order[i] == u'd' ? day : month) = n.toInt();
        }
    }
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// A text with every digit of any script written as its ASCII digit.
QString AsciiDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c.isDigit() && c.unicode() >= 128 && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
    return out;
}

// A day as no desktop misreads it, and the form to type for it: year,
// month and day, or where the desktop writes its year, day and month in
// that order (Chechen), the day as named.
QString Named(QDate date) { return QLocale::c().toString(date, QStringLiteral("MMM d, yyyy")); }
QString Unmistakable(QDate date)
{
    const QString iso = date.toString(Qt::ISODate);
    for (const DesktopOrder &order : DesktopOrders())
        if (const std::optional<QDate> d = InOrder(iso, order); d && d != date)
            return Named(date);
    return iso;
}

} // namespace

bool Vb::DateBoxUsable(QLineEdit *box, const QString &name, const QString &example)
{
    if (ShowsFilled(box))
        return true;
    const QString typed = box->text().trimmed();
    const QString ascii = AsciiDigits(typed);
    const std::optional<QDate> program = ReadDate(ascii);
    // The days the desktop's users may read that the program does not.
    std::vector<QDate> desktop;
    for (const DesktopOrder &order : DesktopOrders())
        if (const std::optional<QDate> d = InOrder(ascii, order);
            d && d != program && std::find(desktop.begin(), desktop.end(), *d) == desktop.end())
            desktop.push_back(*d);
    const bool otherDigits = ascii != typed;
    if (program && desktop.empty() && !otherDigits)
        return true;

    QString message;
    if (otherDigits)
        message = QStringLiteral("\"%1\" in \"%2\" reads as %3 in the digits 0 to 9.\r\n").arg(typed, name, ascii);
    if (!desktop.empty()) {
        const Text::Readings told = Text::TellReadings(desktop, program, Named, Unmistakable);
        message += QStringLiteral("\"%1\" in \"%2\" reads as %3 on this desktop and as %4 in this program, which reads "
                                  "month/day/year.\r\nPlease type %5.")
                       .arg(ascii, name, told.desktop, program ? Named(*program) : QStringLiteral("no date"),
                            told.offers);
    }
    else if (program)
        message += QStringLiteral("Please type %1 in \"%2\", in the digits 0 to 9.").arg(ascii, name);
    else
        message += QStringLiteral("Please type a date such as %1 (month/day/year) in \"%2\".").arg(example, name);
    Dialogs::MsgBox(message, Dialogs::vbExclamation, QStringLiteral("Not a date"));
    box->setFocus();
    return false;
}
