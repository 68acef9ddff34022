// What the window's thread does during an Update run: every price shows as
// it comes, while the set and the portfolio are written whole once a job
// (and every few seconds of a long one), never once per stock; a large page
// is parsed aside, so no stretch of the window's work comes near its parse.
#include "QuoteFixture.h"
#include "UpdateFixture.h"
#include "common/CreatedNames.h"
#include "common/TestRegistry.h"
#include "common/ThreadUsage.h"
#include "core/Hosts.h"
#include "core/PageTree.h"
#include "core/ReadAhead.h"
#include "platform/LoopbackServer.h"

#include <QAction>

using tw::test::Buy;
using tw::test::HttpReply;
using tw::test::LongestStretch;
using tw::test::LoopbackServer;
using tw::test::SavedSet;
using tw::test::SampleSite;
using tw::test::ThreadUsage;

namespace {

// How many times each file of the data folder was written whole while it
// lives: the writer's temporary taking the file's name.
class Saves {
public:
    Saves() : names_({{0, AppFolder}}) {}
    bool ok() const { return names_.ok(); }
    int Of(const QString &name)
    {
        for (const auto &[key, made] : names_.Names())
            seen_.append(made);
        return int(seen_.count(name));
    }

private:
    tw::test::CreatedNames<int> names_;
    QStringList seen_;
};

// A page of the site grown past a megabyte by rows after everything its
// reader looks for, each page its own (a tree kept for other bytes is no
// help).
QByteArray Grown(const QByteArray &body, const QByteArray &tag)
{
    QByteArray rows = "<table>";
    for (int i = 0; rows.size() < 1536 * 1024; ++i)
        rows += "<tr><td>" + tag + ' ' + QByteArray::number(i) + "<td><a href=/q?s=X>12 3/8</a><td>more</td>\n";
    rows += "</table>";
    QByteArray page = body;
    page.insert(page.lastIndexOf("</body>"), rows);
    return page;
}

} // namespace

class tst_runthread : public QObject {
    Q_OBJECT
    tw::test::UpdateFixture f;

    // Twelve stocks of the sample site, two of them in the portfolio, the
    // files as they were before the run.
    void TwelveStocks()
    {
        QList<QByteArray> symbols;
        for (int i = 0; i < 12; ++i)
            symbols << "S" + QByteArray::number(i);
        f.SetStocks(symbols);
        Portfolio[0] = Buy("S3");
        Portfolio[1] = Buy("S7");
        QVERIFY(Stock::SaveStocks());
        QVERIFY(Stock::SavePortfolio());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.Init());
        Portfolio.fill({});
        CurrentView.clear();
        // The run's saves are due by this clock alone: it stands still
        // unless a case moves it.
        Stock::SetRunClock([] { return qint64(0); });
    }
    void cleanup()
    {
        Stock::SetRunClock(nullptr);
        frmMain::SetExitHook(nullptr);
        Portfolio.fill({});
        CurrentView.clear();
        f.Cleanup();
    }

    // A quote job of twelve stocks writes the set whole once, when it ends,
    // and the portfolio once; their files then hold every value the job
    // read, as the window shows it.
    void wholeFilesOncePerJob_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("prices") << 1;
        QTest::newRow("recommendations") << 0;
    }
    void wholeFilesOncePerJob()
    {
        QFETCH(int, box);
        TwelveStocks();
        CurrentView = QStringLiteral("Current");
        Saves saves;
        QVERIFY(saves.ok());
        f.TickOnly({box});
        f.m->RunUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        QCOMPARE(saves.Of(QStringLiteral("Set0.dat")), 1);
        QCOMPARE(saves.Of(QStringLiteral("Portfolio.dat")), box == 1 ? 1 : 0);
        for (int i = 0; i < 12; ++i)
            QVERIFY2(box == 1 ? !Stocks[size_t(i)].LastSale.isEmpty() : Stocks[size_t(i)].Recommendation > 0,
                     Stocks[size_t(i)].Symbol.constData());
        QCOMPARE(SavedSet(), Stocks);
        if (box == 1) {
            QCOMPARE(f.m->FG->TextMatrix(13, 1), QString::fromLatin1(Stocks[11].Name));
            Stock::ReadPortfolio();
            QCOMPARE(Portfolio[0].CurrentPrice, Stocks[3].LastSale);
            QCOMPARE(Portfolio[1].CurrentPrice, Stocks[7].LastSale);
        }
    }

    // A long job writes the set every few seconds by its clock: a clock
    // that moves a second at each reading saves it during the job, and far
    // from once per stock.
    void longJobSavesEveryFewSeconds()
    {
        TwelveStocks();
        qint64 ms = 0;
        Stock::SetRunClock([&ms] { return ms += 1000; });
        Saves saves;
        QVERIFY(saves.ok());
        f.TickOnly({1});
        f.m->RunUpdate();
        const int n = saves.Of(QStringLiteral("Set0.dat"));
        // 13 turns (the set's twelve stocks and the free slot after them),
        // 15 readings with the portfolio's two: one save in five seconds.
        QVERIFY2(n >= 2 && n <= 1 + 15 / int(Stock::RunSaveMs / 1000), qPrintable(QString::number(n)));
        QCOMPARE(SavedSet(), Stocks);
    }

    // The program ended during a job keeps what the window shows: the set's
    // file holds every price read by then. Another set chosen meanwhile is
    // not opened (the run walks the open one), and the open set's file holds
    // every price at the job's end.
    void exitOrOtherSetDuringJob_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::newRow("exit") << true;
        QTest::newRow("other set chosen") << false;
    }
    void exitOrOtherSetDuringJob()
    {
        QFETCH(bool, exit);
        TwelveStocks();
        Stock::StockTable other{};
        other[0].Symbol = "OTHER";
        QVERIFY(Stock::SaveStocks(1, other));
        const QByteArray otherFile = tw::test::TestEnv::ReadAll(Stock::StockSetFile(1));
        Stock::StockTable shown{}, onDisk{};
        int exits = 0;
        frmMain::SetExitHook([&] {
            ++exits;
            shown = Stocks;
            onDisk = SavedSet();
        });
        // Stock 2 is read once the pages of the stocks after it came. A
        // page after those is held back, so the run is still on it when the
        // user acts, once stock 2 shows, however fast the rest would go.
        const qsizetype held = 3 + qsizetype(ReadAhead<int>::Depth);
        QVERIFY(f.site->setFault("/q?s=s" + QByteArray::number(held) + "&d=t", tw::test::SampleSite::Fault::Delay,
                                 3000));
        tw::test::WhenReady(f.m, [] { return !Stocks[2].LastSale.isEmpty(); }, [this, exit] {
            if (exit)
                f.m->close();
            else
                f.m->mnuSet[1]->trigger();
        });
        f.TickOnly({1});
        f.m->RunUpdate();
        if (exit) {
            QCOMPARE(exits, 1);
            QVERIFY(!shown[2].LastSale.isEmpty());
            QCOMPARE(onDisk, shown);
        }
        QCOMPARE(CurrentSet, int16_t(0));
        QVERIFY(!Stocks[11].LastSale.isEmpty());
        QCOMPARE(SavedSet(), Stocks);
        QCOMPARE(tw::test::TestEnv::ReadAll(Stock::StockSetFile(1)), otherFile);
    }

    // A page of a megabyte and a half costs the window's thread no stretch
    // of work near its parse: the job parses it aside while the event loop
    // turns.
    void largePageParsedAside_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("news") << 2 << "QuotePortal" << QByteArray("/q?s=IBM");
        QTest::newRow("prices") << 1 << "FinancePortal" << QByteArray("/q?s=ibm&d=t");
        QTest::newRow("recommendations") << 0 << "ResearchReportSite" << QByteArray("/cgi-bin/ShowFreeCompRep?IBM");
    }
    void largePageParsedAside()
    {
        QFETCH(int, box);
        QFETCH(QString, host);
        QFETCH(QByteArray, path);
        const QByteArray page = Grown(SampleSite::Body(f.site->get(path)), QTest::currentDataTag());
        const ThreadUsage before = ThreadUsage::Now();
        { const PageTree parsed(page + "<p>inline"); }
        const qint64 parseUs = (ThreadUsage::Now() - before).cpuUs;
        // A page this large does not fit the sample site's control request:
        // a server of the case's answers.
        LoopbackServer server;
        server.script.reply = HttpReply(page);
        QVERIFY(Hosts::SetOverride(host, QStringLiteral("127.0.0.1:%1").arg(server.port())));
        f.SetStocks({"IBM"});
        f.TickOnly({box});
        qint64 longest = 0;
        {
            const LongestStretch stretch;
            f.m->RunUpdate();
            longest = stretch.Us();
        }
        QCOMPARE(f.m->PagesFailed, 0);
        QVERIFY2(longest < parseUs / 4, qPrintable(QStringLiteral("%1 us of work at once, the parse %2 us")
                                                       .arg(longest)
                                                       .arg(parseUs)));
        const QString headlines = SheetCache::StockFile(SheetCache::Folder::News, "IBM", QStringLiteral(".txt"));
        if (box == 2)
            QVERIFY(tw::test::TestEnv::ReadAll(headlines).count("\r\n") >= 6);
        else if (box == 1)
            QVERIFY(Stocks[0].LastSale.size() > 0);
        else
            QVERIFY(Stocks[0].Recommendation > 0);
    }
};

TW_TEST(tst_runthread)
#include "tst_runthread.moc"
