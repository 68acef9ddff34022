/*
 * Qt Test cases that drive the main window's update run (f.m) against a local sample site
 * (f.site), then check the request bytes, the cache files, the labels, the caption, the dialogs
 * and the mail. Each case starts from a fresh fixture: init() calls Init and cleanup() calls
 * Cleanup. TickOnly chooses which option boxes are ticked and SetStocks sets the stock list.
 * RunUpdate is called and its effects are checked once it returns; timers and request callbacks
 * fire while it runs. Static hooks on UpdateJobs (SetClock, SetSilenceMs, SetMailSender) replace
 * the date source, the silence length and the mail sender, and LabelRecorder and CaptionRecorder
 * capture every text a label or caption showed.
 */
#include "UpdateFixture.h"
#include "common/TestRegistry.h"
#include "core/Settings.h"
#include "core/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/Inet.h"
#include "platform/Ras.h"
#include "platform/Registry.h"
#include "shell/UpdateTable.h"

#include <QAction>
#include <algorithm>
#include <QElapsedTimer>
#include <QFile>

using tw::test::LabelRecorder;
using tw::test::SampleSite;
using tw::test::TestEnv;
using Fault = SampleSite::Fault;

// Holds one UpdateFixture, which init() sets up and cleanup() tears down around every case, so no
// case sees another's ticks, stocks or site faults.
class tst_updaterun : public QObject {
    Q_OBJECT
    tw::test::UpdateFixture f;

private Q_SLOTS:
    // A failed Init fails the case before its body runs, so no later check runs against a
    // half-built window or site.
    void init() { QVERIFY(f.Init()); }
    void cleanup() { f.Cleanup(); }

    // Only box 7 for the set {XYZ}: the hand-made request byte for byte, and
    // the page stored with its status line first.
    void insiderRequestBytes()
    {
        f.SetStocks({"XYZ"});
        f.TickOnly({7});
        f.m->RunUpdate();
        const QList<QByteArray> requests = f.site->requests();
        QCOMPARE(requests.size(), 1);
        // The raw request is compared byte for byte: the request line carries the absolute URI,
        // Host repeats the host and port, and Accept appears twice, so any change to header order,
        // spelling or count fails here.
        QCOMPARE(requests[0], "GET http://" + f.site->hostPort().toLatin1() + "/t/x/XYZ.html HTTP/1.1\r\nHost: "
                                  + f.site->hostPort().toLatin1()
                                  + "\r\nConnection: close\r\nAccept: */*\r\nAccept: text/html\r\n\r\n");
        // The sheet name is the symbol plus "_it.Sh". It holds the whole reply, status line
        // included, which is why the next check looks at its first bytes.
        const QByteArray page = TestEnv::ReadAll(AppFolder + QStringLiteral("/Cache/DataSheet/XYZ_it.Sh"));
        QVERIFY(page.startsWith("HTTP/1.0 200 OK\r\n"));
        QVERIFY(page.contains("Insider Trades"));
        // The button reading "Update" again and the caption equal to BaseCaption show that the run
        // has ended, not just that it fetched.
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
        QCOMPARE(f.m->windowTitle(), f.m->BaseCaption);
    }

    // Only box 21: one movers request dated by the "US" setting, the counter
    // going 1/1, 0/1 and then cleared.
    void moversDateAndCounter_data()
    {
        QTest::addColumn<QString>("us"); // "-" leaves the value missing
        QTest::addColumn<QByteArray>("date");
        // The fixture's clock gives 2000-06-02, so a missing or 0 "US" value dates the request the
        // day before (20000601), and 1 keeps the same day.
        QTest::newRow("missing: yesterday") << QStringLiteral("-") << QByteArray("20000601");
        QTest::newRow("0: yesterday") << QStringLiteral("0") << QByteArray("20000601");
        QTest::newRow("1: today") << QStringLiteral("1") << QByteArray("20000602");
    }
    void moversDateAndCounter()
    {
        QFETCH(QString, us);
        QFETCH(QByteArray, date);
        // Loading the Options window stores its box's state; the case wants
        // the value as the run finds it.
        if (us == QLatin1String("-"))
            Registry::instance().DeleteValue(QStringLiteral("HKEY_CURRENT_USER\\") + Settings::KeyPath, QStringLiteral("US"));
        else
            f.env->Set(QStringLiteral("US"), us);
        f.TickOnly({21});
        // The recorder is attached before the run so it catches the blank first state as well as
        // each count.
        LabelRecorder counter(f.m->Panel1[7]);
        f.m->RunUpdate();
        // RequestLines reduces each request to method and path. Box 21 yields one movers request
        // with data=1 and report=1.
        QCOMPARE(f.RequestLines(),
                 QList<QByteArray>{"GET /reports/bigmovers.asp?date=" + date
                                   + "&data=1&start=0&report=1&report_country_code=us"});
        // The sheet name comes from the movers row key: box 21 is the row keyed "PG_N" (see
        // marketListArguments), giving "BrPG_N.Sh".
        QVERIFY(QFile::exists(AppFolder + QStringLiteral("/Cache/DataSheet/BrPG_N.Sh")));
        // The counter reads remaining/total: blank, "1/1" when the run starts, "0/1" after the one
        // job, and blank again when it ends.
        QCOMPARE(counter.Seen(), (QStringList{QString(), QStringLiteral("1/1"), QStringLiteral("0/1"), QString()}));
    }

    void moversDateAtMonthStart()
    {
        // Pinning the clock to 1 July makes "yesterday" cross a month boundary: 20000701 less one
        // day must give 20000630, not 20000700.
        UpdateJobs::SetClock([] { return QDate(2000, 7, 1); });
        f.env->Set(QStringLiteral("US"), QStringLiteral("0"));
        QCOMPARE(UpdateJobs::MoversDate(), QStringLiteral("20000630"));
    }

    // Boxes that start no job are counted; nothing ticked counts 0/0; no
    // request either way.
    void countsWithoutJobs_data()
    {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QString>("start");
        QTest::newRow("none") << QList<int>{} << QStringLiteral("0/0");
        // These seven boxes have no row in the job table, yet each ticked one is counted, so the
        // counter starts at "7/7". No job runs to count it down before it is cleared.
        QTest::newRow("44 to 49 and 59") << QList<int>{44, 45, 46, 47, 48, 49, 59} << QStringLiteral("7/7");
    }
    void countsWithoutJobs()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(QString, start);
        // Everything is unticked first, then the case's boxes are ticked directly on the Options
        // window's check boxes.
        f.TickOnly({});
        for (int b : boxes)
            Options::Instance()->chkUpdate[b]->setCheckState(Qt::Checked);
        LabelRecorder counter(f.m->Panel1[7]);
        f.m->RunUpdate();
        QCOMPARE(counter.Seen(), (QStringList{QString(), start, QString()}));
        QVERIFY(f.site->requests().isEmpty());
        // AbortFlag at -1 is the idle value the run leaves behind; the other cases check it the
        // same way.
        QCOMPARE(f.m->AbortFlag, int16_t(-1));
    }

    // A greyed box is not ticked.
    void greyedBoxDoesNotCount()
    {
        f.TickOnly({21});
        // Box 22 is partly checked (grey). The counter's second state "1/1" and the single request
        // show that only box 21 counted.
        Options::Instance()->chkUpdate[22]->setCheckState(Qt::PartiallyChecked);
        LabelRecorder counter(f.m->Panel1[7]);
        f.m->RunUpdate();
        QCOMPARE(counter.Seen().value(1), QStringLiteral("1/1"));
        QCOMPARE(f.site->requests().size(), 1);
    }

    // Offline with dial prompting on: nothing fetched, the window idle.
    void offline()
    {
        // With prompting on and no active dial-up connection, the run asks whether to connect, and
        // the queued vbNo answers that question.
        f.env->Set(QStringLiteral("Prompt"), QStringLiteral("1"));
        Ras::SetActive(0);
        Dialogs::QueueAnswer(Dialogs::vbNo);
        f.TickOnly({7, 21});
        f.SetStocks({"XYZ"});
        f.m->RunUpdate();
        QVERIFY(f.site->requests().isEmpty());
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
        // The caption is checked against the plain title, so no "Updating" suffix is left behind
        // after the refused run.
        QCOMPARE(f.m->windowTitle(), QStringLiteral("Tickerwatch 5.7"));
        QCOMPARE(f.m->AbortFlag, int16_t(-1));
    }

    void singleStockWithoutSymbol()
    {
        f.TickOnly({7, 21});
        f.SetStocks({"XYZ"});
        // Single-stock mode with an empty current symbol must stop before any request and show one
        // information box.
        CurrentSymbol.clear();
        f.m->SingleStockMode = -1;
        f.m->RunUpdate();
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("You have to select one stock."));
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Select stock and try again"));
        QCOMPARE(Dialogs::Log()[0].flags, int(Dialogs::vbInformation));
        QVERIFY(f.site->requests().isEmpty());
        // The run sets the mode back to 0 even though it refused to start.
        QCOMPARE(f.m->SingleStockMode, int16_t(0));
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
    }

    // Single-stock mode fetches the current stock's pages only; the market
    // rows as usual.
    void singleStockMode()
    {
        f.SetStocks({"AAA", "IBM", "CCC"});
        // Only IBM, the current symbol, is fetched from the three stocks, but market row 21 still
        // runs. The lines are compared in order because each job here asks one page.
        CurrentSymbol = "IBM";
        f.m->SingleStockMode = -1;
        f.TickOnly({6, 7, 8, 21});
        f.m->RunUpdate();
        QCOMPARE(f.RequestLines(),
                 (QList<QByteArray>{"GET /brand/yahoo/search/?sym=IBM", "GET /t/i/IBM.html",
                                    "GET /QuoteTable.dat?TICKER=IBM",
                                    "GET /reports/bigmovers.asp?date=20000601&data=1&start=0&report=1&report_country_code=us"}));
        // Single-stock mode lasts one run: afterwards it is 0 again.
        QCOMPARE(f.m->SingleStockMode, int16_t(0));
    }

    // The run's state on screen while it goes, and afterwards.
    void runningLook()
    {
        f.SetStocks({"XYZ"});
        f.TickOnly({7});
        QStringList during;
        // A zero-delay timer fires while RunUpdate processes events, so the lambda records the
        // window in mid-run: both the button and the tray item read "Stop", and Panel1[1] and
        // Picture1[4] are disabled.
        QTimer::singleShot(0, f.m, [&] {
            during << f.m->lblDesc[0]->text() << f.m->mnuTray[0]->text()
                   << QString::number(f.m->Panel1[1]->isEnabled()) << QString::number(f.m->Picture1[4]->isEnabled());
        });
        f.m->RunUpdate();
        QCOMPARE(during, (QStringList{QStringLiteral("Stop"), QStringLiteral("Stop"), QStringLiteral("0"),
                                      QStringLiteral("0")}));
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
        QCOMPARE(f.m->mnuTray[0]->text(), QStringLiteral("Update"));
        QVERIFY(f.m->Panel1[1]->isEnabled());
        QVERIFY(f.m->Picture1[4]->isEnabled());
        // After the run every control is restored and the counter label is cleared to empty.
        QCOMPARE(f.m->Panel1[7]->text(), QString());
    }

    // The order of the jobs is the table's, boxes of grouped rows ascending:
    // each asks its page once, and the caption tells them in that order
    // (a job's page may reach the site while the job before still reads).
    void jobOrder()
    {
        f.SetStocks({"IBM"});
        // The boxes are ticked in scrambled order. The run must still follow the table's order, so
        // the result cannot depend on the tick order.
        f.TickOnly({97, 2, 20, 8, 3, 18, 89, 15, 4, 19, 16, 5, 17, 6, 7, 43});
        tw::test::CaptionRecorder captions(f.m);
        f.m->RunUpdate();
        QList<QByteArray> paths = f.RequestLines();
        // There are 18 requests for 16 titles, so some jobs ask more than one page. Worked
        // example: box 97 is screener row 8 (exchange 14, code 10), which gives
        // "exchange=14&screen=10" and the file BrPD_A.Sh. Box 43 is movers row 23 with code 8,
        // which gives "report=8".
        QList<QByteArray> expected{
            "GET /q?s=IBM",
            "GET /cgi-bin/AW/ZREPORT/DoInquiry?ticker=IBM&type=8",
            "GET /cgi-bin/AW/ZREPORT/DoInquiry?ticker=IBM&type=10",
            "GET /z/a/i/IBM.html",
            "GET /brand/yahoo/search/?sym=IBM",
            "GET /t/i/IBM.html",
            "GET /QuoteTable.dat?TICKER=IBM",
            "GET /cgi-bin/25_surp",
            "GET /dljd/mwwinners.htm",
            "GET /dljd/mwlosers.htm",
            "GET /c/u.html",
            "GET /c/d.html",
            "GET /c/i.html",
            "GET /zandor/tip.txt",
            "GET /reports/bigmovers.asp?date=20000601&data=2&start=0&report=1&report_country_code=us",
            "GET /reports/bigmovers.asp?date=20000601&data=3&start=0&report=8&report_country_code=us",
            "GET /markets/screener.asp?exchange=15&screen=8",
            "GET /markets/screener.asp?exchange=14&screen=10",
        };
        // Requests can reach the site overlapping, so the order they arrive in proves nothing.
        // Both lists are sorted and compared as sets, and the order is checked through the
        // captions instead.
        std::sort(paths.begin(), paths.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(paths, expected);
        const QStringList jobs{
            QStringLiteral("IBM Latest News"), QStringLiteral("Annual Balance Sheet"),
            QStringLiteral("Annual Income Statement"), QStringLiteral("IBM Earnings Estimates"),
            QStringLiteral("IBM Quarterly Report"), QStringLiteral("IBM Insider Trades"),
            QStringLiteral("IBM Call/Put Options"), QStringLiteral("Top 25 Daily Earnings Surprises"),
            QStringLiteral("Top Winners"), QStringLiteral("Lossers"), QStringLiteral("Getting New Coverage"),
            QStringLiteral("Tickerwatch Advice"), QStringLiteral("Price-Gain (NASDAQ)"),
            QStringLiteral("Largest Money Movers (AMEX)"), QStringLiteral("Dollars Traded (NASDAQ)"),
            QStringLiteral("Price Down (AMEX)")};
        // The caption recorder is given the 16 job titles and must hand them back in exactly this
        // sequence. The spellings must match the captions as they are shown.
        QCOMPARE(captions.Order(jobs), jobs);
        // Exact file names are checked, including the lowercase ".sh" of three of them, which
        // matters on a case-sensitive file system.
        for (const char *file : {"IBM_ABS.Sh", "IBM_AIS.Sh", "IBM_ee.Sh", "IBM_qr.Sh", "IBM_it.Sh", "IBM_op.Sh",
                                 "25_surp.Sh", "mwwinners.Sh", "mwlosers.Sh", "Upgrade.sh", "Downgrades.sh",
                                 "Coverage.sh", "BrPG_Q.Sh", "BrLMM_A.Sh", "BrDT_Q.Sh", "BrPD_A.Sh"})
            QVERIFY2(QFile::exists(AppFolder + QStringLiteral("/Cache/DataSheet/") + QLatin1String(file)), file);
        // The tip and the news page are stored outside Cache/DataSheet, so they are checked
        // separately.
        QVERIFY(QFile::exists(AppFolder + QStringLiteral("/Tip.Sh")));
        QVERIFY(QFile::exists(AppFolder + QStringLiteral("/Cache/News/Temp.htm")));
    }

    // The movers and screener rows carry the arguments of their table.
    void marketListArguments()
    {
        const auto &movers = UpdateJobs::Movers();
        // The movers table has 24 rows. Each row's box, key, exchange, code and title feed its
        // request and its sheet name, as the jobOrder case traces.
        QCOMPARE(int(movers.size()), 24);
        QCOMPARE(movers[1].box, int16_t(21));
        QCOMPARE(movers[1].key, QStringLiteral("PG_N"));
        QCOMPARE(movers[1].exchange, int16_t(1));
        QCOMPARE(movers[1].code, int16_t(1));
        QCOMPARE(movers[1].title, QStringLiteral("Price-Gain (NYSE)"));
        QCOMPARE(movers[14].key, QStringLiteral("52-WPH_A"));
        QCOMPARE(movers[14].title, QStringLiteral("52-Week Price Highs (AMEX)"));
        QCOMPARE(movers[23].box, int16_t(43));
        QCOMPARE(movers[23].code, int16_t(8));
        const auto &screener = UpdateJobs::Screener();
        QCOMPARE(int(screener.size()), 9);
        QCOMPARE(screener[8].box, int16_t(97));
        QCOMPARE(screener[8].key, QStringLiteral("PD_A"));
        QCOMPARE(screener[8].exchange, int16_t(14));
        QCOMPARE(screener[8].code, int16_t(10));
        QCOMPARE(screener[8].title, QStringLiteral("Most Active by Price Down (AMEX)"));
        // every box of the table once, none of 44 to 49 and 59
        QList<int> boxes;
        for (const auto &job : UpdateJobs::Table())
            boxes << job.box;
        // The full table has one row per box: 92 rows, which is 99 less the seven boxes that start
        // no job.
        QCOMPARE(boxes.size(), 99 - 7);
        for (int b : {44, 45, 46, 47, 48, 49, 59})
            QVERIFY(!boxes.contains(b));
        // Only the first 20 rows are checked to be in ascending box order.
        QVERIFY(std::is_sorted(boxes.begin(), boxes.begin() + 20));
    }

    // Stop on a peer that accepts and never answers: the button is back at
    // once, the fetch ends, nothing is written (the next stock's page, on
    // its way or come, neither), the remaining rows fetch nothing but still
    // count down.
    void stopDuringSilentFetch()
    {
        f.SetStocks({"XYZ", "ABC"});
        f.TickOnly({7, 21});
        // setFault returns false if the path is not served, so a typo in the path fails here
        // rather than letting the case pass without any silence.
        QVERIFY(f.site->setFault("/t/x/XYZ.html", Fault::Silence));
        // A silence far longer than the wait below: only the stop ends it.
        UpdateJobs::SetSilenceMs(60000);
        QString buttonAfterStop;
        // The callback runs once, when the site sees its first request, so the stop lands while
        // the XYZ fetch is waiting on the silent peer.
        f.OnceRequested(1, [&] {
            f.m->StopUpdate();
            // The button text is read straight after StopUpdate, before control goes back to the
            // run, to show that the stop takes effect at once.
            buttonAfterStop = f.m->lblDesc[0]->text();
        });
        LabelRecorder counter(f.m->Panel1[7]);
        QElapsedTimer t;
        t.start();
        f.m->RunUpdate();
        // The limit is half the 60-second silence, so the run can only end in time because the
        // stop cut the fetch.
        QVERIFY2(t.elapsed() < 30000, "the stop waited for the silent peer");
        QCOMPARE(buttonAfterStop, QStringLiteral("Update"));
        QVERIFY(!QFile::exists(f.Sheet(QStringLiteral("XYZ_it.Sh"))));
        QVERIFY(!QFile::exists(f.Sheet(QStringLiteral("ABC_it.Sh"))));
        const QList<QByteArray> asked = f.RequestLines();
        QVERIFY(asked.contains("GET /t/x/XYZ.html"));
        // ABC's page may have been requested before the stop took hold, but no other path may
        // appear, and neither sheet may exist.
        for (const QByteArray &line : asked)
            QVERIFY2(line == "GET /t/x/XYZ.html" || line == "GET /t/a/ABC.html", line.constData());
        // The rows left after the stop fetch nothing, yet the counter still passes through "0/2".
        QVERIFY(counter.Seen().contains(QStringLiteral("0/2")));
        // SocketBusy back at 0 shows the stopped fetch released its connection state.
        QCOMPARE(f.m->SocketBusy, int16_t(0));
    }

    // Esc does what Stop does.
    void escDuringSilentFetch()
    {
        f.SetStocks({"XYZ"});
        f.TickOnly({7});
        QVERIFY(f.site->setFault("/t/x/XYZ.html", Fault::Silence));
        UpdateJobs::SetSilenceMs(60000);
        QString buttonAfterEsc;
        f.OnceRequested(1, [&] {
            // The Escape key is sent to the main window itself, the same place the Stop button
            // acts on.
            QTest::keyClick(f.m, Qt::Key_Escape);
            buttonAfterEsc = f.m->lblDesc[0]->text();
        });
        QElapsedTimer t;
        t.start();
        f.m->RunUpdate();
        QVERIFY(t.elapsed() < 30000);
        QCOMPARE(buttonAfterEsc, QStringLiteral("Update"));
        QVERIFY(!QFile::exists(f.Sheet(QStringLiteral("XYZ_it.Sh"))));
    }

    // The same over the transfer control.
    void stopDuringSilentDownload()
    {
        f.TickOnly({15, 16});
        // Boxes 15 and 16 both run, but only one request line may appear: the job after the
        // stopped one sends nothing.
        QVERIFY(f.site->setFault("/cgi-bin/25_surp", Fault::Silence));
        UpdateJobs::SetSilenceMs(60000);
        f.OnceRequested(1, [&] { f.m->StopUpdate(); });
        QElapsedTimer t;
        t.start();
        f.m->RunUpdate();
        QVERIFY(t.elapsed() < 30000);
        QVERIFY(!QFile::exists(f.Sheet(QStringLiteral("25_surp.Sh"))));
        QCOMPARE(f.RequestLines(), QList<QByteArray>{"GET /cgi-bin/25_surp"});
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
    }

    // The tip fetch returns before its reply; the run goes on and its finish
    // waits for the tip instead of cutting it off.
    void tipNotCutOffByFinish()
    {
        f.TickOnly({19, 21});
        // An 800 ms delay keeps the tip reply outstanding long enough for the next job's request
        // to arrive first.
        QVERIFY(f.site->setFault("/zandor/tip.txt", Fault::Delay, 800));
        f.m->RunUpdate();
        const QList<QByteArray> lines = f.RequestLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], "GET /zandor/tip.txt");
        // the movers page was fetched while the tip was still pending
        QVERIFY(lines[1].startsWith("GET /reports/bigmovers.asp"));
        const QByteArray tip = TestEnv::ReadAll(AppFolder + QStringLiteral("/Tip.Sh"));
        // Tip.Sh holding the full reply, status line included, shows the run's finish waited for
        // the tip's data rather than dropping it.
        QVERIFY(tip.startsWith("HTTP/1.0 200 OK"));
        QVERIFY(tip.contains("Tickerwatch"));
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
    }

    // Queued feedback: mailed before the fetching, cleared and "Mail Sent"
    // only when the mail went out.
    void feedbackMail_data()
    {
        QTest::addColumn<QString>("queued");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("typedServer"); // "-": no prompt expected
        QTest::addColumn<bool>("sends");
        // An empty mailedServer means the row expects no mail attempt at all, so the case checks
        // the list is empty instead.
        QTest::addColumn<QString>("mailedServer"); // "" when no mail is tried
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("sent") << "answers" << "me@home.test" << "smtp.test" << "-" << true << "smtp.test"
                              << "me@home.test" << true;
        QTest::newRow("not sent: stays queued") << "answers" << "me@home.test" << "smtp.test" << "-" << false
                                                << "smtp.test" << "me@home.test" << false;
        // With no stored address, "-" is used for both the sender's name and address.
        QTest::newRow("no address: dash") << "answers" << "" << "smtp.test" << "-" << true << "smtp.test" << "-" << true;
        // A queued message of two characters is neither mailed nor cleared.
        QTest::newRow("two characters: not mailed") << "ab" << "me@home.test" << "smtp.test" << "-" << true << ""
                                                    << "" << false;
        QTest::newRow("no server, typed") << "answers" << "me@home.test" << "" << "mx.typed.test" << true
                                          << "mx.typed.test" << "me@home.test" << true;
        // An empty answer to the server prompt cancels the mail, so the message stays queued.
        QTest::newRow("no server, cancelled") << "answers" << "me@home.test" << "" << "" << true << "" << "" << false;
    }
    void feedbackMail()
    {
        QFETCH(QString, queued);
        QFETCH(QString, email);
        QFETCH(QString, server);
        QFETCH(QString, typedServer);
        QFETCH(bool, sends);
        QFETCH(QString, mailedServer);
        QFETCH(QString, sender);
        QFETCH(bool, cleared);
        f.env->Set(QStringLiteral("Q_Message"), queued);
        f.env->Set(QStringLiteral("Email"), email);
        f.env->Set(QStringLiteral("EmailServer"), server);
        if (typedServer != QLatin1String("-"))
            Dialogs::QueueInput(typedServer);
        QList<UpdateJobs::Mail> mails;
        // The hook replaces real sending: it records each mail and reports success or failure as
        // the row's sends value.
        UpdateJobs::SetMailSender([&](const UpdateJobs::Mail &mail) {
            mails << mail;
            return sends;
        });
        f.TickOnly({});
        LabelRecorder status(f.m->Panel1[6]);
        f.m->RunUpdate();

        if (mailedServer.isEmpty()) {
            QVERIFY(mails.isEmpty());
        } else {
            QCOMPARE(mails.size(), 1);
            QCOMPARE(mails[0].server, mailedServer);
            QCOMPARE(mails[0].fromName, sender);
            QCOMPARE(mails[0].fromAddress, sender);
            QCOMPARE(mails[0].toName, QStringLiteral("Zandor"));
            QCOMPARE(mails[0].subject, QStringLiteral("Tickerwatch User Feedback"));
            QCOMPARE(mails[0].body, queued);
        }
        // Q_Message is emptied only after a successful send. A failed or skipped send leaves the
        // text for the next run.
        QCOMPARE(f.env->Get(QStringLiteral("Q_Message")), cleared ? QString() : queued);
        // "Mail Sent" appears on the status panel exactly when the queue was cleared.
        QCOMPARE(status.Seen().contains(QStringLiteral("Mail Sent")), cleared);
        if (typedServer != QLatin1String("-")) {
            // Two dialogs appear in order: a message saying the server is missing, then an input
            // box titled "Mail Server".
            QCOMPARE(Dialogs::Log().size(), 2);
            QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("Enter mail server in options"));
            QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Missing mail server"));
            QVERIFY(Dialogs::Log()[1].input);
            QCOMPARE(Dialogs::Log()[1].title, QStringLiteral("Mail Server"));
            QVERIFY(Dialogs::Log()[1].text.startsWith(QStringLiteral("Please enter your mail server address.\r\nEx.: \"")));
            QVERIFY(status.Seen().contains(QStringLiteral("No Email Server")));
        }
    }

    // The status line follows the transfer control's states; an end state
    // stops the run only when no job is left.
    void transferStatus_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3 << QStringLiteral("Connecting...");
        QTest::newRow("4") << 4 << QStringLiteral("connected");
        QTest::newRow("5") << 5 << QStringLiteral("request Data");
        // States 6 and 8 blank the status line rather than leaving "old" on it.
        QTest::newRow("6") << 6 << QString();
        QTest::newRow("7") << 7 << QStringLiteral("Downloading Data...");
        QTest::newRow("8") << 8 << QString();
        QTest::newRow("9") << 9 << QStringLiteral("Disconnecting...");
        QTest::newRow("10") << 10 << QStringLiteral("Disconnected from the host.");
        QTest::newRow("11") << 11 << QStringLiteral("An error occurred in communicating.");
        QTest::newRow("12") << 12 << QStringLiteral("The request has completed and all data has been received.");
    }
    void transferStatus()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        f.m->Panel1[6]->setText(QStringLiteral("old"));
        // This keeps end states 11 and 12 from stopping the run, so only the status text is under
        // test.
        f.m->UpdateRemaining = 1; // a run with jobs left: no stop clears the line
        f.m->Inet1_StateChanged(state);
        QCOMPARE(f.m->Panel1[6]->text(), text);
    }

    void endStateStopsOnlyWithoutJobsLeft_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("stops");
        // An end state (11 or 12) stops the run only when UpdateRemaining is 0. State 7 never
        // does.
        QTest::newRow("12, none left") << 12 << 0 << true;
        QTest::newRow("11, none left") << 11 << 0 << true;
        QTest::newRow("12, jobs left") << 12 << 3 << false;
        QTest::newRow("11, jobs left") << 11 << 3 << false;
        QTest::newRow("7, none left") << 7 << 0 << false;
    }
    void endStateStopsOnlyWithoutJobsLeft()
    {
        QFETCH(int, state);
        QFETCH(int, remaining);
        QFETCH(bool, stops);
        f.m->lblDesc[0]->setText(QStringLiteral("Stop"));
        f.m->setWindowTitle(f.m->BaseCaption + QStringLiteral("    Updating"));
        f.m->UpdateRemaining = int16_t(remaining);
        f.m->AbortFlag = 0;
        f.m->Inet1_StateChanged(state);
        // A stop puts the button back to "Update" and AbortFlag to -1. Otherwise both stay as they
        // were set above.
        QCOMPARE(f.m->lblDesc[0]->text(), stops ? QStringLiteral("Update") : QStringLiteral("Stop"));
        QCOMPARE(f.m->AbortFlag, int16_t(stops ? -1 : 0));
        // Both state-11 rows, including the one with jobs left, expect the caption back at
        // BaseCaption, so state 11 resets the caption even when the run goes on.
        if (state == 11)
            QCOMPARE(f.m->windowTitle(), f.m->BaseCaption);
    }

    // The timer: a countdown in the caption, a run when it reaches N, and
    // minutes in a run taken back.
    void timerCountdown()
    {
        AutoUpdateMinutes = 15; // as the start-up reads "AutoUpdate" "15"
        // The first tick counts one minute: 15 less 1 leaves "Remain: 14" in the caption.
        f.m->Timer1_Timer();
        QCOMPARE(f.m->windowTitle(), f.m->BaseCaption + QStringLiteral("   Update Every: 15 Mintues,  Remain: 14 Mintues."));
        f.m->lblDesc[0]->setText(QStringLiteral("Stop"));
        // With the button reading "Stop" a run is in progress, so this tick sets the counter back
        // to 0: minutes that pass during a run do not count toward the next one.
        f.m->Timer1_Timer();
        QCOMPARE(f.m->AutoUpdateCounter, int16_t(0));
        f.m->lblDesc[0]->setText(QStringLiteral("Update"));
        AutoUpdateMinutes = 0;
        // With AutoUpdateMinutes at 0 the timer counts nothing.
        f.m->Timer1_Timer();
        QCOMPARE(f.m->AutoUpdateCounter, int16_t(0));
    }

    void timerStartsRun()
    {
        // The Update button is wired to the run: with nothing ticked it ends at once.
        f.m->AbortFlag = 0;
        // Clicking picture 0 starts a run: AbortFlag goes from 0 to -1 because the run ends at
        // once with nothing ticked.
        f.m->Picture1_Click(0);
        QCOMPARE(f.m->AbortFlag, int16_t(-1));
        AutoUpdateMinutes = 15;
        f.TickOnly({21});
        // Ticks 1 to 14 stay below the 15-minute mark, so no request may reach the site yet.
        for (int tick = 1; tick < 15; ++tick)
            f.m->Timer1_Timer();
        QVERIFY(f.site->requests().isEmpty());
        f.m->Timer1_Timer();
        QCOMPARE(f.site->requests().size(), 1);
        // The 15th tick starts the run (one request for box 21) and resets the count, so the
        // caption shows the full 15 minutes again.
        QCOMPARE(f.m->windowTitle(), f.m->BaseCaption + QStringLiteral("   Update Every: 15 Mintues,  Remain: 15 Mintues."));
        // AutoUpdateMinutes is a global rather than a member of the window, so it is set back to 0
        // by hand.
        AutoUpdateMinutes = 0;
    }

    // Offline when the count is reached: no run, the count starts again and
    // the caption waits for the next tick.
    void timerOffline()
    {
        AutoUpdateMinutes = 2;
        // The first of two ticks sets the caption that the offline tick must leave unchanged.
        f.m->Timer1_Timer();
        const QString caption = f.m->windowTitle();
        f.env->Set(QStringLiteral("Prompt"), QStringLiteral("1"));
        Ras::SetActive(0);
        Dialogs::QueueAnswer(Dialogs::vbNo);
        // The second tick reaches the 2-minute mark while offline. The refused dial prompt means
        // no run, and the counter restarts at 0.
        f.m->Timer1_Timer();
        QCOMPARE(f.m->AutoUpdateCounter, int16_t(0));
        QCOMPARE(f.m->windowTitle(), caption);
        QVERIFY(f.site->requests().isEmpty());
        AutoUpdateMinutes = 0;
    }
};

TW_TEST(tst_updaterun)
#include "tst_updaterun.moc"
