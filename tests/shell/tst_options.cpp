// The Options window: loading, pages, keys, OK, Cancel and the delay boxes.
#include "common/DesktopLocale.h"
#include "common/DesktopWord.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/BoxValue.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Help.h"
#include "shell/Options.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

using tw::test::TestEnv;

namespace {
// The label of the page on show is drawn in kRed and every other label in kBlue. The checks
// compare palette colours against these exact values, so any other shade fails them.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Counts the error blocks that Options' load handler wrote. Each block carries the "Where:" line
// once, with its CR LF ending. In the test with many unreadable values the count is still 1, so it
// counts logged failures, not bad values.
int LoadFailures(const TestEnv &env) { return int(env.ErrorLog().count("Where: Option_Form_Load\r\n")); }

// Builds the store key of update item i, which matches chkUpdate[i]. For example, item 19 is
// "Update19".
QString UpdateName(int i) { return QStringLiteral("Update") + QString::number(i); }

// The page on show, -1 when none is.
int PageOnShow(Options *w)
{
    // Uses isHidden rather than isVisible so the page can be read on a window that was loaded but
    // never shown. isHidden only reflects the widget's own hidden flag. For example, with only
    // frame 5 not hidden, shown becomes 5 and 5 is returned.
    int shown = -1;
    for (int i = 0; i < Options::PageCount; ++i) {
        if (!w->frm[i]->isHidden()) {
            // A second unhidden frame ends the scan at once, so -2 means more than one page is on
            // show.
            if (shown >= 0)
                return -2; // two pages at once
            shown = i;
        }
    }
    // Stays -1 when every frame is hidden, as with a stored page outside 0 to PageCount-1.
    return shown;
}
} // namespace

// Each test function gets a fresh store from init, and cleanup unloads both windows, so no window
// or stored value carries over between tests or data rows.
class tst_options : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // What the first-run window leaves behind.
    void FirstRunProfile()
    {
        // Each value here is written before Options loads. firstLoadWritesTheDefaults then checks
        // which keys loading adds and which it leaves as stored, such as ShutDown "0".
        env->Set(QStringLiteral("RunOnce"), QStringLiteral("1"));
        env->Set(QStringLiteral("ShutDown"), QStringLiteral("0"));
        env->Set(QStringLiteral("Prompt"), QStringLiteral("1"));
        env->Set(QStringLiteral("ExternalMailServer"), QStringLiteral("False"));
        env->Set(QStringLiteral("Proxy"), QString());
        env->Set(QStringLiteral("ProxyE"), QStringLiteral("0"));
    }

    // Loads the single Options window if needed, shows it and makes it the active window, because
    // mouse and key events need an active window. It returns nullptr when activation takes longer
    // than DesktopMs, so every caller checks the result first.
    Options *ShownWindow()
    {
        Options *w = Options::Instance();
        w->show();
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w, tw::test::DesktopMs))
            return nullptr;
        return w;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before every test function and every data row, so each row starts from an empty
        // store with only the keys that CreateKeys makes.
        env = std::make_unique<TestEnv>();
        env->CreateKeys();
    }
    void cleanup()
    {
        // Options goes first, then the main window. Flushing DeferredDelete destroys widgets
        // queued with deleteLater before env is reset and before the next test builds new windows.
        Options::Unload();
        frmMain::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // Instance alone loads without showing. Loading writes the delay, US, AutoUpdate and VoiceMode
    // defaults into the store, but no page, style or update item keys.
    void firstLoadWritesTheDefaults()
    {
        FirstRunProfile();
        Options *w = Options::Instance();
        QCOMPARE(Options::Loaded(), w);
        QVERIFY(!w->isVisible());
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("5"));
        QCOMPARE(env->Get(QStringLiteral("SaverDelay")), QStringLiteral("12"));
        QCOMPARE(env->Get(QStringLiteral("US")), QStringLiteral("1"));
        QCOMPARE(env->Get(QStringLiteral("AutoUpdate")), QStringLiteral("0"));
        QCOMPARE(env->Get(QStringLiteral("VoiceMode")), QStringLiteral("0"));
        QCOMPARE(env->Get(QStringLiteral("ShutDown")), QStringLiteral("0")); // stored clear stays clear
        // PicBar and FrmNav stay unwritten until OK; loading only reads them.
        QVERIFY(!env->Has(QStringLiteral("PicBar")));
        QVERIFY(!env->Has(QStringLiteral("FrmNav")));
        QVERIFY(!env->Has(UpdateName(0)));
        // The boxes show the defaults just written: 5 for the splash delay and 12 for the saver
        // delay.
        QCOMPARE(w->Text1->text(), QStringLiteral("5"));
        QCOMPARE(w->Text2->text(), QStringLiteral("12"));
        for (int i = 0; i < Options::UpdateItemCount; ++i)
            QVERIFY2(Vb::BoxValue(w->chkUpdate[i]) == 1, qPrintable(UpdateName(i)));
        // Prices as stored, volumes as stored: the modes of no stored value.
        QVERIFY(w->ChkNumeric[0]->isChecked() && !w->ChkNumeric[1]->isChecked());
        // The stored "0" leaves the shut-down box clear.
        QVERIFY(!w->chkShutDown->isChecked());
        QVERIFY(w->optMailServer[0]->isChecked());
        // Without a stored proxy flag the proxy box is clear and its text box disabled.
        QVERIFY(!w->chkProxy->isChecked() && !w->txtProxy->isEnabled());
        // With no PicBar stored, no style is selected, so the index is -1 rather than the first
        // item.
        QCOMPARE(w->cobStyle->currentIndex(), -1);
        QCOMPARE(w->cobSqd->currentText(), QStringLiteral("Manually"));
        QCOMPARE(w->cobVoice->currentText(), QStringLiteral("Resa"));
        // Loading sets the global from the AutoUpdate value it wrote, so the global is 0 here.
        QCOMPARE(AutoUpdateMinutes, int16_t(0));
        // With no FrmNav stored, page 0 is shown and only its label is red.
        QCOMPARE(PageOnShow(w), 0);
        QCOMPARE(w->lblNav[0]->palette().color(QPalette::WindowText), kRed);
        QCOMPARE(w->lblNav[1]->palette().color(QPalette::WindowText), kBlue);
        QCOMPARE(LoadFailures(*env), 0);
        // A second use finds the loaded window and loads nothing again.
        env->Set(QStringLiteral("FrmNav"), QStringLiteral("5"));
        // FrmNav was changed to 5 after loading. Page 0 staying on show proves that Instance
        // returned the loaded window and did not read the store again.
        QCOMPARE(Options::Instance(), w);
        QCOMPARE(PageOnShow(w), 0);
    }

    // Control arrays are named "name_index", for example chkUpdate_19 for chkUpdate[19], so
    // findChild by name reaches the same element as the array.
    void controlsCarryTheirNames()
    {
        Options *w = Options::Instance();
        QCOMPARE(w->findChild<QCheckBox *>(QStringLiteral("chkUpdate_19")), w->chkUpdate[19]);
        QCOMPARE(w->chkUpdate[19]->text(), QStringLiteral("Weekly adviser service"));
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("cobStyle")), w->cobStyle);
        QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("frm_5"))->title(), QStringLiteral("Network Setting"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblNav_5"))->text(), QStringLiteral("Network Options"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblExc_1"))->text(), QStringLiteral("NYSE"));
        QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("cmdSelect_2"))->text(), QStringLiteral("&Select All"));
        QCOMPARE(w->findChild<QCheckBox *>(QStringLiteral("ChkNumeric_1"))->text(), QStringLiteral("Volume in 100's"));
        QCOMPARE(w->findChild<QRadioButton *>(QStringLiteral("optMailServer_1")), w->optMailServer[1]);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label8")), w->Label8);
        // Fixed item counts: 14 update intervals, 11 styles and 12 voices. Item 8 of the interval
        // list is the 90-minute entry used by storedValuesFillTheControls.
        QCOMPARE(w->cobSqd->count(), 14);
        QCOMPARE(w->cobSqd->itemText(8), QStringLiteral("1.5   Hour"));
        QCOMPARE(w->cobStyle->count(), 11);
        QCOMPARE(w->cobVoice->count(), 12);
        // As the default button, OK is pressed by Enter, which okChecksDelaysThatNeverLostFocus
        // relies on.
        QVERIFY(w->cmd_OK->isDefault());
        // Names are unique within the window.
        QSet<QString> names;
        for (QObject *o : w->findChildren<QObject *>()) {
            // Qt's own internal children carry the "qt_" prefix and unnamed objects cannot clash,
            // so both are skipped.
            if (o->objectName().isEmpty() || o->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            // A name seen twice fails with that name as the message, because findChild would
            // return only one of the two.
            QVERIFY2(!names.contains(o->objectName()), qPrintable(o->objectName()));
            names.insert(o->objectName());
        }
    }

    void storedPageOpens_data()
    {
        // A null frmNav leaves the key out altogether, unlike an empty string. page is -1 when no
        // frame is on show.
        QTest::addColumn<QString>("frmNav");
        QTest::addColumn<int>("page");   // on show, -1 none
        QTest::addColumn<int>("index");  // PageIndex, stored again by OK
        QTest::addColumn<int>("logged"); // error blocks
        QTest::newRow("missing") << QString() << 0 << 0 << 0;
        QTest::newRow("network") << QStringLiteral("5") << 5 << 5 << 0;
        QTest::newRow("general") << QStringLiteral("6") << 6 << 6 << 0;
        // For 9 and -1 nothing is logged and no page shows. PageIndex still takes the stored
        // number, and OK writes it back unchanged.
        QTest::newRow("out of range") << QStringLiteral("9") << -1 << 9 << 0;
        QTest::newRow("negative") << QStringLiteral("-1") << -1 << -1 << 0;
        // Text that does not convert, and 70000, each log one error block and fall back to page 0
        // with PageIndex 0.
        QTest::newRow("not a number") << QStringLiteral("abc") << 0 << 0 << 1;
        QTest::newRow("too big") << QStringLiteral("70000") << 0 << 0 << 1;
    }
    void storedPageOpens()
    {
        QFETCH(QString, frmNav);
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(int, logged);
        // The "missing" row relies on isNull to leave FrmNav unset rather than stored empty.
        if (!frmNav.isNull())
            env->Set(QStringLiteral("FrmNav"), frmNav);
        Options *w = Options::Instance();
        QCOMPARE(PageOnShow(w), page);
        QCOMPARE(int(w->PageIndex), index);
        // Only the shown page's label is red. With page -1 every label stays blue.
        for (int i = 0; i < Options::PageCount; ++i)
            QCOMPARE(w->lblNav[i]->palette().color(QPalette::WindowText), i == page ? kRed : kBlue);
        QCOMPARE(LoadFailures(*env), logged);
        // OK stores PageIndex as FrmNav, so the "out of range" row writes "9" back although no
        // page was shown.
        w->cmd_OK_Click();
        QCOMPARE(env->Get(QStringLiteral("FrmNav")), QString::number(index));
    }

    void storedValuesFillTheControls()
    {
        // The stored text is shown as is, with no formatting of "2.5".
        env->Set(QStringLiteral("SplashDelay"), QStringLiteral("2.5"));
        env->Set(QStringLiteral("SaverDelay"), QStringLiteral("0"));
        env->Set(UpdateName(5), QStringLiteral("0"));
        env->Set(UpdateName(98), QStringLiteral("0"));
        // Fractions "1" clears ChkNumeric[0]. That box is ticked only while prices show as stored,
        // so a stored 1 means decimals.
        env->Set(QStringLiteral("Fractions"), QStringLiteral("1"));
        // "True" selects optMailServer[1] and disables the mail server box, although its stored
        // text is still loaded into it.
        env->Set(QStringLiteral("ExternalMailServer"), QStringLiteral("True"));
        env->Set(QStringLiteral("ProxyE"), QStringLiteral("1"));
        env->Set(QStringLiteral("Proxy"), QStringLiteral("proxy.lan:3128"));
        env->Set(QStringLiteral("NewsServer"), QStringLiteral("news.lan"));
        env->Set(QStringLiteral("EmailServer"), QStringLiteral("smtp.lan"));
        env->Set(QStringLiteral("Email"), QStringLiteral("me@lan"));
        env->Set(QStringLiteral("VoiceMode"), QStringLiteral("4"));
        // AutoUpdate "90" selects "1.5   Hour", item 8 of cobSqd, and sets the AutoUpdateMinutes
        // global to 90.
        env->Set(QStringLiteral("AutoUpdate"), QStringLiteral("90"));
        env->Set(QStringLiteral("PicBar"), QStringLiteral("3"));
        Options *w = Options::Instance();
        QCOMPARE(w->Text1->text(), QStringLiteral("2.5"));
        QCOMPARE(w->Text2->text(), QStringLiteral("0"));
        QCOMPARE(Vb::BoxValue(w->chkUpdate[5]), 0);
        QCOMPARE(Vb::BoxValue(w->chkUpdate[98]), 0);
        // An item with no stored value keeps its default of ticked.
        QCOMPARE(Vb::BoxValue(w->chkUpdate[6]), 1);
        QVERIFY(!w->ChkNumeric[0]->isChecked());
        QVERIFY(!w->ChkNumeric[1]->isChecked());
        QVERIFY(w->optMailServer[1]->isChecked());
        QVERIFY(!w->txtEmailServ->isEnabled());
        QVERIFY(w->chkProxy->isChecked() && w->txtProxy->isEnabled());
        QCOMPARE(w->txtProxy->text(), QStringLiteral("proxy.lan:3128"));
        QCOMPARE(w->txtNewsServ->text(), QStringLiteral("news.lan"));
        QCOMPARE(w->txtEmailServ->text(), QStringLiteral("smtp.lan"));
        QCOMPARE(w->txtEmailAddress->text(), QStringLiteral("me@lan"));
        QCOMPARE(w->cobVoice->currentText(), QStringLiteral("Dorin"));
        QCOMPARE(w->cobSqd->currentText(), QStringLiteral("1.5   Hour"));
        QCOMPARE(AutoUpdateMinutes, int16_t(90));
        QCOMPARE(w->cobStyle->currentText(), QStringLiteral("Gold Metal"));
        QCOMPARE(LoadFailures(*env), 0);
    }

    // A value that does not read as a number shows the control's default;
    // loading goes on, so OK does not write the design state back over
    // what the user had stored.
    void unreadableValuesFallBackAndLoadingGoesOn()
    {
        // An unreadable item falls back to ticked. Items 7 and 90 still read their stored "0",
        // which shows that loading went past the bad item.
        env->Set(UpdateName(3), QStringLiteral("abc"));
        env->Set(UpdateName(7), QStringLiteral("0"));
        env->Set(UpdateName(90), QStringLiteral("0"));
        env->Set(QStringLiteral("Prompt"), QStringLiteral("yes"));
        // 7 is no checkbox state, so the box falls back to ticked and the store is rewritten as
        // "1".
        env->Set(QStringLiteral("US"), QStringLiteral("7")); // no box state
        env->Set(QStringLiteral("Volume"), QStringLiteral("0"));
        env->Set(QStringLiteral("ExternalMailServer"), QStringLiteral("maybe"));
        env->Set(QStringLiteral("PicBar"), QStringLiteral("x"));
        env->Set(QStringLiteral("AutoUpdate"), QStringLiteral("soon"));
        // There are 12 voices, indexed 0 to 11, so 12 is out of range. Loading selects item 0 and
        // writes "0" back.
        env->Set(QStringLiteral("VoiceMode"), QStringLiteral("12"));
        env->Set(QStringLiteral("FrmNav"), QStringLiteral("two"));
        env->Set(QStringLiteral("ProxyE"), QStringLiteral("on"));
        env->Set(QStringLiteral("Proxy"), QStringLiteral("proxy.lan"));
        // Preset to 15 so the check below for 0 shows that loading reset the global rather than
        // leaving it as it was.
        AutoUpdateMinutes = 15;
        Options *w = Options::Instance();

        // All the bad values together log one block with "Type mismatch". No message box is shown
        // to the user.
        QCOMPARE(LoadFailures(*env), 1);
        QVERIFY(env->ErrorLog().contains("Type mismatch"));
        QVERIFY(Dialogs::Log().isEmpty());

        QCOMPARE(Vb::BoxValue(w->chkUpdate[3]), 1);
        QCOMPARE(Vb::BoxValue(w->chkUpdate[7]), 0);
        QCOMPARE(Vb::BoxValue(w->chkUpdate[90]), 0);
        // "yes" is unreadable, so the box falls back to ticked and "1" is written back to the
        // store.
        QVERIFY(w->chkPrompt->isChecked());
        QCOMPARE(env->Get(QStringLiteral("Prompt")), QStringLiteral("1"));
        QVERIFY(w->ChkUS->isChecked());
        QCOMPARE(env->Get(QStringLiteral("US")), QStringLiteral("1"));
        QVERIFY(!w->ChkNumeric[1]->isChecked());
        QVERIFY(w->optMailServer[0]->isChecked());
        QCOMPARE(w->cobStyle->currentIndex(), -1);
        QCOMPARE(w->cobSqd->currentIndex(), 0);
        // The unreadable "soon" is replaced in the store by "0", and the global goes from 15 to 0.
        QCOMPARE(env->Get(QStringLiteral("AutoUpdate")), QStringLiteral("0"));
        QCOMPARE(AutoUpdateMinutes, int16_t(0));
        QCOMPARE(w->cobVoice->currentIndex(), 0);
        QCOMPARE(env->Get(QStringLiteral("VoiceMode")), QStringLiteral("0"));
        QCOMPARE(PageOnShow(w), 0);
        // "on" leaves the proxy box clear and its text box disabled, but the stored proxy text is
        // still loaded.
        QVERIFY(!w->chkProxy->isChecked() && !w->txtProxy->isEnabled());
        QCOMPARE(w->txtProxy->text(), QStringLiteral("proxy.lan"));

        // After OK, items 7 and 90 stay "0" only because loading read them. If loading had stopped
        // at item 3, OK would write the design value "1" for them.
        w->cmd_OK_Click();
        QVERIFY(!Options::Loaded());
        QCOMPARE(env->Get(UpdateName(3)), QStringLiteral("1"));
        QCOMPARE(env->Get(UpdateName(7)), QStringLiteral("0"));
        QCOMPARE(env->Get(UpdateName(90)), QStringLiteral("0"));
        QCOMPARE(env->Get(QStringLiteral("Volume")), QStringLiteral("0"));
        // The unreadable page "two" showed page 0, and OK stores that as "0".
        QCOMPARE(env->Get(QStringLiteral("FrmNav")), QStringLiteral("0"));
    }

    // The two display boxes show the modes the grid is drawn in: "Display
    // as fractions" ticked exactly when prices show as stored, "Volume in
    // 100's" exactly when volumes show grouped. OK with nothing changed
    // writes neither value; each click changes the grid as the box says.
    void displayModesFollowTheGrid_data()
    {
        QTest::addColumn<QString>("fractions"); // stored before; "-" none
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QList<int>>("clicks"); // the box clicked at each visit; -1 none
        QTest::addColumn<QStringList>("cells"); // Last Sale and Volume at the end
        QTest::addColumn<QStringList>("stored"); // "Fractions" and "Volume" at the end
        // The grid text when neither mode applies: 12 3/8 as a fraction and the volume without
        // digit groups.
        const QStringList asStored{"12 3/8", "1234567"};
        QTest::newRow("fresh user, OK") << "-" << "-" << QList<int>{-1} << asStored << QStringList{"-", "-"};
        // One click clears box 0, so 12 3/8 shows as "12.38" (12.375 with two decimals) and
        // Fractions is stored as "1". Volume stays unwritten.
        QTest::newRow("decimals") << "-" << "-" << QList<int>{0} << QStringList{"12.38", "1234567"}
                                  << QStringList{"1", "-"};
        // The second visit ticks box 0 again, so prices show as stored and Fractions is now stored
        // as "0" rather than left absent.
        QTest::newRow("fractions again") << "-" << "-" << QList<int>{0, 0} << asStored << QStringList{"0", "-"};
        // A click ticks box 1, so 1234567 shows as "1,234,567" and Volume is stored as "1".
        QTest::newRow("grouped volume") << "-" << "-" << QList<int>{1} << QStringList{"12 3/8", "1,234,567"}
                                        << QStringList{"-", "1"};
        QTest::newRow("volume as stored again") << "-" << "-" << QList<int>{1, 1} << asStored
                                                << QStringList{"-", "0"};
        // Stored 1s start the grid in decimals and grouped volume, and OK with no change writes
        // them back as they were.
        QTest::newRow("stored modes, OK") << "1" << "1" << QList<int>{-1} << QStringList{"12.38", "1,234,567"}
                                          << QStringList{"1", "1"};
        QTest::newRow("stored zeros, OK") << "0" << "0" << QList<int>{-1} << asStored << QStringList{"0", "0"};
    }
    void displayModesFollowTheGrid()
    {
        QFETCH(QString, fractions);
        QFETCH(QString, volume);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, stored);
        // Index 0 goes with box 0 and "Fractions", index 1 with box 1 and "Volume", throughout the
        // loop below.
        const QString names[2] = {QStringLiteral("Fractions"), QStringLiteral("Volume")};
        const QString before[2] = {fractions, volume};
        for (int i = 0; i < 2; ++i)
            if (before[i] != QLatin1String("-"))
                env->Set(names[i], before[i]);
        // As start-up reads them.
        FractionsMode = Settings::Get(names[0]);
        VolumeMode = Settings::Get(names[1]);
        // A single stock gives one known row, whose cells show how both modes are drawn.
        Stocks[0].Symbol = "ZETA";
        Stocks[0].Name = "Zeta Corp";
        Stocks[0].LastSale = "12 3/8";
        Stocks[0].Volume = "1234567";
        StockCount = 1;
        frmMain *main = frmMain::Instance();
        // Refreshes the grid, finds the "Last Sale" and "Volume" columns by their row 0 headers,
        // and reads row 2, where this stock is drawn. A missing header leaves its entry out.
        auto shown = [main] {
            main->FG_Current();
            QStringList out;
            for (const char *header : {"Last Sale", "Volume"})
                for (int c = 0; c < main->FG->Cols(); ++c)
                    if (main->FG->TextMatrix(0, c) == QLatin1String(header))
                        out << main->FG->TextMatrix(2, c);
            return out;
        };
        // Each entry is one visit: read the grid, open the window, check that both boxes mirror
        // the grid, click at most one box, then OK.
        for (const int box : clicks) {
            const QStringList grid = shown();
            Options *w = ShownWindow();
            QVERIFY(w);
            // value(0) yields an empty string when the column was not found, so the expected state
            // becomes false.
            QCOMPARE(w->ChkNumeric[0]->isChecked(), grid.value(0) == QLatin1String("12 3/8"));
            QCOMPARE(w->ChkNumeric[1]->isChecked(), grid.value(1) == QLatin1String("1,234,567"));
            if (box >= 0) {
                // The two boxes are on page 6, so it must be opened first or the click would hit a
                // hidden widget.
                QTest::mouseClick(w->lblNav[6], Qt::LeftButton);
                QVERIFY(w->ChkNumeric[box]->isVisible());
                // Clicked 6 pixels in from the box's left edge at half its height.
                QTest::mouseClick(w->ChkNumeric[box], Qt::LeftButton, {}, QPoint(6, w->ChkNumeric[box]->height() / 2));
            }
            QTest::mouseClick(w->cmd_OK, Qt::LeftButton);
            // The window may close after the click returns, so this waits for it. Flushing
            // deferred deletes then lets the next visit load a fresh window.
            QTRY_VERIFY(!Options::Loaded());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // "-" stands for a key that is still absent from the store.
        QCOMPARE(shown(), cells);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(env->Has(names[i]) ? env->Get(names[i]) : QStringLiteral("-"), stored[i]);
    }

    void okWritesTheWindowAndCloses()
    {
        // A stored news server that is cleared in the window must be written as an empty value,
        // not removed.
        env->Set(QStringLiteral("NewsServer"), QStringLiteral("news.old"));
        Options *w = Options::Instance();
        w->Text1->setText(QStringLiteral("2.5"));
        w->Text2->setText(QStringLiteral("60"));
        Vb::SetBoxValue(w->chkUpdate[0], 0);
        Vb::SetBoxValue(w->chkUpdate[97], 0);
        // Clearing box 0 means decimals and ticking box 1 means grouped volume, so both keys are
        // written as "1".
        w->ChkNumeric[0]->setChecked(false);
        w->ChkNumeric[1]->setChecked(true);
        w->txtNewsServ->clear();
        w->txtEmailServ->setText(QStringLiteral("smtp.lan"));
        w->txtEmailAddress->setText(QStringLiteral("me@lan"));
        // OK stores the page on show, so page 4 comes back as FrmNav "4".
        w->lblNav_Click(4);
        w->cmd_OK_Click();

        QVERIFY(!Options::Loaded());
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("2.5"));
        QCOMPARE(env->Get(QStringLiteral("SaverDelay")), QStringLiteral("60"));
        for (int i = 0; i < Options::UpdateItemCount; ++i)
            QCOMPARE(env->Get(UpdateName(i)), (i == 0 || i == 97) ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(env->Get(QStringLiteral("Fractions")), QStringLiteral("1"));
        QCOMPARE(env->Get(QStringLiteral("Volume")), QStringLiteral("1"));
        QCOMPARE(env->Get(QStringLiteral("FrmNav")), QStringLiteral("4"));
        // OK also updates the mode globals, so the grid follows without reading the store again.
        QCOMPARE(FractionsMode.ToText(), QStringLiteral("1"));
        QCOMPARE(VolumeMode.ToText(), QStringLiteral("1"));
        // The key exists with an empty value.
        QVERIFY(env->Has(QStringLiteral("NewsServer")));
        QCOMPARE(env->Get(QStringLiteral("NewsServer")), QString());
        QCOMPARE(env->Get(QStringLiteral("EmailServer")), QStringLiteral("smtp.lan"));
        QCOMPARE(env->Get(QStringLiteral("Email")), QStringLiteral("me@lan"));
        QVERIFY(Dialogs::Log().isEmpty());
        // Saving must leave no override cursor behind.
        QVERIFY(!QApplication::overrideCursor());
    }

    // A second click lands while the first one yields: on Cancel again, or
    // on Cancel while OK is saving. The window goes once, OK writes nothing
    // after it has gone, and nothing freed is touched.
    void secondClickWhileClosing_data()
    {
        QTest::addColumn<QString>("first");
        // saved is false in both rows. In "OK, Cancel", the Cancel taken while OK yields ends it
        // before any update item is stored.
        QTest::addColumn<bool>("saved"); // the update items reached the store
        QTest::newRow("Cancel, Cancel") << "cmd_cancel" << false;
        QTest::newRow("OK, Cancel") << "cmd_OK" << false;
    }
    void secondClickWhileClosing()
    {
        QFETCH(QString, first);
        QFETCH(bool, saved);
        Options *w = ShownWindow();
        QVERIFY(w);
        // The guard stops the queued click from touching a Cancel button that the first click has
        // already deleted.
        QPointer<QPushButton> cancel(w->cmd_cancel);
        // The zero timer runs only when the first click's handler lets events run, so the second
        // click lands while the window is closing.
        QTimer::singleShot(0, [cancel] {
            if (cancel)
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        // first is the button's object name, either cmd_cancel or cmd_OK.
        QTest::mouseClick(w->findChild<QPushButton *>(first), Qt::LeftButton);
        // Flushes the deletes queued by either click, so a window removed twice or used after
        // removal would show up here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Options::Loaded());
        QCOMPARE(env->Has(UpdateName(0)), saved);
    }

    void cancelWritesNothing()
    {
        Options *w = Options::Instance();
        w->Text1->setText(QStringLiteral("3"));
        w->txtNewsServ->setText(QStringLiteral("news.lan"));
        w->cmd_cancel->click();
        QVERIFY(!Options::Loaded());
        // "5" is the default that loading wrote. Cancel leaves it although the box showed 3.
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("5"));
        QVERIFY(!env->Has(QStringLiteral("NewsServer")));
        QVERIFY(!env->Has(UpdateName(0)));
    }

    // A delay box keeps what is typed, also when it is left; OK reads it and
    // either writes it as typed or shows the message, leaves the text and
    // the store as they were and puts the focus back into the box.
    void delayBoxesReadAtOk_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // An empty message means the text is accepted and stored exactly as typed.
        QTest::addColumn<QString>("message"); // empty: none, written as typed
        const QString splash = QStringLiteral("Set the value between 0 (None) up to 20 seconds please.");
        const QString saver = QStringLiteral("Set the value between 0 (None) up to 60 minutes please.");
        QTest::newRow("splash 25") << "Text1" << "25" << splash;
        QTest::newRow("splash negative") << "Text1" << "-1" << splash;
        QTest::newRow("splash text") << "Text1" << "abc" << splash;
        QTest::newRow("splash empty") << "Text1" << "" << splash;
        // 20.5 is above the 20-second limit; 20 itself is accepted.
        QTest::newRow("splash 20.5") << "Text1" << "20.5" << splash;
        QTest::newRow("splash 2.5") << "Text1" << "2.5" << QString();
        QTest::newRow("splash .5") << "Text1" << ".5" << QString();
        QTest::newRow("splash 0") << "Text1" << "0" << QString();
        QTest::newRow("splash 20") << "Text1" << "20" << QString();
        QTest::newRow("saver 61") << "Text2" << "61" << saver;
        QTest::newRow("saver text") << "Text2" << "x" << saver;
        QTest::newRow("saver 60") << "Text2" << "60" << QString();
        // A comma only groups digits: "1,5" is no 15.
        QTest::newRow("splash decimal comma") << "Text1" << "1,5" << splash;
        QTest::newRow("saver decimal comma") << "Text2" << "2,5" << saver;
        // "0,010" reads as 0 and 010 grouped, which is 10. That is within 0 to 20, so it is
        // accepted and stored as "0,010". "1,5" has no three-digit group after the comma and is
        // refused.
        QTest::newRow("splash digit group") << "Text1" << "0,010" << QString();
    }
    void delayBoxesReadAtOk()
    {
        // A point-decimal desktop's rules; the comma's follow.
        const tw::test::PointDecimalDesktop desktop;
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The store key belonging to the box under test.
        const QString name = box == QLatin1String("Text1") ? QStringLiteral("SplashDelay") : QStringLiteral("SaverDelay");
        // Known stored values, so a refused OK can be seen to leave the store unchanged.
        env->Set(QStringLiteral("SplashDelay"), QStringLiteral("7"));
        env->Set(QStringLiteral("SaverDelay"), QStringLiteral("30"));
        Options *w = ShownWindow();
        QVERIFY(w);
        w->lblNav_Click(6);
        auto *edit = w->findChild<QLineEdit *>(box);
        tw::test::TypeOver(edit, typed);
        // Tab leaves the box. The text must stay as typed and no message may appear, because the
        // delay is only checked at OK.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), typed);
        QVERIFY(Dialogs::Log().isEmpty());
        // Page 2 hides the box, so after a refusal the window has to show page 6 again for the box
        // to be visible and take the focus.
        w->lblNav_Click(2); // OK from another page
        QTest::mouseClick(w->cmd_OK, Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(Dialogs::Log().isEmpty());
            QVERIFY(!Options::Loaded());
            // The text is stored as typed, for example "0,010" and not "10".
            QCOMPARE(env->Get(name), typed);
            return;
        }
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, message);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Wrong Value"));
        QCOMPARE(Dialogs::Log()[0].flags, int(Dialogs::vbOKOnly | Dialogs::vbExclamation));
        QCOMPARE(Options::Loaded(), w);
        QCOMPARE(edit->text(), typed);
        QVERIFY(edit->isVisible());
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("7"));
        QCOMPARE(env->Get(QStringLiteral("SaverDelay")), QStringLiteral("30"));
        // The refusal comes before anything is saved, so not even update item 0 reaches the store.
        QVERIFY(!env->Has(UpdateName(0)));
    }

    // On a comma-decimal desktop a delay with a comma reads there as
    // another number than here: OK refuses it naming the box, both readings
    // and the form to type for each, and keeps the stored delays.
    void delayInTheDesktopsForm_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // On a desktop where the comma is the decimal mark, "0,010" reads as 0,01 there but as 10
        // here. Since both are numbers, the message names both readings.
        QTest::newRow("digit group here") << "Text1" << "0,010"
                                          << "\"0,010\" in \"Set Splash Delay\" reads as 0,01 on this desktop and as 10 "
                                             "in this program.\r\nPlease type 0.01 for 0,01, or 10 for 10, with a point "
                                             "before the decimals, not a comma, and no point between digit groups.";
        // "2,5" is a number only on the desktop, so the message just asks for 2.5.
        QTest::newRow("no number here") << "Text2" << "2,5"
                                        << "Please type 2.5 in \"Set Screen Saver Delay\", with a point before the "
                                           "decimals, not a comma, and no point between digit groups.";
    }
    void delayInTheDesktopsForm()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The desktop uses German number forms for the rest of this function.
        TW_DESKTOP_LOCALE(desktop, "de_DE.UTF-8");
        env->Set(QStringLiteral("SplashDelay"), QStringLiteral("7"));
        env->Set(QStringLiteral("SaverDelay"), QStringLiteral("30"));
        Options *w = ShownWindow();
        QVERIFY(w);
        w->lblNav_Click(6);
        auto *edit = w->findChild<QLineEdit *>(box);
        tw::test::TypeOver(edit, typed);
        w->lblNav_Click(2);
        QTest::mouseClick(w->cmd_OK, Qt::LeftButton);
        // One message titled "Numbers only", not the range message, is shown. The window stays,
        // and the box is shown again with the focus.
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, message);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Numbers only"));
        QCOMPARE(Options::Loaded(), w);
        QVERIFY(edit->isVisible());
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("7"));
        QCOMPARE(env->Get(QStringLiteral("SaverDelay")), QStringLiteral("30"));
    }

    // A stored delay shows as stored and OK keeps it, also where the desktop
    // would read it as another number; typed there, that text is refused.
    void storedDelayInTheProgramsForm()
    {
        TW_DESKTOP_LOCALE(desktop, "de_DE.UTF-8");
        // A German desktop reads "1.500" as 1500, but the window shows it as stored and OK stores
        // the same text.
        env->Set(QStringLiteral("SplashDelay"), QStringLiteral("1.500"));
        env->Set(QStringLiteral("SaverDelay"), QStringLiteral("2.125"));
        Options *w = ShownWindow();
        QVERIFY(w);
        QCOMPARE(w->Text1->text(), QStringLiteral("1.500"));
        QTest::mouseClick(w->cmd_OK, Qt::LeftButton);
        QVERIFY(Dialogs::Log().isEmpty());
        QVERIFY(!Options::Loaded());
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("1.500"));
        QCOMPARE(env->Get(QStringLiteral("SaverDelay")), QStringLiteral("2.125"));

        // The first OK unloaded the window, so this loads and shows a new one.
        w = ShownWindow();
        QVERIFY(w);
        w->lblNav_Click(6);
        // Typed rather than stored, "3.125" reads as 3125 on the desktop and 3,125 in the program,
        // so OK refuses it and names both forms.
        tw::test::TypeOver(w->Text2, QStringLiteral("3.125"));
        QTest::mouseClick(w->cmd_OK, Qt::LeftButton);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("\"3.125\" in \"Set Screen Saver Delay\" reads as 3125 on this "
                                                        "desktop and as 3,125 in this program.\r\nPlease type 3125 for "
                                                        "3125, or 3.1250 for 3,125, with a point before the decimals, not "
                                                        "a comma, and no point between digit groups."));
        // The refused window stays loaded.
        QCOMPARE(Options::Loaded(), w);
    }

    void switchingWindowsIsNoLeaving()
    {
        Options *w = ShownWindow();
        QVERIFY(w);
        w->lblNav_Click(6);
        w->Text1->setText(QStringLiteral("25"));
        // ActiveWindowFocusReason is the reason used when focus leaves because another window
        // becomes active. The box must keep "25" and show no message.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w->Text1, &away);
        QCOMPARE(w->Text1->text(), QStringLiteral("25"));
        QVERIFY(Dialogs::Log().isEmpty());
    }

    // Enter presses OK without the box ever losing the focus: OK shows the
    // message, keeps the text and writes nothing until the box is mended.
    void okChecksDelaysThatNeverLostFocus_data()
    {
        QTest::addColumn<QString>("splash");
        QTest::addColumn<QString>("saver");
        QTest::addColumn<QString>("message");
        // Each row spoils one box and leaves the other valid, so the message shows which box was
        // checked.
        QTest::newRow("splash 25") << "25" << "12" << "Set the value between 0 (None) up to 20 seconds please.";
        QTest::newRow("splash abc") << "abc" << "12" << "Set the value between 0 (None) up to 20 seconds please.";
        QTest::newRow("saver 99") << "5" << "99" << "Set the value between 0 (None) up to 60 minutes please.";
        // A comma followed by one digit is no digit group, so "1,5" is refused like text.
        QTest::newRow("splash 1,5") << "1,5" << "12" << "Set the value between 0 (None) up to 20 seconds please.";
        QTest::newRow("saver 2,5") << "5" << "2,5" << "Set the value between 0 (None) up to 60 minutes please.";
    }
    void okChecksDelaysThatNeverLostFocus()
    {
        const tw::test::PointDecimalDesktop desktop;
        QFETCH(QString, splash);
        QFETCH(QString, saver);
        QFETCH(QString, message);
        env->Set(QStringLiteral("SplashDelay"), QStringLiteral("7"));
        env->Set(QStringLiteral("SaverDelay"), QStringLiteral("30"));
        // Loaded but never shown, and the text is set directly, so neither box ever had the focus
        // before OK.
        Options *w = Options::Instance();
        w->Text1->setText(splash);
        w->Text2->setText(saver);
        w->cmd_OK_Click();
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, message);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Wrong Value"));
        QCOMPARE(Options::Loaded(), w);
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("7"));
        QCOMPARE(env->Get(QStringLiteral("SaverDelay")), QStringLiteral("30"));
        QVERIFY(!env->Has(UpdateName(0)));
        // A refused OK must not leave a wait cursor behind.
        QVERIFY(!QApplication::overrideCursor());

        QCOMPARE(w->Text1->text(), splash);
        QCOMPARE(w->Text2->text(), saver);

        // OK checks the boxes again each time, so the same text is refused again and a second
        // message is logged.
        w->cmd_OK_Click(); // nothing mended: refused again
        QCOMPARE(Dialogs::Log().size(), 2);
        QCOMPARE(Options::Loaded(), w);
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("7"));
        // Once both boxes are valid, a single OK stores both values and closes the window.
        w->Text1->setText(QStringLiteral("4"));
        w->Text2->setText(QStringLiteral("40"));
        w->cmd_OK_Click();
        QVERIFY(!Options::Loaded());
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("4"));
        QCOMPARE(env->Get(QStringLiteral("SaverDelay")), QStringLiteral("40"));
    }

    void storedDelayThatIsNoNumberIsNotSavedBack()
    {
        // A stored delay that is no number is shown as stored, and OK refuses it every time
        // without writing anything over it.
        env->Set(QStringLiteral("SplashDelay"), QStringLiteral("abc"));
        Options *w = Options::Instance();
        QCOMPARE(w->Text1->text(), QStringLiteral("abc"));
        w->cmd_OK_Click();
        QCOMPARE(Options::Loaded(), w);
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("abc"));
        QCOMPARE(w->Text1->text(), QStringLiteral("abc"));
        w->cmd_OK_Click();
        QCOMPARE(Options::Loaded(), w);
        QCOMPARE(env->Get(QStringLiteral("SplashDelay")), QStringLiteral("abc"));
    }

    void altKeysOpenPages_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        // Each page has an Alt letter. Alt+G opens page 5 and Alt+N opens page 6.
        const int alt = int(Qt::AltModifier);
        QTest::newRow("Alt+D") << int(Qt::Key_D) << alt << 0;
        QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << 1;
        QTest::newRow("Alt+M") << int(Qt::Key_M) << alt << 2;
        QTest::newRow("Alt+F") << int(Qt::Key_F) << alt << 3;
        QTest::newRow("Alt+V") << int(Qt::Key_V) << alt << 4;
        QTest::newRow("Alt+G network") << int(Qt::Key_G) << alt << 5;
        QTest::newRow("Alt+N general") << int(Qt::Key_N) << alt << 6;
        // N without Alt, Ctrl+N and an unused Alt letter leave page 2, the page opened beforehand.
        QTest::newRow("N alone") << int(Qt::Key_N) << 0 << 2;
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << 2;
        QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << 2;
    }
    void altKeysOpenPages()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        Options *w = ShownWindow();
        QVERIFY(w);
        // Page 2 starts on show, and the focus is on a box that is itself no page key.
        w->lblNav_Click(2);
        w->chkUpdate[50]->setFocus();
        QTest::keyClick(w->chkUpdate[50], Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(PageOnShow(w), page);
        // PageIndex follows the page on show for every key.
        QCOMPARE(int(w->PageIndex), page);
    }

    // Alt+S is also "&Select All" of the first page and Alt+F "Check &for
    // Upgrade" of the last: the page keys come first.
    void pageKeysWinOverButtonLetters()
    {
        Options *w = ShownWindow();
        QVERIFY(w);
        w->lblNav_Click(0);
        // The page's boxes are cleared first, so a ticked box afterwards would show that the
        // "&Select All" button had fired.
        w->cmdSelect[3]->click(); // clear the page
        w->chkUpdate[15]->setFocus();
        QTest::keyClick(w->chkUpdate[15], Qt::Key_S, Qt::AltModifier);
        // Alt+S opens page 1 and leaves items 15 and 20 clear, so the page key was taken and the
        // button was not pressed.
        QCOMPARE(PageOnShow(w), 1);
        QCOMPARE(Vb::BoxValue(w->chkUpdate[15]), 0);
        QCOMPARE(Vb::BoxValue(w->chkUpdate[20]), 0);
    }

    void pageLabelsOpenTheirPages()
    {
        Options *w = ShownWindow();
        QVERIFY(w);
        QTest::mouseClick(w->lblNav[5], Qt::LeftButton);
        QCOMPARE(PageOnShow(w), 5);
        // The window is shown here, so page 5's frame is really visible, not just unhidden.
        QVERIFY(w->frm[5]->isVisible());
        QCOMPARE(w->lblNav[5]->palette().color(QPalette::WindowText), kRed);
        QCOMPARE(w->lblNav[0]->palette().color(QPalette::WindowText), kBlue);
    }

    void helpShowsItsTopic()
    {
        // Clearing the recorded help requests before and after keeps other tests from seeing this
        // request.
        Help::Reset();
        Options::Instance()->cmdHelp->click();
        // One click gives one request with this file, window type and context id.
        QCOMPARE(Help::Requests().size(), 1);
        QCOMPARE(Help::Requests()[0].file, QStringLiteral("Tkw5.chm"));
        QCOMPARE(Help::Requests()[0].windowType, QStringLiteral(">Small"));
        QCOMPARE(Help::Requests()[0].contextId, 1002);
        Help::Reset();
    }

    void escIsCancel()
    {
        Options *w = ShownWindow();
        QVERIFY(w);
        w->chkUpdate[0]->setFocus();
        // Escape closes the window like Cancel, so no update item is stored.
        QTest::keyClick(w->chkUpdate[0], Qt::Key_Escape);
        QVERIFY(!Options::Loaded());
        QVERIFY(!env->Has(UpdateName(0)));
    }

    // At the place the caller gives, moved inside the screen when the place
    // would put part of it off the screen (a window of design width puts it
    // at x = -78).
    void shownModalOverTheOwnerAtItsPlace_data()
    {
        QTest::addColumn<int>("left");
        // Only the "fits" row checks an exact place. The other two only need the window moved
        // fully inside the screen.
        QTest::newRow("fits") << 15;
        QTest::newRow("left of the screen") << -1170;
        QTest::newRow("right of the screen") << 30000;
    }
    void shownModalOverTheOwnerAtItsPlace()
    {
        QFETCH(int, left);
        // Stands in as the caller's window, which the modal Options window must take as its
        // parent.
        QWidget owner;
        owner.resize(600, 400);
        owner.show();
        bool wasModal = false;
        QPoint where;
        QRect frame;
        QWidget *parent = nullptr;
        // ShowModal returns only when the window closes. The timer therefore does all the checking
        // inside the modal loop, and the locals captured by reference stay alive until it has run.
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        connect(&poll, &QTimer::timeout, this, [&] {
            Options *w = Options::Loaded();
            // Waits until the window is shown and its native window is exposed on screen.
            if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed())
                return;
            // Its place is read where the desktop has it (the widget's own
            // frame can be one measured halfway through the framing), once
            // the desktop has framed it there; a window that never gets
            // there is read after a generous wait.
            const QRect framed = w->windowHandle()->frameGeometry();
            // Placed means inside the available area, and in the "fits" row also at exactly (1,
            // 60).
            const bool there = area.contains(framed) && (left != 15 || framed.topLeft() == QPoint(1, 60));
            // A window never placed is still read once DesktopMs has passed, so the check below
            // fails instead of the loop polling forever.
            if (!there && waited.elapsed() < tw::test::DesktopMs)
                return;
            poll.stop();
            // Records whether the window was the active modal widget and where it stood.
            wasModal = QApplication::activeModalWidget() == w;
            where = framed.topLeft();
            frame = framed;
            parent = w->parentWidget();
            // OK closes the window, which ends ShowModal and lets the checks below run.
            w->cmd_OK_Click();
        });
        poll.start(10);
        // Blocks until the poll clicks OK.
        Options::ShowModal(&owner, left, 900);
        QVERIFY(wasModal);
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        if (left == 15)
            QCOMPARE(where, QPoint(1, 60));
        QCOMPARE(parent, &owner);
        QVERIFY(!Options::Loaded());
        // The stored update item 0 shows that OK saved before closing.
        QCOMPARE(env->Get(UpdateName(0)), QStringLiteral("1"));
    }

    void shownModelessWithoutOwner()
    {
        // Returns with the window shown, neither modal nor owned by another widget.
        Options::ShowModeless();
        Options *w = Options::Loaded();
        QVERIFY(w && w->isVisible());
        QVERIFY(!w->isModal());
        QVERIFY(!w->parentWidget());
    }
};

TW_TEST(tst_options)
#include "tst_options.moc"
