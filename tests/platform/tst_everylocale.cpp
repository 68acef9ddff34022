// Numbers and dates typed on every desktop the machine has (`locale -a`,
// all of them with locales-all): a typed text is taken only as what every
// reading of the desktop's users gives too, or it is refused naming its
// box.
//
// Numbers: the readings a user of a desktop can mean are Qt's, the C
// library's marks (its decimal point and thousands mark), and the
// desktop's own group mark without Qt's minimum grouping ("1.000" is a
// thousand in Spain, where Qt groups only from five digits on), and on a
// desktop with a decimal comma the point as a digit-group mark ("1.000" is
// a thousand in Portugal too, where Qt and the C library group with
// blanks). A first digit group of zeros alone ("0.125" on a German
// desktop) is no grouping anyone means. Besides a fixed list, each desktop
// gets numbers from small fractions to hundreds of millions written in its
// own forms (Qt's, grouped and not, and the C library's grouped one: "1,00,000"
// in India), and a refusal is checked to the letter: every number in it in
// fixed notation ("100000", never "1E+05"), each reading of the desktop
// offered, and each text it offers taken as the number it names.
//
// Dates: the desktop's short date by Qt (where Qt knows the desktop) and
// by the C library (strptime with its date form) each read a day, and where
// the locale has an era, the numbers in the order of its era date form with
// the year in the era, as the C library reads %Ey (Buddhist years in
// Thailand and Laos, Reiwa years in Japan, Minguo years in Taiwan): up to
// as many digits as the era's years have, and two of a four-digit era year
// as its year from 1930 to 2029. Days are drawn at random, a third of them
// with the day equal to the month (12/12, 1/1), and written in the forms
// users type, also with the year of every era the machine's locales have
// (in ASCII and, day first, in Thai digits). A refusal names each day the era reads, and
// each text it offers is taken as the day it names, which every reading
// of the desktop gives too.
#include "common/DesktopLocale.h"
#include "common/TestRegistry.h"
#include "platform/BoxValue.h"
#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/ShortDate.h"

#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <functional>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace {

// A thousand, ten thousand and 1234 in a point-grouping desktop's form and
// in a comma-grouping one's, a thousand with the blanks and apostrophes
// desktops group with, and decimals either way.
const QString kTexts[] = {
    QStringLiteral("1.000"),      QStringLiteral("10.000"),      QStringLiteral("1.234"),
    QStringLiteral("1,000"),      QStringLiteral("1 000"),       QStringLiteral("1\u00a0000"),
    QStringLiteral("1\u202f000"), QStringLiteral("1'000"),       QStringLiteral("1\u2019000"),
    QStringLiteral("1.234,5"),    QStringLiteral("1,234.5"),     QStringLiteral("0,5"),
    QStringLiteral("12,5"),       QStringLiteral("0.125"),
};

// The number a text is with these marks: digits grouped by threes after
// the first group, then decimals. A lone zero group before a mark is none.
std::optional<double> Marked(const QString &text, QChar decimal, QChar group)
{
    const QString d = QRegularExpression::escape(QString(decimal));
    const QString g = group.isNull() ? QString() : QRegularExpression::escape(QString(group));
    const QString whole = g.isEmpty() ? QStringLiteral("[0-9]+")
                                      : QStringLiteral("(?:([0-9]{1,3})(?:%1[0-9]{3})+|[0-9]+)").arg(g);
    const QRegularExpression form(QStringLiteral("^[-+]?%1(?:%2[0-9]+)?$").arg(whole, d));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch() || (m.capturedLength(1) > 0 && m.captured(1).count(u'0') == m.capturedLength(1)))
        return std::nullopt;
    QString plain = text;
    if (!group.isNull())
        plain.remove(group);
    plain.replace(decimal, u'.');
    bool ok = false;
    const double v = plain.toLatin1().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Values from small fractions to large numbers, a hundred thousand and
// more among them: where a desktop groups digits, its forms of these hold
// one, two and more group marks.
const double kValues[] = {0.00001, 0.000125, 0.5,     9.125,      1234.5, 99999.5,
                          100000,  100000.25, 1000000, 1234567.75, 1e7,    123456789};

// The value's decimals as the program writes it.
int Decimals(double v)
{
    const QString plain = QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
    return plain.contains(u'.') ? int(plain.size() - plain.indexOf(u'.') - 1) : 0;
}

// The values as the desktop set now writes them: Qt's forms, grouped and
// not, and the C library's grouped form (printf's ' flag).
QStringList DesktopForms()
{
    QStringList out;
    QLocale qt;
    QLocale ungrouped = qt;
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const double v : kValues) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%'.*f", Decimals(v), v);
        for (const QString &t : {qt.toString(v, 'f', Decimals(v)), ungrouped.toString(v, 'f', Decimals(v)),
                                 QString::fromLocal8Bit(buf)})
            if (!out.contains(t))
                out << t;
    }
    return out;
}

QChar Mark(locale_t c, nl_item item)
{
    return QChar(char16_t(uint32_t(reinterpret_cast<uintptr_t>(nl_langinfo_l(item, c)))));
}

struct Reading {
    const char *by;
    double value;
};

// What the desktop set now (Qt's locale) and the C library's numeric
// locale of that name read in a text.
QList<Reading> Readings(const QString &text, locale_t c)
{
    QList<Reading> out;
    const QLocale qt;
    bool ok = false;
    const double v = qt.toDouble(text, &ok);
    // Qt reads 125 in "0.125" on a German desktop: a lone zero group.
    const bool zeroGroup = qt.groupSeparator().size() == 1 && text.startsWith(u'0')
                           && text.mid(1).startsWith(qt.groupSeparator());
    if (ok && !zeroGroup)
        out.append({"Qt", v});
    if (qt.decimalPoint().size() == 1 && qt.groupSeparator().size() == 1)
        if (const std::optional<double> r = Marked(text, qt.decimalPoint()[0], qt.groupSeparator()[0]))
            out.append({"Qt's marks without minimum grouping", *r});
    const QChar radix = Mark(c, _NL_NUMERIC_DECIMAL_POINT_WC);
    if (const std::optional<double> r = Marked(text, radix, Mark(c, _NL_NUMERIC_THOUSANDS_SEP_WC)))
        out.append({"C library", *r});
    // Where the decimal sign is a comma, a point can only group digits.
    if (qt.decimalPoint() == QStringLiteral(",") || radix == u',')
        if (const std::optional<double> r = Marked(text, u',', u'.'))
            out.append({"a decimal comma's point", *r});
    return out;
}

// A number as the desktop set now writes it, read back: Qt's reading where
// Qt knows the desktop, else with the C library's decimal sign.
std::optional<double> DesktopNumber(QString text, locale_t c)
{
    bool ok = false;
    double v = 0;
    if (QLocale().language() != QLocale::C) {
        v = QLocale().toDouble(text, &ok);
    } else {
        text.replace(Mark(c, _NL_NUMERIC_DECIMAL_POINT_WC), u'.');
        v = QLocale::c().toDouble(text, &ok);
    }
    return ok ? std::optional<double>(v) : std::nullopt;
}

// What is wrong with a refusal of a text the desktop reads as a number:
// a number written with an exponent, a text offered that is not taken as
// the number it is offered for, or a reading of the desktop not offered.
QString RefusalFault(const QString &text, const QString &said, locale_t c)
{
    static const QRegularExpression exponent(QStringLiteral("\\d\\s*(?:[eE]|\u00d710\\^)\\s*[-+\u2212]?\\d"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    if (said.contains(exponent))
        return QStringLiteral("an exponent in: ") + said;
    QList<double> offered;
    static const QRegularExpression alone(QStringLiteral("^Please type (\\S+) in \""));
    static const QRegularExpression each(QStringLiteral("(\\S+) for (\\S+?), "));
    if (const QRegularExpressionMatch m = alone.match(said); m.hasMatch()) {
        const std::optional<double> v = Vb::NumberBoxValue(m.captured(1));
        if (!v)
            return QStringLiteral("%1 is not taken, in: %2").arg(m.captured(1), said);
        offered << *v;
    }
    for (const QRegularExpressionMatch &m : each.globalMatch(said)) {
        const std::optional<double> v = Vb::NumberBoxValue(m.captured(1));
        const std::optional<double> named = DesktopNumber(m.captured(2), c);
        if (!v || v != named)
            return QStringLiteral("%1 is taken as %2, not as %3, in: %4")
                .arg(m.captured(1), v ? QString::number(*v, 'f') : QStringLiteral("none"), m.captured(2), said);
        offered << *v;
    }
    if (!offered.isEmpty())
        for (const Reading &r : Readings(text, c))
            if (!offered.contains(r.value))
                return QStringLiteral("%1 reads %2, not offered in: %3").arg(QLatin1String(r.by), QString::number(r.value, 'f'), said);
    return QString();
}

// The forms a date is typed in.
const char *const kForms[] = {"d/M/yyyy", "dd/MM/yyyy", "M/d/yyyy", "MM/dd/yyyy", "d/M/yy",     "M/d/yy",
                              "d.M.yyyy", "dd.MM.yyyy", "d.M.yy",   "yyyy-MM-dd", "dd-MM-yyyy", "yyyy/MM/dd",
                              "yy/MM/dd", "MMM d, yyyy"};

// The same day, whatever century two year digits were read in.
bool SameDay(QDate a, QDate b) { return a.month() == b.month() && a.day() == b.day() && a.year() % 100 == b.year() % 100; }

struct DayReading {
    const char *by;
    QDate day;
    bool exact = false; // an era's reading: its century too
    bool Gives(QDate d) const { return exact ? day == d : SameDay(day, d); }
};

// A day's year in the locale's era as the C library writes it (%Ey).
QByteArray EraYearOf(QDate day)
{
    std::tm tm{};
    tm.tm_year = day.year() - 1900;
    tm.tm_mon = day.month() - 1;
    tm.tm_mday = day.day();
    char buf[32];
    return QByteArray(buf, qsizetype(std::strftime(buf, sizeof buf, "%Ey", &tm)));
}

// The order of day, month and year ("ymd") in the locale's era date form,
// or its short date form where it has none of its own.
QString EraOrder()
{
    QString form = QString::fromLocal8Bit(nl_langinfo(ERA_D_FMT));
    if (form.isEmpty())
        form = QString::fromLocal8Bit(nl_langinfo(D_FMT));
    static const QRegularExpression field(QStringLiteral("%[EO]?([deYyCmbBh])"));
    QString order;
    for (const QRegularExpressionMatch &m : field.globalMatch(form)) {
        const QChar c = QStringLiteral("deYyCmbBh").indexOf(m.captured(1)) < 2   ? u'd'
                        : QStringLiteral("deYyCmbBh").indexOf(m.captured(1)) < 5 ? u'y'
                                                                                  : u'm';
        if (!order.contains(c))
            order += c;
    }
    return order;
}

// The days the locale's era reads in three numbers with a mark between
// them: the year as the C library reads %Ey, where it has no more digits
// than the era's years in 2029, and one or two digits of a four-digit era
// year as the year from 1930 to 2029 whose era year ends in them.
QList<DayReading> EraReadings(const QString &text)
{
    if (!*nl_langinfo(ERA))
        return {};
    static const QRegularExpression numbers(QStringLiteral("^([0-9]{1,4})([/.-])([0-9]{1,4})\\2([0-9]{1,4})$"));
    const QRegularExpressionMatch m = numbers.match(text);
    const QString order = EraOrder();
    if (!m.hasMatch() || order.size() != 3)
        return {};
    QString fields[3];
    for (int i = 0; i < 3; ++i)
        fields[QStringLiteral("dmy").indexOf(order[i])] = m.captured(i == 0 ? 1 : i + 2);
    const int day = fields[0].toInt(), month = fields[1].toInt();
    const QString &year = fields[2];
    const QByteArray latest = EraYearOf(QDate(2029, 12, 31));
    QList<DayReading> out;
    if (year.size() <= latest.size()) {
        std::tm tm{};
        const QByteArray digits = year.toLatin1();
        const char *end = strptime(digits.constData(), "%Ey", &tm);
        const QDate d(tm.tm_year + 1900, month, day);
        if (end && !*end && d.isValid() && d.year() >= 100)
            out.append({"the era", d, true});
    }
    if (latest.size() >= 4 && year.size() <= 2)
        for (int y = 1930; y <= 2029; ++y)
            if (const QDate d(y, month, day); d.isValid() && EraYearOf(d).right(2).toInt() == year.toInt())
                out.append({"the era's two digits", d, true});
    return out;
}

// What the desktop set now reads in a text: Qt's short date (where Qt
// knows the desktop), the C library's and the era's. A four-digit year
// field read from one or two digits ("5/1/14" as the year 5 where the year
// comes first) is no day anyone means.
QList<DayReading> DayReadings(const QString &text)
{
    QList<DayReading> out;
    const QLocale qt;
    if (qt.language() != QLocale::C) {
        const QDate d = qt.toDate(text, QLocale::ShortFormat);
        if (d.isValid() && d.year() >= 100)
            out.append({"Qt", d});
    }
    std::tm tm{};
    const QByteArray bytes = text.toLocal8Bit();
    const char *end = strptime(bytes.constData(), nl_langinfo(D_FMT), &tm);
    const QDate d(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    if (end && !*end && d.isValid() && d.year() >= 100)
        out.append({"C library", d});
    return out + EraReadings(text);
}

// A text in Thai digits.
QString ThaiDigits(QString text)
{
    for (QChar &c : text)
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(0x0e50 + (c.unicode() - u'0')));
    return text;
}

// The day a refusal names ("Dec 12, 2026").
QString Named(QDate day) { return QLocale::c().toString(day, QStringLiteral("MMM d, yyyy")); }

// What is wrong with a date's refusal: a day the era reads not named, a
// text offered that the box does not take as the day it is offered for, or
// that some reading of the desktop reads as another day.
QString DateRefusalFault(const QString &text, const QString &said, const QString &name)
{
    const std::optional<QDate> program = ReadDate(text);
    for (const DayReading &r : EraReadings(text))
        if (r.day != program && !said.contains(Named(r.day)))
            return QStringLiteral("%1 reads %2, not named in: %3").arg(QLatin1String(r.by), Named(r.day), said);
    QList<QPair<QString, std::optional<QDate>>> offers;
    // "2026-12-12 for Dec 12, 2026", or where that form is misread,
    // "Dec 12, 2026 for Dec 12, 2026".
    static const QRegularExpression each(
        QStringLiteral("((?:[A-Z][a-z]{2} [0-9]{1,2}, )?[^\\s,]+) for ([A-Z][a-z]{2} [0-9]{1,2}, [0-9]{1,4})"));
    for (const QRegularExpressionMatch &m : each.globalMatch(said))
        offers.append({m.captured(1), QLocale::c().toDate(m.captured(2), QStringLiteral("MMM d, yyyy"))});
    static const QRegularExpression ascii(QStringLiteral("Please type (\\S+) in \"[^\"]*\", in the digits 0 to 9"));
    if (const QRegularExpressionMatch m = ascii.match(said); m.hasMatch())
        offers.append({m.captured(1), std::nullopt});
    for (const auto &[form, day] : offers) {
        const std::optional<QDate> read = ReadDate(form);
        QLineEdit box(form);
        Dialogs::Log().clear();
        if (!read || (day && read != day) || !Vb::DateBoxUsable(&box, name, QStringLiteral("3/5/2024")))
            return QStringLiteral("%1 is not taken as %2, in: %3")
                .arg(form, day ? Named(*day) : QStringLiteral("its day"), said);
        for (const DayReading &r : DayReadings(form))
            if (!r.Gives(*read))
                return QStringLiteral("%1 offered, which %2 reads as %3, in: %4").arg(form, QLatin1String(r.by), Named(r.day), said);
    }
    return QString();
}

// Whether a refusal was shown once and names the box.
bool NamesBox(const QString &name)
{
    return Dialogs::Log().size() == 1 && Dialogs::Log()[0].text.contains(u'"' + name + u'"');
}

} // namespace

class tst_everylocale : public QObject {
    Q_OBJECT

    // Runs check on each of the texts on every locale the machine has, the
    // desktop set to it; check tells what is wrong, or nothing.
    static void OnEveryLocale(const QStringList &texts,
                              const std::function<QString(const QString &locale, const QString &text)> &check,
                              const std::function<QStringList()> &desktopTexts = {})
    {
        const QStringList names = tw::test::MachineLocales();
        QVERIFY2(names.size() > 300, qPrintable(names.join(u' ')));
        QStringList wrong;
        QSet<QString> wrongLocales;
        qsizetype tried = 0;
        for (const QString &locale : names) {
            const tw::test::DesktopLocale desktop(locale.toLocal8Bit().constData());
            QVERIFY2(desktop.Set(), qPrintable(locale));
            const QStringList own = desktopTexts ? texts + desktopTexts() : texts;
            tried += own.size();
            for (const QString &text : own) {
                Dialogs::Log().clear();
                const QString fault = check(locale, text);
                if (fault.isEmpty())
                    continue;
                wrong << QStringLiteral("%1 \"%2\": %3").arg(locale, text, fault);
                wrongLocales.insert(locale);
            }
        }
        QStringList wrongNames = wrongLocales.values();
        wrongNames.sort();
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts on %3 of %4 locales (%5):\n")
                                                 .arg(wrong.size())
                                                 .arg(tried)
                                                 .arg(wrongLocales.size())
                                                 .arg(names.size())
                                                 .arg(wrongNames.mid(0, 20).join(u' '))
                                             + wrong.mid(0, 12).join(u'\n')));
    }

private Q_SLOTS:
    void init()
    {
        Dialogs::Reset();
        Dialogs::SetScripted(true);
    }

    void numbers()
    {
        // A box laying out digits of some scripts warns, once a font, that
        // the machine's fonts lack tables for them: nothing checked here.
        static QtMessageHandler before = nullptr;
        before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &where, const QString &text) {
            if (!text.contains(QLatin1String("OpenType support missing")))
                before(type, where, text);
        });
        const auto restore = qScopeGuard([] { qInstallMessageHandler(before); });
        QLineEdit box;
        const QString name = QStringLiteral("Quantity");
        OnEveryLocale(QStringList(std::begin(kTexts), std::end(kTexts)), [&](const QString &locale, const QString &text) {
            const std::optional<double> taken = Vb::NumberBoxValue(text);
            const locale_t c = newlocale(LC_NUMERIC_MASK, locale.toLocal8Bit().constData(), locale_t(nullptr));
            const auto freed = qScopeGuard([c] { freelocale(c); });
            if (!taken) {
                box.setText(text);
                Vb::RefuseNumber(&box, name, QStringLiteral("1"), QStringLiteral("32767"));
                if (!NamesBox(name))
                    return QStringLiteral("refused as ") + Dialogs::Log().value(0).text;
                return RefusalFault(text, Dialogs::Log()[0].text, c);
            }
            QStringList other;
            for (const Reading &r : Readings(text, c))
                if (r.value != *taken)
                    other << QStringLiteral("%1 reads %2").arg(QLatin1String(r.by), QString::number(r.value));
            return other.isEmpty() ? QString()
                                   : QStringLiteral("taken as %1, %2").arg(QString::number(*taken), other.join(QStringLiteral(", ")));
        }, DesktopForms);
    }

    void dates()
    {
        QRandomGenerator draw(78);
        QList<QDate> days;
        for (int i = 0; i < 6; ++i) {
            const int month = draw.bounded(1, 13);
            days << QDate(draw.bounded(1990, 2030), month, i % 3 == 0 ? month : draw.bounded(1, 13));
        }
        QStringList texts;
        for (const QDate day : days)
            for (const char *form : kForms)
                texts << QLocale::c().toString(day, QString::fromLatin1(form));
        // The days with the year of each era, as its locales write it, the
        // day first also in Thai digits.
        QStringList eras;
        for (const QString &locale : tw::test::MachineLocales()) {
            const tw::test::DesktopLocale desktop(locale.toLocal8Bit().constData());
            if (!desktop.Set() || !*nl_langinfo(ERA))
                continue;
            eras << locale;
            for (const QDate day : days) {
                const QString year = QString::fromLatin1(EraYearOf(day));
                const QString dayFirst = QLocale::c().toString(day, QStringLiteral("dd/MM/")) + year;
                QStringList forms{dayFirst, ThaiDigits(dayFirst), QLocale::c().toString(day, QStringLiteral("d.M.")) + year,
                                  year + QLocale::c().toString(day, QStringLiteral("/MM/dd"))};
                if (year.size() == 4)
                    forms << QLocale::c().toString(day, QStringLiteral("d/M/")) + year.right(2);
                for (const QString &t : forms)
                    if (!texts.contains(t))
                        texts << t;
            }
        }
        QVERIFY2(eras.size() >= 5, qPrintable(eras.join(u' ')));
        QLineEdit box;
        const QString name = QStringLiteral("Purchase Date");
        OnEveryLocale(texts, [&](const QString &, const QString &text) {
            box.setText(text);
            if (!Vb::DateBoxUsable(&box, name, QStringLiteral("3/5/2024"))) {
                if (!NamesBox(name))
                    return QStringLiteral("refused as ") + Dialogs::Log().value(0).text;
                return DateRefusalFault(text, Dialogs::Log()[0].text, name);
            }
            const std::optional<QDate> taken = ReadDate(text);
            QStringList other;
            for (const DayReading &r : DayReadings(text))
                if (!taken || !r.Gives(*taken))
                    other << QStringLiteral("%1 reads %2").arg(QLatin1String(r.by), r.day.toString(Qt::ISODate));
            return !taken || !other.isEmpty() ? QStringLiteral("taken as %1, %2")
                                                    .arg(taken ? taken->toString(Qt::ISODate) : QStringLiteral("none"),
                                                         other.join(QStringLiteral(", ")))
                                              : QString();
        });
    }
};

TW_TEST(tst_everylocale)
#include "tst_everylocale.moc"
