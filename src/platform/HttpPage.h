#pragma once
// When a fetched reply is a page the cache may keep. Both page transports
// (the socket's hand-made request and the transfer control) follow this one
// rule, so a cut, failed or foreign reply never takes the place of the good
// page of an earlier run.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace HttpPage {

// No page is this large. The bound is on the page the reply frames, so both
// transports judge a reply alike however it arrives; what frames the page
// (head, chunk size lines, trailers) is held to it too, which bounds the
// memory a reply that never frames a page can take.
constexpr qint64 MaxBytes = 10 * 1024 * 1024;

// The content coding a reply's body comes in. The program asks for none,
// but some servers code their pages anyway; the page is what a browser
// would show, the body decoded (by the system's zlib).
enum class Coding : quint8 {
    None,       // no Content-Encoding, or "identity"
    Gzip,       // "gzip" or "x-gzip"; members one after another are one body
    Deflate,    // "deflate": in its zlib wrapper, or raw as browsers also take it
    Unreadable, // any other coding, codings stacked, or a transfer coding but chunked
};

struct Reply {
    int status = 0;          // 0: no status line arrived
    qint64 announced = -1;   // Content-Length; -1 when none was sent
    qint64 bodyArrived = 0;  // bytes of the body that came
    bool cleanEnd = false;   // the peer closed in order (no reset, no time-out)
    // What would be stored: the reply up to its announced length or its
    // last chunk, never bytes that came behind it.
    qint64 size = 0;
    bool headEnded = true;   // the blank line after the headers came
    qsizetype bodyStart = -1; // where the body begins in the bytes read
    bool chunked = false;     // "Transfer-Encoding: chunked"
    bool lastChunk = false;   // a chunked body's last chunk and trailers came
    bool malformed = false;   // a chunked body that cannot be read
    qint64 chunkData = 0;     // a chunked body's data as its size lines tell so far
    qint64 framing = 0;       // bytes so far that carry no page: heads, size lines, trailers
    // Where the final reply begins in the bytes read: interim replies
    // ("100 Continue", "103 Early Hints") before it are no part of it. The
    // offsets above are of the bytes read, the size of the final reply.
    qsizetype start = 0;
    Coding coding = Coding::None;
    // The page a coded body decodes to so far; past MaxBytes, MaxBytes + 1.
    qint64 decoded = 0;
    // The body is no page: its coding cannot be read, it does not decode,
    // or it ended before its coding did or with bytes behind it.
    bool undecodable = false;
    // The peer lets the connection carry another request after this reply:
    // HTTP/1.1 without "Connection: close", or HTTP/1.0 with
    // "Connection: keep-alive" (a proxy's "Proxy-Connection" alike).
    bool persistent = false;
    friend bool operator==(const Reply &, const Reply &) = default;
};

// The hand-made request the socket fetches send: "GET " + the absolute
// address + " HTTP/1.1", a Host line (the address's host, and its port when
// not 80), "Connection: close", two Accept lines, a blank line. Asked as the
// transfer control asks, a front that knows no length of a page frames it
// in chunks, so a page cut behind the front shows. Empty when the address
// could carry a second word or line into the request, or names no http host.
QByteArray GetRequest(const QString &absoluteUrl);

// A raw reply as the socket received it: status line, headers, body. Any
// number of interim 1xx replies before the final one are skipped with their
// header lines; "101 Switching Protocols" is final, and no page.
Reply Read(const QByteArray &bytes, bool cleanEnd);

// All of it came: its announced length, its last chunk (every chunk size
// line read as a size), or with neither a clean end; a 101 at its head. A
// coded body must also have decoded whole, with nothing behind it.
bool Complete(const Reply &r);
// The page the reply frames (its announced length, the data its chunks'
// size lines announce, or the body that came), the page a coded body
// decodes to, or what frames it is past MaxBytes: no page, whatever follows.
bool TooLarge(const Reply &r);
// Nothing that comes later changes the verdict: the reply is complete by
// its own length or last chunk, its chunks or its coding cannot be read,
// it is too large, or it switched the connection away from HTTP (101). A
// peer that keeps the connection open need not be waited for.
bool Settled(const Reply &r);
// Its body comes in a content coding that reading undoes: the body handed
// on and the socket's page hold the decoded body.
bool Decodes(const Reply &r);
// A page: status 200, complete, at least minimum bytes, not too large.
bool IsPage(const Reply &r, qint64 minimum);

// What a job takes a whole 200 reply under its minimum for.
enum class ShortAnswer {
    KeepsOlderPage, // not a page: the older page stays as it was
    IsNoData,       // the site's "no data for this symbol" page: the older page goes too
};
// The site's "no data" answer: a 200 reply under the minimum that is
// complete by its announced length or its last chunk, and whose body is a
// whole page, ending with its closing </html> tag (any case, blanks after
// it allowed). A reply with neither length nor chunks ends by a close,
// which a front also makes of a page cut behind it, so it cannot show that
// it is whole and is never taken for one; nor is a body cut short, which a
// front can frame with a length or a last chunk of its own.
bool IsNoData(const Reply &r, QByteArrayView body, qint64 minimum);

// The connection may carry the next request once this reply is over: the
// reply is whole by its own framing (a length or a last chunk, never a
// close), the peer keeps the connection, and no byte came behind it.
bool LeavesConnectionOpen(const Reply &r);

// The body as the transfer control hands it on: a chunked body decoded,
// else the announced bytes, else all that came; then its content coding
// undone.
QByteArray Body(const QByteArray &bytes, const Reply &r);

// A coded body decoded as its bytes arrive (defined beside the reader).
class Inflater;

// A chunked body walked as it arrives: where the walk stopped is kept, so
// no chunk is read twice, and each whole chunk's data is kept as it passes.
struct ChunkWalk {
    enum Phase { SizeLine, Data, Trailers, Whole, Malformed };
    Phase phase = SizeLine;
    qsizetype at = 0;     // where the line or data being read begins
    qsizetype scan = 0;   // where the look for that line's end goes on
    qint64 chunk = 0;     // the size of the chunk whose data is awaited
    qint64 total = 0;     // the data of all chunks so far
    qint64 taken = 0;     // the data of the whole chunks walked
    QByteArray body;      // lead, then the data of every whole chunk
    explicit ChunkWalk(qsizetype bodyStart = 0, QByteArrayView lead = {})
        : at(bodyStart), scan(bodyStart), body(lead.toByteArray())
    {
    }
    // Goes on over bytes that grew at their end since the last call.
    void Walk(QByteArrayView bytes);
    // The bytes so far that are no chunk data, the head before them included.
    qint64 Framing(QByteArrayView bytes) const;

private:
    // One size line, chunk or trailer line; false once it must wait for
    // more bytes or the walk is over. seen counts the bytes looked at.
    bool Step(QByteArrayView bytes, qint64 &seen);
};

// One reply read as its bytes arrive, by the rules above, for both
// transports. The head is looked for from where the last look ended and a
// chunked body walked on from where it stopped, so however finely a reply
// is split, each byte is looked at a bounded number of times. Between calls
// the bytes only grow at their end.
class Reader {
public:
    Reader();
    ~Reader();
    Reader(Reader &&) noexcept;
    Reader &operator=(Reader &&) noexcept;
    // What HttpPage::Read says of the bytes so far.
    const Reply &Read(const QByteArray &bytes, bool cleanEnd);
    // Body() of the bytes last read, without walking them again.
    QByteArray Body(const QByteArray &bytes) const;
    // The page as the socket stores it: its status line and headers as they
    // came, then its body as the transfer control hands it on. For a reply
    // that is neither chunked nor coded that is the reply itself, up to its
    // end. Interim replies before it are not stored.
    QByteArray Page(const QByteArray &bytes) const;

private:
    void FindHead(QByteArrayView bytes);
    void Decode(QByteArrayView bytes);
    int Status(QByteArrayView firstLine);
    // Goes on with the reply that begins at from, after an interim one.
    void NextReply(qsizetype from);

    Reply reply_;
    qsizetype start_ = 0;      // where the reply being read begins
    bool headEnded_ = false;
    qsizetype headScan_ = 0;   // where the look for the blank line goes on
    qsizetype firstEnd_ = -1;  // the first line's LF, once it came
    // The first line as far as it came, for its status; from start_.
    qsizetype lineSeen_ = 0;   // bytes of it looked at
    qsizetype lineFirst_ = -1; // its first byte that is no blank
    qsizetype lineLast_ = -1;  // and its last
    qsizetype space_ = -1;     // its first space after "HTTP/1."
    qsizetype spaceScan_ = 0;  // where the look for that space goes on
    ChunkWalk walk_;
    std::unique_ptr<Inflater> inflater_; // for a coded body, once it begins
    QByteArray decoded_;                 // what it decoded to so far
    qsizetype fed_ = 0;                  // bytes of the coded body decoded
};

// A reply to the transfer control's HTTP/1.1 request as it arrives, read
// by the rule above (interim replies before it skipped).
struct Incoming {
    QByteArray raw;
    Reply reply;
    // After more bytes were added to raw, or once the peer has closed.
    void Read(bool cleanEnd);
    // Body() of raw, as read.
    QByteArray Body() const { return reader_.Body(raw); }
    // Page() of raw, as read.
    QByteArray Page() const { return reader_.Page(raw); }

private:
    Reader reader_;
};

// Bytes of replies looked at by all reading so far, for the tests that a
// reply costs its size to read however it is split into arrivals.
qint64 BytesLooked();

} // namespace HttpPage
