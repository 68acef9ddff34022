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
// by the C library (strptime with its date form) each read a day; days are
// drawn at random and written in the forms users type.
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
};

// What the desktop set now reads in a text: Qt's short date (where Qt
// knows the desktop) and the C library's. A four-digit year field read
// from one or two digits ("5/1/14" as the year 5 where the year comes
// first) is no day anyone means.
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
    return out;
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
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts on %3 of %4 locales:\n")
                                                 .arg(wrong.size())
                                                 .arg(tried)
                                                 .arg(wrongLocales.size())
                                                 .arg(names.size())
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
        QStringList texts;
        for (int i = 0; i < 6; ++i) {
            const QDate day(draw.bounded(1990, 2030), draw.bounded(1, 13), draw.bounded(1, 13));
            for (const char *form : kForms)
                texts << QLocale::c().toString(day, QString::fromLatin1(form));
        }
        QLineEdit box;
        const QString name = QStringLiteral("Purchase Date");
        OnEveryLocale(texts, [&](const QString &, const QString &text) {
            box.setText(text);
            if (!Vb::DateBoxUsable(&box, name, QStringLiteral("3/5/2024")))
                return NamesBox(name) ? QString() : QStringLiteral("refused as ") + Dialogs::Log().value(0).text;
            const std::optional<QDate> taken = ReadDate(text);
            QStringList other;
            for (const DayReading &r : DayReadings(text))
                if (!taken || !SameDay(r.day, *taken))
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
