/*
 * Drives the program's main window, through the fixture, into the state a test needs, and opens
 * any named window the way its menu, tree, panel or link command does. TypicalUser writes
 * settings, a fixed clock, a stock set and three purchases, then shows the main window with that
 * set open; Open relies on it, since the commands read CurrentSymbol and the saved figures. Opened
 * settles on the window a command produced, falling back to the last modal window the fixture
 * recorded, and OpenExposed also waits until that window is on the screen. CloseAll hides and
 * deletes what the cases opened and resets the clock and symbol, so the next case starts from the
 * main window alone.
 */
#pragma once
// The windows a user opens from the main window, each as its command opens
// it, for a typical user: a set with the figures a quote update leaves, one
// purchase of MSFT and two of IBM.
#include "collect/UpdateJobs.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "links/StockPages.h"
#include "platform/FlexGrid.h"
#include "platform/Help.h"
#include "platform/TreeView.h"
#include "portfolio/LastPar.h"
#include "portfolio/Properties.h"
#include "portfolio/StkSet.h"
#include "portfolio/frmPurchace.h"
#include "queries/BigChart.h"
#include "queries/Reuters.h"
#include "queries/Scr.h"
#include "queries/TechGraph.h"
#include "reports/SummaryOpt.h"
#include "services/NetSetting.h"
#include "services/News.h"
#include "services/Thanks.h"
#include "services/frmAdviser.h"
#include "services/frmEmail.h"
#include "services/frmSupport.h"
#include "services/frmUpgrade.h"
#include "shell/GRP.h"
#include "shell/MainFixture.h"
#include "shell/Options.h"
#include "shell/Zoom.h"
#include "shell/frmSpeech.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace tw::test {

class UserWindows {
public:
    // The fixture is borrowed, not owned, so it must outlive this object.
    explicit UserWindows(MainFixture &fixture) : f(fixture) {}

    // The windows the window cases open, each by its name below.
    static constexpr const char *Names[] = {"buy", "sell", "edit", "purchase picker", "stock set editor",
                                            "stock details", "summary options", "screener", "chart",
                                            "technical graph", "headlines", "news", "new message",
                                            "friend letter", "bug report", "questionnaire", "support request"};
    // And every other window of the program.
    static constexpr const char *MoreNames[] = {"options", "network setting", "speech", "zoom", "tip",
                                                "upgrade", "help", "relaxation", "splash"};

    // The main window on show with that user's set open.
    void TypicalUser()
    {
        // Settings go into the fixture's environment before any window is shown.
        f.env->Set(QStringLiteral("Email"), QStringLiteral("margaret.hamilton@example.com"));
        f.env->Set(QStringLiteral("EmailServer"), QStringLiteral("smtp.mail.example.com"));
        // The program reads a fixed clock, so dated figures do not depend on the day the test
        // runs; CloseAll passes nullptr to undo this.
        UpdateJobs::SetClock([] { return QDate(2026, 12, 28); });
        // Value-initialised, so every row past the three filled below stays empty.
        Stock::StockTable t{};
        const char *rows[][3] = {{"MSFT", "Microsoft Corporation", "414.88"},
                                 {"IBM", "International Business Machines", "188.25"},
                                 {"GOOGL", "Alphabet Inc.", "171.93"}};
        // Each row gets its own symbol, name and last sale; every other figure is the same for all
        // three rows.
        for (int i = 0; i < 3; ++i) {
            StockRecord &s = t[size_t(i)];
            s.Symbol = rows[i][0];
            s.Name = rows[i][1];
            s.LastSale = rows[i][2];
            s.PChange = "+1.27%";
            s.DChange = "+5.21";
            s.Volume = "21,544,310";
            s.TodayHigh = "416.10";
            s.TodayLow = "409.33";
            s.Bid = "414.80";
            s.Ask = "414.95";
            s.LTS = "1,200";
            s.Opens = "410.02";
            s.PreClose = "409.67";
            s.High52 = "468.35";
            s.Low52 = "309.45";
            s.EPS = "11.80";
            s.pe = "35.16";
            s.DPS = "3.00";
            s.Exchange = "NasdaqGS";
            s.industry = "Software - Infrastructure";
            s.LastUpdate = "12/28/2026 4:00pm";
            // The alerts bracket the MSFT sale: 380.5 is below 414.88 and 450.25 is above it.
            s.LowAlert = 380.5f;
            s.HighAlert = 450.25f;
        }
        // This is set 0, the one mnuSet_Click(0) opens at the end.
        QVERIFY(Stock::SaveStocks(0, t));
        // Every record of the global portfolio is cleared, so only the three lots below remain.
        Portfolio.fill({});
        // One MSFT lot and two IBM lots; each price is kept as text and turned into a float by
        // toFloat.
        const char *lots[][2] = {{"MSFT", "402.12"}, {"IBM", "150.5"}, {"IBM", "161.75"}};
        for (int i = 0; i < 3; ++i) {
            TransactionRecord &r = Portfolio[size_t(i)];
            r.Symbol = lots[i][0];
            r.Action = "Buy";
            r.Shares = 1250;
            r.Price = QByteArray(lots[i][1]).toFloat();
            r.Commission = 19.95f;
            // The IDs run 1, 2, 3 from i + 1, so each lot is distinct.
            r.ID = int16_t(i + 1);
            r.CurrentPrice = "414.88";
            r.Date = "11/30/2026";
        }
        QVERIFY(Stock::SavePortfolio());
        // The portfolio is read back after saving, so the records in memory are what loading the
        // saved file gives.
        QVERIFY(Stock::ReadPortfolio());
        f.main->ShowWindow();
        // On failure QVERIFY returns from this function, so the set is never opened on a window
        // that did not come up.
        QVERIFY(QTest::qWaitForWindowExposed(f.main, DesktopMs));
        f.main->mnuSet_Click(0);
    }

    // The window the command opened, on show: modal windows are recorded by
    // the fixture and shown here.
    QWidget *Opened(QWidget *window)
    {
        if (!window && !f.modals.isEmpty())
            window = f.modals.last();
        if (window && !window->isVisible())
            window->show();
        return window;
    }

    // Maps a name from Names or MoreNames to its command. Branches that return Loaded() reach
    // modeless windows through their own accessor. The rest fall through to Opened(nullptr) and
    // yield the last recorded modal window, or null; an unknown name does the same.
    QWidget *Open(const QString &which)
    {
        frmMain *m = f.main;
        // Purchase picker uses the sell command with IBM, which holds two of the three lots; sell
        // uses MSFT, which holds one.
        CurrentSymbol = which == QLatin1String("purchase picker") ? "IBM" : "MSFT";
        if (which == QLatin1String("buy")) {
            m->mnuTree_Click(2);
        } else if (which == QLatin1String("sell") || which == QLatin1String("purchase picker")) {
            m->mnuTree_Click(3);
        } else if (which == QLatin1String("edit")) {
            // The grid must show the portfolio log, with row 2 selected, before the edit command
            // acts on it.
            m->FG_PortfolioLog();
            m->FG->SetRow(2);
            m->mnuEdit_Click(8);
        } else if (which == QLatin1String("stock set editor")) {
            m->Picture1_Click(4);
            return Opened(StkSet::Loaded());
        } else if (which == QLatin1String("stock details")) {
            m->img_DblClick(0);
            return Opened(m->findChild<Properties *>());
        } else if (which == QLatin1String("news")) {
            m->Picture1_Click(2);
            return Opened(News::Loaded());
        } else if (which == QLatin1String("summary options")) {
            m->Panel1_Click(4);
        } else if (which == QLatin1String("screener")) {
            m->Picture1_Click(5);
            return Opened(Scr::Loaded());
        } else if (which == QLatin1String("chart")) {
            // The tree node is found by its key; a chart node and a technical graph node are told
            // apart only by that key.
            m->TreeView1_NodeClick(m->TreeView1->Find(QStringLiteral("C1")));
            return Opened(BigChart::Loaded());
        } else if (which == QLatin1String("technical graph")) {
            m->TreeView1_NodeClick(m->TreeView1->Find(QStringLiteral("TG1")));
            return Opened(TechGraph::Loaded());
        } else if (which == QLatin1String("headlines")) {
            m->OpenNewsLink(StockPages::HeadlinesSource);
            return Opened(Reuters::Loaded());
        } else if (which == QLatin1String("new message")) {
            m->mnuEmail_Click(0);
        } else if (which == QLatin1String("friend letter")) {
            m->mnuEmail_Click(1);
        } else if (which == QLatin1String("bug report")) {
            m->mnuEmail_Click(2);
        } else if (which == QLatin1String("questionnaire")) {
            m->mnuEmail_Click(4);
            return Opened(Thanks::Loaded());
        } else if (which == QLatin1String("support request")) {
            m->mnuEmail_Click(5);
        } else if (which == QLatin1String("options")) {
            m->Picture1_Click(6);
        } else if (which == QLatin1String("network setting")) {
            // This window is shown directly, not through a command of the main window.
            return Opened(NetSetting::ShowModeless());
        } else if (which == QLatin1String("speech")) {
            m->mnuTicker_Click(12);
            return Opened(frmSpeech::Loaded());
        } else if (which == QLatin1String("zoom")) {
            // The grid is put on the current view before the click on Picture1[3]. Zoom has no
            // accessor, so it is searched for among the visible top-level widgets, and null comes
            // back when none is found.
            m->FG_Current();
            QTest::mouseClick(m->Picture1[3], Qt::LeftButton);
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *z = qobject_cast<Zoom *>(w); z && z->isVisible())
                    return z;
            return nullptr;
        } else if (which == QLatin1String("tip")) {
            m->Panel1_Click(3);
        } else if (which == QLatin1String("upgrade")) {
            // An empty callback is passed; nothing runs when the window finishes.
            return Opened(frmUpgrade::ShowModeless([] {}));
        } else if (which == QLatin1String("help")) {
            m->mnuHelp_Click(0);
            return Opened(Help::Window());
        } else if (which == QLatin1String("relaxation")) {
            m->mnuHelp_Click(7);
            return Opened(GRP::Loaded());
        } else if (which == QLatin1String("splash")) {
            // The About box, modal as the menu shows it: the main window's
            // late activation (which unloads a start-up splash) cannot come
            // while it is up.
            m->mnuStart_Click(5);
            // This is guarded: when no modal window was recorded, nothing is changed.
            if (!f.modals.isEmpty())
                f.modals.last()->setWindowModality(Qt::ApplicationModal);
        }
        return Opened(nullptr);
    }

    // The window on the screen, or none when it did not come.
    QWidget *OpenExposed(const QString &which)
    {
        // Held weakly: a window the program unloads meanwhile is none.
        const QPointer<QWidget> w = Open(which);
        // Waits up to DesktopMs and stops early when the window is gone, because the weak pointer
        // then reads null.
        const bool exposed = QTest::qWaitFor(
            [&w] { return !w || (w->windowHandle() && w->windowHandle()->isExposed()); }, DesktopMs);
        // A window that was unloaded, or never exposed in time, gives nullptr.
        return exposed && w ? w.data() : nullptr;
    }

    // Every window the cases opened goes, the main window stays.
    void CloseAll()
    {
        // Every visible top-level window except the main one is hidden, including the recorded
        // modal windows that Opened showed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != f.main && w->isVisible())
                w->hide();
        // Zoom windows have no accessor, so they are deleted wherever they are found among the
        // top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Zoom *>(w))
                delete w;
        // Each modeless window is deleted through its accessor; where none is loaded, the null
        // pointer deletes nothing.
        delete StkSet::Loaded();
        delete SummaryOpt::Loaded();
        delete Scr::Loaded();
        delete BigChart::Loaded();
        delete TechGraph::Loaded();
        delete Reuters::Loaded();
        delete News::Loaded();
        delete frmEmail::Loaded();
        delete frmSupport::Loaded();
        delete Thanks::Loaded();
        delete NetSetting::Loaded();
        delete frmAdviser::Loaded();
        delete frmUpgrade::Loaded();
        // These three are released through their own Unload calls instead of delete.
        frmSpeech::Unload();
        GRP::Unload();
        Options::Unload();
        // The real clock and an empty symbol are put back, so the next case's TypicalUser and Open
        // start from scratch.
        UpdateJobs::SetClock(nullptr);
        CurrentSymbol.clear();
    }

private:
    MainFixture &f;
};

} // namespace tw::test
