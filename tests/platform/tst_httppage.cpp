// The one rule of both page transports: which replies are pages.
#include "BoundReplies.h"
#include "common/Coded.h"
#include "common/HeapInUse.h"
#include "common/TestRegistry.h"
#include "platform/HttpPage.h"

#include <QTest>

namespace {

// How a transport's reading ends: the reply settled with an arrival, so it
// read no further, or the peer closed; and whether it was a page.
struct Verdict {
    // Set only when a Read made before any close already reports the reply settled. The loop then
    // breaks at that arrival, and no read with a close follows.
    bool settled = false;
    // The verdict of IsPage with a minimum of 0 on the last reply read, so only the framing and
    // the status decide it.
    bool page = false;
    // The defaulted equality lets sizeBound compare the two transports' verdicts in one check,
    // both fields at once.
    friend bool operator==(const Verdict &, const Verdict &) = default;
};

// The bytes in arrivals that end at each of ends, as the socket reads them
// and as the transfer control does; both stop at the arrival that settles.
std::pair<Verdict, Verdict> Feed(const QByteArray &bytes, const QList<qsizetype> &ends)
{
    // Both readers get the same arrivals in the same order. The socket side keeps one Reader and
    // grows one buffer it passes in again each time; the transfer side grows the raw bytes of one
    // Incoming.
    Verdict socket, transfer;
    HttpPage::Reader reader;
    QByteArray buffer;
    HttpPage::Reply r;
    for (const qsizetype end : ends) {
        // The slice starts at what the buffer already holds and runs to this end, so each pass
        // adds only the new bytes. For ends {4096, 8192} it adds bytes 0 to 4096, then 4096 to
        // 8192. The ends must rise.
        buffer += bytes.mid(buffer.size(), end - buffer.size());
        // False: the peer has not closed yet, so a reply framed only by a close cannot end here.
        r = reader.Read(buffer, false);
        // The assignment inside the condition both records the verdict and stops feeding. A
        // transport likewise reads no further once the reply is settled.
        if ((socket.settled = HttpPage::Settled(r)))
            break;
    }
    // Only when no arrival settled it is the reading finished with an orderly close. A reply that
    // settled is judged as it stood at that arrival.
    if (!socket.settled)
        r = reader.Read(buffer, true);
    // The reply judged here is the settling one or the one read after the close, whichever came
    // last.
    socket.page = HttpPage::IsPage(r, 0);
    HttpPage::Incoming in;
    // The transfer side repeats the same steps, so sizeBound can demand the same verdict of both.
    for (const qsizetype end : ends) {
        in.raw += bytes.mid(in.raw.size(), end - in.raw.size());
        // Incoming reads its own raw bytes and keeps the result in its reply member, which the
        // next lines inspect.
        in.Read(false);
        if ((transfer.settled = HttpPage::Settled(in.reply)))
            break;
    }
    // As on the socket side, the close is read only when no arrival settled the reply.
    if (!transfer.settled)
        in.Read(true);
    transfer.page = HttpPage::IsPage(in.reply, 0);
    return {socket, transfer};
}

} // namespace

// Each private slot is run by QTest, and each slot with a _data twin is run once for every row
// that twin adds.
class tst_httppage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The socket's request asks as the transfer control does, so that a
    // front frames a reply of unknown length and a cut shows. An address
    // that could carry a second word or line, or names no host, makes none.
    void getRequest_data()
    {
        // A null request in the expected column marks an address that gets no request.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("request");
        // Every accepted address ends its request with the same three header lines and the blank
        // line that ends the head.
        const QByteArray tail = "Connection: close\r\nAccept: */*\r\nAccept: text/html\r\n\r\n";
        // The request line carries the address exactly as given. The Host line keeps any port
        // other than 80 after the host.
        QTest::newRow("host and port") << QStringLiteral("http://127.0.0.1:8088/t/x/XYZ.html")
                                       << "GET http://127.0.0.1:8088/t/x/XYZ.html HTTP/1.1\r\nHost: 127.0.0.1:8088\r\n"
                                              + tail;
        // With no port in the address, the Host line is the bare host.
        QTest::newRow("port 80 left out")
            << QStringLiteral("http://h.tw-tests.net/q?s=IBM")
            << "GET http://h.tw-tests.net/q?s=IBM HTTP/1.1\r\nHost: h.tw-tests.net\r\n" + tail;
        // Port 80 is dropped from the Host line even when written, but the request line still
        // carries it as given.
        QTest::newRow("port 80 written") << QStringLiteral("http://h.tw-tests.net:80/x")
                                         << "GET http://h.tw-tests.net:80/x HTTP/1.1\r\nHost: h.tw-tests.net\r\n"
                                                + tail;
        // The scheme is accepted in capitals. A query straight after the port still gives a Host
        // line of host and port.
        QTest::newRow("query straight after the host")
            << QStringLiteral("HTTP://h.tw-tests.net:81?s=1")
            << "GET HTTP://h.tw-tests.net:81?s=1 HTTP/1.1\r\nHost: h.tw-tests.net:81\r\n" + tail;
        // Each refused address would put a blank, a line break or a non-ASCII byte into the
        // request, or lacks an http scheme or a host.
        const std::pair<const char *, const char *> refused[] = {
            {"empty", ""},
            {"a blank", "http://h.tw-tests.net/a b"},
            {"a second line", "http://h.tw-tests.net/a\r\nX: 1"},
            {"beyond ASCII", "http://h.tw-tests.net/\xC3\xA9"},
            {"no host", "http:///t/x/XYZ.html"},
            {"no scheme", "/t/x/XYZ.html"},
            {"not http", "ftp://h.tw-tests.net/x"},
        };
        // addRow formats the row name from the pair's first member. Each refused row expects an
        // empty request.
        for (const auto &[what, text] : refused)
            QTest::addRow("refused: %s", what) << QString::fromUtf8(text) << QByteArray();
    }
    void getRequest()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, request);
        // QCOMPARE of QByteArray compares contents, so a refused address must give a request with
        // no bytes.
        QCOMPARE(HttpPage::GetRequest(address), request);
    }

    void socketReplies_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // cleanEnd is true when the peer closed in order, and false when the reading ended any
        // other way, such as a reset.
        QTest::addColumn<bool>("cleanEnd");
        // The minimum passed to IsPage. Most rows pass 0, so only framing and status decide them.
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<bool>("page");
        const QByteArray body(100, 'x');
        // The announced length of 100 matches the body exactly, so this reply is whole by its
        // length.
        const QByteArray ok = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100\r\n\r\n" + body;
        // Without a length, only an orderly close can end this body.
        const QByteArray noLength = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + body;
        QTest::newRow("whole, closed") << ok << true << qint64(0) << true;
        // A reply whole by its announced length is a page even though the peer never closed.
        QTest::newRow("whole, never closed") << ok << false << qint64(0) << true;
        // One byte short of the announced length stays no page even after an orderly close. The
        // close does not stand in for the missing byte.
        QTest::newRow("cut, then closed") << ok.left(ok.size() - 1) << true << qint64(0) << false;
        QTest::newRow("cut, then reset") << ok.left(ok.size() - 50) << false << qint64(0) << false;
        // Without a length, the orderly close ends the body and makes it a page; a reset leaves it
        // unframed and no page.
        QTest::newRow("no length, closed") << noLength << true << qint64(0) << true;
        QTest::newRow("no length, reset") << noLength << false << qint64(0) << false;
        // 5000 bytes with no status line, and a head with no blank line, are never pages, whatever
        // the close.
        QTest::newRow("no status line") << QByteArray(5000, 'a') << true << qint64(0) << false;
        QTest::newRow("head never ended") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5") << true << qint64(0) << false;
        // A whole reply with a 404 or 301 status is no page.
        QTest::newRow("404 page") << QByteArray(ok).replace("200 OK", "404 Not Found") << true << qint64(0) << false;
        QTest::newRow("301 page") << QByteArray(ok).replace("200 OK", "301 Moved") << true << qint64(0) << false;
        // The minimum is compared with the reply's size, head included. At ok.size() it passes;
        // one more byte and it fails.
        QTest::newRow("at the minimum") << ok << true << qint64(ok.size()) << true;
        QTest::newRow("one byte under the minimum") << ok << true << qint64(ok.size() + 1) << false;
        // Bare LF line ends are read as CRLF. The length header's name is matched without regard
        // to case, and blanks around its value are passed over.
        QTest::newRow("bare LF head") << "HTTP/1.0 200 OK\nContent-Length: 100\n\n" + body << false << qint64(0) << true;
        QTest::newRow("length in other case") << "HTTP/1.1 200 OK\r\ncontent-length:  100 \r\n\r\n" + body << false
                                              << qint64(0) << true;
        // A status of four figures is refused even though the reply is closed in order.
        QTest::newRow("status of four figures") << "HTTP/1.0 2000 OK\r\n\r\n" + body << true << qint64(0) << false;
        // Interim replies before the final one are no part of it.
        const QByteArray early = "HTTP/1.1 103 Early Hints\r\nLink: </s.css>; rel=preload\r\n\r\n";
        // The 100 Continue before the page is skipped, and the final 200 reply decides.
        QTest::newRow("100, then the page") << "HTTP/1.1 100 Continue\r\n\r\n" + ok << false << qint64(0) << true;
        QTest::newRow("two interim replies, then the page")
            << "HTTP/1.1 100 Continue\r\n\r\n" + early + ok << false << qint64(0) << true;
        // Interim replies do not turn a final 404 into a page.
        QTest::newRow("interim replies, then a 404")
            << early + QByteArray(ok).replace("200 OK", "404 Not Found") << true << qint64(0) << false;
        // Interim replies with no final reply after them are no page, even when closed in order.
        QTest::newRow("interim replies alone, closed") << early + early << true << qint64(0) << false;
        // All the bytes together exceed ok.size()+1, yet the case fails. The size counts only from
        // the final reply's start, so it is ok.size().
        QTest::newRow("the minimum is of the final reply")
            << early + ok << true << qint64(ok.size() + 1) << false;
        // A 101 ends the search for a final reply; the 200 reply after it is not read as the page.
        QTest::newRow("101 is final, and no page")
            << "HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n" + ok << true << qint64(0) << false;

        // A chunked reply is whole at its last chunk, and only then.
        const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        // Each size line is hex: 32 is 50, which matches the 50 bytes of body.left(50) that follow
        // it.
        const QByteArray chunks = "32\r\n" + body.left(50) + "\r\n32\r\n" + body.left(50) + "\r\n";
        // The last chunk, a size of 0, and its blank line end the chunked body.
        const QByteArray chunked = chunkedHead + chunks + "0\r\n\r\n";
        QTest::newRow("chunked, closed") << chunked << true << qint64(0) << true;
        QTest::newRow("chunked, never closed") << chunked << false << qint64(0) << true;
        // All the data chunks came but no last chunk. An orderly close does not end a chunked
        // body, so this is no page.
        QTest::newRow("chunked, cut after a chunk, closed") << chunkedHead + chunks << true << qint64(0) << false;
        // Cutting 30 bytes from the end lands inside the second chunk's data.
        QTest::newRow("chunked, cut in a chunk, closed") << chunked.left(chunked.size() - 30) << true << qint64(0)
                                                         << false;
        // The last chunk needs the blank line after it; "0\r\n" alone leaves the reply open.
        QTest::newRow("chunked, last chunk without its blank line")
            << chunkedHead + chunks + "0\r\n" << true << qint64(0) << false;
        // Trailer lines after the last chunk are read through to the blank line, so the reply is
        // whole without a close.
        QTest::newRow("chunked, trailers") << chunkedHead + chunks + "0\r\nExpires: never\r\n\r\n" << false
                                           << qint64(0) << true;
        // Blanks and extensions after a ';' on a size line are passed over, leaving 32, which is
        // 50 bytes.
        QTest::newRow("chunked, extensions and blanks")
            << chunkedHead + "32 ;name=\"v\"\r\n" + body.left(50) + "\r\n0;x\r\n\r\n" << false << qint64(0)
            << true;
        QTest::newRow("chunked, bare LF lines") << "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n32\n"
                                                       + body.left(50) + "\n0\n\n"
                                                << false << qint64(0) << true;
        // The hex size is read in either case: 1A is 26, matching body.left(26).
        QTest::newRow("chunked, upper-case size") << chunkedHead + "1A\r\n" + body.left(26) + "\r\n0\r\n\r\n"
                                                  << false << qint64(0) << true;
        // Transfer-Encoding chunked wins over a Content-Length of 5: the 100 bytes of chunk data
        // make the page.
        QTest::newRow("chunked, length header ignored")
            << "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks
                   + "0\r\n\r\n"
            << true << qint64(0) << true;
        // Every size line must read as a size; a later last chunk does not
        // make a page of it.
        const std::pair<const char *, QByteArray> badSizes[] = {
            {"not hex", "zz"},     {"empty", ""},         {"0x prefix", "0x32"},
            {"plus sign", "+32"},  {"minus sign", "-32"}, {"blank inside", "3 2"},
            {"stray CR", "32\r"}, {"too many digits", "ffffffffffffffffff"},
        };
        // Each bad size line is followed by 50 bytes and a valid last chunk. The row still expects
        // no page, so a size line that does not parse refuses the reply rather than being passed
        // over.
        for (const auto &[what, bad] : badSizes)
            QTest::addRow("chunked, size line %s", what)
                << chunkedHead + bad + "\r\n" + body.left(50) + "\r\n0\r\n\r\n" << true << qint64(0) << false;
        // 31 is 49 in hex, but 50 bytes follow, so the line break is not where the size puts it.
        QTest::newRow("chunked, more data than its size")
            << chunkedHead + "31\r\n" + body.left(50) + "\r\n0\r\n\r\n" << true << qint64(0) << false;
        // A size line of MaxBytes + 1 alone makes no page. Only two data bytes follow it, even
        // with an orderly close.
        QTest::newRow("chunked, larger than any page")
            << chunkedHead + QByteArray::number(HttpPage::MaxBytes + 1, 16) + "\r\nxx" << true << qint64(0) << false;
    }
    void socketReplies()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cleanEnd);
        QFETCH(qint64, minimum);
        QFETCH(bool, page);
        // The static Read judges the bytes in one go, as a single arrival followed by the given
        // end.
        QCOMPARE(HttpPage::IsPage(HttpPage::Read(bytes, cleanEnd), minimum), page);
    }

    // A short answer is the site's "no data" page only when it is framed
    // whole and is itself a whole page, ending with its closing tag: a front
    // can frame a page cut behind it with a length or a last chunk of its
    // own.
    void noData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cleanEnd");
        QTest::addColumn<bool>("noData");
        // framed announces exactly the body's size, so the reply is always whole by its length.
        const auto framed = [](const QByteArray &body) {
            return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        };
        const QByteArray page = "<html><p>There is no data for FUNDX.</p></html>";
        QTest::newRow("whole, by its length") << framed(page) << true << true;
        QTest::newRow("whole, never closed") << framed(page) << false << true;
        // Blanks and line breaks after the closing tag still count as a whole page.
        QTest::newRow("blanks after the tag") << framed(page + " \t\r\n\r\n") << true << true;
        // The closing tag is matched without regard to case.
        QTest::newRow("the tag in capitals") << framed("<HTML>No data</HTML>\r\n") << true << true;
        QTest::newRow("the tag in mixed case") << framed("<html>No data</hTmL>") << true << true;
        // The first chunk is 10 in hex, that is 16 bytes. The second carries the rest of the page,
        // its size written in hex.
        QTest::newRow("whole, chunked")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n" + page.left(16) + "\r\n"
                   + QByteArray::number(page.size() - 16, 16) + "\r\n" + page.mid(16) + "\r\n0\r\n\r\n"
            << true << true;
        // The length frames only the 30 bytes that came, so the reply is whole but the page lacks
        // its closing tag.
        QTest::newRow("cut, framed with what came") << framed(page.left(30)) << true << false;
        // chopped(1) drops only the final '>', so the tag is not whole.
        QTest::newRow("cut in the tag") << framed(page.chopped(1)) << true << false;
        // A last chunk right after 16 bytes frames a page cut behind the front; without the tag it
        // is no "no data" page.
        QTest::newRow("cut, chunked whole")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n" + page.left(16) + "\r\n0\r\n\r\n"
            << true << false;
        // Text after the closing tag means the tag does not end the page.
        QTest::newRow("text after the tag") << framed(page + "<p>") << true << false;
        // The tag appears only in a header line. With a body of zero bytes, only the body counts.
        QTest::newRow("empty body, the tag in a header")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Note: </html>\r\nContent-Length: 0\r\n\r\n") << true << false;
        // Ended by a close rather than framed whole, the page is not taken as "no data", though it
        // has its tag.
        QTest::newRow("no length, closed") << "HTTP/1.0 200 OK\r\n\r\n" + page << true << false;
        // The length announces two pages, but only one came, so the reply is not framed whole.
        QTest::newRow("announced, not all came") << framed(page + page).chopped(page.size()) << true << false;
        QTest::newRow("a 404 page") << QByteArray(framed(page)).replace("200 OK", "404 Not Found") << true << false;
        // The blanks pad the body to exactly 1000 bytes, the minimum noData passes. A body at the
        // minimum is not short, so the answer is false.
        QTest::newRow("at the minimum") << framed(page + QByteArray(1000 - page.size(), ' ')) << true << false;
    }
    void noData()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cleanEnd);
        QFETCH(bool, noData);
        // IsNoData is judged on the reply with its size replaced by the body's, because the
        // minimum counts the stored body only.
        const HttpPage::Reply r = HttpPage::Read(bytes, cleanEnd);
        // The minimum is of what is stored: the transfer control's body.
        HttpPage::Reply stored = r;
        const QByteArray body = HttpPage::Body(bytes, r);
        stored.size = body.size();
        QCOMPARE(HttpPage::IsNoData(stored, body, 1000), noData);
    }

    // What a reply stores is the reply itself, however many bytes follow
    // it in the same arrival; the transfer control hands on its body, and
    // the socket keeps the head as it came before that body.
    void extent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cleanEnd");
        // The size of the reply alone, head included, however many bytes follow it.
        QTest::addColumn<qint64>("size");
        // The body as the transfer control hands it on; the next column is the head plus that
        // body.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("page"); // as the socket stores it
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n";
        // head.size() + 10: the size covers the head and the announced ten bytes.
        QTest::newRow("announced, exact") << head + "0123456789" << false << qint64(head.size() + 10)
                                          << QByteArray("0123456789") << head + "0123456789";
        // The 3500 bytes behind the announced body are not counted and not stored.
        QTest::newRow("announced, more behind it") << head + "0123456789" + QByteArray(3500, 'x') << false
                                                   << qint64(head.size() + 10) << QByteArray("0123456789")
                                                   << head + "0123456789";
        // Cut and closed, the size and body are what came: the head plus five bytes.
        QTest::newRow("announced, cut") << head + "01234" << true << qint64(head.size() + 5) << QByteArray("01234")
                                        << head + "01234";
        const QByteArray huge = "HTTP/1.0 200 OK\r\nContent-Length: 9223372036854775807\r\n\r\nabc";
        // With the largest announced length and only three bytes come, size and page are just what
        // came.
        QTest::newRow("announced, the largest length") << huge << true << qint64(huge.size()) << QByteArray("abc")
                                                       << huge;
        const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        // The data is 4 + 6 = 10 bytes. The size runs through the trailer line and the closing
        // blank line.
        const QByteArray chunked = chunkedHead + "4\r\n0123\r\n6;x=y\r\n456789\r\n0\r\nA: b\r\n\r\n";
        // The socket's page is the head followed by the joined chunk data. Size lines, extensions
        // and trailers are left out.
        QTest::newRow("chunked, exact") << chunked << false << qint64(chunked.size()) << QByteArray("0123456789")
                                        << chunkedHead + "0123456789";
        // Bytes of a next reply behind the last chunk change neither the size nor the page.
        QTest::newRow("chunked, more behind it") << chunked + "HTTP/1.1 200 OK\r\n" << false
                                                 << qint64(chunked.size()) << QByteArray("0123456789")
                                                 << chunkedHead + "0123456789";
        const QByteArray bareLf = "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n";
        // The 9 is "3\n" (2), "abc\n" (4), "0\n" (2) and the closing "\n" (1).
        QTest::newRow("chunked, bare LF lines") << bareLf + "3\nabc\n0\n\n" << false << qint64(bareLf.size() + 9)
                                                << QByteArray("abc") << bareLf + "abc";
        // 22 is the 19-byte head plus "abc". With no framing and an orderly close, all of it is
        // the reply.
        QTest::newRow("no length: all of it") << QByteArray("HTTP/1.0 200 OK\r\n\r\nabc") << true << qint64(22)
                                              << QByteArray("abc") << QByteArray("HTTP/1.0 200 OK\r\n\r\nabc");
        // The page stored is the final reply's, without the interim ones.
        const QByteArray interim = "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n";
        // Size, body and page are the final reply's, as though the interim replies had not come.
        // The "xyz" behind it is left out.
        QTest::newRow("interim replies, announced") << interim + head + "0123456789xyz" << false
                                                    << qint64(head.size() + 10) << QByteArray("0123456789")
                                                    << head + "0123456789";
        QTest::newRow("interim replies, chunked") << interim + chunked << false << qint64(chunked.size())
                                                  << QByteArray("0123456789") << chunkedHead + "0123456789";
        // Still 22: the interim replies before the final head are not counted.
        QTest::newRow("interim replies, no length") << interim + "HTTP/1.0 200 OK\r\n\r\nabc" << true << qint64(22)
                                                    << QByteArray("abc") << QByteArray("HTTP/1.0 200 OK\r\n\r\nabc");
    }
    void extent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cleanEnd);
        QFETCH(qint64, size);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, page);
        // The static functions, taken as the reference, must agree with a Reader given the same
        // bytes in one call.
        const HttpPage::Reply r = HttpPage::Read(bytes, cleanEnd);
        QCOMPARE(r.size, size);
        QCOMPARE(HttpPage::Body(bytes, r), body);
        HttpPage::Reader reader;
        QVERIFY(reader.Read(bytes, cleanEnd) == r);
        QCOMPARE(reader.Body(bytes), body);
        // Page keeps the head exactly as it came, followed by the body.
        QCOMPARE(reader.Page(bytes), page);
    }

    // Read as it arrives, a reply reads as it does whole, wherever the
    // arrivals split it: after each arrival as the bytes so far read at
    // once, and at the end with the same body and page.
    void arrivals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        const QByteArray chunks = "4\r\n0123\r\n6;x=y\r\n456789\r\n";
        // "behind" follows the reply, so the split must not draw it into the trailers.
        QTest::newRow("chunked, trailers") << chunkedHead + chunks + "0\r\nA: b\r\n\r\nbehind";
        QTest::newRow("chunked, bare LF") << QByteArray("HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n3\nabc\n0\n\n");
        // The last chunk has no blank line, so the reply never settles.
        QTest::newRow("chunked, cut") << chunkedHead + chunks + "0\r\n";
        QTest::newRow("chunked, a size line that is no number") << chunkedHead + chunks + "zz\r\nab\r\n0\r\n\r\n";
        QTest::newRow("chunked, data longer than its size") << chunkedHead + "3\r\nabcd\r\n0\r\n\r\n";
        QTest::newRow("announced, more behind it") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\nabcdef");
        QTest::newRow("interim reply first") << "HTTP/1.1 100 Continue\r\n\r\n" + chunkedHead + chunks + "0\r\n\r\n";
        QTest::newRow("two interim replies, bare LF")
            << "HTTP/1.1 100 Continue\n\nHTTP/1.1 103 Early Hints\nLink: </a>\n\n" + chunkedHead + chunks + "0\r\n\r\n";
        // These rows check only that a reply reads the same whole and split, whatever the verdict
        // on it.
        QTest::newRow("101, then bytes")
            << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\nHTTP/1.1 200 OK\r\n\r\n");
        QTest::newRow("status line with blanks") << QByteArray(" HTTP/1.1 200\t \r\nContent-Length: 2\r\n\r\nab");
        QTest::newRow("status code of four figures") << QByteArray("HTTP/1.1 2000 OK\r\n\r\nab");
        QTest::newRow("head never ended") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\rab");
    }
    void arrivals()
    {
        QFETCH(QByteArray, bytes);
        HttpPage::Incoming whole;
        whole.raw = bytes;
        // The reference: all bytes in one Incoming, read once with an orderly close.
        whole.Read(true);
        // Every arrival size, from one byte at a time to all bytes at once.
        for (qsizetype step = 1; step <= bytes.size(); ++step) {
            const QByteArray at = "arrivals of " + QByteArray::number(step);
            HttpPage::Reader socket;
            HttpPage::Incoming transfer;
            QByteArray buffer;
            for (qsizetype from = 0; from < bytes.size(); from += step) {
                buffer += bytes.mid(from, step);
                transfer.raw += bytes.mid(from, step);
                // The Reader reads the one buffer it sees grow. After each arrival its result must
                // equal a fresh static Read of the same bytes, so the state it keeps between calls
                // never changes the verdict.
                QVERIFY2(socket.Read(buffer, false) == HttpPage::Read(buffer, false), at);
                transfer.Read(false);
            }
            // buffer now holds all of bytes, so the close is read on the same contents as the
            // reference.
            QVERIFY2(socket.Read(buffer, true) == HttpPage::Read(bytes, true), at);
            QVERIFY2(socket.Body(buffer) == HttpPage::Body(bytes, HttpPage::Read(bytes, true)), at);
            transfer.Read(true);
            // Both raw and reply are compared, so whatever Read keeps or changes in raw must end
            // up as it does in a single read.
            QVERIFY2(transfer.raw == whole.raw && transfer.reply == whole.reply, at);
            QVERIFY2(transfer.Body() == HttpPage::Body(whole.raw, whole.reply), at);
        }
    }

    // Interim replies with their header lines are skipped before the final
    // reply, wherever the arrivals split them: the socket's page and the
    // transfer control's body, and the verdicts on them, are the final
    // reply's as if it had come alone. 101 is final, and no page.
    void interim_data()
    {
        QTest::addColumn<QByteArray>("interim");
        QTest::addColumn<QByteArray>("reply");
        // The page is 20 bytes announced, so it is whole and a "no data" page under a minimum of
        // 100.
        const QByteArray page = "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n<html>No data</html>";
        const QByteArray chunked =
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n<html>\r\ne\r\nNo data</html>\r\n0\r\n\r\n";
        const QByteArray hints = "HTTP/1.1 103 Early Hints\r\nLink: </s.css>; rel=preload; as=style\r\n"
                                 "Link: </a.js>; rel=preload; as=script\r\n\r\n";
        QTest::newRow("100, then a page") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << page;
        QTest::newRow("103 with Link lines, then a chunked page") << hints << chunked;
        QTest::newRow("two in a row, then a page") << "HTTP/1.1 100 Continue\r\n\r\n" + hints << page;
        QTest::newRow("bare LF, then a chunked page") << QByteArray("HTTP/1.1 100 Continue\n\n") << chunked;
        // A length on a 100 reply is passed over: the interim reply ends at its blank line.
        QTest::newRow("a length on an interim reply")
            << QByteArray("HTTP/1.1 100 Continue\r\nContent-Length: 5\r\n\r\n") << page;
        QTest::newRow("101") << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n") << page;
    }
    void interim()
    {
        QFETCH(QByteArray, interim);
        QFETCH(QByteArray, reply);
        const QByteArray bytes = interim + reply;
        // The 101 row is found by its status text; it must settle as a final reply that is no
        // page.
        const bool switched = interim.contains(" 101 ");
        HttpPage::Reader alone;
        const HttpPage::Reply expected = alone.Read(reply, true);
        // A check on the row itself: read alone, the final reply must be a page and "no data", or
        // the comparisons below prove nothing.
        QVERIFY(HttpPage::IsPage(expected, 0) && HttpPage::IsNoData(expected, alone.Body(reply), 100));
        // Two arrivals split at every byte, then all bytes one by one.
        for (qsizetype split = 0; split <= bytes.size() + 1; ++split) {
            const QByteArray at = "split at " + QByteArray::number(split);
            // Up to bytes.size() there are two arrivals, the first possibly empty. One past that,
            // every byte arrives alone.
            const QList<qsizetype> ends = split <= bytes.size() ? QList<qsizetype>{split, bytes.size()} : [&bytes] {
                QList<qsizetype> each;
                for (qsizetype end = 1; end <= bytes.size(); ++end)
                    each.append(end);
                return each;
            }();
            HttpPage::Reader socket;
            HttpPage::Incoming transfer;
            QByteArray buffer;
            HttpPage::Reply r;
            for (const qsizetype end : ends) {
                // Each arrival hands over the whole prefix so far, which matches a buffer that
                // grows by appending.
                buffer = bytes.left(end);
                transfer.raw = buffer;
                r = socket.Read(buffer, false);
                transfer.Read(false);
            }
            // No close is read in this loop. Both readers must settle on framing alone by the last
            // arrival, the 101 row included.
            QVERIFY2(HttpPage::Settled(r) && HttpPage::Settled(transfer.reply), at);
            QVERIFY2(transfer.reply == r, at);
            if (switched) {
                QVERIFY2(r.status == 101 && !HttpPage::IsPage(r, 0), at);
                continue;
            }
            // start is where the final reply begins, so it must equal the interim bytes' length,
            // and the size is that of the reply alone.
            QVERIFY2(r.status == 200 && r.start == interim.size() && r.size == expected.size, at);
            QVERIFY2(socket.Page(buffer) == alone.Page(reply), at);
            QVERIFY2(transfer.Body() == alone.Body(reply), at);
            QVERIFY2(HttpPage::IsPage(r, 0), at);
            QVERIFY2(HttpPage::IsNoData(r, transfer.Body(), 100), at);
        }
    }

    // A body in a content coding the program can read (gzip, x-gzip,
    // deflate with its zlib wrapper or without) is decoded before the page
    // rules see it, by both readers and wherever two arrivals or single
    // bytes split it: the transfer control hands on the decoded body, the
    // socket keeps the head as it came before it. Any other coding, codings
    // stacked, or a body that does not decode whole (cut, bytes behind it,
    // a bad check) is no page.
    void coded_data()
    {
        using tw::test::Coding;
        using tw::test::Compressed;
        QTest::addColumn<QByteArray>("bytes");
        // A null body marks a row whose bytes are no page; an empty but not null body is an empty
        // page.
        QTest::addColumn<QByteArray>("body"); // decoded; null: no page
        const QByteArray page = "<html>" + tw::test::FigurePage(3000) + "</html>";
        const QByteArray gz = Compressed(page, Coding::Gzip);
        const QByteArray zlib = Compressed(page, Coding::Zlib);
        const QByteArray raw = Compressed(page, Coding::RawDeflate);
        // Framed by a length covering exactly the coded bytes, so the decoding must end where the
        // length does.
        const auto announced = [](const QByteArray &coding, const QByteArray &body) {
            return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: " + coding
                   + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        };
        const auto chunked = [](const QByteArray &coding, const QByteArray &body) {
            QByteArray out = "HTTP/1.1 200 OK\r\nContent-Encoding: " + coding + "\r\nTransfer-Encoding: chunked\r\n\r\n";
            // The coded bytes are cut into chunks of 100, each size in hex; the last chunk may be
            // shorter.
            for (qsizetype at = 0; at < body.size(); at += 100)
                out += QByteArray::number(body.mid(at, 100).size(), 16) + "\r\n" + body.mid(at, 100) + "\r\n";
            return out + "0\r\n\r\n";
        };
        // Framed only by the close, so these rows depend on the orderly close read in coded.
        const auto closed = [](const QByteArray &coding, const QByteArray &body) {
            return "HTTP/1.0 200 OK\r\nContent-Encoding: " + coding + "\r\n\r\n" + body;
        };
        const std::pair<const char *, QByteArray> readable[] = {
            {"gzip, announced", announced("gzip", gz)},
            {"gzip, chunked", chunked("gzip", gz)},
            {"gzip, closed", closed("gzip", gz)},
            {"x-gzip, announced", announced("x-gzip", gz)},
            {"x-gzip, chunked", chunked("x-gzip", gz)},
            {"deflate, announced", announced("deflate", zlib)},
            {"deflate, chunked", chunked("deflate", zlib)},
            {"deflate, closed", closed("deflate", zlib)},
            {"raw deflate, announced", announced("deflate", raw)},
            {"raw deflate, chunked", chunked("deflate", raw)},
            {"raw deflate, closed", closed("deflate", raw)},
            {"the coding in capitals", announced("GZIP", gz)},
            {"identity named before it", announced("identity, gzip", gz)},
            {"two gzip members", announced("gzip", Compressed(page.left(1000), Coding::Gzip)
                                                       + Compressed(page.mid(1000), Coding::Gzip))},
        };
        for (const auto &[what, bytes] : readable)
            QTest::newRow(what) << bytes << page;
        // A gzip-named body of zero bytes is an empty page, not a refused one.
        QTest::newRow("empty body") << announced("gzip", {}) << QByteArray("");
        QByteArray badCrc = gz;
        // A gzip stream ends with a CRC-32 and then a four-byte length, so size - 8 is the first
        // CRC byte and size - 1 the last length byte; each gets one bit flipped.
        badCrc[badCrc.size() - 8] = char(badCrc[badCrc.size() - 8] ^ 1);
        QByteArray badLength = gz;
        badLength[badLength.size() - 1] = char(badLength[badLength.size() - 1] ^ 1);
        QByteArray badAdler = zlib;
        // A zlib stream ends with its Adler-32 check, so its last byte is changed.
        badAdler[badAdler.size() - 1] = char(badAdler[badAdler.size() - 1] ^ 1);
        const std::pair<const char *, QByteArray> refused[] = {
            {"br", announced("br", gz)},
            {"an unknown coding", announced("zz", gz)},
            {"stacked: gzip, gzip", announced("gzip, gzip", Compressed(gz, Coding::Gzip))},
            {"stacked: gzip, br", announced("gzip, br", gz)},
            {"two lines: gzip, then br", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Encoding: br\r\n\r\n" + gz},
            {"a transfer coding other than chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n" + gz},
            {"gzip, cut in its data, framed by its length", announced("gzip", gz.left(gz.size() / 2))},
            {"gzip, cut in its trailer, framed by its length", announced("gzip", gz.chopped(4))},
            {"gzip, cut, chunked whole", chunked("gzip", gz.chopped(1))},
            {"gzip, cut, closed", closed("gzip", gz.chopped(10))},
            {"deflate, cut, closed", closed("deflate", zlib.chopped(10))},
            {"gzip, a byte behind it", announced("gzip", gz + "x")},
            {"gzip, a zero byte behind it", announced("gzip", gz + QByteArray(1, '\0'))},
            {"deflate, a byte behind it", announced("deflate", zlib + "x")},
            {"raw deflate, a byte behind it", announced("deflate", raw + "x")},
            {"gzip, a bad CRC", announced("gzip", badCrc)},
            {"gzip, a bad length", announced("gzip", badLength)},
            {"deflate, a bad checksum", announced("deflate", badAdler)},
            {"gzip named, the page plain", announced("gzip", page)},
            {"deflate named, the page plain", announced("deflate", page)},
            {"gzip, one byte", announced("gzip", gz.left(1))},
        };
        for (const auto &[what, bytes] : refused)
            QTest::newRow(what) << bytes << QByteArray();
    }
    void coded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, body);
        const bool page = !body.isNull();
        // The head as it came runs through the first blank line. Each row uses CRLF, so this
        // search finds it.
        const QByteArray head = bytes.left(bytes.indexOf("\r\n\r\n") + 4);
        const HttpPage::Reply whole = HttpPage::Read(bytes, true);
        QCOMPARE(HttpPage::IsPage(whole, 0), page);
        if (page)
            QCOMPARE(HttpPage::Body(bytes, whole), body);
        // Two arrivals split at every byte, then all bytes one by one.
        for (qsizetype split = 0; split <= bytes.size() + 1; ++split) {
            const QByteArray at = "split at " + QByteArray::number(split);
            QList<qsizetype> ends{split, bytes.size()};
            if (split > bytes.size()) {
                ends.clear();
                for (qsizetype end = 1; end <= bytes.size(); ++end)
                    ends.append(end);
            }
            HttpPage::Reader socket;
            HttpPage::Incoming transfer;
            QByteArray buffer;
            for (const qsizetype end : ends) {
                buffer = bytes.left(end);
                transfer.raw = buffer;
                // After every arrival, the incremental reply must equal a fresh static read of the
                // same prefix.
                QVERIFY2(socket.Read(buffer, false) == HttpPage::Read(buffer, false), at);
                transfer.Read(false);
            }
            const HttpPage::Reply r = socket.Read(buffer, true);
            transfer.Read(true);
            // With the close read, every split must end at the reply read in one go.
            QVERIFY2(r == whole && transfer.reply == whole, at);
            if (!page)
                continue;
            QVERIFY2(transfer.Body() == body, at);
            // The socket stores the head undecoded, followed by the decoded body.
            QVERIFY2(socket.Page(buffer) == head + body, at);
        }
    }

    // A small body that decodes to far more than any page (a "bomb") is
    // decoded no further than the bound: the reply is settled as soon as
    // its page passes it, and reading it never takes much more memory than
    // a page at the bound.
    void decodedBound()
    {
        // 8 × MaxBytes zero bytes compress to a small gzip body, which must decode far past the
        // bound.
        const QByteArray bomb = tw::test::Compressed(QByteArray(8 * HttpPage::MaxBytes, '\0'), tw::test::Coding::Gzip);
        QVERIFY(!bomb.isEmpty());
        // With neither a length nor chunks, only a close would end this body, so only the bound
        // can settle it while it arrives.
        const QByteArray bytes = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + bomb;
        // The baseline lets most measure only what reading this reply takes.
        const qint64 before = tw::test::HeapInUse();
        qint64 most = 0;
        HttpPage::Reader socket;
        HttpPage::Incoming transfer;
        QByteArray buffer;
        bool settled = false;
        // The bytes arrive a KiB at a time until the socket reader settles. Reaching the end
        // without settling fails the case.
        for (qsizetype end = 1024; !settled; end += 1024) {
            QVERIFY2(end < bytes.size(), "not settled before its end");
            buffer = bytes.left(end);
            transfer.raw = buffer;
            const HttpPage::Reply &r = socket.Read(buffer, false);
            transfer.Read(false);
            // The largest growth of the heap over the baseline seen at any arrival.
            most = qMax(most, tw::test::HeapInUse() - before);
            settled = HttpPage::Settled(r);
            // The transfer control must settle at the same arrival as the socket.
            QCOMPARE(HttpPage::Settled(transfer.reply), settled);
        }
        // Even read with an orderly close, the reply stays too large and no page.
        QVERIFY(HttpPage::TooLarge(socket.Read(buffer, true)));
        QVERIFY(!HttpPage::IsPage(socket.Read(buffer, true), 0));
        transfer.Read(true);
        QVERIFY(!HttpPage::IsPage(transfer.reply, 0));
        // Both readers and their copies of the bytes, and some room.
        QVERIFY2(most < 3 * HttpPage::MaxBytes, QByteArray::number(most));
    }

    // However finely a reply is split, reading it looks at each of its
    // bytes a bounded number of times: the whole of what came is not read
    // again with every arrival.
    void linear_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("arrival");
        const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        QByteArray ones = chunkedHead;
        QByteArray sixteens = chunkedHead;
        // Each 1-byte chunk is six bytes, five of them framing, so framing outweighs data.
        for (int i = 0; i < 5000; ++i) {
            ones += "1\r\nx\r\n";
            sixteens += "10\r\n" + QByteArray(16, 'x') + "\r\n";
        }
        QTest::newRow("1-byte chunks") << ones + "0\r\n\r\n" << 100;
        // Arrivals of 1460 bytes, and no last chunk, so the reply never settles.
        QTest::newRow("16-byte chunks, cut") << sixteens << 1460;
        // A size line of 30000 figures with no line end; as in the rows below it, a line that
        // never ends must not be read again at each arrival.
        QTest::newRow("a size line that never ends") << chunkedHead + QByteArray(30000, '0') << 100;
        QTest::newRow("trailers that never end") << ones + "0\r\n" + QByteArray(30000, 't') << 100;
        // replace puts a CRLF and a lone CR at offset 100, so the head looks close to ending but
        // never does.
        QTest::newRow("a head that never ends")
            << "HTTP/1.1 200 OK\r\nX: " + QByteArray(30000, 'h').replace(100, 1, "\r\n\r") << 100;
        QTest::newRow("a status line that never ends") << "HTTP/1." + QByteArray(30000, 's') << 100;
        QTest::newRow("blanks after the status") << "HTTP/1.1 200" + QByteArray(30000, ' ') << 100;
        QTest::newRow("interim reply first") << "HTTP/1.1 100 Continue\r\n\r\n" + ones << 100;
        // A thousand interim replies, each skipped once before the chunked reply.
        QTest::newRow("many interim replies")
            << QByteArray("HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n").repeated(1000) + ones << 100;
    }
    void linear()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, arrival);
        // Each byte once to find the lines, and a first line or head once
        // or twice more; a byte more for each arrival.
        const qint64 bound = 4 * bytes.size();
        // BytesLooked is a running count; only the difference over this reading is checked.
        qint64 before = HttpPage::BytesLooked();
        HttpPage::Reader socket;
        QByteArray buffer;
        for (qsizetype from = 0; from < bytes.size(); from += arrival) {
            buffer += bytes.mid(from, arrival);
            // The buffer grows and is passed again each time, as a socket would.
            socket.Read(buffer, false);
        }
        socket.Read(buffer, true);
        QVERIFY2(HttpPage::BytesLooked() - before <= bound, QByteArray::number(HttpPage::BytesLooked() - before));

        // The count is taken again so the transfer control is measured on its own.
        before = HttpPage::BytesLooked();
        HttpPage::Incoming transfer;
        for (qsizetype from = 0; from < bytes.size(); from += arrival) {
            transfer.raw += bytes.mid(from, arrival);
            transfer.Read(false);
        }
        transfer.Read(true);
        QVERIFY2(HttpPage::BytesLooked() - before <= bound, QByteArray::number(HttpPage::BytesLooked() - before));
    }

    // One bound on the page the reply frames (its announced length, its
    // chunks' data, or the body before an orderly close), the same for both
    // readers: the head and what follows a framed reply count for nothing,
    // and how the bytes arrive changes nothing. A reply past the bound is
    // settled as soon as that shows, so no transport reads on; so is one
    // whose framing alone passes it.
    void sizeBound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The end of each arrival in bytes, rising, the last being all the bytes.
        QTest::addColumn<QList<qsizetype>>("ends"); // of each arrival
        QTest::addColumn<bool>("settled");
        QTest::addColumn<bool>("page");
        // The shared list of replies set up around the bound; the rows below add two more.
        QList<tw::test::BoundReply> replies = tw::test::BoundReplies();
        const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        // Each "1\r\np\r\n" chunk is one data byte and five of framing. The data, ones bytes,
        // stays within the bound, while the framing, 5 × ones, passes MaxBytes.
        const qint64 ones = HttpPage::MaxBytes / 5 + 1; // 5 bytes of framing each
        replies.append({"1-byte chunks, their framing past the bound",
                        chunkedHead + QByteArray("1\r\np\r\n").repeated(ones) + "0\r\n\r\n", 0, false, false,
                        {}, {}});
        // A head of more than MaxBytes that never ends must still settle and be no page.
        replies.append(
            {"a head past the bound", "HTTP/1.1 200 OK\r\nX: " + QByteArray(HttpPage::MaxBytes, 'h'), 0, false,
             false, {}, {}});
        for (tw::test::BoundReply &r : replies) {
            const qsizetype size = r.bytes.size();
            // An end of 0 means the reply runs to the last byte, with nothing behind it.
            if (r.end == 0)
                r.end = size;
            QList<qsizetype> small;
            // Arrivals every 4 KiB, the last one taking whatever remains.
            for (qsizetype at = 4096; at < size; at += 4096)
                small.append(at);
            small.append(size);
            const std::pair<const char *, QList<qsizetype>> splits[] = {
                {"in one arrival", {size}},
                {"its last bytes with what follows", {r.end - 1000, size}},
                {"the reply, then what follows", {r.end, size}},
                {"in arrivals of 4 KiB", small},
            };
            for (const auto &[how, ends] : splits) {
                // A split whose two ends coincide would repeat the one-arrival row, so it is left
                // out.
                if (ends.size() == 2 && ends[0] == ends[1])
                    continue;
                // A reply is expected to settle on an arrival unless it is a page that only a
                // close ends. Every other row, including every reply past the bound, must settle
                // before the close.
                QTest::addRow("%s, %s", r.name, how) << r.bytes << ends << (!r.closeEnds || !r.page) << r.page;
            }
        }
    }
    void sizeBound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<qsizetype>, ends);
        QFETCH(bool, settled);
        QFETCH(bool, page);
        const auto [socket, transfer] = Feed(bytes, ends);
        QCOMPARE(socket.page, page);
        QCOMPARE(socket.settled, settled);
        // The transfer control must reach the same settling and page as the socket.
        QVERIFY(transfer == socket);
    }

    void sizeCap()
    {
        // With the sizes one past MaxBytes, the reply is no page.
        HttpPage::Reply r{200, HttpPage::MaxBytes + 1, HttpPage::MaxBytes + 1, true, HttpPage::MaxBytes + 1, true};
        QVERIFY(!HttpPage::IsPage(r, 0));
        // At exactly MaxBytes it is a page, so the bound itself is allowed.
        r.announced = r.bodyArrived = r.size = HttpPage::MaxBytes;
        QVERIFY(HttpPage::IsPage(r, 0));
    }
};

TW_TEST(tst_httppage)
#include "tst_httppage.moc"
