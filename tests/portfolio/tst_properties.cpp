/*
 * Drives the stock properties window through the main window as a user would: a set is written and
 * opened from the menu, the window is opened by double-clicking a symbol bar row, and boxes are
 * filled by keystrokes before OK, Cancel, Help or the strip button is clicked. Each test checks
 * the in-memory Stocks table and the saved set file, as well as the dialog and help logs that
 * record what would have been shown. init and cleanup bracket every test with the fixture's Start
 * and Stop, and init also shows the main window.
 */
#include "AlertBoxCases.h"
#include "common/DesktopLocale.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Artwork.h"
#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/Help.h"
#include "portfolio/Properties.h"
#include "shell/MainFixture.h"
#include "shell/MouseEvents.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using tw::test::MainFixture;
using tw::test::TestEnv;

namespace {

// Writes a set file of bare symbols and opens it in the main window.
void OpenSet(frmMain *m, int set, const QList<QByteArray> &symbols)
{
    // The table is value-initialised, so slots past the given symbols stay empty. Every listed
    // stock gets a high alert of 30, which the tests later expect to see in the High box or to
    // survive an OK.
    Stock::StockTable t{};
    for (int i = 0; i < symbols.size(); ++i) {
        t[size_t(i)].Symbol = symbols[i];
        t[size_t(i)].HighAlert = 30;
    }
    QVERIFY(Stock::SaveStocks(int16_t(set), t));
    // The set is opened through the menu handler and then checked against CurrentSet. That makes
    // it the set that Stocks and OK act on.
    m->mnuSet_Click(set);
    QCOMPARE(CurrentSet, int16_t(set));
}

} // namespace

class tst_properties : public QObject {
    Q_OBJECT
    MainFixture f;

    // The window as the user opens it: a double click on the symbol bar row
    // of the stock.
    Properties *OpenFor(const QByteArray &symbol)
    {
        // Only the seven symbol bar rows are searched, so a stock outside them cannot be opened
        // this way. The first row whose label matches is the one double-clicked.
        for (int i = 0; i < 7; ++i) {
            if (f.main->lblSbl[i]->text().toLatin1() != symbol)
                continue;
            tw::test::DoubleClick(f.main->img[i]);
            // The new window is found among the main window's children by symbol and visibility,
            // so a hidden window for the same stock is passed over. nullptr means no row matched
            // or no window appeared.
            const QList<Properties *> all = f.main->findChildren<Properties *>();
            for (Properties *w : all)
                if (w->Symbol == symbol && w->isVisible())
                    return w;
        }
        return nullptr;
    }
    static void Type(QLineEdit *box, const QString &text)
    {
        // Click, select all and Delete clear the box by keystrokes before typing. An empty text
        // therefore leaves the box empty rather than untouched.
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void Ok(Properties *w) { QTest::mouseClick(w->cmdOK, Qt::LeftButton); }

private Q_SLOTS:
    void init()
    {
        f.Start();
        f.main->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(f.main));
    }
    void cleanup() { f.Stop(); }

    void arrow_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QString>("picture");
        // Each row pairs a change text with the picture expected beside it. An empty change and
        // 0.0% both expect no picture.
        QTest::newRow("up") << QByteArray("+1.2%") << "UP";
        QTest::newRow("down") << QByteArray("-0.5%") << "DN";
        QTest::newRow("none") << QByteArray() << "";
        QTest::newRow("unchanged") << QByteArray("0.0%") << "";
    }
    void arrow()
    {
        QFETCH(QByteArray, change);
        QFETCH(QString, picture);
        OpenSet(f.main, 0, {"IBM"});
        // PChange is set after the set is opened and before the window opens. The window then
        // shows this exact text in lblData[2].
        Stocks[0].PChange = change;
        Properties *w = OpenFor("IBM");
        QVERIFY(w);
        QCOMPARE(w->lblData[2]->text(), QString::fromLatin1(change));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // When no picture is expected, a short wait gives a late picture a chance to appear before
        // the null check. Otherwise QTRY_COMPARE retries until the images match or time runs out.
        if (picture.isEmpty()) {
            QTest::qWait(20);
            QVERIFY(w->pic1->pixmap().isNull());
        } else {
            QTRY_COMPARE(w->pic1->pixmap().toImage(), Artwork::Picture(picture).toImage());
        }
    }

    // OK writes the alerts into the stock of the open set and saves the set.
    void okSavesTheAlerts()
    {
        OpenSet(f.main, 0, {"IBM", "MSFT"});
        Properties *w = OpenFor("IBM");
        QVERIFY(w);
        // The high alert of 30 written by OpenSet shows as "30".
        QCOMPARE(w->txtTarget[1]->text(), QStringLiteral("30"));
        Type(w->txtTarget[0], QStringLiteral("9.5"));
        // High is emptied, yet HighAlert stays 30 below, so an empty box keeps the stored alert
        // rather than zeroing it.
        Type(w->txtTarget[1], QString());
        Ok(w);
        // The window closing after OK is the sign that the alerts were accepted.
        QTRY_VERIFY(f.main->findChildren<Properties *>().isEmpty());
        QCOMPARE(Stocks[0].LowAlert, 9.5f);
        QCOMPARE(Stocks[0].HighAlert, 30.0f);
        // Slot 0: three empty texts, the symbol, the rating and 19 empty
        // texts come before the low alert.
        const QByteArray file = TestEnv::ReadAll(Stock::StockSetFile(0));
        // 2 + 5 + 2 + 4 + 19 * 2 gives offset 51. The four bytes of the stored low alert there are
        // compared with the expected bytes.
        QCOMPARE(file.mid(2 + 5 + 2 + 4 + 19 * 2, 4), QByteArray::fromHex("00001841"));
        QVERIFY(Dialogs::Log().isEmpty());
    }

    // Letters stay in the box as typed; Enter (OK) then refuses the box,
    // naming it, and leaves the alert and the set file as they were.
    void lettersAreRefusedAtOk()
    {
        OpenSet(f.main, 0, {"IBM"});
        // The file is read before the window opens, so the refused OK can be shown to leave it
        // byte for byte unchanged.
        const QByteArray file = TestEnv::ReadAll(Stock::StockSetFile(0));
        Properties *w = OpenFor("IBM");
        QVERIFY(w);
        tw::test::TypeOver(w->txtTarget[1], QStringLiteral("12x"));
        QCOMPARE(w->txtTarget[1]->text(), QStringLiteral("12x"));
        // Typing letters raises no message; only OK does.
        QVERIFY(Dialogs::Log().isEmpty());
        // Return in the box acts as OK.
        QTest::keyClick(w->txtTarget[1], Qt::Key_Return);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("Please type numbers in \"High\"."));
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Numbers only"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->txtTarget[1]->text(), QStringLiteral("12x"));
        // After the refusal, focus is back in the named box with its text intact.
        QVERIFY(w->txtTarget[1]->hasFocus());
        QCOMPARE(Stocks[0].HighAlert, 30.0f);
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), file);
    }

    // No keystroke changes a box; OK keeps a typed alert as typed or
    // refuses it, naming the box, and writes nothing.
    void okRefusesAlertsItCannotKeep_data() { tw::test::AlertBoxCases(30.0f); }
    // Each AlertBoxCases row gives box (0 is the low alert, 1 the high) and typed, which is
    // entered by keystrokes or pasted as pasted says. It also gives refused, the box name expected
    // in the message or empty when OK accepts, and kept, the alert then stored.
    void okRefusesAlertsItCannotKeep()
    {
        // A point-decimal desktop's rules; tst_desktoplocale has the comma's.
        const tw::test::PointDecimalDesktop desktop;
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, refused);
        QFETCH(float, kept);
        OpenSet(f.main, 0, {"IBM"});
        const QByteArray file = TestEnv::ReadAll(Stock::StockSetFile(0));
        // A copy of the whole table lets a refusal be checked to change no stock at all, not just
        // slot 0.
        const Stock::StockTable before = Stocks;
        Properties *w = OpenFor("IBM");
        QVERIFY(w);
        QLineEdit *typedBox = w->txtTarget[box];
        tw::test::TypeOrPaste(typedBox, typed, pasted);
        // The box shows exactly what was typed or pasted, so no keystroke was filtered.
        QCOMPARE(typedBox->text(), typed);
        QVERIFY(Dialogs::Log().isEmpty());
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        if (refused.isEmpty()) {
            QTRY_VERIFY(f.main->findChildren<Properties *>().isEmpty());
            QCOMPARE(box == 0 ? Stocks[0].LowAlert : Stocks[0].HighAlert, kept);
            // The set is read back from disk to show the kept alert was saved, not only set in
            // memory.
            Stock::StockTable saved{};
            QVERIFY(Stock::ReadStocks(0, saved));
            QCOMPARE(box == 0 ? saved[0].LowAlert : saved[0].HighAlert, kept);
            return;
        }
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("Please type numbers in \"%1\".").arg(refused));
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Numbers only"));
        QVERIFY(w->isVisible());
        QVERIFY(typedBox->hasFocus());
        QCOMPARE(typedBox->text(), typed);
        QVERIFY(Stocks == before);
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), file);
    }

    void twoWindowsWriteTheirOwnStock()
    {
        OpenSet(f.main, 0, {"IBM", "MSFT"});
        Properties *ibm = OpenFor("IBM");
        Properties *msft = OpenFor("MSFT");
        QVERIFY(ibm && msft && ibm != msft);
        Type(msft->txtTarget[0], QStringLiteral("22"));
        Type(ibm->txtTarget[0], QStringLiteral("11"));
        // OK is clicked in the opposite order to the typing. Each window still writes only its own
        // stock's slot: IBM in slot 0 gets 11 and MSFT in slot 1 gets 22.
        Ok(msft);
        Ok(ibm);
        QTRY_VERIFY(f.main->findChildren<Properties *>().isEmpty());
        QCOMPARE(Stocks[0].LowAlert, 11.0f);
        QCOMPARE(Stocks[1].LowAlert, 22.0f);
    }

    // OK looks the stock up in the set open at that moment.
    void okAfterTheSetChanged_data()
    {
        QTest::addColumn<QList<QByteArray>>("other"); // the set opened meanwhile
        QTest::addColumn<int>("slot");                // IBM's slot there, -1 none
        // In set 4, IBM stands at slot 0 or slot 2, or is absent. When it is absent, a "Stock not
        // found" message comes instead of a save.
        QTest::newRow("same set") << QList<QByteArray>{"IBM", "MSFT"} << 0;
        QTest::newRow("another set, another slot") << QList<QByteArray>{"AAA", "BBB", "IBM"} << 2;
        QTest::newRow("another set without it") << QList<QByteArray>{"AAA", "MSFT"} << -1;
        QTest::newRow("empty set") << QList<QByteArray>{} << -1;
    }
    void okAfterTheSetChanged()
    {
        QFETCH(QList<QByteArray>, other);
        QFETCH(int, slot);
        OpenSet(f.main, 0, {"IBM", "MSFT"});
        Properties *w = OpenFor("IBM");
        QVERIFY(w);
        // Set 4 is opened while the window for set 0's IBM stays open, so OK must find IBM in set
        // 4.
        OpenSet(f.main, 4, other);
        // Both snapshots are taken after set 4 is open: this is the state OK must leave alone when
        // IBM is missing.
        const Stock::StockTable before = Stocks;
        const QByteArray file = TestEnv::ReadAll(Stock::StockSetFile(4));
        Type(w->txtTarget[0], QStringLiteral("7"));
        Ok(w);
        if (slot < 0) {
            QCOMPARE(Dialogs::Log().size(), 1);
            QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Stock not found"));
            QVERIFY(Dialogs::Log()[0].text.startsWith(QStringLiteral("IBM ")));
            QVERIFY(Stocks == before);
            QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(4)), file);
            QVERIFY(w->isVisible());
            return;
        }
        QTRY_VERIFY(f.main->findChildren<Properties *>().isEmpty());
        QCOMPARE(Stocks[size_t(slot)].LowAlert, 7.0f);
        Stock::StockTable saved{};
        QVERIFY(Stock::ReadStocks(4, saved));
        QCOMPARE(saved[size_t(slot)].LowAlert, 7.0f);
        // Only IBM's slot changes; every other slot of set 4 keeps its record.
        for (int i = 0; i < Stock::StockSlots; ++i)
            if (i != slot)
                QVERIFY(Stocks[size_t(i)] == before[size_t(i)]);
    }

    // The strip shrinks the window in nine steps to W / 10 + 1080 by H / 10,
    // lines it up below the ticker, and a second click restores it.
    void strip_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("stripHeight");
        // 9000 x 6000 twips gives 9000 / 10 + 1080 = 1980 wide by 6000 / 10 = 600 high. The second
        // row gives 1140 + 1080 = 2220 by 750.
        QTest::newRow("9000 x 6000") << 9000 << 6000 << 1980 << 600;
        // As wide as fits the 800-pixel test screen with its frame.
        QTest::newRow("11400 x 7500") << 11400 << 7500 << 2220 << 750;
    }
    void strip()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, stripWidth);
        QFETCH(int, stripHeight);
        CurrentSymbol = "IBM";
        // The window is made directly rather than through the symbol bar, with CurrentSymbol set
        // just before. This lets its size be chosen before it shows.
        auto *w = new Properties(f.main);
        w->resize(Twips::ToPixels(width), Twips::ToPixels(height));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // LoadWidth and LoadHeight record the size the window was shown at, in twips. The second
        // click restores that size.
        QCOMPARE(w->LoadWidth, width);
        QCOMPARE(w->LoadHeight, height);
        // The strip is narrower than the layout's minimum width, so the minimum must give way for
        // the strip. It is checked again after the restore.
        QVERIFY(w->minimumWidth() > Twips::ToPixels(stripWidth)); // the layout's own minimum

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(int(Geometry::ScaleWidth(w)), stripWidth);
        QCOMPARE(int(Geometry::ScaleHeight(w)), stripHeight);
        QCOMPARE(int(Geometry::Left(w)), 0);
        // The top lands 700 twips below the ticker's top. The 15-twip tolerance allows for
        // rounding to whole pixels.
        QVERIFY(qAbs(Geometry::Top(w) - (Geometry::Top(f.main->NewsTicker1) + 700)) < 15); // whole pixels
        // In the strip, the button covers the full width and the top 135 twips.
        QCOMPARE(w->Command1->geometry(), QRect(0, 0, w->width(), Twips::ToPixels(135)));

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(int(Geometry::ScaleWidth(w)), width);
        QCOMPARE(int(Geometry::ScaleHeight(w)), height);
        QVERIFY(w->minimumWidth() > Twips::ToPixels(stripWidth));
    }

    void cancelHelpAndTint()
    {
        OpenSet(f.main, 0, {"IBM"});
        Properties *w = OpenFor("IBM");
        QVERIFY(w);
        QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
        QCOMPARE(Help::Requests().size(), 1);
        // Help is asked once, for context 86.
        QCOMPARE(Help::Requests()[0].contextId, 86);

        // A double click on a label is not one on the window.
        tw::test::DoubleClick(w->lblName);
        // The tint exists as a child named TintOwnImage only after a double click on the window
        // itself; the double click on the label leaves none.
        QVERIFY(!w->findChild<QObject *>(QStringLiteral("TintOwnImage")));
        // The point is two pixels in from the bottom-left corner, clear of the labels.
        tw::test::DoubleClick(w, QPointF(2, w->height() - 2));
        QVERIFY(w->findChild<QObject *>(QStringLiteral("TintOwnImage")));

        Type(w->txtTarget[0], QStringLiteral("5"));
        // Escape closes the window without saving: the typed 5 is dropped and LowAlert stays at
        // the 0 that OpenSet left.
        QTest::keyClick(w->txtTarget[0], Qt::Key_Escape);
        QTRY_VERIFY(f.main->findChildren<Properties *>().isEmpty());
        QCOMPARE(Stocks[0].LowAlert, 0.0f);
    }
};

TW_TEST(tst_properties)
#include "tst_properties.moc"
