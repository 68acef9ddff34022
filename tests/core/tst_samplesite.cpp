/*
 * Drives the sample web site over real TCP connections and checks its replies byte for byte: pages
 * per symbol, refusals, scripted faults, given replies, kept connections, connection counts and
 * the settings it writes. Each test gets a fresh TestEnv and SampleSite from init and drops both
 * in cleanup, so faults, given replies, the request log and counts never carry over between tests.
 * Replies come either from the fixture's own calls (get, send, Send) or from KeptClient, which
 * holds one connection and splits replies by their Content-Length. Parse cuts any reply into
 * status line, head, body and declared length for the checks.
 */
#include "common/SampleSite.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "platform/HttpPage.h"
#include "platform/Registry.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <memory>

using tw::test::SampleSite;
using tw::test::TestEnv;
using Fault = SampleSite::Fault;

namespace {

// A request in absolute form as an HTTP/1.0 client sends it: two Accept
// lines, no Host.
QByteArray HandMade(const QByteArray &address)
{
    // The address goes in unchanged, so callers pass either an absolute address or a bare path;
    // the empty line ends the head and no body follows.
    return "GET " + address + " HTTP/1.0\r\nAccept: */*\r\nAccept: text/html\r\n\r\n";
}

// The table row every XYZ page carries; tests look for it to tell that the XYZ page itself came
// back, whatever form the request took.
const QByteArray kXyzRow = "<tr><td>XYZ</td><td>118.92</td><td>-1.56</td><td>6950164</td></tr>";

// The pieces of one reply as Parse cuts them; contentLength stays -1 when the head declares none,
// which tests use to tell a reply cut inside its head or an unframed one.
struct Parsed {
    QByteArray statusLine;
    QByteArray head;
    QByteArray body;
    qsizetype contentLength = -1;
};

// Splits at the first empty line: the head keeps its closing "\r\n\r\n" and the body is everything
// after it, so with several replies in one buffer the body runs on into the next. Without an empty
// line the whole reply counts as head and the body is empty.
Parsed Parse(const QByteArray &reply)
{
    Parsed p;
    const qsizetype end = reply.indexOf("\r\n\r\n");
    p.head = end < 0 ? reply : reply.left(end + 4);
    p.body = end < 0 ? QByteArray() : reply.mid(end + 4);
    p.statusLine = reply.left(reply.indexOf("\r\n"));
    // The length is found only on a line after the status line, spelled in exactly this case with
    // one space; 18 is the length of the search text, so the value runs from just after it to the
    // next line end. For "...\r\nContent-Length: 150\r\n" the value read is 150.
    const qsizetype cl = p.head.indexOf("\r\nContent-Length: ");
    if (cl >= 0)
        p.contentLength = p.head.mid(cl + 18, p.head.indexOf("\r\n", cl + 2) - cl - 18).toLongLong();
    return p;
}

// A client that keeps its connection to the site: requests go out as
// given, replies are read one at a time by their length.
struct KeptClient {
    // The one connection for the client's lifetime; the constructor does not check its wait, so a
    // failed connect shows up as Next returning empty.
    QTcpSocket s;
    QByteArray in; // received and not yet taken

    explicit KeptClient(quint16 port)
    {
        s.connectToHost(QHostAddress::LocalHost, port);
        s.waitForConnected(5000);
    }
    void Send(const QByteArray &requests)
    {
        s.write(requests);
        s.waitForBytesWritten(5000);
    }
    // The next reply, whole by its length; empty when the connection ended
    // or 10 s passed first.
    QByteArray Next()
    {
        // One deadline covers every wait in this call, so many short reads cannot stretch it past
        // 10 s.
        const QDeadlineTimer deadline(10000);
        for (;;) {
            const qsizetype end = in.indexOf("\r\n\r\n");
            const qsizetype length = end < 0 ? -1 : Parse(in.left(end + 4)).contentLength;
            // A reply is taken only once its head is complete, declares a length and that many
            // body bytes are buffered. Example: a 64-byte head declaring 150 waits until in holds
            // 214 bytes, returns them and leaves anything after (such as the next reply) in in. A
            // reply without a length is never taken: Next waits for the close or the deadline and
            // returns empty.
            if (length >= 0 && in.size() >= end + 4 + length) {
                const QByteArray reply = in.left(end + 4 + length);
                in.remove(0, reply.size());
                return reply;
            }
            // Checked only after the buffer failed to yield a reply, so replies that arrived
            // before the site closed are still handed out.
            if (s.state() != QAbstractSocket::ConnectedState || deadline.hasExpired())
                return {};
            // The wait is capped by what is left of the deadline and kept at least 1 ms; whatever
            // it brings is appended before the buffer is looked at again.
            s.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            in += s.readAll();
        }
    }
    // Whether the site ended the connection within 10 s; what came before
    // that is in `in`.
    bool Ended()
    {
        const QDeadlineTimer deadline(10000);
        // Reads until the socket leaves the connected state or the deadline passes; bytes that
        // arrive together with the close are picked up by the last read after the loop.
        while (s.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            s.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            in += s.readAll();
        }
        in += s.readAll();
        // True when closed; tests then compare in with exactly what the site sent before closing.
        return s.state() != QAbstractSocket::ConnectedState;
    }
};

// An HTTP/1.1 request by path with a Host line; extra goes in as whole header lines and must end
// in "\r\n" itself, since it sits right before the empty line that ends the head.
QByteArray Get11(const QByteArray &path, const QByteArray &extra = QByteArray())
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

} // namespace

// QTest runs each private slot as a test, calling init before and cleanup after each one, once per
// data row for the data-driven tests.
class tst_samplesite : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Some tests replace it with a site started with other options; the previous site is destroyed
    // when the new pointer is assigned.
    std::unique_ptr<SampleSite> site;

    // Fetches a path through the fixture's get; connectionKeptAsAsked shows its result is the full
    // closing reply, status line and head included.
    QByteArray Ordinary(const QByteArray &path) { return site->get(path); }

private Q_SLOTS:
    // Fresh for every test; a port of 0 means the site did not come up, and the test stops here.
    void init()
    {
        env = std::make_unique<TestEnv>();
        site = std::make_unique<SampleSite>();
        QVERIFY(site->port() != 0);
    }
    void cleanup()
    {
        // Dropped in the reverse order of creation: the site first, then the environment.
        site.reset();
        env.reset();
    }

    void pageForEitherRequestForm_data()
    {
        QTest::addColumn<QByteArray>("request");
        // Every row is a complete request that must yield the XYZ page; the last row shows the
        // symbol in the path is matched without regard to case.
        QTest::newRow("absolute address, no Host") << HandMade("http://127.0.0.1:8088/demo/XYZ.html");
        QTest::newRow("absolute address, other host") << HandMade("http://quotes.test/demo/XYZ.html");
        QTest::newRow("path with Host") << QByteArray("GET /demo/XYZ.html HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        // Line ends of a bare "\n" must also end the head.
        QTest::newRow("bare line ends") << QByteArray("GET /demo/XYZ.html HTTP/1.0\nAccept: */*\n\n");
        QTest::newRow("lower-case symbol") << HandMade("http://127.0.0.1/demo/xyz.html");
    }

    // Every symbol the program accepts gets its pages, the longest and those
    // with "_" and "=" too.
    void everyUsableSymbolServed_data()
    {
        QTest::addColumn<QByteArray>("symbol");
        QTest::newRow("currency pair") << QByteArray("EURUSD=X");
        QTest::newRow("underscore") << QByteArray("ABC_D");
        QTest::newRow("index") << QByteArray("^DJI");
        QTest::newRow("twenty characters") << QByteArray("ABCDEFGHIJKLMNOPQRST");
    }
    void everyUsableSymbolServed()
    {
        QFETCH(QByteArray, symbol);
        // The symbol is percent-encoded as a client would put it in a path: "EURUSD=X" becomes
        // "EURUSD%3DX" and "^DJI" becomes "%5EDJI", while "_" stays as it is.
        const SampleSite::Exchange x = site->send(HandMade("http://127.0.0.1/demo/" + symbol.toPercentEncoding() + ".html"));
        QCOMPARE(Parse(x.reply).statusLine, QByteArray("HTTP/1.0 200 OK"));
    }

    void pageForEitherRequestForm()
    {
        QFETCH(QByteArray, request);
        const SampleSite::Exchange x = site->send(request);
        // The site closes after answering an HTTP/1.0 request like these, so the exchange must end
        // rather than time out.
        QVERIFY(x.ended);
        const Parsed p = Parse(x.reply);
        QCOMPARE(p.statusLine, QByteArray("HTTP/1.0 200 OK"));
        QVERIFY(p.head.contains("\r\nContent-Type: text/html\r\n"));
        // The declared length must equal the bytes actually received after the head.
        QCOMPARE(p.contentLength, p.body.size());
        QVERIFY(p.body.contains(kXyzRow));
    }

    // The request arrives in pieces, as a slow client sends it.
    void requestInPieces()
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, site->port());
        QVERIFY(s.waitForConnected(5000));
        const QByteArray req = HandMade("http://127.0.0.1/demo/XYZ.html");
        // Each byte is written and flushed before the next, so the site gets the head across many
        // reads and must join them before answering.
        for (char c : req) {
            s.write(&c, 1);
            QVERIFY(s.waitForBytesWritten(5000));
        }
        QByteArray reply;
        // Reads until the site closes or 5 s pass with nothing new; the last read takes bytes that
        // came with the close.
        while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000))
            reply += s.readAll();
        reply += s.readAll();
        QVERIFY(Parse(reply).body.contains(kXyzRow));
        // The log holds the request once and whole, not one entry per piece.
        QCOMPARE(site->requests(), QList<QByteArray>{req});
    }

    void samePagePerSymbol()
    {
        // Two gets of the same symbol must match byte for byte, while another symbol's page names
        // that symbol and has a different body.
        const QByteArray a = Ordinary("/demo/XYZ.html");
        QCOMPARE(Ordinary("/demo/XYZ.html"), a);
        const QByteArray b = Ordinary("/demo/ABC.html");
        QVERIFY(b.contains("<td>ABC</td>"));
        QVERIFY(Parse(b).body != Parse(a).body);
    }

    void versionFile()
    {
        // The version file is asked for by an absolute address on another host; its body must
        // begin with the expected name and must not carry the new-version notice.
        const Parsed p = Parse(site->send(HandMade("http://www.zandor.test/Tkw58.txt")).reply);
        QCOMPARE(p.statusLine, QByteArray("HTTP/1.0 200 OK"));
        QVERIFY(p.head.contains("\r\nContent-Type: text/plain\r\n"));
        QCOMPARE(p.contentLength, p.body.size());
        QVERIFY(p.body.startsWith("Tickerwatch"));
        QVERIFY(!p.body.contains("New version Available"));
    }

    void requestsLoggedByteExact()
    {
        // The log keeps each request's head exactly as sent, 8-bit bytes and stray blanks
        // included.
        const QByteArray first = HandMade("http://127.0.0.1:8088/demo/XYZ.html");
        // 8-bit text, a stray blank before the line end, and a body after the head.
        const QByteArray second = "GET /nope?x=%20\xE9 HTTP/1.0\r\nHost: h \r\nX-\xFF: \x01\r\n\r\n";
        site->send(first);
        QVERIFY(site->setFault("/other", Fault::Status, 500)); // control requests stay out of the log
        site->send(second + "trailing body");
        // The "trailing body" after the second head is not part of its entry, and the setFault
        // call between the two adds no entry.
        QCOMPARE(site->requests(), (QList<QByteArray>{first, second}));
    }

    void refusals_data()
    {
        // Each row pairs a request with the status line of its refusal: 404 for paths the site has
        // no page for, symbols holding a slash or markup once decoded among them; 400 for heads
        // that cannot be read and control requests with missing or bad parameters; 501 for a
        // method other than GET.
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::newRow("unknown path") << HandMade("http://127.0.0.1/no/such/page.html") << QByteArray("HTTP/1.0 404 Not Found");
        QTest::newRow("root") << HandMade("http://127.0.0.1") << QByteArray("HTTP/1.0 404 Not Found");
        QTest::newRow("symbol with a slash") << HandMade("/demo/A%2FB.html") << QByteArray("HTTP/1.0 404 Not Found");
        QTest::newRow("symbol with markup") << HandMade("/demo/%3Cb%3E.html") << QByteArray("HTTP/1.0 404 Not Found");
        QTest::newRow("unknown control") << HandMade("/_ctl/nothing") << QByteArray("HTTP/1.0 404 Not Found");
        QTest::newRow("no version") << QByteArray("GET /demo/XYZ.html\r\n\r\n") << QByteArray("HTTP/1.0 400 Bad Request");
        QTest::newRow("garbage") << QByteArray("\x01\x02\r\n\r\n") << QByteArray("HTTP/1.0 400 Bad Request");
        QTest::newRow("relative target") << QByteArray("GET demo HTTP/1.0\r\n\r\n") << QByteArray("HTTP/1.0 400 Bad Request");
        // 70000 bytes with no line end at all; the reply must still come and the connection end,
        // so the site gives up on such a head instead of waiting for an empty line.
        QTest::newRow("head too long") << QByteArray("GET /" + QByteArray(70000, 'a')) << QByteArray("HTTP/1.0 400 Bad Request");
        QTest::newRow("other method") << QByteArray("POST /demo/XYZ.html HTTP/1.0\r\n\r\n")
                                      << QByteArray("HTTP/1.0 501 Not Implemented");
        QTest::newRow("control without path") << HandMade("/_ctl/fault?mode=status&value=500")
                                              << QByteArray("HTTP/1.0 400 Bad Request");
        QTest::newRow("control, unknown mode") << HandMade("/_ctl/fault?path=/x&mode=trickle")
                                               << QByteArray("HTTP/1.0 400 Bad Request");
        QTest::newRow("control, status without value") << HandMade("/_ctl/fault?path=/x&mode=status")
                                                       << QByteArray("HTTP/1.0 400 Bad Request");
        // This byte count is beyond the 32-bit range and must be refused, not taken.
        QTest::newRow("control, huge byte count") << HandMade("/_ctl/fault?path=/x&mode=bytes&value=99999999999")
                                                  << QByteArray("HTTP/1.0 400 Bad Request");
    }

    void refusals()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, statusLine);
        // Every refusal must end the connection, carry a length that matches its body and stay
        // under 200 bytes, and the site must still answer an ordinary request afterwards.
        const SampleSite::Exchange x = site->send(request);
        QVERIFY(x.ended);
        const Parsed p = Parse(x.reply);
        QCOMPARE(p.statusLine, statusLine);
        QCOMPARE(p.contentLength, p.body.size());
        QVERIFY(p.body.size() < 200);
        // The site goes on serving.
        QVERIFY(Parse(Ordinary("/demo/XYZ.html")).body.contains(kXyzRow));
    }

    void faultStatusOnceOrUntilCleared()
    {
        // Without a count a fault fires once; the ABC request between shows other paths are never
        // touched.
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Status, 500));
        QVERIFY(Ordinary("/demo/ABC.html").startsWith("HTTP/1.0 200 OK\r\n"));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 500 Internal Server Error\r\n"));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 200 OK\r\n"));

        // A count of 0 makes the fault fire on every request until clearFault removes it.
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Status, 503, 0));
        for (int i = 0; i < 3; ++i)
            QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 503 Service Unavailable\r\n"));
        QVERIFY(site->clearFault("/demo/XYZ.html"));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 200 OK\r\n"));

        // A count of 2 fires on exactly two requests; the third gets the ordinary page.
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Status, 404, 2));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 404 "));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 404 "));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 200 "));
    }

    void faultMatchesQueryOrEverything()
    {
        // A fault path with a query matches only that query, so "?a=2" is served normally.
        QVERIFY(site->setFault("/demo/XYZ.html?a=1", Fault::Status, 500, 0));
        QVERIFY(Ordinary("/demo/XYZ.html?a=2").startsWith("HTTP/1.0 200 "));
        QVERIFY(Ordinary("/demo/XYZ.html?a=1").startsWith("HTTP/1.0 500 "));
        // A path without a query matches that path with any query.
        QVERIFY(site->setFault("/demo/ABC.html", Fault::Status, 502, 0)); // any query
        QVERIFY(Ordinary("/demo/ABC.html?z=9").startsWith("HTTP/1.0 502 "));
        QVERIFY(site->clearFaults());
        // "*" matches every path, the version file and a page asked by absolute address alike;
        // clearFaults removes all faults at once.
        QVERIFY(site->setFault("*", Fault::Status, 503, 0));
        QVERIFY(Ordinary("/Tkw58.txt").startsWith("HTTP/1.0 503 "));
        QVERIFY(site->send(HandMade("http://127.0.0.1/demo/Q.html")).reply.startsWith("HTTP/1.0 503 "));
        QVERIFY(site->clearFaults());
        QVERIFY(Ordinary("/Tkw58.txt").startsWith("HTTP/1.0 200 "));
    }

    // Given bytes go out exactly, only for their path and as often as asked;
    // a fault for the path takes their place.
    void givenReply()
    {
        // The bytes hold characters that any rewriting of the reply would change, so the exact
        // comparison shows they go out as given.
        const QByteArray bytes = "HTTP/1.0 200 OK\r\nX-Note: a&b=c%20 +\r\n\r\nbody \xE9\x01\nend";
        // With a count of 2 the send and the next get of the version file receive these bytes and
        // the third get the ordinary file; the XYZ page in between is untouched.
        QVERIFY(site->setReply("/Tkw58.txt", bytes, 2));
        const SampleSite::Exchange x = site->send(HandMade("http://www.zandor.test/Tkw58.txt"));
        QVERIFY(x.ended);
        QCOMPARE(x.reply, bytes);
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 200 OK\r\n"));
        QCOMPARE(Ordinary("/Tkw58.txt"), bytes);
        QVERIFY(Parse(Ordinary("/Tkw58.txt")).body.startsWith("Tickerwatch"));

        QVERIFY(site->setReply("/Tkw58.txt", "HTTP/1.0 404 Not Found\r\n\r\n", 0));
        // The fault on the same path comes before the given 404; after its one use the next reply
        // is the ordinary version file, not the 404.
        QVERIFY(site->setFault("/Tkw58.txt", Fault::Status, 503));
        QVERIFY(Ordinary("/Tkw58.txt").startsWith("HTTP/1.0 503 "));
        QVERIFY(Ordinary("/Tkw58.txt").startsWith("HTTP/1.0 200 "));
        // An empty given reply makes the get return nothing at all.
        QVERIFY(site->setReply("/Tkw58.txt", "", 0));
        QCOMPARE(Ordinary("/Tkw58.txt"), QByteArray());
        // After clearFaults the empty given reply no longer applies either.
        QVERIFY(site->clearFaults());
        QVERIFY(Ordinary("/Tkw58.txt").startsWith("HTTP/1.0 200 "));
        // A reply control request without bytes is refused.
        QVERIFY(site->get("/_ctl/reply?path=/x").startsWith("HTTP/1.0 400 "));
    }

    // A fund has no research: every research page is a whole, short answer,
    // under the size of a page with data; a stock's pages are not.
    void researchOfAFund_data()
    {
        QTest::addColumn<QByteArray>("path");
        // Each path has a "%1" where the test puts the symbol.
        QTest::newRow("splits") << QByteArray("/splits/splits-single-company.asp?symbol=%1");
        QTest::newRow("upgrades") << QByteArray("/upgrades-single-company.asp?symbol=%1");
        QTest::newRow("downgrades") << QByteArray("/downgrades-single-company.asp?symbol=%1");
        QTest::newRow("momentum") << QByteArray("/momentum-rating-single-company.asp?symbol=%1");
        QTest::newRow("broker reports") << QByteArray("/reports-single-company.asp?symbol=%1");
        QTest::newRow("profile") << QByteArray("/cgi-bin/brand_newsalert_mlist.cgi?symbol=%1");
        QTest::newRow("short interest") << QByteArray("/asp/quotes_full.asp?kind=shortint&symbol=%1%60&selected=%1%60");
    }
    void researchOfAFund()
    {
        QFETCH(QByteArray, path);
        // A copy is made first because replace changes the array it is called on and path is used
        // again below.
        const QByteArray fund = Ordinary(QByteArray(path).replace("%1", "VFINX"));
        QVERIFY(fund.startsWith("HTTP/1.0 200 OK"));
        QCOMPARE(Parse(fund).contentLength, Parse(fund).body.size());
        // The fund's answer is whole and under 1000 bytes, while the one-letter-shorter symbol
        // gets a page of at least 2500 bytes, so the short answer depends on the symbol.
        QVERIFY(fund.size() < 1000);
        QVERIFY(Ordinary(QByteArray(path).replace("%1", "VFIN")).size() >= 2500);
    }

    // The summary's chart picture is a GIF a browser shows; the letter
    // folder must be the symbol's.
    void chartPicture()
    {
        const Parsed p = Parse(Ordinary("/c/3m/z/ZETA.gif"));
        QCOMPARE(p.statusLine, QByteArray("HTTP/1.0 200 OK"));
        QVERIFY(p.head.contains("\r\nContent-Type: image/gif\r\n"));
        // Decoded with Qt's GIF reader; it must be 160 by 90, black at the top-left and white at
        // the top middle, and identical on a second fetch.
        const QImage picture = QImage::fromData(p.body, "GIF");
        QCOMPARE(picture.size(), QSize(160, 90));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(80, 0), QColor(Qt::white));
        QVERIFY(Parse(Ordinary("/c/3m/z/ZETA.gif")).body == p.body);
        // The folder letter "a" does not match the symbol's first letter, so the picture is not
        // found.
        QVERIFY(Ordinary("/c/3m/a/ZETA.gif").startsWith("HTTP/1.0 404 "));
    }

    void productPage()
    {
        // The product page asked for by an absolute address on another host must hold the download
        // anchor.
        const Parsed p = Parse(site->send(HandMade("http://www.zandor.test/tickerwatch.htm")).reply);
        QCOMPARE(p.statusLine, QByteArray("HTTP/1.0 200 OK"));
        QVERIFY(p.body.contains("<a name=\"download\">"));
    }

    void faultExactBytes_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("inside the status line") << 10;
        QTest::newRow("just the head") << 63; // the ordinary head with a one-digit length
        QTest::newRow("body cut") << 150;
        QTest::newRow("length between widths") << 73; // 10 bytes of body need a second digit
        QTest::newRow("body padded") << 5000;
        QTest::newRow("large") << 123457;
    }

    // The reply must be exactly the asked size. Below the end of the head no length is found, so
    // it must be the ordinary reply's first bytes; past it, the declared length must match the
    // body, which is the ordinary body's start plus spaces for anything past the ordinary end. For
    // 63 the head declares 0 and the body is empty; for 5000 the whole ordinary body is followed
    // by spaces up to 5000 bytes.
    void faultExactBytes()
    {
        QFETCH(int, bytes);
        // Taken before the fault is set, as the reference for the faulty reply; the fault fires
        // once, on the send below.
        const QByteArray ordinary = Ordinary("/demo/XYZ.html");
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Bytes, bytes));
        const SampleSite::Exchange x = site->send(HandMade("http://127.0.0.1/demo/XYZ.html"));
        QVERIFY(x.ended);
        QCOMPARE(x.reply.size(), qsizetype(bytes));
        const Parsed p = Parse(x.reply);
        if (p.contentLength < 0) {
            QCOMPARE(x.reply, ordinary.left(bytes)); // shorter than the head
            return;
        }
        QCOMPARE(p.contentLength, p.body.size());
        const Parsed o = Parse(ordinary);
        // The ordinary body length when the reply is padded, the faulty body length when it is
        // cut.
        const qsizetype common = qMin(o.body.size(), p.body.size());
        QCOMPARE(p.body.left(common), o.body.left(common));
        QCOMPARE(p.body.mid(common), QByteArray(p.body.size() - common, ' '));
    }

    void faultDelay()
    {
        // Far longer than the early look, so a stall of this process while
        // it looks does not let the reply in.
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Delay, 2000, 0));
        // The 150 ms limit runs out long before the 2000 ms delay, so this exchange must report a
        // timeout with nothing received.
        const SampleSite::Exchange early = site->send(HandMade("http://127.0.0.1/demo/XYZ.html"), 150);
        QVERIFY(early.timedOut);
        QVERIFY(early.reply.isEmpty());
        QElapsedTimer t;
        t.start();
        // The fault has a count of 0, so this second exchange waits the whole delay again.
        const SampleSite::Exchange x = site->send(HandMade("http://127.0.0.1/demo/XYZ.html"), 10000);
        // The site's timer may fire up to a twentieth early.
        QVERIFY(t.elapsed() >= 1800);
        QVERIFY(x.ended);
        QVERIFY(Parse(x.reply).body.contains(kXyzRow));
    }

    void faultReset_data()
    {
        // The number of the ordinary reply's bytes sent before the reset; 0 resets without sending
        // anything.
        QTest::addColumn<int>("before");
        QTest::newRow("at once") << 0;
        QTest::newRow("after part of the head") << 30;
        QTest::newRow("after part of the body") << 120;
    }

    void faultReset()
    {
        QFETCH(int, before);
        const QByteArray ordinary = Ordinary("/demo/XYZ.html");
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Reset, before));
        const SampleSite::Exchange x = site->send(HandMade("http://127.0.0.1/demo/XYZ.html"));
        QVERIFY(x.ended);
        QVERIFY(!x.timedOut);
        // Exactly that prefix, ended by the reset and not by a timeout; the fault is then used up,
        // so the next request is answered normally.
        QCOMPARE(x.reply, ordinary.left(before));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 200 OK\r\n"));
    }

    // A server that frames nothing, breaking off mid-page: the head with
    // no length, the first half of the body, then a reset.
    void faultUnframed()
    {
        const Parsed ordinary = Parse(Ordinary("/demo/XYZ.html"));
        // The ordinary reply must declare a length for the comparison with its head to mean
        // anything.
        QVERIFY(ordinary.contentLength > 0);
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Unframed));
        const SampleSite::Exchange x = site->send(HandMade("http://127.0.0.1/demo/XYZ.html"));
        QVERIFY(x.ended);
        QVERIFY(!x.timedOut);
        QCOMPARE(x.error, QAbstractSocket::RemoteHostClosedError);
        const Parsed cut = Parse(x.reply);
        QCOMPARE(cut.statusLine, QByteArray("HTTP/1.0 200 OK"));
        QCOMPARE(cut.contentLength, -1);
        const QByteArray length = "Content-Length: " + QByteArray::number(ordinary.contentLength) + "\r\n";
        // The cut head is the ordinary head with its whole Content-Length line removed, and the
        // body is the first half rounded down: 301 body bytes would give 150.
        QCOMPARE(cut.head, QByteArray(ordinary.head).replace(length, ""));
        QCOMPARE(cut.body, ordinary.body.left(ordinary.body.size() / 2));
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 200 OK\r\n")); // once
    }

    void faultSilence()
    {
        // A raw socket is used so the test can look at the connection while the site says nothing.
        QVERIFY(site->setFault("/demo/XYZ.html", Fault::Silence));
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, site->port());
        QVERIFY(silent.waitForConnected(5000));
        silent.write(HandMade("http://127.0.0.1/demo/XYZ.html"));
        QVERIFY(silent.waitForBytesWritten(5000));
        // 400 ms pass with no byte while the connection stays open.
        QVERIFY(!silent.waitForReadyRead(400));
        QCOMPARE(silent.state(), QAbstractSocket::ConnectedState);
        // One silent client does not hold up the others.
        QVERIFY(Ordinary("/demo/XYZ.html").startsWith("HTTP/1.0 200 OK\r\n"));
        // Even after another client was answered, the silent one has received nothing.
        QVERIFY(!silent.waitForReadyRead(100));
        QCOMPARE(silent.bytesAvailable(), 0);
    }

    // Whether a connection is kept after the reply is the request's to ask
    // and the site's to allow; the reply says which. A reply after which the
    // site closes is byte for byte the one an HTTP/1.0 client gets.
    void connectionKeptAsAsked_data()
    {
        QTest::addColumn<bool>("closesEvery");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("statusLine"); // empty: closed, as an HTTP/1.0 server answers
        QTest::addColumn<bool>("saysKeepAlive");
        // HTTP/1.1 keeps by default, with or without "Connection: Keep-Alive", and its reply then
        // has no keep-alive line; HTTP/1.0 is kept only when it asks, and then the reply says
        // keep-alive. A close token anywhere in the Connection line, a plain HTTP/1.0 request, a
        // request with a body, and a site started to close after each reply all get the closing
        // reply.
        QTest::newRow("1.1") << false << Get11("/demo/XYZ.html") << QByteArray("HTTP/1.1 200 OK") << false;
        QTest::newRow("1.1, absolute address")
            << false << QByteArray("GET http://127.0.0.1/demo/XYZ.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            << QByteArray("HTTP/1.1 200 OK") << false;
        QTest::newRow("1.1, keep-alive said") << false << Get11("/demo/XYZ.html", "Connection: Keep-Alive\r\n")
                                              << QByteArray("HTTP/1.1 200 OK") << false;
        QTest::newRow("1.0, keep-alive") << false
                                         << QByteArray("GET /demo/XYZ.html HTTP/1.0\r\nConnection: keep-alive\r\n\r\n")
                                         << QByteArray("HTTP/1.0 200 OK") << true;
        QTest::newRow("1.1, close") << false << Get11("/demo/XYZ.html", "Connection: close\r\n") << QByteArray() << false;
        QTest::newRow("1.1, close among others")
            << false << Get11("/demo/XYZ.html", "Connection: TE, Close\r\n") << QByteArray() << false;
        // The request the socket code builds from the host table, as settingsPointedAtTheSite
        // shows; it asks to close.
        QTest::newRow("1.1, the socket's request")
            << false << QByteArray("GET http://127.0.0.1/demo/XYZ.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                   "Accept: */*\r\n\r\n")
            << QByteArray() << false;
        QTest::newRow("1.0") << false << HandMade("http://127.0.0.1/demo/XYZ.html") << QByteArray() << false;
        QTest::newRow("1.1 with a body") << false << Get11("/demo/XYZ.html", "Content-Length: 3\r\n") + "abc"
                                         << QByteArray() << false;
        QTest::newRow("closing site, 1.1") << true << Get11("/demo/XYZ.html") << QByteArray() << false;
        QTest::newRow("closing site, 1.0 keep-alive")
            << true << QByteArray("GET /demo/XYZ.html HTTP/1.0\r\nConnection: keep-alive\r\n\r\n") << QByteArray() << false;
    }
    void connectionKeptAsAsked()
    {
        QFETCH(bool, closesEvery);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, statusLine);
        QFETCH(bool, saysKeepAlive);
        // For those rows a site that closes after each reply replaces the default one.
        if (closesEvery)
            site = std::make_unique<SampleSite>(SampleSite::Connections::ClosedAfterEachReply);
        // Fetched first, so the log already holds one request when the kept connection starts;
        // that is why three are counted below.
        const QByteArray closing = Ordinary("/demo/XYZ.html");
        KeptClient c(site->port());
        c.Send(request);
        const QByteArray first = c.Next();
        if (statusLine.isEmpty()) {
            // A closed connection gets byte for byte what an ordinary get receives, and nothing
            // after it.
            QCOMPARE(first, closing);
            QVERIFY(c.Ended());
            QCOMPARE(c.in, QByteArray());
            return;
        }
        const Parsed p = Parse(first);
        QCOMPARE(p.statusLine, statusLine);
        QCOMPARE(p.head.contains("\r\nConnection: keep-alive\r\n"), saysKeepAlive);
        QCOMPARE(p.body, Parse(closing).body);
        // The next request on the same connection is answered alike.
        c.Send(request);
        // The same request on the same connection must yield the same bytes, so the second reply
        // is framed like the first.
        QCOMPARE(c.Next(), first);
        QCOMPARE(site->requests().size(), 3);
    }

    // Requests sent before their replies are answered in the order they
    // came, a slow one holding up those behind it; the site counts one
    // connection for them.
    void requestsSentAheadAnsweredInOrder()
    {
        // BBB is held 300 ms once; all three requests go out in a single write.
        QVERIFY(site->setFault("/demo/BBB.html", Fault::Delay, 300));
        KeptClient c(site->port());
        c.Send(Get11("/demo/AAA.html") + Get11("/demo/BBB.html") + Get11("/demo/CCC.html"));
        // Replies are read in the order sent; CCC's reply must not overtake BBB's delayed one.
        for (const QByteArray symbol : {"AAA", "BBB", "CCC"})
            QVERIFY(Parse(c.Next()).body.contains("<td>" + symbol + "</td>"));
        // open is still 1 because c lives until the end of the function.
        const SampleSite::Counts n = site->counts();
        QCOMPARE(n.connections, 1);
        QCOMPARE(n.requests, 3);
        QCOMPARE(n.mostOpen, 1);
        QCOMPARE(n.open, 1);
    }

    // Connections opened and the most open at once, control requests
    // aside; a connection that carries nothing counts when it closes.
    // Taking the counts starts them again from what is open.
    void countsOfConnections()
    {
        {
            // Both clients stay open inside this block, so two connections are open at once.
            KeptClient a(site->port());
            KeptClient b(site->port());
            a.Send(Get11("/demo/AAA.html"));
            QVERIFY(!a.Next().isEmpty());
            b.Send(Get11("/demo/BBB.html"));
            QVERIFY(!b.Next().isEmpty());
            a.Send(Get11("/demo/CCC.html"));
            QVERIFY(!a.Next().isEmpty());
            // This control request adds neither a connection nor a request to the counts.
            QVERIFY(site->setFault("/x", Fault::Status, 500)); // a control request
            const SampleSite::Counts n = site->counts();
            QCOMPARE(n.connections, 2);
            QCOMPARE(n.requests, 3);
            QCOMPARE(n.mostOpen, 2);
            QCOMPARE(n.open, 2);
            // takeCounts returns the counts and restarts them: connections drops to 0 while
            // mostOpen starts again from the 2 still open.
            const SampleSite::Counts taken = site->takeCounts();
            QCOMPARE(taken.connections, 2);
            QCOMPARE(site->counts().connections, 0);
            QCOMPARE(site->counts().mostOpen, 2);
        }
        // The clients closed at the end of the block; the site notices in its own time, so the
        // test waits up to 10 s for the open count to reach 0.
        QTRY_COMPARE_WITH_TIMEOUT(site->counts().open, 0, 10000);
        {
            QTcpSocket empty;
            // A connection that sends nothing; it counts once the site sees it close.
            empty.connectToHost(QHostAddress::LocalHost, site->port());
            QVERIFY(empty.waitForConnected(5000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(site->counts().connections, 1, 10000);
        // Adds a second connection and the only request since the last take; mostOpen is still 2
        // from the restart while both clients were open.
        Ordinary("/demo/XYZ.html");
        const SampleSite::Counts n = site->takeCounts();
        QCOMPARE(n.connections, 2);
        QCOMPARE(n.requests, 1);
        QCOMPARE(n.mostOpen, 2);
        // Nothing is open now, so after this take all three counts are 0.
        const SampleSite::Counts after = site->counts();
        QCOMPARE(after.connections, 0);
        QCOMPARE(after.requests, 0);
        QCOMPARE(after.mostOpen, 0);
        // The stats control request refuses zero=2.
        QVERIFY(site->get("/_ctl/stats?zero=2").startsWith("HTTP/1.0 400 "));
    }

    // A kept connection left idle is closed; one whose reply is still on
    // its way is not, however long it takes.
    void idleConnectionClosed()
    {
        // The site is started with a 100 ms idle limit; BBB is then held 600 ms once, six times
        // that limit.
        site = std::make_unique<SampleSite>(QStringList{QStringLiteral("--idle-ms"), QStringLiteral("100")});
        QVERIFY(site->setFault("/demo/BBB.html", Fault::Delay, 600));
        KeptClient c(site->port());
        // Sent together, so no idle time comes between them.
        c.Send(Get11("/demo/AAA.html") + Get11("/demo/BBB.html"));
        QVERIFY(Parse(c.Next()).body.contains("<td>AAA</td>"));
        QVERIFY(Parse(c.Next()).body.contains("<td>BBB</td>"));
        // After both replies the connection idles past 100 ms and the site closes it without
        // sending anything more.
        QVERIFY(c.Ended());
        QCOMPARE(c.in, QByteArray());
        QCOMPARE(c.s.error(), QAbstractSocket::RemoteHostClosedError);

        QProcess bad;
        // The program is started directly with an idle value that is not a number and must exit
        // with code 2.
        bad.start(QStringLiteral(TW_SAMPLESITE), {QStringLiteral("--idle-ms"), QStringLiteral("soon")});
        QVERIFY(bad.waitForFinished(10000));
        QCOMPARE(bad.exitCode(), 2);
    }

    // A fault on a kept connection: a reply it leaves whole and framed
    // keeps the connection for the request sent behind it; one it cuts or
    // breaks ends the connection there, and the request behind it goes
    // unanswered. A server that drops a kept connection between pages says
    // it keeps it, then closes or resets it.
    void faultOnAKeptConnection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("statusLine"); // kept: of the faulty reply; empty: the ordinary one
        QTest::addColumn<int>("prefix");            // ended: what came of the ordinary reply (-1: all)
        // Status and error-page faults give a whole, framed reply with their own status, and the
        // kept HTTP/1.1 connection goes on.
        QTest::newRow("status") << int(Fault::Status) << qint64(503) << QByteArray("HTTP/1.1 503 Service Unavailable") << 0;
        QTest::newRow("error page") << int(Fault::ErrorPage) << qint64(404) << QByteArray("HTTP/1.1 404 Not Found") << 0;
        QTest::newRow("padded") << int(Fault::Bytes) << qint64(6000) << QByteArray("HTTP/1.1 200 OK") << 0;
        QTest::newRow("delay") << int(Fault::Delay) << qint64(200) << QByteArray() << 0;
        QTest::newRow("drip") << int(Fault::Drip) << qint64(1) << QByteArray() << 0;
        QTest::newRow("cut") << int(Fault::Cut) << qint64(120) << QByteArray() << 120;
        QTest::newRow("cut before a byte") << int(Fault::Cut) << qint64(0) << QByteArray() << 0;
        QTest::newRow("reset") << int(Fault::Reset) << qint64(120) << QByteArray() << 120;
        QTest::newRow("reset before a byte") << int(Fault::Reset) << qint64(0) << QByteArray() << 0;
        QTest::newRow("bytes inside the head") << int(Fault::Bytes) << qint64(10) << QByteArray() << 10;
        // ThenClose, with 0 or 100, and ThenReset both deliver the whole ordinary reply before the
        // connection ends.
        QTest::newRow("then closed") << int(Fault::ThenClose) << qint64(0) << QByteArray() << -1;
        QTest::newRow("then closed, later") << int(Fault::ThenClose) << qint64(100) << QByteArray() << -1;
        QTest::newRow("then reset") << int(Fault::ThenReset) << qint64(0) << QByteArray() << -1;
    }
    void faultOnAKeptConnection()
    {
        QFETCH(int, mode);
        QFETCH(qint64, value);
        QFETCH(QByteArray, statusLine);
        QFETCH(int, prefix);
        // Mirrors the rows: the modes that must leave the connection usable. Bytes counts as kept
        // only above 100, which separates the padded row from the one cut at 10.
        const bool kept = mode == int(Fault::Status) || mode == int(Fault::ErrorPage) || mode == int(Fault::Delay)
                       || mode == int(Fault::Drip) || (mode == int(Fault::Bytes) && value > 100);
        KeptClient c(site->port());
        c.Send(Get11("/demo/XYZ.html"));
        const QByteArray ordinary = c.Next();
        QVERIFY(ordinary.startsWith("HTTP/1.1 200 OK\r\n"));
        QVERIFY(site->setFault("/demo/XYZ.html", Fault(mode), value));
        // Both requests go out together, so the second already waits behind the faulty one.
        c.Send(Get11("/demo/XYZ.html") + Get11("/demo/XYZ.html"));
        if (kept) {
            const QByteArray faulty = c.Next();
            // Delay and Drip change only timing, so their reply must equal the ordinary bytes.
            if (statusLine.isEmpty())
                QCOMPARE(faulty, ordinary);
            else
                QCOMPARE(Parse(faulty).statusLine, statusLine);
            // The fault is used up; the request behind it gets the ordinary reply on the same
            // connection.
            QCOMPARE(c.Next(), ordinary);
            QCOMPARE(c.s.state(), QAbstractSocket::ConnectedState);
            return;
        }
        QVERIFY(c.Ended());
        // What came before the end is the ordinary reply's first prefix bytes, or all of it for
        // -1.
        QCOMPARE(c.in, prefix < 0 ? ordinary : ordinary.left(prefix));
        QCOMPARE(site->requests().size(), 2); // the one behind was never taken
    }

    // A fault for requests on a reused connection spares a request on a
    // new one: a site that resets every kept connection as the client sends
    // on it still answers each page once asked again on a new connection.
    void faultOnlyOnReusedConnections()
    {
        // Reset before any byte, on every request (count 0), but only for requests on a connection
        // that already carried one.
        QVERIFY(site->setFault("*", Fault::Reset, 0, 0, SampleSite::On::ReusedConnection));
        for (int round = 0; round < 2; ++round) {
            KeptClient c(site->port());
            c.Send(Get11("/demo/XYZ.html"));
            QVERIFY(Parse(c.Next()).body.contains(kXyzRow));
            c.Send(Get11("/demo/XYZ.html"));
            // The second request on the same connection is met by a reset before any byte.
            QVERIFY(c.Ended());
            QCOMPARE(c.in, QByteArray());
        }
        // One per round: new connections were still opened and answered.
        QCOMPARE(site->counts().connections, 2);
        QVERIFY(site->get("/_ctl/fault?path=*&mode=cut&value=0&reused=yes").startsWith("HTTP/1.0 400 "));
    }

    // A given reply may leave the connection open behind it, where the
    // request asked for that; a client that reads it right goes on there.
    void givenReplyOnAKeptConnection_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("kept");
        QTest::newRow("closed") << int(SampleSite::After::Close) << false;
        QTest::newRow("kept") << int(SampleSite::After::KeepIfAsked) << true;
    }
    void givenReplyOnAKeptConnection()
    {
        QFETCH(int, after);
        QFETCH(bool, kept);
        // The given bytes say close, yet with KeepIfAsked the site keeps the connection because
        // the HTTP/1.1 request asked for it; the 4-byte length lets Next find the reply's end.
        const QByteArray bytes = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\nabcd";
        QVERIFY(site->setReply("/Tkw58.txt", bytes, 1, SampleSite::On::AnyConnection, SampleSite::After(after)));
        KeptClient c(site->port());
        c.Send(Get11("/Tkw58.txt"));
        QCOMPARE(c.Next(), bytes);
        c.Send(Get11("/Tkw58.txt"));
        if (kept) {
            // The given reply was for one use, so the second request gets the ordinary version
            // file.
            QVERIFY(Parse(c.Next()).body.startsWith("Tickerwatch"));
        } else {
            QVERIFY(c.Ended());
            QCOMPARE(c.in, QByteArray());
        }
        // A reply control request with keep=2 is refused.
        QVERIFY(site->get("/_ctl/reply?path=/x&bytes=a&keep=2").startsWith("HTTP/1.0 400 "));
    }

    // The fixture's helper and the host table together: the socket's
    // request built from the table reaches the site.
    void settingsPointedAtTheSite()
    {
        // After this call the host table names the loopback address and the site's port.
        QVERIFY(site->pointSettingsHere());
        QCOMPARE(Hosts::HostName(QStringLiteral("BizNewsHost")), QStringLiteral("127.0.0.1"));
        QCOMPARE(Hosts::Port(QStringLiteral("BizNewsHost")), site->port());
        const QByteArray request =
            HttpPage::GetRequest(Hosts::Url(QStringLiteral("BusinessNewsPortal"), QStringLiteral("/demo/XYZ.html")));
        // Sent with the static Send to the port read from the table, not through the fixture's own
        // calls.
        const SampleSite::Exchange x = SampleSite::Send(Hosts::Port(QStringLiteral("BizNewsHost")), request, 5000);
        QVERIFY(Parse(x.reply).body.contains(kXyzRow));
        const QByteArray hostPort = "127.0.0.1:" + QByteArray::number(site->port());
        // The first logged request is the one built from the table: absolute address with host and
        // port, a matching Host line, Connection: close and two Accept lines.
        QCOMPARE(site->requests().value(0), "GET http://" + hostPort + "/demo/XYZ.html HTTP/1.1\r\nHost: " + hostPort
                                                + "\r\nConnection: close\r\nAccept: */*\r\nAccept: text/html\r\n\r\n");
    }

    // What the run command does: the site writes the user's own store.
    void pointUserHere()
    {
        QTemporaryDir config;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // The site's process gets XDG_CONFIG_HOME inside a temporary directory, so it writes its
        // store there; the directory goes away with config.
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        const QString store = config.filePath(QStringLiteral("Zandor/Tickerwatch.reg"));
        // An existing store keeps what it held.
        TestEnv::WriteAll(store, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Zandor\\Tickerwatch5]\r\n"
                                 "\"Email\"=\"me@x.test\"\r\n");
        // The site runs with this environment and the flag; the store is opened only afterwards,
        // so the values read are those the site wrote.
        SampleSite pointing({QStringLiteral("--point-user-here")}, e);
        QVERIFY(pointing.port() != 0);
        Registry::instance().Open(store);
        // Both hosts must name the site's own host and port.
        QCOMPARE(Hosts::Host(QStringLiteral("QuoteHost")), pointing.hostPort());
        QCOMPARE(Hosts::Host(QStringLiteral("MakerWebHost")), pointing.hostPort());
        // The entry written beforehand must still be there.
        QVERIFY(TestEnv::ReadAll(store).contains("\"Email\"=\"me@x.test\""));
    }

    void busyPortRefused()
    {
        QProcess second;
        // A second site asked for the port the fixture's site holds must exit with a nonzero code
        // and never print LISTENING.
        second.start(QStringLiteral(TW_SAMPLESITE), {QStringLiteral("--port"), QString::number(site->port())});
        QVERIFY(second.waitForFinished(10000));
        QVERIFY(second.exitCode() != 0);
        QVERIFY(!second.readAllStandardOutput().contains("LISTENING"));
    }

    void stoppedWithTheFixture()
    {
        // The port is read before the reset; once the fixture is gone no connection to it may
        // succeed.
        const quint16 port = site->port();
        site.reset();
        QVERIFY(!SampleSite::Send(port, HandMade("/demo/XYZ.html"), 2000).connected);
    }
};

TW_TEST(tst_samplesite)
#include "tst_samplesite.moc"
