// Numbers typed on every desktop the machine has (`locale -a`, all of
// them with locales-all): a typed text is taken only as a number that every
// reading of the desktop gives too, or it is refused naming its box. The
// readings a user of a desktop can mean: Qt's, the C library's marks (its
// decimal point and thousands mark), and the desktop's own group mark
// without Qt's minimum grouping ("1.000" is a thousand in Spain, where Qt
// groups only from five digits on), and on a desktop with a decimal comma
// the point as a digit-group mark ("1.000" is a thousand in Portugal too,
// where Qt and the C library group with blanks). A first digit group of
// zeros alone ("0.125" on a German desktop) is no grouping anyone means.
#include "common/DesktopLocale.h"
#include "common/TestRegistry.h"
#include "platform/BoxValue.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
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

QStringList MachineLocales()
{
    QProcess p;
    p.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    p.waitForFinished(-1);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class tst_localenumbers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Dialogs::Reset();
        Dialogs::SetScripted(true);
    }

    void everyLocale()
    {
        const QStringList names = MachineLocales();
        // locales-all (tools/deps.sh) brings some five hundred.
        QVERIFY2(names.size() > 300, qPrintable(names.join(u' ')));
        QLineEdit box;
        const QString name = QStringLiteral("Quantity");
        QStringList wrong;
        int pairs = 0;
        QSet<QString> wrongLocales;
        for (const QString &locale : names) {
            const tw::test::DesktopLocale desktop(locale.toLocal8Bit().constData());
            QVERIFY2(desktop.Set(), qPrintable(locale));
            const locale_t c = newlocale(LC_NUMERIC_MASK, locale.toLocal8Bit().constData(), locale_t(nullptr));
            QVERIFY2(c, qPrintable(locale));
            for (const QString &text : kTexts) {
                ++pairs;
                const std::optional<double> taken = Vb::NumberBoxValue(text);
                if (taken) {
                    QStringList other;
                    for (const Reading &r : Readings(text, c))
                        if (r.value != *taken)
                            other << QStringLiteral("%1 reads %2").arg(QLatin1String(r.by), QString::number(r.value));
                    if (!other.isEmpty()) {
                        wrong << QStringLiteral("%1 \"%2\": taken as %3, %4")
                                     .arg(locale, text, QString::number(*taken), other.join(QStringLiteral(", ")));
                        wrongLocales.insert(locale);
                    }
                    continue;
                }
                box.setText(text);
                Dialogs::Log().clear();
                Vb::RefuseNumber(&box, name, QStringLiteral("1"), QStringLiteral("32767"));
                const QString said = Dialogs::Log().value(0).text;
                if (Dialogs::Log().size() != 1 || !said.contains(u'"' + name + u'"')) {
                    wrong << QStringLiteral("%1 \"%2\": refused as %3").arg(locale, text, said);
                    wrongLocales.insert(locale);
                }
            }
            freelocale(c);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts on %3 of %4 locales:\n")
                                                 .arg(wrong.size())
                                                 .arg(pairs)
                                                 .arg(wrongLocales.size())
                                                 .arg(names.size())
                                             + wrong.mid(0, 40).join(u'\n')));
    }
};

TW_TEST(tst_localenumbers)
#include "tst_localenumbers.moc"
