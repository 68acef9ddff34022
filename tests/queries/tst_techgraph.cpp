// The technical-graph dialog: indicators, their boxes and check boxes, and
// the time span become the technical-graph address.
#include "QueryFixture.h"
#include "common/DesktopLocale.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "core/ViewState.h"
#include "queries/TechGraph.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QUrlQuery>

using tw::test::QueryFixture;

// Qt Test class for the technical-graph dialog. Each slot opens the dialog with Open, drives its
// radio buttons, boxes, check boxes and slider, and then compares the address returned by Query
// with one built by Clause or taken apart with QUrlQuery.
class tst_techgraph : public QObject {
    Q_OBJECT
    QueryFixture f;
    // A QPointer goes null by itself once the dialog is deleted. reopenStartsAgain depends on that
    // when it waits for the dialog to go away after Escape.
    QPointer<TechGraph> w;

    void Open()
    {
        // A second Load while the dialog is open returns the same window with its state kept;
        // reopenStartsAgain checks this.
        w = TechGraph::Load();
        // A failing QVERIFY here records the failure but only returns from Open, so the calling
        // slot runs on and fails at its next check.
        QVERIFY(QueryFixture::Show(w));
    }
    // QueryAndClose returns the address and closes the dialog. offlineStillCloses relies on the
    // closing, so each slot calls this once, after everything else.
    QString Query() { return QueryFixture::QueryAndClose(w); }
    // Builds the full address on the host the fixture knows as "TechGraphHost". The path and query
    // are appended as given.
    static QString Tech(const QString &path) { return QueryFixture::Url("TechGraphHost", path); }
    static QString Clause(const QString &clause, int span = 1)
    {
        // The clause carries the rest of the query, so TESelect, Symbol and any Oval items come
        // before Timespan, which is always last. Example:
        // Clause("200,18,0,0,0&TESelect=200&Symbol=ABC") gives
        // "/wsc/Technical.html?ind=s,200,18,0,0,0&TESelect=200&Symbol=ABC&Timespan=1". The default
        // span of 1 belongs to the first slider position, "Day".
        return Tech(QStringLiteral("/wsc/Technical.html?ind=s,") + clause + QStringLiteral("&Timespan=%1").arg(span));
    }
    // What the dialog shows: visible boxes as "label=text", visible check
    // boxes as "caption:0/1".
    QStringList Shown() const
    {
        // All visible boxes come first, then all visible check boxes, each group in index order 0
        // to 2. The expected lists in indicators_data follow this order, and an indicator that
        // shows nothing gives an empty list.
        QStringList shown;
        for (int n = 0; n < 3; ++n)
            if (w->D[n]->isVisible())
                shown << w->lbl[n]->text() + u'=' + w->D[n]->text();
        for (int n = 0; n < 3; ++n)
            if (w->chk[n]->isVisible())
                shown << w->chk[n]->text() + (w->chk[n]->isChecked() ? QStringLiteral(":1") : QStringLiteral(":0"));
        return shown;
    }

private Q_SLOTS:
    void init()
    {
        f.Init();
        // The symbol is set in lower case while every expected address carries "ABC", so the test
        // also checks that the address upper-cases the symbol.
        CurrentSymbol = "abc";
    }
    void cleanup()
    {
        // Deletes any dialog a slot left open, so the next slot's Open starts from a fresh window
        // before the fixture is cleaned up.
        delete TechGraph::Loaded();
        f.Cleanup();
    }

    void opens()
    {
        Open();
        // The first radio button, one box at its default of 30 and the slider at its first
        // position make up the state every opening starts from.
        QCOMPARE(w->windowTitle(), QStringLiteral("Technical Graph Explorer"));
        QVERIFY(w->optGraph[0]->isChecked());
        QCOMPARE(Shown(), QStringList({"Legth=30"}));
        QCOMPARE(w->Slider1->value(), 0);
        // Label 10 is the slider's last position, the one Key_End reaches in the timespan test.
        QCOMPARE(w->lblTime[10]->text(), QStringLiteral("Max"));
        // Before any slider move the span is the first position's.
        QCOMPARE(Query(), Clause("216,30,0,0,0&TESelect=216&Symbol=ABC"));
    }

    void indicators_data()
    {
        // The option is an index into optGraph; the shown list is Shown() after the click; the
        // clause goes to Clause with the default span.
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("clause");
        // Each row pins an indicator's defaults. For CCI, box 0 shows 18, and 18 is the value
        // right after the indicator number in "ind".
        QTest::newRow("CCI") << 1 << QStringList{"Legth=18"} << "200,18,0,0,0&TESelect=200&Symbol=ABC";
        // Indicators with check boxes append Oval1, Oval2 and so on after Symbol, one 1 or 0 per
        // check box in index order.
        QTest::newRow("Insider Trading") << 2 << QStringList{"Buys:1", "Sells:1", "Option:0"}
                                         << "103,1,1,0,0&TESelect=103&Symbol=ABC&Oval1=1&Oval2=1&Oval3=0";
        // MACD and Momentum carry nocache and PH between TESelect and Symbol; the values are
        // expected exactly as written.
        QTest::newRow("MACD") << 3 << QStringList{"1st. MA=28", "2nd. MA=13", "3rd. MA=4"}
                              << "204,28,13,4,0&TESelect=204&nocache=85874&PH=2&Symbol=ABC";
        QTest::newRow("Momentum") << 4 << QStringList{"Stk MA=21", "Distance=22", "Mom MA=7"}
                                  << "206,21,22,7,0&TESelect=206&nocache=85922&PH=2&Symbol=ABC";
        QTest::newRow("Moving Average") << 5 << QStringList{"Lengh=21", "Standard:1", "Exponential:0"}
                                        << "202,21,0,0,0&TESelect=202&Symbol=ABC&Oval1=1&Oval2=0";
        // An indicator that shows no boxes sends zeros in every "ind" place after its number.
        QTest::newRow("NegativeVolume Index") << 6 << QStringList() << "161,0,0,0,0&TESelect=161&Symbol=ABC";
        QTest::newRow("On Balance Volume") << 7 << QStringList() << "160,0,0,0,d&TESelect=160&Symbol=ABC";
        QTest::newRow("Positive Volume Index") << 8 << QStringList() << "162,0,0,0,0&TESelect=162&Symbol=ABC";
        QTest::newRow("Stochastics") << 9 << QStringList{"Lengh=16", "1st. MA=11", "2st. MA=0"}
                                     << "210,16,11,0,0&TESelect=210&Symbol=ABC";
        // Wilder RSI shows two boxes but sends zeros in their places. It also sends two Oval items
        // although no check box is visible; straight after opening both are 0, and
        // wilderTakesHiddenChecks covers the other cases.
        QTest::newRow("Wilder RSI, no checks shown yet") << 10 << QStringList{"Lengh=14", "MA=2"}
                                                         << "213,0,0,0,0&TESelect=213&Symbol=ABC&Oval1=0&Oval2=0";
    }
    void indicators()
    {
        QFETCH(int, option);
        QFETCH(QStringList, shown);
        QFETCH(QString, clause);
        Open();
        // The fixture's click acts like a user's, so the radio button must end up checked and the
        // dialog must react as it would to a real choice.
        QueryFixture::Click(w->optGraph[option]);
        QVERIFY(w->optGraph[option]->isChecked());
        QCOMPARE(Shown(), shown);
        QCOMPARE(Query(), Clause(clause));
    }

    // Every indicator's address names the indicator (its number first in
    // "ind" and as TESelect) and the symbol, and each box the indicator
    // sends goes into "ind" in its place as typed, percent-encoded.
    void everyAddressCarriesItsFields_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QList<int>>("sent"); // boxes in "ind" after the number
        QTest::newRow("Bollinger Bands") << 0 << "216" << QList<int>{0};
        QTest::newRow("CCI") << 1 << "200" << QList<int>{0};
        QTest::newRow("Insider Trading") << 2 << "103" << QList<int>{};
        QTest::newRow("MACD") << 3 << "204" << QList<int>{0, 1, 2};
        QTest::newRow("Momentum") << 4 << "206" << QList<int>{0, 1, 2};
        QTest::newRow("Moving Average") << 5 << "202" << QList<int>{0};
        QTest::newRow("NegativeVolume Index") << 6 << "161" << QList<int>{};
        QTest::newRow("On Balance Volume") << 7 << "160" << QList<int>{};
        QTest::newRow("Positive Volume Index") << 8 << "162" << QList<int>{};
        QTest::newRow("Stochastics") << 9 << "210" << QList<int>{0, 1, 2};
        // The service's RSI clause takes none of the boxes the window shows.
        QTest::newRow("Wilder RSI") << 10 << "213" << QList<int>{};
    }
    void everyAddressCarriesItsFields()
    {
        QFETCH(int, option);
        QFETCH(QString, number);
        QFETCH(QList<int>, sent);
        // A lower-case symbol again, so the Symbol check below also proves the address upper-cases
        // it.
        CurrentSymbol = "msft";
        Open();
        QueryFixture::Click(w->optGraph[option]);
        // typed(0) is "1 5", typed(1) is "2 6" and typed(2) is "3 7". Each value is distinct and
        // contains a blank, so both its place in "ind" and its percent-encoding can be seen.
        const auto typed = [](int box) { return QStringLiteral("%1 %2").arg(box + 1).arg(box + 5); };
        for (int n = 0; n < 3; ++n) {
            // Hidden boxes keep their defaults; only what the user could type into is changed.
            if (!w->D[n]->isVisible())
                continue;
            w->D[n]->setFocus();
            // Ctrl+A selects the default text so the following keys replace it instead of
            // appending to it.
            QTest::keyClick(w->D[n], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->D[n], typed(n));
        }
        const QString address = Query();
        const QUrlQuery query(QUrl(address).query());
        QCOMPARE(query.queryItemValue(QStringLiteral("TESelect")), number);
        QCOMPARE(query.queryItemValue(QStringLiteral("Symbol")), QStringLiteral("MSFT"));
        // After full decoding, "ind" splits as "s", then the indicator number, then the sent
        // boxes. value() returns an empty string past the end, so a missing field fails the
        // comparison instead of going out of range.
        const QStringList ind = query.queryItemValue(QStringLiteral("ind"), QUrl::FullyDecoded).split(u',');
        QCOMPARE(ind.value(0), QStringLiteral("s"));
        QCOMPARE(ind.value(1), number);
        for (int i = 0; i < sent.size(); ++i) {
            QCOMPARE(ind.value(2 + i), typed(sent[i]));
            // Checks the raw address as well: box 0 must appear as ",1%205". This proves the blank
            // is encoded in the address itself, not only equal after decoding.
            QVERIFY2(address.contains(u',' + QString(typed(sent[i])).replace(u' ', QStringLiteral("%20"))),
                     qPrintable(address));
        }
    }

    // The moving average's kind goes with it as its check boxes are left.
    void movingAverageKind()
    {
        Open();
        QueryFixture::Click(w->optGraph[5]);
        // Clicking both check boxes flips each on its own, from Standard 1 and Exponential 0 to 0
        // and 1. They do not behave like a radio group.
        QueryFixture::Click(w->chk[0]);
        QueryFixture::Click(w->chk[1]);
        QCOMPARE(Query(), Clause("202,21,0,0,0&TESelect=202&Symbol=ABC&Oval1=0&Oval2=1"));
    }

    // "Wilder RSI" sends the hidden check boxes as the last indicator left
    // them; a box the user unticked stays unticked.
    void wilderTakesHiddenChecks_data()
    {
        // before is the optGraph index chosen first, and untick is the chk index to click, or -1
        // for none. tail is the Oval part expected after Symbol for Wilder RSI.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("untick");
        QTest::addColumn<QString>("tail");
        // Insider Trading leaves Buys and Sells ticked, so Wilder RSI sends 1 and 1 from the first
        // two check boxes.
        QTest::newRow("after Insider Trading") << 2 << -1 << "&Oval1=1&Oval2=1";
        QTest::newRow("after Moving Average") << 5 << -1 << "&Oval1=1&Oval2=0";
        // Unticking Sells, chk[1], before switching makes Oval2 0.
        QTest::newRow("after Sells unticked") << 2 << 1 << "&Oval1=1&Oval2=0";
    }
    void wilderTakesHiddenChecks()
    {
        QFETCH(int, before);
        QFETCH(int, untick);
        QFETCH(QString, tail);
        Open();
        QueryFixture::Click(w->optGraph[before]);
        // -1 skips the click, so the check boxes stay as the earlier indicator set them.
        if (untick >= 0)
            QueryFixture::Click(w->chk[untick]);
        QueryFixture::Click(w->optGraph[10]);
        QCOMPARE(Query(), Clause("213,0,0,0,0&TESelect=213&Symbol=ABC" + tail));
    }

    // Choosing an indicator puts its boxes back to their defaults; what the
    // user typed goes into the address encoded, an empty box as nothing.
    void typedBoxes()
    {
        Open();
        QLineEdit *box = w->D[0];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // "50" is typed into box 0 and then dropped: switching to CCI and back to Bollinger must
        // restore the default 30.
        QTest::keyClicks(box, QStringLiteral("50"));
        QueryFixture::Click(w->optGraph[1]);
        QueryFixture::Click(w->optGraph[0]);
        QCOMPARE(box->text(), QStringLiteral("30"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Select-all followed by Delete empties the box. The empty box shows up as nothing between
        // two commas, as in "216,,0".
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(Query(), Clause("216,,0,0,0&TESelect=216&Symbol=ABC"));
    }
    void typedBoxesEncoded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // A plain decimal goes through unchanged. "1&x=2 3" has &, = and a blank encoded as %26,
        // %3D and %20, so it cannot split into new query items.
        QTest::newRow("number") << "12.5" << "12.5";
        QTest::newRow("ampersand and blank") << "1&x=2 3" << "1%26x%3D2%203";
    }
    void typedBoxesEncoded()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        Open();
        // Stochastics; its box 1 is the "1st. MA" named in the refusal messages below.
        QueryFixture::Click(w->optGraph[9]);
        QLineEdit *box = w->D[1];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
        QCOMPARE(Query(), Clause("210,16," + sent + ",0,0&TESelect=210&Symbol=ABC"));
    }

    // A number the desktop reads as another one than the address sends is
    // refused naming its box and both readings, and nothing opens; any
    // other text is sent as typed.
    void typedBoxesOnTheDesktop_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused"); // empty: sent as typed
        // %1 takes the number as this program reads it and %2 takes the advice for the locale's
        // separators. QString::arg(double) writes 12.5 as "12.5".
        const QString form = QStringLiteral("Please type %1 in \"1st. MA\", with a point before the decimals%2.");
        const QString german = QStringLiteral(", not a comma, and no point between digit groups");
        // The German desktop reads the point in "1.000" as a digit-group mark and gets 1000, while
        // the program reads 1. Because the two readings differ, this message names both and
        // differs from the form.
        QTest::newRow("German thousand")
            << QByteArray("de_DE.UTF-8") << "1.000"
            << QStringLiteral("\"1.000\" in \"1st. MA\" reads as 1000 on this desktop and as 1 in this program.\r\n"
                              "Please type 1000 for 1000, or 1 for 1, with a point before the decimals") + german + u'.';
        QTest::newRow("German decimal comma") << QByteArray("de_DE.UTF-8") << "12,5" << form.arg(12.5).arg(german);
        QTest::newRow("Swiss thousand") << QByteArray("de_CH.UTF-8") << "1'000"
                                        << form.arg(1000).arg(QStringLiteral(" and no ' between digit groups"));
        QTest::newRow("French thousand")
            << QByteArray("fr_FR.UTF-8") << "1 000"
            << form.arg(1000).arg(QStringLiteral(", not a comma, and no blank or point between digit groups"));
        QTest::newRow("Persian digits")
            << QByteArray("fa_IR.UTF-8") << QStringLiteral("\u06f1\u06f1")
            << form.arg(11).arg(QStringLiteral(", not a \u066b, and no comma or \u066c between digit groups"));
        // Rows with an empty refusal must be sent exactly as typed and log no message.
        QTest::newRow("German whole number") << QByteArray("de_DE.UTF-8") << "11" << QString();
        QTest::newRow("German point the desktop does not read") << QByteArray("de_DE.UTF-8") << "2.5" << QString();
        QTest::newRow("Swiss point") << QByteArray("de_CH.UTF-8") << "1.000" << QString();
        QTest::newRow("no number") << QByteArray("fr_FR.UTF-8") << "x" << QString();
    }
    void typedBoxesOnTheDesktop()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        // The desktop locale comes from the row, so each reading rule is tried under its own
        // locale.
        TW_DESKTOP_LOCALE(locale, desktop.constData());
        Open();
        QueryFixture::Click(w->optGraph[9]);
        QLineEdit *box = w->D[1];
        // The box is emptied first, so only the row's text is in it when the characters are typed.
        tw::test::TypeOver(box, QString());
        tw::test::TypeChars(box, typed);
        if (refused.isEmpty()) {
            // An accepted text must also raise no dialog.
            QCOMPARE(Query(), Clause("210,16," + typed + ",0,0&TESelect=210&Symbol=ABC"));
            QVERIFY(Dialogs::Log().isEmpty());
            return;
        }
        // Reset comes before the click, so any opening recorded afterwards can only come from this
        // click.
        Shell::Reset();
        // The query button is clicked directly instead of calling Query, because the refused
        // dialog must stay open to be checked.
        QueryFixture::Click(w->cmdQuery);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Numbers only"));
        QCOMPARE(Dialogs::Log()[0].text, refused);
        QVERIFY(QueryFixture::Opened().isEmpty());
        QVERIFY(w && w->isVisible());
        // The refused text stays in the box untouched, so the user can correct it.
        QCOMPARE(box->text(), typed);
        // QTRY_VERIFY polls because focus may come back to the box only after further events are
        // processed.
        QTRY_VERIFY(box->hasFocus());
    }

    void timespan_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("span");
        // Right and then Left returns to position 0, "Day", span 1.
        QTest::newRow("Day") << QList<int>{Qt::Key_Right, Qt::Key_Left} << "Day" << 1;
        QTest::newRow("2 Days") << QList<int>{Qt::Key_Right} << "2 Dayes" << 2;
        // Four steps to the right reach "Month", which sends 21.
        QTest::newRow("Month") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << "Month" << 21;
        // One PageUp reaches "6 Month" and sends 130. The Year row adds one Right from there and
        // gets 260.
        QTest::newRow("6 Month") << QList<int>{Qt::Key_PageUp} << "6 Month" << 130;
        QTest::newRow("Year") << QList<int>{Qt::Key_PageUp, Qt::Key_Right} << "Year" << 260;
        // End goes to the last position, labelled "Max", and sends 99999.
        QTest::newRow("Max") << QList<int>{Qt::Key_End} << "Max" << 99999;
    }
    void timespan()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, tip);
        QFETCH(int, span);
        Open();
        // The slider needs focus for the key clicks to move it.
        w->Slider1->setFocus();
        for (int key : keys)
            QTest::keyClick(w->Slider1, Qt::Key(key));
        // The tooltip follows the position, so it confirms where the keys left the slider.
        QCOMPARE(w->Slider1->toolTip(), tip);
        QCOMPARE(Query(), Clause("216,30,0,0,0&TESelect=216&Symbol=ABC", span));
    }

    // Each opening starts again: the first indicator, its defaults, the
    // span of "Day" whatever the last opening chose.
    void reopenStartsAgain()
    {
        Open();
        QueryFixture::Click(w->optGraph[3]);
        w->Slider1->setFocus();
        QTest::keyClick(w->Slider1, Qt::Key_End);
        // A second Load while the dialog is open returns the same window and keeps MACD and the
        // Max span.
        QCOMPARE(TechGraph::Load(), w.data());
        QVERIFY(w->optGraph[3]->isChecked());
        Shell::Reset();
        // Escape goes to whatever has focus, here the slider, and must close the dialog from
        // there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The QPointer becomes null only once the dialog is deleted, which shows Escape destroys
        // it and does not just hide it.
        QTRY_VERIFY(!w);
        // Escape sends nothing; no address is opened.
        QVERIFY(Shell::Opened().isEmpty());
        Open();
        // The new dialog shows the first indicator, box 0 at 30 and span 1, although MACD and Max
        // were chosen in the window before.
        QVERIFY(w->optGraph[0]->isChecked());
        QCOMPARE(Shown(), QStringList({"Legth=30"}));
        QCOMPARE(Query(), Clause("216,30,0,0,0&TESelect=216&Symbol=ABC"));
    }

    // Offline: nothing opens, and Query still closes the dialog.
    void offlineStillCloses()
    {
        Open();
        // The fixture goes offline after the dialog is shown, so it is the query that meets the
        // offline state.
        f.GoOffline();
        // Offline, Query returns an empty address, still closes the dialog, and leaves exactly one
        // message.
        QCOMPARE(Query(), QString());
        QCOMPARE(Dialogs::Log().size(), 1);
    }
};

// Registers the class with the project's test registry.
TW_TEST(tst_techgraph)
#include "tst_techgraph.moc"
