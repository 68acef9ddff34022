// A desktop in another language: every number the program shows reads back
// as the same number, and a typed number whose meaning depends on the
// desktop's rules is refused naming its box, never read as another number.
// Each case runs on a plain (C), a German, a French and a Turkish desktop.
#include "PortfolioFixture.h"
#include "common/DesktopLocale.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "portfolio/Properties.h"
#include "portfolio/StkSet.h"
#include "sheets/SheetFixture.h"
#include "shell/Zoom.h"

#include <QLabel>
#include <QListWidget>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <optional>

using tw::test::Lot;
using tw::test::PortfolioFixture;
using tw::test::SheetFixture;
using tw::test::TestEnv;

namespace {

const char *const kLocales[] = {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8"};

// Values with one, two and three decimals, as the program shows them, an
// edited number that every desktop reads alike, and what a desktop that
// groups digits with a point reads in the shown form: every desktop with a
// decimal comma (German, French, Turkish).
struct Figure {
    const char *name;
    float value;
    const char *shown;
    const char *edited;
    const char *pointGroups;
};
const Figure kFigures[] = {
    {"one decimal", 12.5f, "12.5", "12.6", nullptr},
    {"two decimals", 14.88f, "14.88", "14.89", nullptr},
    {"three decimals", 1.125f, "1.125", "1.1875", "1125"},
};

bool GroupsWithAPoint(const QByteArray &locale)
{
    return QLocale(QString::fromLatin1(locale).section(u'.', 0, 0)).decimalPoint() == QStringLiteral(",");
}

// Set 0 holds ACME with these alerts; it is opened.
void OpenSetWithAlerts(frmMain *main, float low, float high)
{
    Stock::StockTable t{};
    t[0].Symbol = "ACME";
    t[0].Name = "ACME Corp";
    t[0].LastSale = "12";
    t[0].LowAlert = low;
    t[0].HighAlert = high;
    QVERIFY(Stock::SaveStocks(0, t));
    main->mnuSet_Click(0);
    QCOMPARE(Stocks[0].LowAlert, low);
}

StockRecord SavedStock()
{
    Stock::StockTable t{};
    Stock::ReadStocks(0, t);
    return t[0];
}

// The desktops whose own form of a number the program's may be another
// number in: a decimal comma and a point between digit groups (German,
// Turkish), and the Swiss apostrophe.
const char *const kRetypeLocales[] = {"de_DE.UTF-8", "tr_TR.UTF-8", "it_CH.UTF-8"};

// The program's reading of a typed text: the US form, where a comma is a
// digit group only with exactly three digits after it, before the
// decimals; and the desktop's
// (Qt's, an apostrophe also as a keyboard types the Swiss one), where a
// first group of zeros alone groups nothing.
std::optional<double> UsReading(const QString &text)
{
    static const QRegularExpression grouping(QStringLiteral("(?<=[0-9]),(?=[0-9]{3}(?![0-9]))"));
    const qsizetype point = text.indexOf(u'.');
    QString t = point < 0 ? text : text.left(point);
    t.remove(grouping);
    if (point >= 0)
        t += text.mid(point);
    bool ok = false;
    const double v = QLocale(QLocale::English, QLocale::UnitedStates).toDouble(t, &ok);
    return ok && !t.contains(u',') ? std::optional<double>(v) : std::nullopt;
}
std::optional<double> DesktopReading(const QString &text, const QLocale &desktop)
{
    QString t = text;
    if (desktop.groupSeparator() == QStringLiteral("\u2019"))
        t.replace(u'\'', u'\u2019');
    if (t.startsWith(u'0') && t.mid(1).startsWith(desktop.groupSeparator()))
        return std::nullopt;
    bool ok = false;
    const double v = desktop.toDouble(t, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Numbers in the program's form and in a desktop's, plain and grouped,
// where the two readings differ: eighths and thousands as a price or an
// alert holds them, a hundred thousand and millions, some fixed, some
// drawn at random.
QStringList TextsReadTwoWays(const QLocale &desktop, quint32 seed)
{
    QList<double> values{9.125, 3.375, 48.25, 1000, 1125, 1234.5, 100000, 1234567.5};
    QRandomGenerator draw(seed);
    for (int i = 0; i < 3; ++i)
        values << draw.bounded(1, 100000) + draw.bounded(8) / 8.0;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QLocale ungrouped = desktop;
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList out;
    for (const double v : values) {
        QStringList forms{us.toString(v, 'f', QLocale::FloatingPointShortest),
                          desktop.toString(v, 'f', QLocale::FloatingPointShortest),
                          ungrouped.toString(v, 'f', QLocale::FloatingPointShortest)};
        forms << QString(forms[1]).replace(u'\u2019', u'\'');
        forms << QString(forms[0]).remove(u',');
        for (const QString &t : forms) {
            const std::optional<double> desk = DesktopReading(t, desktop);
            if (desk && desk != UsReading(t) && !out.contains(t))
                out << t;
        }
    }
    return out;
}

} // namespace

class tst_desktoplocale : public QObject {
    Q_OBJECT
    PortfolioFixture f;

    // The alert windows as the user opens them: the set editor from the
    // Stocks button with ACME chosen, Properties by a double click on ACME's
    // symbol bar row. Their low and high boxes.
    QWidget *OpenAlerts(const QString &window, QLineEdit *&low, QLineEdit *&high)
    {
        if (window == QLatin1String("set editor")) {
            QLabel *stocks = f.main->Picture1[4];
            QTest::mouseClick(stocks, Qt::LeftButton, Qt::NoModifier, stocks->rect().center());
            StkSet *w = StkSet::Loaded();
            if (!w || !QTest::qWaitForWindowExposed(w))
                return nullptr;
            QTest::mouseClick(w->lstStk->viewport(), Qt::LeftButton, Qt::NoModifier,
                              w->lstStk->visualItemRect(w->lstStk->item(0)).center());
            low = w->txtAlert[0];
            high = w->txtAlert[1];
            return w;
        }
        tw::test::DoubleClick(f.main->img[0]);
        for (Properties *w : f.main->findChildren<Properties *>()) {
            if (w->isVisible()) {
                low = w->txtTarget[0];
                high = w->txtTarget[1];
                return w;
            }
        }
        return nullptr;
    }
    static QPushButton *OkOf(QWidget *w)
    {
        if (auto *editor = qobject_cast<StkSet *>(w))
            return editor->cmdOK;
        return static_cast<Properties *>(w)->cmdOK;
    }

    // The box a number is typed into, its window open: the set editor's or
    // Properties' low alert, or Buy's price.
    QLineEdit *OpenBox(const QString &window)
    {
        if (window == QLatin1String("Buy")) {
            f.modals.clear();
            PortfolioFixture::WritePortfolio({});
            f.TreeCommand("ACME", 2);
            frmPurchace *d = f.Modal<frmPurchace>();
            if (!d)
                return nullptr;
            f.Type(d->txtShares, QStringLiteral("10"));
            f.Type(d->txtComm, QStringLiteral("1"));
            return d->txtPrice;
        }
        QLineEdit *low = nullptr, *high = nullptr;
        return OpenAlerts(window, low, high) ? low : nullptr;
    }
    static QPushButton *OkNear(QLineEdit *box)
    {
        QWidget *w = box->window();
        if (auto *buy = qobject_cast<frmPurchace *>(w))
            return buy->cmdOK;
        return OkOf(w);
    }
    double Stored(const QString &window)
    {
        return window == QLatin1String("Buy") ? double(f.Saved()[1].Price) : double(SavedStock().LowAlert);
    }
    // The purchase window in each of its ways with a date box, its box
    // filled as the window fills it: Buy and Sell with today, Edit
    // Transaction with the lot's stored date ("1/2/2024").
    frmPurchace *OpenDated(const QString &window)
    {
        f.modals.clear();
        PortfolioFixture::WritePortfolio({{1, {"ACME", "Buy", 100, 10, 5, 1}}});
        if (window == QLatin1String("Buy")) {
            f.TreeCommand("ACME", 2);
        } else if (window == QLatin1String("Sell")) {
            f.main->FG_Portfolio_All();
            f.GridCommand(2, 0, 6);
        } else {
            f.main->FG_PortfolioLog();
            f.GridCommand(2, 0, 8);
        }
        frmPurchace *d = f.Modal<frmPurchace>();
        if (d && window == QLatin1String("Buy"))
            f.Type(d->txtShares, QStringLiteral("10"));
        return d;
    }
    // The focus into a box as a click puts it there: its window active.
    static void Focus(QLineEdit *box)
    {
        QApplication::setActiveWindow(box->window());
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
    }
    // Replaces a box's text key by key, each key to the box with the focus.
    static void TypeKeys(QLineEdit *box, const QString &text)
    {
        Focus(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            else
                tw::test::TypeChars(QApplication::focusWidget(), QString(c));
        }
    }

    // Portfolio Detail, one symbol's lots, the log, the log zoomed and the
    // lot picker, as drawn now.
    QStringList AllGrids()
    {
        QStringList out;
        f.main->FG_Portfolio_All();
        out << SheetFixture::Cells(f.Grid());
        f.main->FG_Portfolio_Selected("ACME");
        out << SheetFixture::Cells(f.Grid());
        f.main->FG_PortfolioLog();
        out << SheetFixture::Cells(f.Grid());
        f.main->Zoom_FG();
        const QList<Zoom *> zooms = f.main->findChildren<Zoom *>();
        if (zooms.size() == 1)
            out << SheetFixture::Cells(zooms[0]->FG);
        else
            out << QStringLiteral("%1 zoom windows").arg(zooms.size());
        qDeleteAll(zooms);
        f.TreeCommand("ACME", 3);
        if (LastPar *picker = f.Modal<LastPar>()) {
            out << SheetFixture::Cells(picker->FG);
            delete picker;
        }
        f.modals.clear();
        return out;
    }

private Q_SLOTS:
    void init()
    {
        f.StartShown();
        f.WritePortfolio({});
    }
    void cleanup() { f.StopShown(); }

    // OK without typing keeps both alerts exactly, also where the desktop
    // would read the shown form otherwise; an edited number is stored.
    void alertsReadBack_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("window");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edited");
        for (const char *locale : kLocales)
            for (const char *window : {"set editor", "Properties"})
                for (const Figure &v : kFigures)
                    QTest::addRow("%s, %s, %s", locale, window, v.name)
                        << QByteArray(locale) << QString::fromLatin1(window) << v.value
                        << QString::fromLatin1(v.shown) << QString::fromLatin1(v.edited);
    }
    void alertsReadBack()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, window);
        QFETCH(float, value);
        QFETCH(QString, shown);
        QFETCH(QString, edited);
        TW_DESKTOP_LOCALE(desktop, locale.constData());
        const float high = value * 2;
        OpenSetWithAlerts(f.main, value, high);

        QLineEdit *low = nullptr, *highBox = nullptr;
        QPointer<QWidget> w = OpenAlerts(window, low, highBox);
        QVERIFY(w);
        QCOMPARE(low->text(), shown);
        QCOMPARE(highBox->text(), QString::number(double(high)));
        QTest::mouseClick(OkOf(w), Qt::LeftButton);
        QTRY_VERIFY(!w || !w->isVisible());
        QCOMPARE(Dialogs::Log().size(), 0);
        QCOMPARE(Stocks[0].LowAlert, value);
        QCOMPARE(Stocks[0].HighAlert, high);
        QCOMPARE(SavedStock().LowAlert, value);
        QCOMPARE(SavedStock().HighAlert, high);

        w = OpenAlerts(window, low, highBox);
        QVERIFY(w);
        tw::test::TypeOver(low, edited);
        QTest::mouseClick(OkOf(w), Qt::LeftButton);
        QTRY_VERIFY(!w || !w->isVisible());
        QCOMPARE(Dialogs::Log().size(), 0);
        QCOMPARE(Stocks[0].LowAlert, edited.toFloat());
        QCOMPARE(SavedStock().LowAlert, edited.toFloat());
        QCOMPARE(SavedStock().HighAlert, high);
    }

    // An alert the window shows in the program's form, which these desktops
    // may read as another number ("3.375" is 3375 in Germany), typed again
    // key by key as it stood, the last digit or the whole text, is kept
    // exactly: the window reads the text it showed as it wrote it.
    void alertsRetyped_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("window");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("whole");
        for (const char *locale : kRetypeLocales)
            for (const char *window : {"set editor", "Properties"})
                for (const float value : {3.375f, 48.25f})
                    for (const bool whole : {false, true})
                        QTest::addRow("%s, %s, %g, %s", locale, window, double(value),
                                      whole ? "whole text" : "last digit")
                            << QByteArray(locale) << QString::fromLatin1(window) << value << whole;
    }
    void alertsRetyped()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, window);
        QFETCH(float, value);
        QFETCH(bool, whole);
        TW_DESKTOP_LOCALE(desktop, locale.constData());
        OpenSetWithAlerts(f.main, value, value * 2);
        QLineEdit *low = nullptr, *high = nullptr;
        QPointer<QWidget> w = OpenAlerts(window, low, high);
        QVERIFY(w);
        const QString shown = low->text();
        QCOMPARE(shown, Vb::SingleToBoxString(value));
        if (whole) {
            TypeKeys(low, shown);
        } else {
            Focus(low);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QCOMPARE(low->text(), shown.chopped(1));
            QTest::keyClicks(QApplication::focusWidget(), shown.right(1));
        }
        QCOMPARE(low->text(), shown);
        QTest::mouseClick(OkOf(w), Qt::LeftButton);
        QTRY_VERIFY(!w || !w->isVisible());
        QCOMPARE(Dialogs::Log().size(), 0);
        QCOMPARE(Stocks[0].LowAlert, value);
        QCOMPARE(SavedStock().LowAlert, value);
        QCOMPARE(SavedStock().HighAlert, value * 2);
    }

    // A number the desktop reads as another than the program does is
    // refused presuming neither: the refusal names both readings, each with
    // a text to type for it, every number in fixed notation, and each of
    // those texts, typed, stores exactly the number it was offered for.
    void refusalNamesBoth_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        const char *const windows[] = {"Buy", "Properties", "set editor"};
        int n = 0;
        for (const char *locale : kRetypeLocales) {
            const QLocale desktop(QString::fromLatin1(locale).section(u'.', 0, 0));
            for (const QString &t : TextsReadTwoWays(desktop, quint32(n + 1))) {
                const char *window = windows[n++ % 3];
                QTest::addRow("%s, %s, %s", locale, window, qPrintable(t))
                    << QByteArray(locale) << QString::fromLatin1(window) << t;
            }
        }
    }
    void refusalNamesBoth()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, window);
        QFETCH(QString, typed);
        TW_DESKTOP_LOCALE(desktop, locale.constData());
        const QLocale here(QString::fromLatin1(locale).section(u'.', 0, 0));
        OpenSetWithAlerts(f.main, 1, 2);
        QList<double> readings{*DesktopReading(typed, here)};
        if (const std::optional<double> program = UsReading(typed))
            readings << *program;

        QLineEdit *box = OpenBox(window);
        QVERIFY(box);
        TypeKeys(box, typed);
        QTest::mouseClick(OkNear(box), Qt::LeftButton);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Numbers only"));
        const QString said = Dialogs::Log()[0].text;
        const QString name = window == QLatin1String("Buy") ? QStringLiteral("Purchase Price") : QStringLiteral("Low");
        QVERIFY2(said.contains(u'"' + name + u'"'), qPrintable(said));
        static const QRegularExpression exponent(QStringLiteral("[0-9][eE][-+]?[0-9]|\u00d710\\^"));
        QVERIFY2(!said.contains(exponent), qPrintable(said));

        // "Please type X in "box", ..." for the one reading of a text the
        // program reads as none; else "Please type X for Y, or X for Y, ...".
        QList<QPair<QString, double>> offers;
        static const QRegularExpression alone(QStringLiteral("^Please type (\\S+) in \""));
        static const QRegularExpression each(QStringLiteral("(\\S+) for (\\S+?), "));
        if (const QRegularExpressionMatch m = alone.match(said); m.hasMatch() && readings.size() == 1) {
            offers.append({m.captured(1), readings[0]});
        } else {
            for (const QRegularExpressionMatch &m : each.globalMatch(said)) {
                bool ok = false;
                const double v = here.toDouble(m.captured(2), &ok);
                QVERIFY2(ok, qPrintable(m.captured(2) + QStringLiteral(" in ") + said));
                offers.append({m.captured(1), v});
            }
        }
        QList<double> named;
        for (const auto &o : offers)
            named << o.second;
        std::sort(named.begin(), named.end());
        std::sort(readings.begin(), readings.end());
        QVERIFY2(named == readings, qPrintable(said));

        for (const auto &[form, value] : offers) {
            box = box && box->isVisible() ? box : OpenBox(window);
            QVERIFY(box);
            QPointer<QWidget> w = box->window();
            Dialogs::Log().clear();
            TypeKeys(box, form);
            QTest::mouseClick(OkNear(box), Qt::LeftButton);
            QTRY_VERIFY(!w || !w->isVisible());
            QVERIFY2(Dialogs::Log().isEmpty(), qPrintable(form + QStringLiteral(": ") + Dialogs::Log().value(0).text));
            QCOMPARE(Stored(window), double(float(value)));
            box = nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A price typed in the program's form is stored as typed, unless the
    // desktop reads it as another number ("1.125" on a German desktop); in
    // the desktop's own form it is stored as typed where that is the same
    // form. A refusal names the box and the desktop's reading
    // (refusalNamesBoth follows its advice).
    void typedPrice_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("form"); // the desktop's reading a refusal names; empty: stored
        for (const char *locale : kLocales) {
            const QLocale here(QString::fromLatin1(locale).section(u'.', 0, 0));
            for (const Figure &v : kFigures) {
                const int decimals = int(qstrlen(std::strchr(v.shown, '.') + 1));
                const QString own = here.toString(double(v.value), 'f', decimals);
                const bool otherwise = GroupsWithAPoint(locale) && v.pointGroups;
                QTest::addRow("%s, %s, program's form", locale, v.name)
                    << QByteArray(locale) << v.value << QString::fromLatin1(v.shown)
                    << (otherwise ? QString::fromLatin1(v.pointGroups) : QString());
                QTest::addRow("%s, %s, desktop's form", locale, v.name)
                    << QByteArray(locale) << v.value << own
                    << (own != QLatin1String(v.shown) ? QString::number(double(v.value)) : QString());
            }
        }
    }
    void typedPrice()
    {
        QFETCH(QByteArray, locale);
        QFETCH(float, value);
        QFETCH(QString, typed);
        QFETCH(QString, form);
        TW_DESKTOP_LOCALE(desktop, locale.constData());
        f.OpenSet({"ACME"});
        const QByteArray before = TestEnv::ReadAll(Stock::PortfolioFile());
        f.TreeCommand("ACME", 2);
        frmPurchace *d = f.Modal<frmPurchace>();
        QVERIFY(d);
        f.Type(d->txtShares, QStringLiteral("10"));
        f.Type(d->txtPrice, typed);
        f.Type(d->txtComm, QStringLiteral("1"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        if (form.isEmpty()) {
            QTRY_VERIFY(!d->isVisible());
            QCOMPARE(Dialogs::Log().size(), 0);
            QCOMPARE(f.Saved()[1].Price, value);
            return;
        }
        QVERIFY(d->isVisible());
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Numbers only"));
        const QString text = Dialogs::Log()[0].text;
        QVERIFY2(text.contains(QStringLiteral("\"Purchase Price\"")) && text.contains(form), qPrintable(text));
        QCOMPARE(d->focusWidget(), d->txtPrice);
        QCOMPARE(d->txtPrice->text(), typed);
        QCOMPARE(TestEnv::ReadAll(Stock::PortfolioFile()), before);
    }

    // A date typed on a desktop whose short date orders day and month
    // otherwise, or counts its years in an era (Thai Buddhist years, Japan's
    // and Taiwan's), is stored as typed only where every reading gives one
    // day; a text read as two days is refused naming both and a form for
    // each, one only the desktop reads with the program's order, other
    // digits with their ASCII reading, and no form offered that the desktop
    // reads as another day. The date the window filled in, left alone, is
    // stored as the window wrote it, in each window with a date box.
    void typedDateOnTheDesktop_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed"); // null: the box left as filled
        QTest::addColumn<QByteArray>("stored"); // empty: refused
        QTest::addColumn<QStringList>("told"); // what the refusal says, among others
        QTest::addColumn<QStringList>("untold"); // what it does not say
        const QStringList twoDays{QStringLiteral("Apr 3, 2026"), QStringLiteral("Mar 4, 2026"),
                                  QStringLiteral("2026-04-03"), QStringLiteral("2026-03-04")};
        const QStringList buddhistAndCommon{QStringLiteral("Dec 12, 2026"), QStringLiteral("Dec 12, 2569"),
                                            QStringLiteral("2026-12-12 for Dec 12, 2026"),
                                            QStringLiteral("2569-12-12 for Dec 12, 2569")};
        const struct {
            const char *locale, *typed, *stored;
            QStringList told, untold;
        } cases[] = {
            {"en_GB.UTF-8", "03/04/2026", "", twoDays},
            {"en_GB.UTF-8", "3/4/26", "", twoDays},
            {"fr_FR.UTF-8", "03/04/2026", "", twoDays},
            {"es_ES.UTF-8", "3/4/26", "", twoDays},
            {"it_IT.UTF-8", "03/04/2026", "", twoDays},
            {"en_GB.UTF-8", "25/12/2025", "", {QStringLiteral("month/day/year"), QStringLiteral("2025-12-25")}},
            {"en_GB.UTF-8", "2026-04-03", "2026-04-03", {}},
            {"en_GB.UTF-8", "Apr 3, 2026", "Apr 3, 2026", {}},
            {"en_GB.UTF-8", "12/25/2025", "12/25/2025", {}},
            {"de_DE.UTF-8", "04.03.2026", "04.03.2026", {}},
            {"en_US.UTF-8", "03/04/2026", "03/04/2026", {}},
            {"fa_IR.UTF-8", "\u06f2\u06f5/\u06f1\u06f2/\u06f2\u06f0\u06f2\u06f5", "",
             {QStringLiteral("25/12/2025"), QStringLiteral("month/day/year")}},
            {"ar_EG.UTF-8", "\u0661\u0662/\u0662\u0665/\u0662\u0660\u0662\u0665", "",
             {QStringLiteral("Please type 12/25/2025 in ")}},
            // The C library writes 12 December 2026 as 12/12/2569 there.
            {"th_TH.UTF-8", "12/12/2569", "", buddhistAndCommon},
            {"th_TH.UTF-8", "25/12/2569", "",
             {QStringLiteral("Dec 25, 2026"), QStringLiteral("Dec 25, 2569"), QStringLiteral("2026-12-25 for Dec 25, 2026"),
              QStringLiteral("2569-12-25 for Dec 25, 2569")}},
            {"th_TH.UTF-8", "\u0e51\u0e52/\u0e51\u0e52/\u0e52\u0e55\u0e56\u0e59", "",
             {QStringLiteral("reads as 12/12/2569 in the digits 0 to 9"), QStringLiteral("2026-12-12 for Dec 12, 2026")},
             {QStringLiteral("Please type 12/12/2569")}},
            {"th_TH.UTF-8", "12/12/2026", "",
             {QStringLiteral("1483-12-12 for Dec 12, 1483"), QStringLiteral("2026-12-12 for Dec 12, 2026")}},
            {"th_TH.UTF-8", "12/12/69", "", {QStringLiteral("Dec 12, 2026"), QStringLiteral("Dec 12, 1969")}},
            {"th_TH.UTF-8", "2026-12-12", "2026-12-12", {}},
            {"th_TH.UTF-8", "12/25/2026", "12/25/2026", {}},
            // Reiwa 8 is 2026; Minguo 115 too.
            {"ja_JP.UTF-8", "08/12/12", "",
             {QStringLiteral("2026-12-12 for Dec 12, 2026"), QStringLiteral("2008-12-12 for Dec 12, 2008"),
              QStringLiteral("2012-08-12 for Aug 12, 2012")}},
            {"ja_JP.UTF-8", "2026-12-12", "2026-12-12", {}},
            {"zh_TW.UTF-8", "115/12/12", "", {QStringLiteral("Please type 2026-12-12 for Dec 12, 2026.")}},
            {"zh_TW.UTF-8", "2026-12-12", "2026-12-12", {}},
            // Year, day and month: the year-month-day form is read as
            // another day there.
            {"ce_RU", "8/1/24", "",
             {QStringLiteral("Aug 1, 2024 for Aug 1, 2024"), QStringLiteral("2008-01-24 for Jan 24, 2008")},
             {QStringLiteral("2024-08-01")}},
        };
        for (const char *window : {"Buy", "Sell", "Edit Transaction"}) {
            for (const auto &c : cases)
                QTest::addRow("%s, %s, %s", window, c.locale, c.typed)
                    << QByteArray(c.locale) << QString::fromLatin1(window) << QString::fromUtf8(c.typed)
                    << QByteArray(c.stored) << c.told << c.untold;
            // The date the window filled in reads as another day in
            // Britain (3 May, 2 January).
            QTest::addRow("%s, en_GB, as filled", window)
                << QByteArray("en_GB.UTF-8") << QString::fromLatin1(window) << QString()
                << QByteArray(window == QLatin1String("Edit Transaction") ? "1/2/2024" : "3/5/2024") << QStringList()
                << QStringList();
        }
    }
    void typedDateOnTheDesktop()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, told);
        QFETCH(QStringList, untold);
        TW_DESKTOP_LOCALE(desktop, locale.constData());
        f.OpenSet({"ACME"});
        frmPurchace *d = OpenDated(window);
        QVERIFY(d);
        if (!typed.isNull())
            TypeKeys(d->txtDate, typed);
        const QByteArray before = TestEnv::ReadAll(Stock::PortfolioFile());
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        // A purchase or sale is the record after the lot; a correction
        // rewrites the lot.
        const size_t slot = window == QLatin1String("Edit Transaction") ? 1 : 2;
        if (!stored.isEmpty()) {
            QTRY_VERIFY(!d->isVisible());
            QCOMPARE(Dialogs::Log().size(), 0);
            QCOMPARE(f.Saved()[slot].Date, stored);
            return;
        }
        QVERIFY(d->isVisible());
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Not a date"));
        const QString said = Dialogs::Log()[0].text;
        QVERIFY2(said.contains(QStringLiteral("\"%1\"").arg(d->lbl[0]->text().chopped(1))), qPrintable(said));
        for (const QString &part : told)
            QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" not in: ") + said));
        for (const QString &part : untold)
            QVERIFY2(!said.contains(part), qPrintable(part + QStringLiteral(" in: ") + said));
        QCOMPARE(d->txtDate->text(), typed);
        QTRY_COMPARE(d->focusWidget(), d->txtDate);
        QCOMPARE(TestEnv::ReadAll(Stock::PortfolioFile()), before);
    }

    // The price box as the window fills it, with the stock's last sale in
    // the program's form, is taken as the program wrote it, also where the
    // desktop would read that form as another number.
    void currentPriceTaken_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        for (const char *locale : kLocales)
            for (const Figure &v : kFigures)
                QTest::addRow("%s, %s", locale, v.name) << QByteArray(locale) << v.value << QString::fromLatin1(v.shown);
    }
    void currentPriceTaken()
    {
        QFETCH(QByteArray, locale);
        QFETCH(float, value);
        QFETCH(QString, shown);
        TW_DESKTOP_LOCALE(desktop, locale.constData());
        f.OpenSet({"ACME"});
        Stocks[0].LastSale = shown.toLatin1();
        f.TreeCommand("ACME", 2);
        frmPurchace *d = f.Modal<frmPurchace>();
        QVERIFY(d);
        QCOMPARE(d->txtPrice->text(), shown);
        f.Type(d->txtShares, QStringLiteral("10"));
        f.Ok(d);
        QCOMPARE(Dialogs::Log().size(), 0);
        QCOMPARE(f.Saved()[1].Price, value);
    }

    // Portfolio Detail, a symbol's lots, the log, Zoom and the lot picker
    // show every figure as on a plain desktop; the picker reads its own
    // cell back as the lot's price.
    void oneFormInEveryGrid_data()
    {
        QTest::addColumn<QByteArray>("locale");
        for (const char *locale : kLocales)
            QTest::newRow(locale) << QByteArray(locale);
    }
    void oneFormInEveryGrid()
    {
        QFETCH(QByteArray, locale);
        f.OpenSet({"ACME", "IBM"});
        f.WritePortfolio({{1, {"ACME", "Buy", 100, 14.875f, 5.5f, 1, 0, "12.25"}},
                          {2, {"ACME", "Buy", 10, 1259.99f, 0, 2, 0, "12.25"}},
                          {3, {"IBM", "Buy", 5, 383.18f, 1.25f, 3, 0, "390.5"}},
                          {4, {"ACME", "Sell", 20, 12.5f, 2, 1, -49.6}}});
        QStringList plain;
        {
            TW_DESKTOP_LOCALE(c, "C");
            plain = AllGrids();
        }
        TW_DESKTOP_LOCALE(desktop, locale.constData());
        QCOMPARE(AllGrids(), plain);
        QVERIFY2(plain.join(u'\n').contains(QStringLiteral("1259.99")), qPrintable(plain.join(u'\n')));

        f.TreeCommand("ACME", 3);
        LastPar *picker = f.Modal<LastPar>();
        QVERIFY(picker);
        QCOMPARE(picker->FG->TextMatrix(2, 2), QStringLiteral("14.875"));
        QTest::mouseClick(picker->FG->viewport(), Qt::LeftButton, Qt::NoModifier, tw::test::CellCenter(picker->FG, 2, 0));
        QCOMPARE(LotPrice, double(14.875f));
        delete picker;
    }
};

TW_TEST(tst_desktoplocale)
#include "tst_desktoplocale.moc"
