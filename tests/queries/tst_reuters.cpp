// The headlines dialog, opened from a stock's "Reuters - MoneyNet" leaf and
// driven with the keyboard and the mouse: its dates, its box rules and the
// address its query opens.
#include "../navtree/TreeFixture.h"
#include "collect/UpdateJobs.h"
#include "common/DesktopLocale.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "core/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/Ras.h"
#include "platform/Shell.h"
#include "queries/Reuters.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tw::test;

using Edits = QList<QPair<QString, QString>>; // box name, text typed in place of its own
// Registers the list type with the meta-type system so that the data tables below can declare
// Edits columns with QTest::addColumn and read them back with QFETCH.
Q_DECLARE_METATYPE(Edits)

namespace {
// Builds the full address a query is expected to hand to the shell: the host that Hosts::Url
// resolves for the key "HeadlineHost", a fixed path ending in "FLUSH=Y&", and then the query text
// exactly as given. Each data row's query must therefore begin with "symbol=" and carry no leading
// "&".
QString Headlines(const QString &query)
{
    return Hosts::Url(QStringLiteral("HeadlineHost"), QStringLiteral("/content/MONEYNET/News/NewsHeadlines.asp?FLUSH=Y&")
                                                          + query);
}
} // namespace

// Every test starts the tree fixture with the main window shown and the update clock pinned to 15
// March 2026, so the dates the dialog derives on opening are known in advance. Cleanup checks that
// stopping the fixture leaves no dialog loaded.
class tst_reuters : public QObject {
    Q_OBJECT
    TreeFixture f;

    // Clicks the leaf under the stock in slot 0 and returns the dialog shown.
    Reuters *Open(const QByteArray &symbol, const QString &key = QStringLiteral("RM0"))
    {
        // The dialog's first symbol box shows this symbol upper-cased, as openFromLeaf checks, so
        // it must be set before the leaf is clicked.
        CurrentSymbol = symbol;
        f.ClickOnScreen(key);
        Reuters *d = Reuters::Loaded();
        // Returns null both when no dialog was loaded and when it does not become active within
        // the default wait. Callers pass the result to QVERIFY, so either case ends the test at
        // that point.
        if (d && QTest::qWaitForWindowActive(d))
            return d;
        return nullptr;
    }

    // Finds the box by its object name, which is why the data rows name boxes as "txtSymbol_1",
    // "txt_ToDay" and so on rather than by member.
    static QLineEdit *Box(Reuters *d, const QString &name) { return d->findChild<QLineEdit *>(name); }

    // Typed over the box's text, then left with Tab.
    static void Type(QLineEdit *box, const QString &text)
    {
        // Focus is given with the Tab reason, and the next line waits until the box really holds
        // it, because key clicks sent before that would go elsewhere.
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        // Ctrl+A followed by Backspace clears the box's own text, so the typed text replaces it
        // instead of being appended. An empty text leaves the box empty.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        // Leaving with Tab is what makes the box apply its leave rules, such as padding a single
        // digit or upper-casing a symbol. The wait below makes sure focus has moved before the
        // caller reads the box.
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_VERIFY(!box->hasFocus());
    }

    // Picks a length with the arrow keys, each step a choice of its own.
    static void Choose(Reuters *d, const QList<Qt::Key> &keys)
    {
        // The list starts on "7 Days", which sits between the 24-hour and 30-day items. Up selects
        // 24 hours and Down selects 30 days. Because every key is a separate choice, Up followed
        // by Down applies the 24-hour rule first and then the 7-day rule.
        d->cboLength->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(d->cboLength->hasFocus());
        for (Qt::Key k : keys)
            QTest::keyClick(d->cboLength, k);
    }

    // The order is from-day, from-month, to-day, to-month. This matches the "dates" column of
    // lengthRule_data and the snapshot that boxes takes.
    static QStringList Dates(Reuters *d)
    {
        return {d->txtFromDay->text(), d->txtFromMonth->text(), d->txt_ToDay->text(), d->txt_ToMonth->text()};
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.StartTechShown());
        // With this date the dialog opens on the range from the 8th to the 15th of month 03, which
        // is 15 minus 7.
        UpdateJobs::SetClock([] { return QDate(2026, 3, 15); });
    }
    void cleanup()
    {
        // Clears the pinned clock so that later tests do not run against this date.
        UpdateJobs::SetClock(nullptr);
        f.Stop();
        QVERIFY(!Reuters::Loaded());
    }

    // The leaf fills Stock 1 and the dates from today and opens nothing; a
    // second click, also under another stock, replaces Stock 1 alone.
    void openFromLeaf()
    {
        Reuters *d = Open("msft");
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->parentWidget(), f.main);
        // The dialog is shown without a title bar.
        QVERIFY(!(d->windowFlags() & Qt::WindowTitleHint));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblStock_0"))->text(), QStringLiteral("Stock 1:"));
        QCOMPARE(Box(d, QStringLiteral("txtSymbol_0"))->text(), QStringLiteral("MSFT"));
        for (int i = 1; i < 5; ++i)
            QVERIFY(Box(d, QStringLiteral("txtSymbol_%1").arg(i))->text().isEmpty());
        auto *length = d->findChild<QComboBox *>(QStringLiteral("cboLength"));
        QCOMPARE(length->count(), 3);
        // The third item's text is checked exactly as the dialog spells it.
        QCOMPARE(length->itemText(2), QStringLiteral("30 Dayes"));
        QCOMPARE(length->currentText(), QStringLiteral("7 Days"));
        // A from-day filled in on opening is not padded ("8"), while both months are ("03").
        // Padding only happens when a box is left.
        QCOMPARE(Dates(d), (QStringList{"8", "03", "15", "03"}));
        QVERIFY(Shell::Opened().isEmpty());
        QVERIFY(Dialogs::Log().isEmpty());
        QVERIFY(!QApplication::overrideCursor());

        // Changes the to-day and the second symbol, then moves the clock to 20 April. A second
        // opening must leave both edits and all four dates as they were, which shows the open
        // dialog is reused rather than rebuilt from the new date.
        Type(d->txt_ToDay, QStringLiteral("12"));
        Type(d->txtSymbol[1], QStringLiteral("GE"));
        UpdateJobs::SetClock([] { return QDate(2026, 4, 20); });
        // Another leaf under another stock returns the same dialog and replaces only the first
        // symbol box.
        QCOMPARE(Open("ibm", QStringLiteral("RM1")), d);
        QCOMPARE(d->txtSymbol[0]->text(), QStringLiteral("IBM"));
        QCOMPARE(d->txtSymbol[1]->text(), QStringLiteral("GE"));
        QCOMPARE(Dates(d), (QStringList{"8", "03", "12", "03"}));
        // The main window owns exactly one such dialog after both openings.
        QCOMPARE(f.main->findChildren<Reuters *>().size(), 1);
        QVERIFY(Shell::Opened().isEmpty());
    }

    void query_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QList<Qt::Key>>("length"); // arrow keys on the length list
        QTest::addColumn<QString>("query");
        const QDate mid(2026, 3, 15);
        // The default 7-day range for 15 March, shared by every row that leaves the dates and
        // length alone.
        const QString dates = QStringLiteral("&time=range&month_from=03&day_from=8&month_to=03&day_to=15");
        // The later boxes with three or more letters are sent, upper-cased and joined with "+",
        // while the two-letter text in box 2 is dropped.
        QTest::newRow("short symbols left out, left boxes upper-cased")
            << mid << Edits{{"txtSymbol_1", "ibm"}, {"txtSymbol_2", "GE"}, {"txtSymbol_3", "AAPL"}} << QList<Qt::Key>{}
            << "symbol=MSFT+IBM+AAPL&prev_symbol=&length=7" + dates;
        // The first box is sent even when empty, which produces "symbol=" followed directly by "+"
        // and the next kept symbol.
        QTest::newRow("empty first box")
            << mid << Edits{{"txtSymbol_0", ""}, {"txtSymbol_4", "ibm"}} << QList<Qt::Key>{}
            << "symbol=+IBM&prev_symbol=&length=7" + dates;
        // The first box keeps a one-letter text, while the same length in a later box is dropped.
        QTest::newRow("one letter in the first box")
            << mid << Edits{{"txtSymbol_0", "f"}, {"txtSymbol_1", "x"}} << QList<Qt::Key>{}
            << "symbol=F&prev_symbol=&length=7" + dates;
        // A typed "+" is sent as %2B and a blank as %20, so they cannot be confused with the "+"
        // that joins symbols.
        QTest::newRow("typed plus and blank encoded")
            << mid << Edits{{"txtSymbol_1", "a+b c"}} << QList<Qt::Key>{}
            << "symbol=MSFT+A%2BB%20C&prev_symbol=&length=7" + dates;
        QTest::newRow("24 hours") << mid << Edits{} << QList<Qt::Key>{Qt::Key_Up}
                                  << "symbol=MSFT&prev_symbol=&length=24&time=range&month_from=03&day_from=14"
                                     "&month_to=03&day_to=15";
        // Thirty days back from 15 March gives the 8th of month 02, with the day padded to "08".
        QTest::newRow("30 days") << mid << Edits{} << QList<Qt::Key>{Qt::Key_Down}
                                 << "symbol=MSFT&prev_symbol=&length=30&time=range&month_from=02&day_from=08"
                                    "&month_to=03&day_to=15";
        // Emptying all four date boxes still sends today's 7-day range, the same as the default.
        QTest::newRow("empty boxes from today")
            << mid
            << Edits{{"txtFromDay", ""}, {"txtFromMonth", ""}, {"txt_ToDay", ""}, {"txt_ToMonth", ""}}
            << QList<Qt::Key>{} << "symbol=MSFT&prev_symbol=&length=7" + dates;
        // On 3 March an empty from-day is reckoned as a week back, the 24th, and the from-month
        // becomes 02 even though 03 was typed.
        QTest::newRow("empty from-day near a month's start: the day a week back and its month")
            << QDate(2026, 3, 3) << Edits{{"txtFromDay", ""}, {"txtFromMonth", "03"}} << QList<Qt::Key>{}
            << "symbol=MSFT&prev_symbol=&length=7&time=range&month_from=02&day_from=24&month_to=03&day_to=03";
        // Typed one-digit values are padded on leaving ("01", "02", "07"), and the to-month that
        // was not touched stays 03.
        QTest::newRow("typed dates") << mid << Edits{{"txtFromDay", "1"}, {"txtFromMonth", "2"}, {"txt_ToDay", "7"}}
                                     << QList<Qt::Key>{}
                                     << "symbol=MSFT&prev_symbol=&length=7&time=range&month_from=02&day_from=01"
                                        "&month_to=03&day_to=07";
    }
    void query()
    {
        QFETCH(QDate, today);
        QFETCH(Edits, edits);
        QFETCH(QList<Qt::Key>, length);
        QFETCH(QString, query);
        UpdateJobs::SetClock([today] { return today; });
        // Held as a QPointer because the dialog is deleted after a successful query. The pointer
        // turns null when that happens, and the wait further down relies on it.
        const QPointer<Reuters> d = Open("msft");
        QVERIFY(d);
        for (const auto &[name, text] : edits)
            Type(Box(d, name), text);
        if (!length.isEmpty())
            Choose(d, length);
        QTest::mouseClick(d->cmdQuery, Qt::LeftButton);
        // Exactly one address is opened, and it must equal the expected query under the headline
        // host.
        QCOMPARE(Shell::Opened(), QStringList{Headlines(query)});
        QVERIFY(Dialogs::Log().isEmpty());
        QTRY_VERIFY(!d);
        QVERIFY(!Reuters::Loaded());
        // No wait cursor may be left set once the query is done.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The from-date each length gives, and the length sent.
    void lengthRule_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QStringList>("dates"); // from-day, from-month, to-day, to-month
        QTest::addColumn<int>("length");
        const QDate mid(2026, 3, 15);
        // Up followed by Down is two choices, so "week" runs the 7-day rule after the 24-hour one.
        const QList<Qt::Key> hours{Qt::Key_Up}, days30{Qt::Key_Down}, week{Qt::Key_Up, Qt::Key_Down};
        QTest::newRow("24 hours") << mid << Edits{} << hours << QStringList{"14", "03", "15", "03"} << 24;
        // On the 24-hour choice the from-day is the to-day minus one: 10 gives "09", padded, in
        // the same month.
        QTest::newRow("24 hours, to-day 10") << mid << Edits{{"txt_ToDay", "10"}} << hours
                                             << QStringList{"09", "03", "10", "03"} << 24;
        // With both to-boxes emptied, the from-date is still reckoned from today (14/03), while
        // the to-boxes themselves stay empty.
        QTest::newRow("24 hours, empty to-boxes read today") << mid << Edits{{"txt_ToDay", ""}, {"txt_ToMonth", ""}}
                                                             << hours << QStringList{"14", "03", "", ""} << 24;
        // A to-day of the 1st steps back to the last day of the previous month: February 2026 has
        // 28 days.
        QTest::newRow("24 hours from the 1st: the month before's last day")
            << QDate(2026, 3, 3) << Edits{{"txt_ToDay", "01"}} << hours << QStringList{"28", "02", "01", "03"} << 24;
        // In 2028, a leap year, the same step back gives the 29th.
        QTest::newRow("24 hours from the 1st, leap year")
            << QDate(2028, 3, 3) << Edits{{"txt_ToDay", "01"}} << hours << QStringList{"29", "02", "01", "03"} << 24;
        // Stepping back from 1 January wraps to 31 December, and the typed "1"s are padded on
        // leaving.
        QTest::newRow("24 hours from New Year's day") << mid << Edits{{"txt_ToDay", "1"}, {"txt_ToMonth", "1"}}
                                                      << hours << QStringList{"31", "12", "01", "01"} << 24;
        // The to-day keeps its letter, so the from-day cannot be reckoned
        // from it and stays.
        QTest::newRow("24 hours, to-day no number") << mid << Edits{{"txt_ToDay", "x"}} << hours
                                                    << QStringList{"08", "03", "x", "03"} << 24;
        // Thirty days back from to-month 01 gives from-month 12. The from-day keeps the default 8,
        // now padded as "08".
        QTest::newRow("30 days, January") << mid << Edits{{"txt_ToMonth", "01"}} << days30
                                          << QStringList{"08", "12", "15", "01"} << 30;
        QTest::newRow("30 days, November") << mid << Edits{{"txt_ToMonth", "11"}} << days30
                                           << QStringList{"08", "10", "15", "11"} << 30;
        // A from-day of 31 is clamped to the last day of the month before 03, which is 28 in 2026.
        QTest::newRow("30 days, a day February lacks") << mid << Edits{{"txtFromDay", "31"}} << days30
                                                       << QStringList{"28", "02", "15", "03"} << 30;
        // With to-month 5 the from-month is April, so 31 is clamped to 30.
        QTest::newRow("30 days, a day April lacks") << mid << Edits{{"txtFromDay", "31"}, {"txt_ToMonth", "5"}}
                                                    << days30 << QStringList{"30", "04", "15", "05"} << 30;
        QTest::newRow("30 days, a day April has") << mid << Edits{{"txtFromDay", "30"}, {"txt_ToMonth", "5"}}
                                                  << days30 << QStringList{"30", "04", "15", "05"} << 30;
        // The 7-day rule overwrites the typed from-month 01 with the to-month, because the 8th
        // still falls in the same month.
        QTest::newRow("7 days mid-month") << mid << Edits{{"txtFromMonth", "01"}} << week
                                          << QStringList{"08", "03", "15", "03"} << 7;
        // On 20 March, with the to-month typed as 07, the from-date is 13/07: the from-month
        // follows the to-month.
        QTest::newRow("7 days keeps the from-month") << QDate(2026, 3, 20) << Edits{{"txt_ToMonth", "07"}} << week
                                                     << QStringList{"13", "07", "20", "07"} << 7;
        QTest::newRow("7 days near the month's start") << QDate(2026, 3, 3) << Edits{} << week
                                                       << QStringList{"24", "02", "03", "03"} << 7;
        // A week back from 7 January crosses the year into 31 December, replacing the typed 05.
        QTest::newRow("7 days on New Year's week") << QDate(2026, 1, 7) << Edits{{"txtFromMonth", "05"}} << week
                                                   << QStringList{"31", "12", "07", "01"} << 7;
    }
    void lengthRule()
    {
        QFETCH(QDate, today);
        QFETCH(Edits, edits);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QStringList, dates);
        QFETCH(int, length);
        UpdateJobs::SetClock([today] { return today; });
        Reuters *d = Open("msft");
        QVERIFY(d);
        for (const auto &[name, text] : edits)
            Type(Box(d, name), text);
        Choose(d, keys);
        QCOMPARE(Dates(d), dates);
        // The length the dialog would send after the last key, read straight from the dialog.
        QCOMPARE(int(d->HeadlineLength), length);
        QVERIFY(Shell::Opened().isEmpty());
    }

    // Texts the boxes hold only until they are left, and months out of range.
    void lengthRuleTexts_data()
    {
        // The rule is called directly with raw box texts that leaving a box would normally have
        // padded, and "today" is fixed at 15 March 2026 in the call below.
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("boxes"); // from-day, from-month, to-day, to-month
        QTest::addColumn<QStringList>("from");
        // An unpadded to-month "1" still counts as January: the from-month becomes 12 and the day
        // 31 is kept, since December has 31 days.
        QTest::newRow("30 days, to-month 1") << 30 << QStringList{"31", "05", "15", "1"} << QStringList{"31", "12"};
        // Month 13 yields from-month 12, and the day 9 comes back padded as "09".
        QTest::newRow("30 days, to-month 13") << 30 << QStringList{"9", "05", "15", "13"} << QStringList{"09", "12"};
        // A to-month of 00 gives the from-month "-1", and the day stays 31.
        QTest::newRow("30 days, to-month 00") << 30 << QStringList{"31", "05", "15", "00"} << QStringList{"31", "-1"};
        // With the from-boxes empty, a to-day of "1" counts as the 1st and steps back to 28/02.
        QTest::newRow("24 hours, to-day 1 is the 1st") << 24 << QStringList{"", "", "1", "03"} << QStringList{"28", "02"};
        // In month 00 the step back from the 1st leaves the from-date as it was, apart from
        // padding the day.
        QTest::newRow("24 hours from the 1st of month 00") << 24 << QStringList{"9", "05", "01", "00"}
                                                           << QStringList{"09", "05"};
    }
    void lengthRuleTexts()
    {
        QFETCH(int, length);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, from);
        // The result carries the day and the month as texts, which is how a "-1" month can come
        // back.
        const Reuters::FromDate d = Reuters::LengthRule(length, boxes[0], boxes[1], boxes[2], boxes[3], QDate(2026, 3, 15));
        QCOMPARE((QStringList{d.day, d.month}), from);
    }

    void openNearMonthStart()
    {
        UpdateJobs::SetClock([] { return QDate(2026, 3, 3); });
        Reuters *d = Open("msft");
        QVERIFY(d);
        // On 3 March the opening range starts a week back, on the 24th of month 02.
        QCOMPARE(Dates(d), (QStringList{"24", "02", "03", "03"}));
        // The 8th is past the month's start: the day alone, as a plain number.
        Type(d->txtSymbol[0], QString());
        // Cancelling closes the dialog, so the next opening builds a new one that reads the clock
        // as moved below.
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!Reuters::Loaded());
        UpdateJobs::SetClock([] { return QDate(2026, 3, 8); });
        d = Open("msft");
        QVERIFY(d);
        // On 8 March a week back is the 1st of the same month. A date filled in on opening gives
        // the day as "1", unpadded.
        QCOMPARE(Dates(d), (QStringList{"1", "03", "08", "03"}));
    }

    // What a box does with a text while it is typed and when it is left: a
    // number of one digit takes its "0", any other text stays as typed.
    void boxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typing"); // the text before leaving
        QTest::addColumn<QString>("left");
        QTest::newRow("letter in a month box") << "txtFromMonth" << "x" << "x" << "x";
        QTest::newRow("letter after a digit in a month box") << "txt_ToMonth" << "1x" << "1x" << "1x";
        QTest::newRow("one digit month") << "txtFromMonth" << "3" << "3" << "03";
        QTest::newRow("letter in a day box") << "txtFromDay" << "a" << "a" << "a";
        QTest::newRow("a point in a day box") << "txt_ToDay" << "." << "." << ".";
        QTest::newRow("one digit day") << "txt_ToDay" << "5" << "5" << "05";
        // The box holds at most two characters, so the third digit never arrives.
        QTest::newRow("two digits at most") << "txtFromDay" << "123" << "12" << "12";
        // A symbol box upper-cases its text on leaving and keeps the point.
        QTest::newRow("symbol") << "txtSymbol_2" << "brk.b" << "brk.b" << "BRK.B";
    }
    void boxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, typing);
        QFETCH(QString, left);
        Reuters *d = Open("msft");
        QVERIFY(d);
        // The dates are taken before typing so that the loop below can check that only the edited
        // box changed.
        const QStringList others = Dates(d);
        QLineEdit *edit = Box(d, box);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        // Checked before Tab: while the box still has focus it holds only what typing let in.
        QCOMPARE(edit->text(), typing);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), left);
        // No other box is touched.
        const QList<QLineEdit *> dates{d->txtFromDay, d->txtFromMonth, d->txt_ToDay, d->txt_ToMonth};
        for (int i = 0; i < dates.size(); ++i)
            if (dates[i] != edit)
                QCOMPARE(dates[i]->text(), others[i]);
        QCOMPARE(d->txtSymbol[0]->text(), QStringLiteral("MSFT"));
    }

    // Query reads the date boxes: one holding no number is named, nothing
    // is opened and the dialog stays with the focus in that box.
    void queryRefusesADateThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("from-day letter") << "txtFromDay" << "a" << "From Day";
        QTest::newRow("from-month letter") << "txtFromMonth" << "x" << "From Month";
        QTest::newRow("to-day point") << "txt_ToDay" << "." << "To Day";
        QTest::newRow("to-month letter after a digit") << "txt_ToMonth" << "1x" << "To Month";
        // Under the point-decimal desktop set up below, a comma does not make a number.
        QTest::newRow("to-month decimal comma") << "txt_ToMonth" << "1," << "To Month";
    }
    void queryRefusesADateThatIsNoNumber()
    {
        // A point-decimal desktop's rules; tst_desktoplocale has the comma's.
        const tw::test::PointDecimalDesktop desktop;
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        const QPointer<Reuters> d = Open("msft");
        QVERIFY(d);
        Type(Box(d, box), typed);
        QTest::mouseClick(d->cmdQuery, Qt::LeftButton);
        // One message box is logged. Its text names the box by its label, not its object name.
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("Please type numbers in \"%1\".").arg(name));
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Numbers only"));
        QVERIFY(Shell::Opened().isEmpty());
        QVERIFY(d && d->isVisible());
        // The refused text is left as typed, and focus is returned to that box.
        QCOMPARE(Box(d, box)->text(), typed);
        QTRY_VERIFY(Box(d, box)->hasFocus());
    }

    // Cancel, Esc, Enter and a query without a connection all close the
    // dialog; only Enter opens a page.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Query, not connected") << "offline" << false;
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        const QPointer<Reuters> d = Open("msft");
        QVERIFY(d);
        // Focus is put in a line edit so that Esc and Return reach the dialog through an ordinary
        // box.
        d->txtSymbol[1]->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(d->txtSymbol[1]->hasFocus());
        if (how == QLatin1String("cancel")) {
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        } else if (how == QLatin1String("esc")) {
            QTest::keyClick(d->txtSymbol[1], Qt::Key_Escape);
        } else if (how == QLatin1String("enter")) {
            QTest::keyClick(d->txtSymbol[1], Qt::Key_Return);
        } else {
            // With the "Prompt" setting at "1" and no active connection, clicking Query logs one
            // "Not Connected" message. The checks below then require the dialog to close with
            // nothing opened.
            f.env->Set(QStringLiteral("Prompt"), QStringLiteral("1"));
            Ras::SetActive(0);
            QTest::mouseClick(d->cmdQuery, Qt::LeftButton);
            QCOMPARE(Dialogs::Log().size(), 1);
            QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Not Connected"));
        }
        QTRY_VERIFY(!d);
        QVERIFY(!Reuters::Loaded());
        // Only Enter opens a page, and it sends the default query for 15 March.
        QCOMPARE(Shell::Opened(), opens ? QStringList{Headlines(QStringLiteral(
                                              "symbol=MSFT&prev_symbol=&length=7&time=range&month_from=03&day_from=8"
                                              "&month_to=03&day_to=15"))}
                                        : QStringList{});
        // The next opening starts afresh.
        UpdateJobs::SetClock([] { return QDate(2026, 4, 20); });
        // After closing, an opening on 20 April shows the 13th to the 20th of month 04 and an
        // empty second box: nothing survives from the closed dialog.
        Reuters *again = Open("ge");
        QVERIFY(again);
        QCOMPARE(Dates(again), (QStringList{"13", "04", "20", "04"}));
        QVERIFY(again->txtSymbol[1]->text().isEmpty());
    }
};

TW_TEST(tst_reuters)
#include "tst_reuters.moc"
