// The transfer control over kept connections: one connection per host and
// slot, pages fetched ahead and taken in order, the server's own ends of a
// kept connection, the faults of one page while the next are on their way,
// a stop, and a host that asks for fewer connections.
#include "common/HttpPeer.h"
#include "common/TestRegistry.h"
#include "common/WhenReady.h"
#include "platform/HostLinks.h"
#include "platform/Inet.h"

#include <QElapsedTimer>
#include <QTest>

using tw::test::HttpPeer;
using Then = HttpPeer::Then;

namespace {

struct DirectInet : Inet {
    explicit DirectInet(int timeoutSeconds = 20)
    {
        SetAccessType(icDirect);
        SetRequestTimeout(timeoutSeconds);
    }
};

// n pages of the peer, or of a host only a proxy reaches.
QStringList Addresses(const HttpPeer &peer, int n, bool viaProxy, const char *stem = "/p")
{
    const QString base = viaProxy ? QStringLiteral("http://quotes.invalid") : peer.base();
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << base + QLatin1String(stem) + QString::number(i);
    return out;
}

// The target a request for the address names: the path, or through a
// proxy the whole address.
QByteArray Target(const QString &url, bool viaProxy)
{
    return viaProxy ? url.toLatin1() : QUrl(url).path().toLatin1();
}

// Each page in turn, as a job asks for them: told ahead first or not.
QList<QByteArray> FetchAll(Inet &inet, const QStringList &urls, bool ahead)
{
    if (ahead)
        inet.FetchAhead(urls);
    QList<QByteArray> out;
    for (const QString &url : urls)
        out << inet.OpenURL(url);
    return out;
}

const QByteArray kPart = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n<html>only the first part";

} // namespace

Q_DECLARE_METATYPE(HttpPeer::Answer)

class tst_keptlinks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A host's pages go over one connection per slot: asked one by one,
    // one connection carries them all; fetched ahead, no more than six at
    // once, each kept for the pages after it and for the next run. Through
    // a proxy alike, to the proxy.
    void connectionPerSlot_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("connections");
        for (const bool proxy : {false, true}) {
            const char *how = proxy ? "through a proxy" : "direct";
            QTest::addRow("%s, one by one", how) << proxy << false << 8 << 1;
            QTest::addRow("%s, fetched ahead", how) << proxy << true << 14 << HostLinks::MaxPerHost;
            QTest::addRow("%s, fewer pages ahead than slots", how) << proxy << true << 3 << 3;
        }
    }
    void connectionPerSlot()
    {
        QFETCH(bool, viaProxy);
        QFETCH(bool, ahead);
        QFETCH(int, pages);
        QFETCH(int, connections);
        HttpPeer peer;
        DirectInet inet;
        if (viaProxy) {
            inet.SetAccessType(Inet::icNamedProxy);
            inet.SetProxy(peer.hostPort());
        }
        const QStringList urls = Addresses(peer, pages, viaProxy);
        for (int run = 0; run < 2; ++run) {
            const QList<QByteArray> got = FetchAll(inet, urls, ahead);
            for (int i = 0; i < pages; ++i)
                QCOMPARE(got[i], HttpPeer::Body(Target(urls[i], viaProxy)));
            QCOMPARE(peer.connections(), connections);
            QCOMPARE(peer.mostOpen(), connections);
            QVERIFY(!inet.StillExecuting());
        }
        QCOMPARE(peer.paths().size(), 2 * pages);
        for (const QByteArray &head : peer.heads())
            QVERIFY2(head.contains("\r\nConnection: keep-alive\r\n"), head.constData());
    }

    // A reply that closes its connection, or does not say it keeps it, is
    // the connection's last: the next page opens another.
    void replyEndsConnection_data()
    {
        QTest::addColumn<QByteArray>("extraHead");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("behind"); // bytes after the page
        QTest::addColumn<int>("connections");
        QTest::newRow("HTTP/1.1") << QByteArray() << QByteArray("HTTP/1.1") << QByteArray() << 1;
        QTest::newRow("HTTP/1.1, Connection: close") << QByteArray("Connection: close\r\n") << QByteArray("HTTP/1.1")
                                                     << QByteArray() << 3;
        QTest::newRow("HTTP/1.1, Connection: Keep-Alive, Close")
            << QByteArray("Connection: Keep-Alive, Close\r\n") << QByteArray("HTTP/1.1") << QByteArray() << 3;
        QTest::newRow("a proxy's Proxy-Connection: close")
            << QByteArray("Proxy-Connection: close\r\n") << QByteArray("HTTP/1.1") << QByteArray() << 3;
        QTest::newRow("HTTP/1.0") << QByteArray() << QByteArray("HTTP/1.0") << QByteArray() << 3;
        QTest::newRow("HTTP/1.0, Connection: keep-alive")
            << QByteArray("Connection: keep-alive\r\n") << QByteArray("HTTP/1.0") << QByteArray() << 1;
        QTest::newRow("HTTP/1.1, bytes behind the page")
            << QByteArray() << QByteArray("HTTP/1.1") << QByteArray("HTTP/1.1 200 OK\r\n") << 3;
    }
    void replyEndsConnection()
    {
        QFETCH(QByteArray, extraHead);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, behind);
        QFETCH(int, connections);
        HttpPeer peer;
        peer.answer = [&](const QByteArray &path, int) {
            QByteArray reply = HttpPeer::Page(path, extraHead) + behind;
            reply.replace(0, 8, version);
            return HttpPeer::Answer{reply};
        };
        DirectInet inet;
        const QStringList urls = Addresses(peer, 3, false);
        const QList<QByteArray> got = FetchAll(inet, urls, false);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(got[i], HttpPeer::Body(Target(urls[i], false)));
        }
        QCOMPARE(peer.connections(), connections);
    }

    // The server ends a kept connection between pages, or as the next
    // request goes out: the page goes on a new connection without failing;
    // closed before any byte of its reply it is asked once more, never
    // twice. A reply cut after its first byte fails its page as ever.
    void serverEndsKeptConnection_data()
    {
        QTest::addColumn<int>("between");        // -1, or how the server ends the kept one after page 0
        QTest::addColumn<HttpPeer::Answer>("second"); // the answer to the first request for page 1
        QTest::addColumn<bool>("always");        // every request for page 1 is answered so
        QTest::addColumn<bool>("page1");         // page 1 comes
        QTest::addColumn<int>("asked1");         // requests for page 1
        QTest::addColumn<int>("connections");
        const HttpPeer::Answer normal{};
        QTest::newRow("closed between pages") << int(Then::Close) << normal << false << true << 1 << 2;
        QTest::newRow("reset between pages") << int(Then::Reset) << normal << false << true << 1 << 2;
        const HttpPeer::Answer closed{QByteArray(), Then::Close};
        const HttpPeer::Answer reset{QByteArray(), Then::Reset};
        QTest::newRow("closed as the request came") << -1 << closed << false << true << 2 << 2;
        QTest::newRow("reset as the request came") << -1 << reset << false << true << 2 << 2;
        QTest::newRow("closed as the request came, twice") << -1 << closed << true << false << 2 << 3;
        QTest::newRow("reset as the request came, twice") << -1 << reset << true << false << 2 << 3;
        QTest::newRow("cut after its first byte") << -1 << HttpPeer::Answer{kPart.left(1), Then::Close} << false
                                                  << false << 1 << 2;
        QTest::newRow("cut in its body") << -1 << HttpPeer::Answer{kPart, Then::Close} << false << false << 1 << 2;
    }
    void serverEndsKeptConnection()
    {
        QFETCH(int, between);
        QFETCH(HttpPeer::Answer, second);
        QFETCH(bool, always);
        QFETCH(bool, page1);
        QFETCH(int, asked1);
        QFETCH(int, connections);
        HttpPeer peer;
        const QStringList urls = Addresses(peer, 3, false);
        const bool scripted = !second.reply.isEmpty() || second.then != Then::Stay;
        peer.answer = [&](const QByteArray &path, int) {
            if (scripted && path == "/p1" && (always || peer.requestsFor(path) == 1))
                return second;
            return HttpPeer::Answer{HttpPeer::Page(path)};
        };
        DirectInet inet;
        QCOMPARE(inet.OpenURL(urls[0]), HttpPeer::Body("/p0"));
        if (between >= 0) {
            peer.EndIdle(Then(between));
            QTRY_COMPARE_WITH_TIMEOUT(peer.open(), 0, tw::test::kWorkMs);
        }
        QCOMPARE(inet.OpenURL(urls[1]), page1 ? HttpPeer::Body("/p1") : QByteArray());
        QCOMPARE(inet.LastSucceeded(), page1);
        QCOMPARE(inet.ResponseInfo().isEmpty(), page1);
        QCOMPARE(peer.requestsFor("/p1"), asked1);
        QCOMPARE(inet.OpenURL(urls[2]), HttpPeer::Body("/p2"));
        QCOMPARE(peer.connections(), connections);
    }

    // One page fails in every way a site can fail it while the pages
    // after it are on their way: it alone fails, asked once, and the pages
    // before and after it come whole.
    void faultWhilePagesInFlight_data()
    {
        QTest::addColumn<HttpPeer::Answer>("fault");
        QTest::addColumn<int>("status");     // the failed page's status line, 0: none came
        QTest::addColumn<bool>("completed"); // its reply came whole
        HttpPeer::Answer a;
        a.reply = kPart;
        a.then = Then::Reset;
        QTest::newRow("reset in its body") << a << 200 << false;
        a.then = Then::Close;
        QTest::newRow("cut in its body") << a << 200 << false;
        a = {};
        a.reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7\r\n<html>a\r\n";
        a.then = Then::Close;
        QTest::newRow("chunked, closed before its last chunk") << a << 200 << false;
        a = {};
        a.silent = true;
        QTest::newRow("silent") << a << 0 << false;
        a = {};
        a.reply = kPart;
        a.pieceSize = 1;
        a.pieceGapMs = 100;
        QTest::newRow("drip") << a << 0 << false;
        a = {};
        a.reply = QByteArray(3000, 'g');
        a.then = Then::Close;
        QTest::newRow("garbage") << a << 0 << false;
        a = {};
        a.reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\noops";
        QTest::newRow("error status") << a << 500 << true;
    }
    void faultWhilePagesInFlight()
    {
        QFETCH(HttpPeer::Answer, fault);
        QFETCH(int, status);
        QFETCH(bool, completed);
        HttpPeer peer;
        peer.answer = [&](const QByteArray &path, int) {
            return path == "/p2" ? fault : HttpPeer::Answer{HttpPeer::Page(path)};
        };
        DirectInet inet(2);
        const QStringList urls = Addresses(peer, 9, false);
        inet.FetchAhead(urls);
        for (int i = 0; i < urls.size(); ++i) {
            const QByteArray body = inet.OpenURL(urls[i]);
            if (i != 2) {
                QCOMPARE(body, HttpPeer::Body(Target(urls[i], false)));
                continue;
            }
            QVERIFY(!inet.LastSucceeded());
            QCOMPARE(inet.LastCompleted(), completed);
            QCOMPARE(inet.ResponseCode(), status);
            QCOMPARE(inet.ResponseInfo().isEmpty(), completed);
        }
        QCOMPARE(peer.requestsFor("/p2"), 1);
    }

    // A stop while pages are on their way ends every one of them at once,
    // the one asked for too; the control then fetches as before.
    void cancelEndsPagesInFlight()
    {
        HttpPeer peer;
        peer.answer = [](const QByteArray &path, int) {
            HttpPeer::Answer a{HttpPeer::Page(path)};
            a.held = true;
            return a;
        };
        DirectInet inet(60);
        const QStringList urls = Addresses(peer, 10, false);
        inet.FetchAhead(urls);
        tw::test::WhenReady(&inet, [&peer] { return peer.paths().size() == HostLinks::MaxPerHost; },
                            [&inet] { inet.Cancel(); });
        QElapsedTimer t;
        t.start();
        QCOMPARE(inet.OpenURL(urls[0]), QByteArray());
        QVERIFY2(t.elapsed() < 30000, QByteArray::number(t.elapsed()));
        QCOMPARE(inet.ResponseInfo(), QStringLiteral("Request cancelled"));
        QVERIFY(!inet.StillExecuting());
        QTRY_COMPARE_WITH_TIMEOUT(peer.open(), 0, tw::test::kWorkMs);
        QCOMPARE(peer.paths().size(), HostLinks::MaxPerHost);
        peer.answer = [](const QByteArray &path, int) { return HttpPeer::Answer{HttpPeer::Page(path)}; };
        QCOMPARE(inet.OpenURL(urls[1]), HttpPeer::Body("/p1"));
    }

    // Each control holds its own six connections to a host, as each
    // control it stands in for did: a second one's pages do not wait for
    // the first one's connections.
    void eachControlItsOwnConnections()
    {
        HttpPeer peer;
        peer.answer = [](const QByteArray &path, int) {
            HttpPeer::Answer a{HttpPeer::Page(path)};
            a.held = true;
            return a;
        };
        DirectInet first(60), second(60);
        const int before = HostLinks::Opened();
        first.FetchAhead(Addresses(peer, 10, false, "/a"));
        second.FetchAhead(Addresses(peer, 10, false, "/b"));
        QCOMPARE(HostLinks::Opened() - before, 2 * HostLinks::MaxPerHost);
        QTRY_COMPARE_WITH_TIMEOUT(peer.paths().size(), 2 * HostLinks::MaxPerHost, tw::test::kWorkMs);
        int fromFirst = 0;
        for (const QByteArray &p : peer.paths())
            fromFirst += p.startsWith("/a");
        QCOMPARE(fromFirst, HostLinks::MaxPerHost);
        first.Cancel();
        second.Cancel();
        QTRY_COMPARE_WITH_TIMEOUT(peer.open(), 0, tw::test::kWorkMs);
    }

    // A host that takes two connections and turns any other away with
    // 503 gets every page all the same, and from then on no more than two.
    void fewerWhenTurnedAway()
    {
        HttpPeer peer;
        int turnedAway = 0;
        peer.answer = [&](const QByteArray &path, int n) {
            if (peer.openBefore(peer.connectionOf()[n]) >= 2) {
                ++turnedAway;
                return HttpPeer::Answer{"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\n\r\nbusy"};
            }
            return HttpPeer::Answer{HttpPeer::Page(path)};
        };
        DirectInet inet;
        const QStringList urls = Addresses(peer, 10, false);
        QList<QByteArray> got = FetchAll(inet, urls, true);
        for (int i = 0; i < urls.size(); ++i)
            QCOMPARE(got[i], HttpPeer::Body(Target(urls[i], false)));
        QVERIFY(turnedAway > 0);
        peer.ResetMostOpen();
        turnedAway = 0;
        const QStringList more = Addresses(peer, 10, false, "/q");
        got = FetchAll(inet, more, true);
        for (int i = 0; i < more.size(); ++i)
            QCOMPARE(got[i], HttpPeer::Body(Target(more[i], false)));
        QCOMPARE(turnedAway, 0);
        QVERIFY2(peer.mostOpen() <= 2, QByteArray::number(peer.mostOpen()));
    }
};

TW_TEST(tst_keptlinks)
#include "tst_keptlinks.moc"
