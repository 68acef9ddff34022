// An Update whose jobs fetch their next pages while one is stored: the
// connections a run opens, counted at the server; each stock's page stored
// as its own and in the job's order however the replies come; a stop that
// ends every fetch on its way; and the faults of one page, on a kept
// connection and with the pages after it on their way.
#include "UpdateFixture.h"
#include "common/HttpPeer.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "platform/HostLinks.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using tw::test::HttpPeer;
using tw::test::SampleSite;
using tw::test::TestEnv;
using Then = HttpPeer::Then;

namespace {

const QByteArray kBefore = "older page " + QByteArray(2990, 'o');

// A per-stock job by its box: the cache file of a stock's page, and the
// request target of it (the socket's carries the whole address).
struct AheadJob {
    int box;
    const char *suffix;
    QByteArray (*target)(const QByteArray &symbol);
    bool socket;
};
const AheadJob kAheadAnnual{3, "_ABS.Sh",
                  [](const QByteArray &s) { return "/cgi-bin/AW/ZREPORT/DoInquiry?ticker=" + s + "&type=8"; }, false};
const AheadJob kAheadInsiders{7, "_it.Sh", [](const QByteArray &s) { return "/t/" + s.left(1).toLower() + '/' + s + ".html"; },
                    true};

QList<QByteArray> AheadSymbols(int n)
{
    QList<QByteArray> out;
    for (int i = 0; i < n; ++i)
        out << "S" + QByteArray(1, char('A' + i));
    return out;
}

// The stocks' pages a run left under a data folder: each sheet page and
// headline file, by its path there.
QStringList StockPageFiles(const QString &folder)
{
    QStringList out;
    for (QDirIterator it(folder + QStringLiteral("/Cache"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (name.startsWith(u'S') && (name.contains(u'_') || name.endsWith(QLatin1String(".txt"))))
            out << QDir(folder).relativeFilePath(path);
    }
    out.sort();
    return out;
}

// The rows of a case for a job of each transport.
void OnBothTransports()
{
    QTest::addColumn<AheadJob>("j");
    QTest::newRow("transfer control") << kAheadAnnual;
    QTest::newRow("socket") << kAheadInsiders;
}

QByteArray OlderImage(const QString &name) { return "older " + name.toLatin1() + QByteArray(3000, 'o'); }

} // namespace

Q_DECLARE_METATYPE(AheadJob)
Q_DECLARE_METATYPE(HttpPeer::Answer)

class tst_pagesahead : public QObject {
    Q_OBJECT
    tw::test::UpdateFixture f;
    std::unique_ptr<HttpPeer> peer;

    QString File(const AheadJob &j, const QByteArray &symbol) const
    {
        return f.Sheet(QString::fromLatin1(symbol) + QLatin1String(j.suffix));
    }
    // The page as the job stores it: the socket keeps the reply whole.
    static QByteArray Stored(const AheadJob &j, const QByteArray &target)
    {
        return j.socket ? HttpPeer::Page(target) : HttpPeer::Body(target);
    }
    // What the peer sees of a request for the stock's page.
    QByteArray Seen(const AheadJob &j, const QByteArray &symbol) const
    {
        return j.socket ? "http://" + peer->hostPort().toLatin1() + j.target(symbol) : j.target(symbol);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.Init(0));
        peer = std::make_unique<HttpPeer>();
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, peer->hostPort()));
    }
    void cleanup()
    {
        peer.reset();
        f.Cleanup();
    }

    // The transfer control's jobs keep one connection per slot for the
    // whole run; the socket opens one a page, never more than six at once;
    // each transport stays within six to the host.
    void connectionsPerRun_data()
    {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<int>("connections"); // -1: not counted, both transports at once
        QTest::addColumn<int>("requests");
        const int stocks = 10;
        QTest::newRow("transfer control") << QList<int>{0, 1, 2, 3, 4, 6} << HostLinks::MaxPerHost << 6 * stocks;
        QTest::newRow("socket") << QList<int>{5, 7, 8} << 3 * stocks << 3 * stocks;
        QTest::newRow("both") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << -1 << 9 * stocks;
    }
    void connectionsPerRun()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(int, connections);
        QFETCH(int, requests);
        const QList<QByteArray> symbols = AheadSymbols(10);
        f.SetStocks(symbols);
        Options *o = Options::Instance();
        for (int b : boxes)
            o->chkUpdate[b]->setCheckState(Qt::Checked);
        f.m->RunUpdate();
        QCOMPARE(f.m->Panel1[6]->text(), QString());
        QCOMPARE(peer->paths().size(), requests);
        if (connections >= 0)
            QCOMPARE(peer->connections(), connections);
        const int most = connections == -1 ? 2 * HostLinks::MaxPerHost : HostLinks::MaxPerHost;
        QVERIFY2(peer->mostOpen() <= most, QByteArray::number(peer->mostOpen()));
        for (const AheadJob &j : {kAheadAnnual, kAheadInsiders})
            if (boxes.contains(j.box))
                for (const QByteArray &s : symbols)
                    QCOMPARE(TestEnv::ReadAll(File(j, s)), Stored(j, Seen(j, s)));
        // The socket asks one page a connection, as ever.
        for (const QByteArray &head : peer->heads())
            if (head.startsWith("GET http://"))
                QVERIFY(head.contains("\r\nConnection: close\r\n"));
    }

    // A site's host written in capitals (as a user may type an address):
    // each socket page fetched ahead is the one its job takes, so each is
    // asked for once.
    void socketHostInCapitals()
    {
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, QStringLiteral("LOCALHOST:%1").arg(peer->port())));
        const QList<QByteArray> symbols = AheadSymbols(10);
        f.SetStocks(symbols);
        for (int b : {5, 7, 8})
            Options::Instance()->chkUpdate[b]->setCheckState(Qt::Checked);
        f.m->RunUpdate();
        QCOMPARE(f.m->Panel1[6]->text(), QString());
        QCOMPARE(peer->paths().size(), 3 * symbols.size());
    }

    // Against the sample site: keeping its connections, the transfer
    // control's jobs use one per slot for the whole run; closing them after
    // every reply, or breaking every one reused, costs more connections but
    // no page; the socket opens one a page. Never more than six at once.
    void sampleSiteConnections_data()
    {
        QTest::addColumn<bool>("siteKeeps");
        QTest::addColumn<bool>("reuseBreaks");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<int>("connections"); // -1: more than the slots, fewer than the requests and their retries
        const QList<int> transfer{0, 1, 2, 3, 4, 6}, socket{5, 7, 8};
        QTest::newRow("transfer control, kept") << true << false << transfer << HostLinks::MaxPerHost;
        QTest::newRow("transfer control, closed after each reply") << false << false << transfer << 6 * 12;
        QTest::newRow("transfer control, every reuse breaks") << true << true << transfer << -1;
        QTest::newRow("socket, kept") << true << false << socket << 3 * 12;
        QTest::newRow("socket, closed after each reply") << false << false << socket << 3 * 12;
    }
    void sampleSiteConnections()
    {
        QFETCH(bool, siteKeeps);
        QFETCH(bool, reuseBreaks);
        QFETCH(QList<int>, boxes);
        QFETCH(int, connections);
        std::unique_ptr<SampleSite> closing;
        SampleSite *site = f.site.get();
        if (!siteKeeps) {
            closing = std::make_unique<SampleSite>(SampleSite::Connections::ClosedAfterEachReply);
            QVERIFY(closing->port());
            site = closing.get();
        }
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, site->hostPort()));
        if (reuseBreaks)
            QVERIFY(site->setFault("*", SampleSite::Fault::Cut, 0, 0, SampleSite::On::ReusedConnection));
        const QList<QByteArray> symbols = AheadSymbols(12);
        f.SetStocks(symbols);
        f.TickOnly({});
        for (int b : boxes)
            Options::Instance()->chkUpdate[b]->setCheckState(Qt::Checked);
        site->takeCounts();
        f.m->RunUpdate();
        QCOMPARE(f.m->Panel1[6]->text(), QString());
        QCOMPARE(f.m->PagesTried, int(boxes.size()) * 12);
        const SampleSite::Counts n = site->counts();
        if (connections >= 0) {
            QCOMPARE(n.connections, qint64(connections));
        } else {
            QVERIFY2(n.connections > HostLinks::MaxPerHost, qPrintable(QString::number(n.connections)));
            // Each page asked once more at most.
            QVERIFY2(n.requests <= 2 * f.m->PagesTried, qPrintable(QString::number(n.requests)));
        }
        QVERIFY2(n.mostOpen <= HostLinks::MaxPerHost, qPrintable(QString::number(n.mostOpen)));
        for (const QByteArray &s : symbols)
            for (const char *suffix : {"_ABS.Sh", "_it.Sh"})
                if (boxes.contains(qstrcmp(suffix, "_it.Sh") == 0 ? 7 : 3))
                    QVERIFY(QFileInfo(f.Sheet(QString::fromLatin1(s) + QLatin1String(suffix))).size() >= 1000);
    }

    // The first stock's reply comes last: every stock still gets its own
    // page, and the caption and the status line tell the stocks one after
    // another in the job's order, as one page at a time would.
    void pagesInJobOrder_data() { OnBothTransports(); }
    void pagesInJobOrder()
    {
        QFETCH(AheadJob, j);
        const QList<QByteArray> symbols = AheadSymbols(5);
        f.SetStocks(symbols);
        f.TickOnly({j.box});
        const QByteArray first = Seen(j, symbols[0]);
        peer->answer = [&](const QByteArray &path, int) {
            HttpPeer::Answer a{HttpPeer::Page(path)};
            a.held = path == first;
            return a;
        };
        // The first reply goes once every other one came.
        const qint64 others = 4 * HttpPeer::Page(first).size();
        tw::test::WhenReady(
            f.m, [this, others, base = HostLinks::BytesReceived()] { return HostLinks::BytesReceived() - base >= others; },
            [this] { peer->Release(); });
        tw::test::CaptionRecorder captions(f.m);
        tw::test::LabelRecorder status(f.m->Panel1[6]);
        f.m->RunUpdate();
        for (const QByteArray &s : symbols)
            QCOMPARE(TestEnv::ReadAll(File(j, s)), Stored(j, Seen(j, s)));
        QStringList named;
        for (const QByteArray &s : symbols)
            named << QLatin1Char(' ') + QLatin1String(s) + QLatin1Char(' ');
        QCOMPARE(captions.Order(named), named);
        if (!j.socket)
            QCOMPARE(status.Seen().count(QStringLiteral("The request has completed and all data has been received.")),
                     5);
    }

    // A stop while the job's pages are on their way ends every fetch at
    // once: the peer sees each connection end, no page is stored, every
    // older one stays, and the next job asks nothing.
    void stopEndsEveryFetch_data() { OnBothTransports(); }
    void stopEndsEveryFetch()
    {
        QFETCH(AheadJob, j);
        const QList<QByteArray> symbols = AheadSymbols(10);
        f.SetStocks(symbols);
        f.TickOnly({j.box, 21});
        for (const QByteArray &s : symbols)
            TestEnv::WriteAll(File(j, s), kBefore);
        peer->answer = [](const QByteArray &path, int) {
            HttpPeer::Answer a{HttpPeer::Page(path)};
            a.held = true;
            return a;
        };
        UpdateJobs::SetSilenceMs(60000);
        tw::test::WhenReady(f.m, [this] { return peer->paths().size() == HostLinks::MaxPerHost; },
                            [this] { f.m->StopUpdate(); });
        QElapsedTimer t;
        t.start();
        f.m->RunUpdate();
        QVERIFY2(t.elapsed() < 30000, QByteArray::number(t.elapsed()));
        QTRY_COMPARE_WITH_TIMEOUT(peer->open(), 0, tw::test::kWorkMs);
        QCOMPARE(peer->paths().size(), HostLinks::MaxPerHost);
        for (const QByteArray &s : symbols)
            QCOMPARE(TestEnv::ReadAll(File(j, s)), kBefore);
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
    }

    // The program killed during an Update, its pages on their way, leaves
    // each stock's page whole: its older image or the site's page, never a
    // mix of the two or a part, none lost.
    void killedWithPagesOnTheirWay()
    {
        constexpr int stocks = 12;
        // Every reply waits a little, so pages are always on their way.
        QVERIFY(f.site->setFault("*", SampleSite::Fault::Delay, 50, 0));
        const auto run = [this](const QString &folder, double share, qsizetype of) {
            QProcess child;
            child.start(QStringLiteral(TW_UPDATECHILD),
                        {folder, f.site->hostPort(), QString::number(stocks)});
            if (!child.waitForStarted())
                return qsizetype(-1);
            const qsizetype before = f.site->requests().size();
            QElapsedTimer t;
            t.start();
            while (child.state() == QProcess::Running && t.elapsed() < 120000
                   && (share >= 1 || f.site->requests().size() - before < qsizetype(share * double(of))))
                child.waitForFinished(10);
            child.kill();
            child.waitForFinished();
            return f.site->requests().size() - before;
        };
        QTemporaryDir whole;
        const qsizetype requests = run(whole.path(), 1, 0);
        const QStringList names = StockPageFiles(whole.path());
        QVERIFY2(names.size() >= 6 * stocks, qPrintable(names.join(u' ')));
        int kept = 0, replaced = 0;
        for (const double share : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            QTemporaryDir dir;
            for (const QString &name : names)
                TestEnv::WriteAll(dir.filePath(name), OlderImage(name));
            QVERIFY(run(dir.path(), share, requests) > 0);
            for (const QString &name : names) {
                const QByteArray now = TestEnv::ReadAll(dir.filePath(name));
                const bool older = now == OlderImage(name);
                QVERIFY2(older || now == TestEnv::ReadAll(whole.filePath(name)), qPrintable(name));
                ++(older ? kept : replaced);
            }
        }
        // The kills fell in the middle of the runs.
        QVERIFY(kept > 0 && replaced > 0);
    }

    // One stock's page fails while the pages after it are on their way, on
    // a connection kept from a page before (the seventh page, when six
    // connections carried the first six): it keeps its older page and
    // counts as failed, the others are stored. A kept connection the server
    // ends as the request goes out fails no page.
    void oneFaultAmongPages_data()
    {
        QTest::addColumn<AheadJob>("j");
        QTest::addColumn<HttpPeer::Answer>("fault"); // to the first request for the seventh stock's page
        QTest::addColumn<bool>("fails");
        const QByteArray part = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n<html>only the first part";
        for (const AheadJob &j : {kAheadAnnual, kAheadInsiders}) {
            const char *name = j.socket ? "socket" : "transfer";
            HttpPeer::Answer a;
            a.reply = part;
            a.then = Then::Reset;
            QTest::addRow("%s: reset in its body", name) << j << a << true;
            a.then = Then::Close;
            QTest::addRow("%s: cut in its body", name) << j << a << true;
            a = {};
            a.silent = true;
            QTest::addRow("%s: silent", name) << j << a << true;
            a.silent = false;
            a.reply = part;
            a.pieceSize = 1;
            a.pieceGapMs = 200;
            QTest::addRow("%s: drip", name) << j << a << true;
            a = {};
            a.reply = QByteArray(4000, 'g');
            a.then = Then::Close;
            QTest::addRow("%s: garbage", name) << j << a << true;
            a = {};
            a.reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 3000\r\n\r\n<html>" + QByteArray(2994, 'n');
            QTest::addRow("%s: error status", name) << j << a << true;
        }
        HttpPeer::Answer a;
        a.then = Then::Close;
        QTest::newRow("transfer: closed as the request came") << kAheadAnnual << a << false;
        a.then = Then::Reset;
        QTest::newRow("transfer: reset as the request came") << kAheadAnnual << a << false;
    }
    void oneFaultAmongPages()
    {
        QFETCH(AheadJob, j);
        QFETCH(HttpPeer::Answer, fault);
        QFETCH(bool, fails);
        const QList<QByteArray> symbols = AheadSymbols(8);
        f.SetStocks(symbols);
        f.TickOnly({j.box});
        for (const QByteArray &s : symbols)
            TestEnv::WriteAll(File(j, s), kBefore);
        constexpr int kFailing = 6;
        const QByteArray failing = Seen(j, symbols[kFailing]);
        peer->answer = [&](const QByteArray &path, int) {
            if (path == failing && peer->requestsFor(path) == 1)
                return fault;
            return HttpPeer::Answer{HttpPeer::Page(path)};
        };
        UpdateJobs::SetSilenceMs(3000);
        f.m->RunUpdate();
        for (int i = 0; i < symbols.size(); ++i) {
            const QByteArray now = TestEnv::ReadAll(File(j, symbols[i]));
            QCOMPARE(now, i == kFailing && fails ? kBefore : Stored(j, Seen(j, symbols[i])));
        }
        QCOMPARE(f.m->Panel1[6]->text(), fails ? QStringLiteral("1 of 8 pages could not be fetched") : QString());
        QCOMPARE(peer->requestsFor(failing), fails ? 1 : 2);
        QVERIFY(peer->mostOpen() <= HostLinks::MaxPerHost);
    }
};

TW_TEST(tst_pagesahead)
#include "tst_pagesahead.moc"
