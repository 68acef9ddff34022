// Every way a site can fail a fetch, on both page transports: the fetch ends
// within its limit, the older page stays byte for byte, the run goes on with
// the next stock, and the run's end says how many pages failed.
#include "UpdateFixture.h"
#include "common/Coded.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "platform/BoundReplies.h"
#include "platform/HostLinks.h"
#include "platform/HttpPage.h"
#include "platform/Inet.h"
#include "platform/LoopbackServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <memory>

using tw::test::SampleSite;
using tw::test::TestEnv;
using Fault = SampleSite::Fault;
using tw::test::LoopbackServer;
using tw::test::Coding;
using tw::test::Compressed;

namespace {

// The fetch limit of the cases a limit ends: long enough for the pages
// that must come on a busy machine (a sanitizer build beside other tests),
// short enough to keep those cases quick. The other cases end by what the
// peer does and keep the program's own limit, which no reply here comes near.
constexpr int LimitMs = 10000;
// Longer than any run of these cases takes on a busy machine, and far
// shorter than a fetch that nothing but the transfer control's own 90 s
// or the peer would end.
constexpr int BoundMs = 45000;

const QByteArray kOlder = "older page " + QByteArray(2990, 'o');

// The transfer control's page of balance sheets (box 3, at least 1000
// bytes of body) and the socket's insider page (box 7, at least 2500 bytes
// of reply).
struct Transport {
    int box;
    QByteArray path; // XYZ's request
    QString suffix;
    qint64 minimum;  // stored size the job asks for
    bool socket;
};
const Transport kSocket{7, "/t/x/XYZ.html", QStringLiteral("_it.Sh"), 2500, true};
const Transport kTransfer{3, "/cgi-bin/AW/ZREPORT/DoInquiry?ticker=XYZ&type=8", QStringLiteral("_ABS.Sh"), 1000, false};
// Research pages, whose short whole answer is the site's "no data" page:
// splits over the socket, the profile over the transfer control.
const Transport kSocketResearch{9, "/splits/splits-single-company.asp?symbol=xyz", QStringLiteral("_sp.Sh"), 2500,
                                true};
const Transport kTransferResearch{14, "/cgi-bin/brand_newsalert_mlist.cgi?symbol=XYZ", QStringLiteral("_P.Sh"), 2500,
                                  false};

// The site's reply size for a body of n bytes.
qint64 ReplyWithBody(qint64 n)
{
    return QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(n)
                      + "\r\n\r\n")
               .size()
           + n;
}

const QByteArray kChunkedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n";

// A body in chunks of at most size bytes, the last chunk and no trailers.
QByteArray Chunked(const QByteArray &body, qsizetype size = 1000)
{
    QByteArray out = kChunkedHead;
    for (qsizetype at = 0; at < body.size(); at += size) {
        const QByteArray part = body.mid(at, size);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// Above both minimums, as a reply and as a body.
const QByteArray kChunkBody = "<html>" + QByteArray(2994, 'c');

// How a reply in a content coding is framed.
enum class Framing { Announced, Chunked, Closed };

// The reply's head, and the reply: a coded body with its length, in chunks
// of 1000 bytes, or ended by the close.
std::pair<QByteArray, QByteArray> CodedReply(Framing framing, const QByteArray &coding, const QByteArray &coded)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: " + coding + "\r\n";
    switch (framing) {
    case Framing::Announced:
        head += "Content-Length: " + QByteArray::number(coded.size()) + "\r\n\r\n";
        return {head, head + coded};
    case Framing::Chunked:
        head += "Transfer-Encoding: chunked\r\n\r\n";
        return {head, head + Chunked(coded).sliced(kChunkedHead.size())};
    case Framing::Closed:
        head += "\r\n";
        return {head, head + coded};
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Transport)

class tst_faultmatrix : public QObject {
    Q_OBJECT
    tw::test::UpdateFixture f;

    QString File(const Transport &t, const char *symbol) const
    {
        return AppFolder + QStringLiteral("/Cache/DataSheet/") + QLatin1String(symbol) + t.suffix;
    }

    // A run for XYZ alone, with its older page in the cache, against a
    // server that plays script; what the server was asked.
    QByteArray Update(const Transport &t, const LoopbackServer::Script &script)
    {
        LoopbackServer server(script);
        if (!Hosts::SetOverride(Hosts::AllSites, QStringLiteral("127.0.0.1:%1").arg(server.port())))
            return {};
        TestEnv::WriteAll(File(t, "XYZ"), kOlder);
        f.SetStocks({"XYZ"});
        f.TickOnly({t.box});
        f.m->RunUpdate();
        return server.request();
    }

    // The client has taken what was sent before the next piece of script
    // goes, so it comes as an arrival of its own: for the socket, once its
    // buffer holds it; for the transfer control, once it is receiving.
    void Pace(const Transport &t, LoopbackServer::Script &script)
    {
        const auto receiving = std::make_shared<bool>(false);
        connect(f.m->Inet1, &Inet::StateChanged, f.m, [receiving](int state) {
            *receiving = *receiving || state == Inet::icReceivingResponse;
        });
        script.clientHas = [socket = t.socket, receiving, base = HostLinks::BytesReceived()](qsizetype sent) {
            return socket ? HostLinks::BytesReceived() - base >= sent : *receiving;
        };
    }

private Q_SLOTS:
    void init() { QVERIFY(f.Init(0)); }
    void cleanup() { f.Cleanup(); }

    void fault_data()
    {
        QTest::addColumn<Transport>("t");
        QTest::addColumn<int>("mode"); // -1: the site's port refuses; -2: the site sends reply
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray chunked = Chunked(kChunkBody);
        const qsizetype lastChunk = chunked.size() - 5;
        const std::pair<const char *, QByteArray> replies[] = {
            {"chunked, closed before its last chunk", chunked.left(lastChunk)},
            {"chunked, closed inside a chunk", chunked.left(lastChunk - 500)},
            {"chunked, a size line that is no number",
             QByteArray(chunked).replace("\r\n3e8\r\n", "\r\n3e8x\r\n")},
            {"chunked, a chunk longer than its size",
             QByteArray(chunked).replace("\r\n3e8\r\n", "\r\n3e7\r\n")},
        };
        // The socket's minimum is of the page it stores, the chunks decoded.
        const QByteArray underMinimum = Chunked(QByteArray(kSocket.minimum - kChunkedHead.size() - 1, 'u'));
        QTest::newRow("socket: chunked, its page one byte under the minimum")
            << kSocket << -2 << qint64(0) << underMinimum;
        for (const Transport &t : {kSocket, kTransfer}) {
            const char *name = t.socket ? "socket" : "transfer";
            for (const auto &[what, reply] : replies)
                QTest::addRow("%s: %s", name, what) << t << -2 << qint64(0) << reply;
            const std::pair<const char *, std::pair<int, qint64>> rows[] = {
                {"refused port", {-1, 0}},
                {"reset mid-body", {int(Fault::Reset), 1200}},
                {"cut, then closed in order", {int(Fault::Cut), 1200}},
                {"silence after connect", {int(Fault::Silence), 0}},
                {"drip of a byte a second", {int(Fault::Drip), 1000}},
                {"a 20 MB page", {int(Fault::Bytes), 20 * 1024 * 1024}},
                {"bytes with no status line", {int(Fault::Garbage), 5000}},
                {"404 page above the minimum", {int(Fault::ErrorPage), 404}},
                {"one byte under the minimum",
                 {int(Fault::Bytes), t.socket ? t.minimum - 1 : ReplyWithBody(t.minimum - 1)}},
            };
            for (const auto &[what, fault] : rows)
                QTest::addRow("%s: %s", name, what) << t << fault.first << fault.second << QByteArray();
        }
    }
    void fault()
    {
        QFETCH(Transport, t);
        QFETCH(int, mode);
        QFETCH(qint64, value);
        QFETCH(QByteArray, reply);
        UpdateJobs::SetSilenceMs(LimitMs);
        TestEnv::WriteAll(File(t, "XYZ"), kOlder);
        f.SetStocks({"XYZ", "ABC"});
        f.TickOnly({t.box});
        if (mode == -1) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 closed = probe.serverPort();
            probe.close();
            QVERIFY(Hosts::SetOverride(Hosts::AllSites, QStringLiteral("127.0.0.1:%1").arg(closed)));
        } else if (mode == -2) {
            QVERIFY(f.site->setReply(t.path, reply, 0));
        } else {
            // Kept for every request: the transfer control asks again once
            // when a connection breaks before any reply.
            QVERIFY(f.site->setFault(t.path, Fault(mode), value, 0));
        }
        QElapsedTimer clock;
        clock.start();
        f.m->RunUpdate();
        // Two stocks: the failing fetch ends by its limit, not by the peer.
        QVERIFY2(clock.elapsed() < BoundMs, QByteArray::number(clock.elapsed()));
        QCOMPARE(TestEnv::ReadAll(File(t, "XYZ")), kOlder);
        QCOMPARE(f.m->lblDesc[0]->text(), QStringLiteral("Update"));
        if (mode == -1) {
            QVERIFY(!QFile::exists(File(t, "ABC")));
            QCOMPARE(f.m->Panel1[6]->text(), QStringLiteral("2 of 2 pages could not be fetched"));
            return;
        }
        QVERIFY(QFileInfo(File(t, "ABC")).size() >= t.minimum); // the run went on
        QCOMPARE(f.m->Panel1[6]->text(), QStringLiteral("1 of 2 pages could not be fetched"));
    }

    // A clean run ends as before, with no such line; a page whose whole
    // announced reply came is stored at once, though the site never closes.
    void whole_data()
    {
        QTest::addColumn<Transport>("t");
        QTest::addColumn<bool>("closes");
        for (const Transport &t : {kSocket, kTransfer}) {
            QTest::addRow("%s: closed", t.socket ? "socket" : "transfer") << t << true;
            QTest::addRow("%s: never closed", t.socket ? "socket" : "transfer") << t << false;
        }
    }
    void whole()
    {
        QFETCH(Transport, t);
        QFETCH(bool, closes);
        TestEnv::WriteAll(File(t, "XYZ"), kOlder);
        f.SetStocks({"XYZ"});
        f.TickOnly({t.box});
        if (!closes)
            QVERIFY(f.site->setFault(t.path, Fault::NoClose, 0, 0));
        // A fetch that waited for the silence would outlast the bound.
        UpdateJobs::SetSilenceMs(2 * BoundMs);
        QElapsedTimer clock;
        clock.start();
        f.m->RunUpdate();
        QVERIFY2(clock.elapsed() < BoundMs, QByteArray::number(clock.elapsed()));
        QVERIFY(QFileInfo(File(t, "XYZ")).size() >= t.minimum);
        QVERIFY(TestEnv::ReadAll(File(t, "XYZ")) != kOlder);
        QCOMPARE(f.m->Panel1[6]->text(), QString());
    }

    // A page is the reply and nothing behind it: the socket stores the reply
    // up to its announced length, the transfer control its body; a chunked
    // body both store decoded, the socket behind the head as it came. So it
    // is however the reply is split into arrivals and whether or not the
    // site closes, and reading it costs its size, not its size for every
    // arrival.
    void stored_data()
    {
        QTest::addColumn<Transport>("t");
        QTest::addColumn<LoopbackServer::Script>("script");
        QTest::addColumn<QByteArray>("page"); // as the socket stores it
        QTest::addColumn<QByteArray>("body"); // as the transfer control stores it
        const QByteArray body = "<html>" + QByteArray(2494, 'b');
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 2500\r\n\r\n";
        const QByteArray chunked = Chunked(kChunkBody);
        LoopbackServer::Script s;
        s.reply = head + body + QByteArray(3500, 'x');
        const qsizetype end = head.size() + body.size();
        const std::pair<const char *, QList<qsizetype>> splits[] = {
            {"in one arrival", {}},
            {"split at its end", {end}},
            {"split a byte before its end", {end - 1}},
            {"split in its head", {20}},
        };
        for (const Transport &t : {kSocket, kTransfer}) {
            const char *name = t.socket ? "socket" : "transfer";
            for (const auto &[what, cuts] : splits) {
                s.cuts = cuts;
                QTest::addRow("%s: longer than announced, %s", name, what) << t << s << head + body << body;
            }
            const QByteArray decoded = kChunkedHead + kChunkBody;
            LoopbackServer::Script c;
            c.reply = chunked;
            QTest::addRow("%s: chunked, closed", name) << t << c << decoded << kChunkBody;
            c.end = LoopbackServer::End::StayOpen;
            QTest::addRow("%s: chunked, never closed", name) << t << c << decoded << kChunkBody;
            c.cuts = {chunked.size() - 4};
            QTest::addRow("%s: chunked, never closed, split in its last chunk", name)
                << t << c << decoded << kChunkBody;
            c.cuts = {};
            c.reply = chunked + "HTTP/1.1 200 OK\r\n" + QByteArray(500, 'x');
            QTest::addRow("%s: chunked, more behind its last chunk", name) << t << c << decoded << kChunkBody;
            c.reply = Chunked(kChunkBody, 1);
            for (qsizetype cut = 500; cut < c.reply.size(); cut += 500)
                c.cuts.append(cut);
            QTest::addRow("%s: 1-byte chunks in many arrivals", name) << t << c << decoded << kChunkBody;
        }
    }
    void stored()
    {
        QFETCH(Transport, t);
        QFETCH(LoopbackServer::Script, script);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, body);
        Pace(t, script);
        LoopbackServer server(script);
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, QStringLiteral("127.0.0.1:%1").arg(server.port())));
        TestEnv::WriteAll(File(t, "XYZ"), kOlder);
        f.SetStocks({"XYZ"});
        f.TickOnly({t.box});
        const qint64 looked = HttpPage::BytesLooked();
        f.m->RunUpdate();
        QCOMPARE(TestEnv::ReadAll(File(t, "XYZ")), t.socket ? page : body);
        QCOMPARE(f.m->Panel1[6]->text(), QString());
        // Each byte a few times at most, however many arrivals.
        QVERIFY2(HttpPage::BytesLooked() - looked <= 4 * script.reply.size(),
                 QByteArray::number(HttpPage::BytesLooked() - looked));
    }

    // Interim replies ("100 Continue", "103 Early Hints" with its Link
    // lines) before the final one are skipped on both transports, wherever
    // the arrivals split them: the same page is stored, and a short whole
    // answer behind them is the site's "no data" page on both. 101 is final
    // and no page: the older page stays.
    void interim_data()
    {
        QTest::addColumn<Transport>("t");
        QTest::addColumn<LoopbackServer::Script>("script");
        QTest::addColumn<QByteArray>("stored"); // empty: the older page is gone
        QTest::addColumn<bool>("failed");
        const QByteArray hints = "HTTP/1.1 103 Early Hints\r\nLink: </s.css>; rel=preload; as=style\r\n"
                                 "Link: </a.js>; rel=preload; as=script\r\n\r\n";
        const QByteArray cont = "HTTP/1.1 100 Continue\r\n\r\n";
        const QByteArray body = "<html>" + QByteArray(2494, 'b');
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 2500\r\n\r\n";
        const QByteArray noData = "<html><body>There is no data for XYZ.</body></html>\r\n";
        const QByteArray noDataHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                    + QByteArray::number(noData.size()) + "\r\n\r\n";
        const struct {
            const char *name;
            QByteArray interim, reply, page, body; // page and body as stored
        } cases[] = {
            {"100, then a page", cont, head + body, head + body, body},
            {"103 with Link lines, then a chunked page", hints, Chunked(kChunkBody), kChunkedHead + kChunkBody,
             kChunkBody},
            {"two in a row, then a page", cont + hints, head + body, head + body, body},
        };
        for (const Transport &t : {kSocket, kTransfer}) {
            const char *name = t.socket ? "socket" : "transfer";
            for (const auto &c : cases) {
                // In the interim status line, after it, between the two line
                // ends that close the interim head, right after it, in the
                // final status line and in the final head; then all of them.
                const qsizetype n = c.interim.size();
                const QList<qsizetype> bounds{5, c.interim.indexOf('\n') + 1, n - 1, n, n + 5, n + 20};
                const auto row = [&](const QString &how, const QList<qsizetype> &cuts) {
                    LoopbackServer::Script s;
                    s.reply = c.interim + c.reply;
                    s.cuts = cuts;
                    QTest::addRow("%s: %s, %s", name, c.name, qPrintable(how))
                        << t << s << (t.socket ? c.page : c.body) << false;
                };
                row(QStringLiteral("in one arrival"), {});
                for (const qsizetype at : bounds)
                    row(QStringLiteral("split at %1").arg(at), {at});
                if (t.socket)
                    row(QStringLiteral("split at all of those"), bounds);
            }
            LoopbackServer::Script s;
            s.reply = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: tw\r\nConnection: Upgrade\r\n\r\n" + head + body;
            QTest::addRow("%s: 101, then a page", name) << t << s << kOlder << true;
        }
        for (const Transport &t : {kSocketResearch, kTransferResearch}) {
            const char *name = t.socket ? "socket" : "transfer";
            const std::pair<const char *, QByteArray> answers[] = {
                {"100, then the no-data page", cont + noDataHead + noData},
                {"two in a row, then the no-data page chunked", cont + hints + Chunked(noData)},
            };
            for (const auto &[what, reply] : answers) {
                LoopbackServer::Script s;
                s.reply = reply;
                QTest::addRow("%s: %s", name, what) << t << s << QByteArray() << false;
                s.cuts = {cont.size()};
                QTest::addRow("%s: %s, split after the first", name, what) << t << s << QByteArray() << false;
            }
        }
    }
    void interim()
    {
        QFETCH(Transport, t);
        QFETCH(LoopbackServer::Script, script);
        QFETCH(QByteArray, stored);
        QFETCH(bool, failed);
        Pace(t, script);
        QVERIFY(!Update(t, script).isEmpty());
        if (stored.isEmpty())
            QVERIFY(!QFile::exists(File(t, "XYZ")));
        else
            QCOMPARE(TestEnv::ReadAll(File(t, "XYZ")), stored);
        QCOMPARE(f.m->Panel1[6]->text(), failed ? QStringLiteral("1 of 1 pages could not be fetched") : QString());
    }

    // A reply in a content coding the program can read (gzip, x-gzip,
    // deflate with its zlib wrapper or without) is decoded before the page
    // rules see it, on both transports, however it is framed and wherever
    // its arrivals split: the decoded page is stored over the older one
    // (the socket's behind the head as it came), and the job's minimum is
    // of it. Any other coding, or a body that does not decode whole, is no
    // page: the older page stays byte for byte and counts as failed. The
    // program asks for no coding: these servers send one unasked.
    void coded_data()
    {
        QTest::addColumn<Transport>("t");
        QTest::addColumn<LoopbackServer::Script>("script");
        QTest::addColumn<QByteArray>("stored"); // empty: the older page is gone
        // Above both minimums coded too: the coded bytes would pass for a page.
        const QByteArray page = tw::test::FigurePage(20000);
        const QByteArray gz = Compressed(page, Coding::Gzip);
        const struct {
            const char *name;
            QByteArray coding, coded;
            qsizetype trailer; // bytes of checks at its end
        } forms[] = {
            {"gzip", "gzip", gz, 8},
            {"x-gzip", "x-gzip", gz, 8},
            {"deflate", "deflate", Compressed(page, Coding::Zlib), 4},
            {"raw deflate", "deflate", Compressed(page, Coding::RawDeflate), 1},
        };
        const std::pair<const char *, Framing> framings[] = {
            {"announced", Framing::Announced}, {"chunked", Framing::Chunked}, {"closed", Framing::Closed}};
        for (const Transport &t : {kSocket, kTransfer}) {
            const char *name = t.socket ? "socket" : "transfer";
            for (const auto &form : forms) {
                for (const auto &[how, framing] : framings) {
                    const auto [head, reply] = CodedReply(framing, form.coding, form.coded);
                    const qsizetype n = head.size();
                    // In the status line, between the line ends that close the
                    // head, right after it, in the coding's own header, in its
                    // data (in a chunk's size line when chunked), in its checks,
                    // and before its last byte.
                    const qsizetype middle = framing == Framing::Chunked ? n + 5 + 1000 + 2 + 1 : n + (reply.size() - n) / 2;
                    const QList<qsizetype> bounds{5, n - 1, n, n + 5, middle, reply.size() - form.trailer - 6,
                                                  reply.size() - 1};
                    const QByteArray stored = t.socket ? head + page : page;
                    const auto row = [&](const QString &split, const QList<qsizetype> &cuts) {
                        LoopbackServer::Script s;
                        s.reply = reply;
                        s.cuts = cuts;
                        QTest::addRow("%s: %s, %s, %s", name, form.name, how, qPrintable(split)) << t << s << stored;
                    };
                    row(QStringLiteral("in one arrival"), {});
                    // One boundary at a time for one coding: the readers'
                    // own test splits every coding at every byte.
                    if (&form == forms)
                        for (const qsizetype at : bounds)
                            row(QStringLiteral("split at %1").arg(at), {at});
                    row(QStringLiteral("split at all of those"), bounds);
                }
            }
            // Under the minimum as it comes, above it decoded.
            const QByteArray small = "<html>" + QByteArray(5000, 'a') + "</html>";
            LoopbackServer::Script s;
            const auto [smallHead, smallReply] = CodedReply(Framing::Announced, "gzip", Compressed(small, Coding::Gzip));
            s.reply = smallReply;
            QTest::addRow("%s: gzip, coded under the minimum, decoded above it", name)
                << t << s << (t.socket ? smallHead + small : small);

            QByteArray badCrc = gz;
            badCrc[gz.size() - 8] = char(badCrc[gz.size() - 8] ^ 1);
            const QByteArray zlib = Compressed(page, Coding::Zlib);
            QByteArray badAdler = zlib;
            badAdler[zlib.size() - 1] = char(badAdler[zlib.size() - 1] ^ 1);
            const struct {
                const char *what;
                Framing framing;
                QByteArray coding, coded;
            } refused[] = {
                {"br", Framing::Announced, "br", gz},
                {"br, chunked", Framing::Chunked, "br", gz},
                {"stacked: gzip, br", Framing::Announced, "gzip, br", gz},
                {"gzip, cut, framed by its length", Framing::Announced, "gzip", gz.left(gz.size() - 100)},
                {"gzip, cut in its checks, chunked whole", Framing::Chunked, "gzip", gz.chopped(4)},
                {"gzip, cut, closed in order", Framing::Closed, "gzip", gz.chopped(100)},
                {"gzip, bytes behind it", Framing::Announced, "gzip", gz + "<html>"},
                {"gzip, a bad CRC", Framing::Announced, "gzip", badCrc},
                {"deflate, a bad checksum", Framing::Chunked, "deflate", badAdler},
                {"gzip, far past the bound decoded", Framing::Announced, "gzip",
                 Compressed(QByteArray(4 * HttpPage::MaxBytes, '<'), Coding::Gzip)},
            };
            for (const auto &r : refused) {
                s.reply = CodedReply(r.framing, r.coding, r.coded).second;
                QTest::addRow("%s: %s", name, r.what) << t << s << kOlder;
            }
        }
        // The site's "no data" answer is known by its decoded page.
        const QByteArray noData = "<html><body>There is no data for XYZ.</body></html>\r\n";
        const QByteArray noDataGz = Compressed(noData, Coding::Gzip);
        for (const Transport &t : {kSocketResearch, kTransferResearch}) {
            const char *name = t.socket ? "socket" : "transfer";
            LoopbackServer::Script s;
            s.reply = CodedReply(Framing::Announced, "gzip", noDataGz).second;
            QTest::addRow("%s: the no-data page in gzip", name) << t << s << QByteArray();
            s.reply = CodedReply(Framing::Chunked, "deflate", Compressed(noData, Coding::RawDeflate)).second;
            QTest::addRow("%s: the no-data page in raw deflate, chunked", name) << t << s << QByteArray();
            s.reply = CodedReply(Framing::Announced, "gzip", noDataGz.chopped(8)).second;
            QTest::addRow("%s: the no-data page in gzip, cut", name) << t << s << kOlder;
        }
    }
    void coded()
    {
        QFETCH(Transport, t);
        QFETCH(LoopbackServer::Script, script);
        QFETCH(QByteArray, stored);
        Pace(t, script);
        const QByteArray request = Update(t, script);
        QVERIFY(!request.isEmpty());
        QVERIFY2(!request.toLower().contains("accept-encoding"), request.constData());
        if (stored.isEmpty()) {
            QVERIFY(!QFile::exists(File(t, "XYZ")));
        } else {
            const QByteArray now = TestEnv::ReadAll(File(t, "XYZ"));
            QVERIFY2(now == stored, qPrintable(QStringLiteral("%1 bytes stored%2, %3 expected")
                                                   .arg(now.size())
                                                   .arg(now == kOlder ? QStringLiteral(" (the older page)") : QString())
                                                   .arg(stored.size())));
        }
        QCOMPARE(f.m->Panel1[6]->text(),
                 stored == kOlder ? QStringLiteral("1 of 1 pages could not be fetched") : QString());
    }

    // A reply with neither length nor chunks is ended by an orderly close
    // alone: one the site ends with a reset, inside the page or after it,
    // is no page on either transport.
    void resetEndsNoPage_data()
    {
        QTest::addColumn<Transport>("t");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n";
        const QByteArray part = "<html><table>" + QByteArray(3000, 'r');
        for (const Transport &t : {kSocket, kTransfer}) {
            const char *name = t.socket ? "socket" : "transfer";
            QTest::addRow("%s: reset inside the page", name) << t << head + part;
            QTest::addRow("%s: reset after the page", name) << t << head + part + "</table></html>\r\n";
        }
    }
    void resetEndsNoPage()
    {
        QFETCH(Transport, t);
        QFETCH(QByteArray, reply);
        LoopbackServer::Script s;
        s.reply = reply;
        s.end = LoopbackServer::End::Reset;
        QVERIFY(!Update(t, s).isEmpty());
        QCOMPARE(TestEnv::ReadAll(File(t, "XYZ")), kOlder);
        QCOMPARE(f.m->Panel1[6]->text(), QStringLiteral("1 of 1 pages could not be fetched"));
    }

    // One size bound on both transports, on the page the reply frames: a
    // page at the bound or under it is stored, one past it is not, the
    // head and the bytes behind a framed reply count for nothing, and the
    // verdict is the same however the reply arrives.
    void sizeBound_data()
    {
        QTest::addColumn<Transport>("t");
        QTest::addColumn<LoopbackServer::Script>("script");
        QTest::addColumn<qsizetype>("end");
        QTest::addColumn<QByteArray>("stored"); // the older page where none is stored
        for (const tw::test::BoundReply &r : tw::test::BoundReplies()) {
            const qsizetype size = r.bytes.size();
            QList<qsizetype> pieces;
            for (qsizetype at = 1 << 20; at < size; at += 1 << 20)
                pieces.append(at);
            const std::pair<const char *, QList<qsizetype>> splits[] = {
                {"sent at once", {}},
                {"its last bytes with what follows", {r.end - 1000}},
                {"the reply, then what follows", {r.end}},
                {"in pieces of a MiB", pieces},
            };
            for (const Transport &t : {kSocket, kTransfer}) {
                const QByteArray stored = !r.page ? kOlder : t.socket ? r.head + r.body : r.body;
                for (const auto &[how, cuts] : splits) {
                    if (cuts == QList<qsizetype>{size})
                        continue;
                    LoopbackServer::Script s;
                    s.reply = r.bytes;
                    s.cuts = cuts;
                    QTest::addRow("%s: %s, %s", t.socket ? "socket" : "transfer", r.name, how)
                        << t << s << r.end << stored;
                }
            }
        }
    }
    void sizeBound()
    {
        QFETCH(Transport, t);
        QFETCH(LoopbackServer::Script, script);
        QFETCH(qsizetype, end);
        QFETCH(QByteArray, stored);
        int state = Inet::icNone;
        connect(f.m->Inet1, &Inet::StateChanged, f.m, [&state](int s) { state = qMax(state, s); });
        // The next piece goes once the client has the last: for the
        // transfer control, once it has judged the reply when that piece
        // ended it.
        script.clientHas = [&t, &state, end, base = HostLinks::BytesReceived()](qsizetype sent) {
            if (t.socket)
                return HostLinks::BytesReceived() - base >= sent;
            return state >= (sent >= end ? int(Inet::icResponseReceived) : int(Inet::icReceivingResponse));
        };
        QVERIFY(!Update(t, script).isEmpty());
        const QByteArray now = TestEnv::ReadAll(File(t, "XYZ"));
        QVERIFY2(now == stored,
                 qPrintable(QStringLiteral("%1 bytes stored, %2 expected").arg(now.size()).arg(stored.size())));
        QCOMPARE(f.m->Panel1[6]->text(),
                 stored == kOlder ? QStringLiteral("1 of 1 pages could not be fetched") : QString());
    }
};

TW_TEST(tst_faultmatrix)
#include "tst_faultmatrix.moc"
