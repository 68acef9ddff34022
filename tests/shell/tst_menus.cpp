/*
 * Drives the main window's menus through MainFixture and checks what each item does or shows.
 * Covered here are Report items enabled by the current view, export kinds, switching stock sets,
 * consultation marks, hang-up, Update items, Setting pages reached by keyboard and mouse, help
 * topics, the About box, e-mail captions, tray commands and the HTML report. Each test gets a
 * started fixture with the window shown, and the fixture is stopped afterwards. Tests set globals
 * such as CurrentView, CurrentSet and Stocks, then read back what the fixture records: settings in
 * env, runs, modal windows, popups and exits. Actions are found by their object names, built as
 * "prefix_index".
 */
#include "common/TestRegistry.h"
#include "core/AppFolder.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/Ras.h"
#include "services/frmAdviser.h"
#include "shell/MainFixture.h"
#include "shell/Options.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTest>
#include <QTextBrowser>

using tw::test::MainFixture;
using RunCall = frmMain::RunCall;

// The fixture is rebuilt by init for every test function and every data row, so no state carries
// from one row to the next.
class tst_menus : public QObject {
    Q_OBJECT
    MainFixture f;

    // Builds each name from the prefix and the index, then returns the indexes of the enabled
    // actions in ascending order. For example, ("mnuReport", 17) looks at mnuReport_0 through
    // mnuReport_16.
    QList<int> Enabled(const char *prefix, int count) const
    {
        QList<int> on;
        for (int i = 0; i < count; ++i)
            if (f.Action(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i))->isEnabled())
                on << i;
        return on;
    }
    // Works like Enabled but collects checked actions, so a menu that marks one choice gives a
    // one-element list.
    QList<int> Checked(const char *prefix, int count) const
    {
        QList<int> on;
        for (int i = 0; i < count; ++i)
            if (f.Action(QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i))->isChecked())
                on << i;
        return on;
    }

    // A key as the desktop delivers it: to the open popup menu, else to the
    // focused control of the active window.
    static void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // While a menu is open it holds the keyboard, so keys must go to the popup rather than to
        // the focused control beneath it.
        QWidget *popup = QApplication::activePopupWidget();
        QWidget *to = popup ? popup : QApplication::focusWidget();
        // A failed check here only returns from this helper; the caller's next QTRY check then
        // fails in its place.
        QVERIFY(to);
        QTest::keyClick(to, key, mods);
    }
    static void Activate(QWidget *w)
    {
        // Press sends keys to the focus widget, so the test waits until focus really sits inside
        // w, not just until w is active.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == w);
    }
    // The item clicked in its open menu.
    static void Click(QMenu *menu, QAction *item)
    {
        // Menus open through the event loop after a key, so the test waits until this menu is the
        // active popup before it measures item positions.
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        const QPoint at = menu->actionGeometry(item).center();
        // Hovering first makes the item the menu's active one before the click, as a real pointer
        // would.
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }
    // The Options page on show, -1 when none is, -2 when more than one.
    static int PageOnShow(const Options *w)
    {
        int shown = -1;
        // The first visible page sets the result to its index, and a second visible page turns it
        // into -2. For example, with pages 0 and 3 visible the result goes 0 and then -2.
        for (int i = 0; i < Options::PageCount; ++i) {
            if (w->frm[i]->isVisible())
                shown = shown < 0 ? i : -2;
        }
        return shown;
    }

private Q_SLOTS:
    void init()
    {
        f.Start();
        // The window must be on show for the keyboard tests, which activate it and send it keys.
        f.main->ShowWindow();
    }
    void cleanup() { f.Stop(); }

    void reportsEnabledByView_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QList<int>>("enabled");
        // Current enables items 0 to 8 and 15 and 16. Each per-stock view enables only item 0. The
        // lowercase "current" and "it" rows expect nothing, so the match is case-sensitive.
        QTest::newRow("Current") << "Current" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16};
        for (const char *v : {"ABS", "AIS", "QR", "IT", "EC", "ER", "EH", "EG", "Call", "Put", "SI"})
            QTest::newRow(v) << QString::fromLatin1(v) << QList<int>{0};
        for (const char *v : {"WINLOS", "Port", "PortLog", "BRP", "Split", "UPH", "current", "it", ""})
            QTest::newRow(*v ? v : "no view") << QString::fromLatin1(v) << QList<int>{};
    }
    void reportsEnabledByView()
    {
        QFETCH(QString, view);
        QFETCH(QList<int>, enabled);
        QCOMPARE(Enabled("mnuReport", 17), QList<int>{16}); // as designed
        CurrentView = view;
        // Emitting aboutToShow runs the same handler that opening the menu would run.
        emit f.main->mnuReports->aboutToShow(); // the menu's own click as it opens
        QCOMPARE(Enabled("mnuReport", 17), enabled);
        // A second view starts from all disabled.
        CurrentView = QStringLiteral("SUP");
        f.main->mnuReports_Click();
        // The handler must clear every item before enabling items for the view. Otherwise the
        // items enabled for the row's first view would still be on here.
        QCOMPARE(Enabled("mnuReport", 17), QList<int>{});
    }

    // Each export item passes the kind its caption names.
    void exportKinds_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");
        // Each kind is the item index minus one (3 gives 2, 8 gives 7, 15 gives 14, 16 gives 15),
        // except that tab and comma swap: item 1 gives 1 and item 2 gives 0.
        QTest::newRow("tab") << 1 << "Tab Delimited Text" << 1;
        QTest::newRow("comma") << 2 << "Comma Delimited Text" << 0;
        QTest::newRow("quicken pre 5") << 3 << "Quicken Pre 5.0" << 2;
        QTest::newRow("excel") << 8 << "Excel" << 7;
        QTest::newRow("clipboard") << 15 << "Clipboard" << 14;
        QTest::newRow("xml") << 16 << "XML" << 15;
    }
    void exportKinds()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(int, kind);
        // Checking the caption ties each index to what the user sees, so reordering the menu fails
        // here rather than passing silently.
        QCOMPARE(f.main->mnuReport[item]->text(), caption);
        QCOMPARE(int(frmMain::ReportExportKind(item)), kind);
    }

    void switchingSets()
    {
        Settings::SetGroup(QStringLiteral("Group3"), QStringLiteral("Banks"));
        // LoadSets is called again so the menu captions pick up the group name just stored.
        f.main->LoadSets();
        StockRecord rec;
        rec.Symbol = "BNK";
        // The records are cleared so the saved set 3 holds "BNK" alone.
        Stocks.fill({});
        Stocks[0] = rec;
        CurrentSet = 3;
        QVERIFY(Stock::SaveStocks());
        CurrentSet = 0;
        Stock::ReadStocks();
        // Set 0 reads back empty, so any "BNK" found after the switch can only have come from set
        // 3's file.
        QCOMPARE(StockCount, int16_t(0));

        // Switching must store the group, load its stocks, show its name in the status panel and
        // tick only its item among the 21.
        f.Action(QStringLiteral("mnuSet_3"))->trigger();
        QCOMPARE(f.env->Get(QStringLiteral("LastGroup")), QStringLiteral("3"));
        QCOMPARE(CurrentSet, int16_t(3));
        QCOMPARE(Stocks[0].Symbol, QByteArray("BNK"));
        QCOMPARE(f.Label(QStringLiteral("Panel1_1"))->text(), QStringLiteral("Banks"));
        QCOMPARE(Checked("mnuSet", 21), QList<int>{3});

        // The open set again: reloaded from its file, still the one ticked.
        Stocks[0].Symbol = "CHANGED";
        f.Action(QStringLiteral("mnuSet_3"))->trigger();
        QCOMPARE(Stocks[0].Symbol, QByteArray("BNK"));
        QCOMPARE(Checked("mnuSet", 21), QList<int>{3});
    }

    // During a run (Update button reads "Stop") the open set stays open,
    // whichever way the switch is asked for.
    void noSwitchDuringRun()
    {
        // The running state is taken from this caption alone. Three routes are then tried: the
        // menu action, a direct click call and the status panel click.
        f.main->lblDesc[0]->setText(QStringLiteral("Stop"));
        f.Action(QStringLiteral("mnuSet_5"))->trigger();
        f.main->mnuSet_Click(6);
        f.main->Panel1_Click(1);
        QCOMPARE(CurrentSet, int16_t(0));
        QCOMPARE(f.env->Get(QStringLiteral("LastGroup")), QStringLiteral("0"));
        QCOMPARE(Checked("mnuSet", 21), QList<int>{0});
        // A refused switch shows no message and writes no file for the set that was asked for.
        QVERIFY(f.popups.isEmpty());
        QVERIFY(!QFileInfo::exists(Stock::StockSetFile(5)));

        f.main->lblDesc[0]->setText(QStringLiteral("Update"));
        // With the caption back to "Update", the same switch succeeds, which shows that the
        // caption alone blocked it.
        f.main->mnuSet_Click(5);
        QCOMPARE(CurrentSet, int16_t(5));
    }

    void setOutsideTheTwentyOneIsIgnored_data()
    {
        QTest::addColumn<int>("index");
        // Set 21 is just past the last of sets 0 to 20; 25 and -1 lie farther out on either side.
        QTest::newRow("21") << 21;
        QTest::newRow("25") << 25;
        QTest::newRow("-1") << -1;
    }
    void setOutsideTheTwentyOneIsIgnored()
    {
        QFETCH(int, index);
        f.main->mnuSet_Click(index);
        QCOMPARE(CurrentSet, int16_t(0));
        QCOMPARE(f.env->Get(QStringLiteral("LastGroup")), QStringLiteral("0"));
        // The folder still holds Set0.dat alone, so an ignored index writes no set file.
        QCOMPARE(QDir(AppFolder).entryList({QStringLiteral("Set*.dat")}), QStringList{QStringLiteral("Set0.dat")});
    }

    void setNames()
    {
        Settings::SetGroup(QStringLiteral("Group0"), QStringLiteral("All my stocks"));
        Settings::SetGroup(QStringLiteral("Group20"), QStringLiteral("Last"));
        f.main->LoadSets();
        QCOMPARE(f.main->mnuSet[0]->text(), QStringLiteral("All my stocks"));
        // A group with no stored name shows its key, here "Group1", as the caption.
        QCOMPARE(f.main->mnuSet[1]->text(), QStringLiteral("Group1"));
        QCOMPARE(f.main->mnuSet[20]->text(), QStringLiteral("Last"));
    }

    void consultationMarks_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("0") << 0 << QList<int>{0};
        QTest::newRow("4 Largest % Gain In Price") << 4 << QList<int>{4};
        QTest::newRow("15") << 15 << QList<int>{15};
        QTest::newRow("20 has no mark") << 20 << QList<int>{};
        QTest::newRow("31 outside") << 31 << QList<int>{};
        QTest::newRow("-1 outside") << -1 << QList<int>{};
    }
    void consultationMarks()
    {
        QFETCH(int, list);
        QFETCH(QList<int>, checked);
        // The mark is placed on 7 first. Each row then shows whether showing another list moves
        // the mark or, for 20, 31 and -1, clears it without setting a new one.
        f.main->ShowConsultation(7);
        f.main->ShowConsultation(list);
        QCOMPARE(Checked("mnuCons", 16), checked);
    }

    void hangUpFollowsConnections()
    {
        Ras::SetActive(0);
        // The hang-up item's state is worked out when the Updates menu opens, so aboutToShow is
        // emitted after each change of the connection count.
        emit f.main->mnuUpdates->aboutToShow();
        QVERIFY(!f.Action(QStringLiteral("mnuUpdate_3"))->isEnabled());
        Ras::SetActive(1);
        emit f.main->mnuUpdates->aboutToShow();
        QVERIFY(f.Action(QStringLiteral("mnuUpdate_3"))->isEnabled());
        f.Action(QStringLiteral("mnuUpdate_3"))->trigger();
        QCOMPARE(Ras::ActiveConnections(), int16_t(0));
    }

    void updateItems_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("mode");
        QTest::addColumn<RunCall>("call");
        QTest::newRow("group") << 0 << false << 0 << RunCall::Run;
        QTest::newRow("stock") << 1 << false << -1 << RunCall::Run;
        QTest::newRow("stock in a run stops it") << 1 << true << -1 << RunCall::Stop;
        QTest::newRow("group in a run stops it") << 0 << true << 0 << RunCall::Stop;
    }
    void updateItems()
    {
        QFETCH(int, item);
        QFETCH(bool, running);
        QFETCH(int, mode);
        QFETCH(RunCall, call);
        // The mode is first set to the opposite of the expected value (-1 when 0 is expected, 0
        // when -1 is), so the compare can only pass if the item set it.
        f.main->SingleStockMode = int16_t(mode == 0 ? -1 : 0);
        if (running)
            f.main->lblDesc[0]->setText(QStringLiteral("Stop"));
        f.Action(QStringLiteral("mnuUpdate_%1").arg(item))->trigger();
        QCOMPARE(int(f.main->SingleStockMode), mode);
        // In a run, either item records one Stop and no Run, yet still sets its mode.
        QCOMPARE(f.runs, QList<RunCall>{call});
    }

    void settingPageIsStored()
    {
        f.Action(QStringLiteral("mnuSetting_4"))->trigger();
        // The page index is stored as text under FrmNav.
        QCOMPARE(f.env->Get(QStringLiteral("FrmNav")), QStringLiteral("4"));
    }

    // Each Setting item shows the page it names, whether the Options window
    // is not loaded, loaded hidden on another page (the adviser and the
    // Update run load it so), or on show modeless where the user turned to
    // another page. The menus are worked as a user does: Alt+S, "S" for
    // "&Setting", a click on the item.
    void settingShowsTheNamedPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");
        for (const char *before : {"not loaded", "loaded by the adviser", "loaded by an Update", "on show modeless"})
            for (int page = 0; page < Options::PageCount; ++page)
                QTest::addRow("%s, item %d", before, page) << page << QString::fromLatin1(before);
    }
    void settingShowsTheNamedPage()
    {
        QFETCH(int, page);
        QFETCH(QString, before);
        // The other page sits four places on, wrapping around. With more than four pages it is
        // never the page asked for; for example, page 0 gives page 4.
        const int other = (page + 4) % Options::PageCount;
        QList<QPointer<QWidget>> shown;
        // The hook records each window the code would show modally and shows it modeless instead,
        // so the test can go on.
        frmMain::SetModalHook([&](QWidget *w) {
            shown.append(w);
            w->show();
        });
        frmMain::SetPopupHook(nullptr);
        // A window loaded hidden by the adviser or by a run opens on the stored page, which is the
        // other one.
        f.env->Set(QStringLiteral("FrmNav"), QString::number(other));
        if (before == QLatin1String("loaded by the adviser")) {
            Activate(f.main);
            Press(Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(frmAdviser::Loaded() && frmAdviser::Loaded()->isVisible());
            // Only the adviser is deleted; the Options window it loaded is meant to stay behind,
            // hidden.
            delete frmAdviser::Loaded();
        } else if (before == QLatin1String("loaded by an Update")) {
            QVERIFY(Options::Load()); // as the run reads its boxes
        } else if (before == QLatin1String("on show modeless")) {
            // The window opens on the page under test and is then turned to the other page by a
            // click, as a user would do.
            f.env->Set(QStringLiteral("FrmNav"), QString::number(page));
            Options::ShowModeless();
            Options *w = Options::Loaded();
            QVERIFY(w && QTest::qWaitForWindowExposed(w));
            QTest::mouseClick(w->lblNav[other], Qt::LeftButton);
        }
        if (before != QLatin1String("not loaded")) {
            QVERIFY(Options::Loaded());
            // Every case but "not loaded" has to start with a window that sits on the other page.
            QCOMPARE(int(Options::Loaded()->PageIndex), other);
        }
        // Shows made while setting up are dropped, so only the Setting item's show is counted.
        shown.clear();

        Activate(f.main);
        Press(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), f.main->mnuStarts);
        Press(Qt::Key_S);
        Click(f.main->mnuSettings, f.main->mnuSetting[page]);
        // The click is handled through the event loop, so the test waits for it. Exactly one show
        // is expected.
        QTRY_COMPARE(shown.size(), 1);
        Options *w = Options::Loaded();
        QVERIFY(w);
        // The window already loaded is the one shown; a second instance would fail here.
        QCOMPARE(shown[0].data(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(PageOnShow(w), page);
        QCOMPARE(int(w->PageIndex), page);
        QCOMPARE(f.env->Get(QStringLiteral("FrmNav")), QString::number(page));
    }

    void helpTopics_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("windowType");
        QTest::addColumn<int>("contextId");
        QTest::newRow("Documentation") << 0 << ">Box" << 1001;
        QTest::newRow("Getting Started") << 1 << ">Box" << 1012;
        QTest::newRow("How To..") << 2 << ">Box" << 1011;
        QTest::newRow("References") << 3 << ">Box" << 1013;
        QTest::newRow("Keyboard Shortcut") << 4 << ">Small" << 1009;
        QTest::newRow("Tecnical Support") << 5 << ">Small" << 1008;
    }
    void helpTopics()
    {
        QFETCH(int, item);
        QFETCH(QString, windowType);
        QFETCH(int, contextId);
        f.Action(QStringLiteral("mnuHelp_%1").arg(item))->trigger();
        QCOMPARE(Help::Requests().size(), 1);
        QCOMPARE(Help::Requests()[0].file, QStringLiteral("Tkw5.chm"));
        QCOMPARE(Help::Requests()[0].windowType, windowType);
        QCOMPARE(Help::Requests()[0].contextId, contextId);
        // Our page for the topic opens in the help window, over the main window.
        QVERIFY(Help::Window());
        QCOMPARE(Help::Window()->parentWidget(), static_cast<QWidget *>(f.main));
        auto *browser = Help::Window()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);
        // The topic's page is named after its context id; for example, Getting Started loads
        // 1012.html.
        QCOMPARE(browser->source().fileName(), QStringLiteral("%1.html").arg(contextId));
    }

    // Start "About" and tray "About": the splash, modal, owned by the main
    // window, without its progress bar; a click on its picture closes it.
    void aboutBox_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Start menu") << "mnuStart_5";
        QTest::newRow("tray") << "mnuTray_6";
    }
    void aboutBox()
    {
        QFETCH(QString, item);
        f.Action(item)->trigger();
        // The fixture records exactly one modal show, and that window must be the splash.
        QCOMPARE(f.modals.size(), 1);
        frmSplash *about = frmSplash::Loaded();
        QVERIFY(about);
        QCOMPARE(f.modals[0].data(), static_cast<QWidget *>(about));
        QCOMPARE(about->parentWidget(), static_cast<QWidget *>(f.main));
        QVERIFY(about->isWindow());
        // isVisibleTo checks the bar within the splash, whether or not the splash itself is on
        // screen.
        QVERIFY(!about->pb1->isVisibleTo(about));
        about->Image2_Click();
        // A click on the picture unloads the splash as well as closing it.
        QVERIFY(!frmSplash::Loaded());
    }

    // Later messages send the user to these items by their captions.
    void emailCaptions_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0") << 0 << "New Massage";
        QTest::newRow("1") << 1 << "Tell It To Your Friend";
        QTest::newRow("2") << 2 << "Bug Report";
        QTest::newRow("3") << 3 << "Send Error Log To Zandor";
        QTest::newRow("4") << 4 << "Send Feedback To Zandor";
        QTest::newRow("5") << 5 << "Technical Support ";
    }
    void emailCaptions()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        // The comparison is exact, so the spelling of item 0 and the trailing space of item 5 are
        // part of what is checked.
        QCOMPARE(f.Action(QStringLiteral("mnuEmail_%1").arg(item))->text(), caption);
    }

    void trayCommands()
    {
        f.Action(QStringLiteral("mnuTray_0"))->trigger();
        QCOMPARE(f.runs, QList<RunCall>{RunCall::Run});
        f.Action(QStringLiteral("mnuTray_5"))->trigger();
        QCOMPARE(Help::Requests().size(), 1);
        // Tray item 5 opens the same topic as Documentation, context 1001.
        QCOMPARE(Help::Requests()[0].contextId, 1001);
        f.env->Set(QStringLiteral("ShutDown"), QStringLiteral("1"));
        // With ShutDown set to "1", exiting asks a question once. The queued Yes answers it, and
        // the fixture counts a single exit.
        Dialogs::QueueAnswer(Dialogs::vbYes);
        f.Action(QStringLiteral("mnuTray_8"))->trigger();
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(f.exits, 1);
    }

    // The HTML report needs a per-stock view with a stock, or the price list.
    void htmlReportViews()
    {
        QVERIFY(frmMain::HtmlReportOf(QStringLiteral("IT")));
        QVERIFY(frmMain::HtmlReportOf(QStringLiteral("Call")));
        QVERIFY(!frmMain::HtmlReportOf(QStringLiteral("Current")));
        QVERIFY(!frmMain::HtmlReportOf(QStringLiteral("Profile")));
        // View "IT" without a stock: enabled, writes nothing, raises nothing.
        CurrentView = QStringLiteral("IT");
        // The click handler is called directly so the Report items are enabled for "IT" before
        // item 0 is clicked.
        f.main->mnuReports_Click();
        QVERIFY(f.main->mnuReport[0]->isEnabled());
        f.main->mnuReport_Click(0);
        QVERIFY(Dialogs::Log().isEmpty());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
TW_TEST(tst_menus)
#include "tst_menus.moc"
