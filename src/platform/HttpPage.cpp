#include "platform/HttpPage.h"

#include <QByteArrayView>
#include <QList>

#include <atomic>
#include <utility>

#include <zlib.h>

namespace HttpPage {

namespace {

std::atomic<qint64> looked{0};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The blanks a trimmed text loses at its ends.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A chunk's size line: hex digits, blanks around them and an extension
// after ";" allowed. -1 for anything else; past MaxBytes, MaxBytes + 1.
qint64 ChunkSize(QByteArrayView line)
{
    if (const qsizetype semi = line.indexOf(';'); semi >= 0)
        line = line.first(semi);
    while (!line.isEmpty() && IsBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && IsBlank(line.back()))
        line.chop(1);
    if (line.isEmpty())
        return -1;
    qint64 n = 0;
    for (const char c : line) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return -1;
        n = qMin(n * 16 + digit, MaxBytes + 1);
    }
    return n;
}

// "100 Continue", "103 Early Hints" and the like come before the reply
// proper. 101 is the last reply on the connection: what follows is no HTTP.
bool Interim(int status) { return status >= 100 && status < 200 && status != 101; }

// A whole page ends with its closing tag; blanks may follow it.
bool EndsAsWholePage(QByteArrayView body)
{
    while (!body.isEmpty() && IsSpace(body.back()))
        body.chop(1);
    constexpr char tag[] = "</html>";
    constexpr qsizetype tagSize = sizeof tag - 1;
    return body.size() >= tagSize && qstrnicmp(body.last(tagSize).data(), tagSize, tag, tagSize) == 0;
}

// The coding a reply's Content-Encoding lines name, joined by commas in
// the order they came. "identity" names none; two real ones are stacked.
Coding ContentCoding(const QByteArray &names)
{
    Coding coding = Coding::None;
    for (const QByteArray &name : names.split(',')) {
        const QByteArray token = name.trimmed().toLower();
        if (token.isEmpty() || token == "identity")
            continue;
        const Coding one = token == "gzip" || token == "x-gzip" ? Coding::Gzip
                         : token == "deflate"                   ? Coding::Deflate
                                                                : Coding::Unreadable;
        coding = coding == Coding::None ? one : Coding::Unreadable;
    }
    return coding;
}

// A transfer coding but chunked: the body would come coded once more.
bool OtherTransferCoding(const QByteArray &names)
{
    for (const QByteArray &name : names.split(',')) {
        QByteArray token = name.toLower();
        if (const qsizetype semi = token.indexOf(';'); semi >= 0)
            token.truncate(semi);
        token = token.trimmed();
        if (!token.isEmpty() && token != "chunked" && token != "identity")
            return true;
    }
    return false;
}

// The reply's framing says all of it came.
bool Framed(const Reply &r)
{
    if (!r.headEnded || r.malformed)
        return false;
    if (r.status == 101)
        return true;
    if (r.chunked)
        return r.lastChunk;
    if (r.announced >= 0)
        return r.bodyArrived >= r.announced;
    return r.cleanEnd;
}

} // namespace

// The system's zlib, fed the coded body as it comes: what it decodes goes
// on the page at once, so no byte is decoded twice, and decoding stops a
// byte past the bound, so a small body that would decode to far more than
// any page (a "bomb") costs no more memory than a page at the bound.
class Inflater {
public:
    explicit Inflater(Coding coding) : coding_(coding) {}
    ~Inflater()
    {
        if (started_)
            inflateEnd(&z_);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // Goes on with more of the coded body; out grows by what it decodes.
    void Feed(QByteArrayView more, QByteArray &out)
    {
        if (more.isEmpty() || state_ == State::Broken || state_ == State::Full)
            return;
        if (started_) {
            Inflate(more, out);
            return;
        }
        // Deflate comes in its zlib wrapper or raw, as browsers take it: its
        // first two bytes tell which (a wrapper's header is a multiple of 31).
        pending_ += more;
        state_ = State::Going;
        int bits = 16 + MAX_WBITS;
        if (coding_ == Coding::Deflate) {
            if (pending_.size() < 2)
                return;
            const int head = (uchar(pending_[0]) << 8) | uchar(pending_[1]);
            bits = (head >> 8 & 0x0f) == Z_DEFLATED && head % 31 == 0 ? MAX_WBITS : -MAX_WBITS;
        }
        if (inflateInit2(&z_, bits) != Z_OK) {
            state_ = State::Broken;
            return;
        }
        started_ = true;
        const QByteArray first = std::exchange(pending_, QByteArray());
        Inflate(first, out);
    }

    // Nothing is left open: no byte came, or every stream begun ended with
    // nothing behind it.
    bool Whole() const { return state_ == State::Idle || state_ == State::Ended; }
    // A byte that no stream of the coding can hold came.
    bool Broken() const { return state_ == State::Broken; }

private:
    enum class State { Idle, Going, Ended, Broken, Full };
    // Bytes decoded at a time.
    static constexpr qsizetype Step = 64 * 1024;

    void Inflate(QByteArrayView in, QByteArray &out)
    {
        while (!in.isEmpty()) {
            // Gzip members may follow one another; deflate is one stream.
            if (state_ == State::Ended && (coding_ != Coding::Gzip || inflateReset(&z_) != Z_OK)) {
                state_ = State::Broken;
                return;
            }
            state_ = State::Going;
            z_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.data()));
            z_.avail_in = uInt(qMin(in.size(), qsizetype(1) << 30));
            for (;;) {
                const qsizetype room = qMin(Step, MaxBytes + 1 - out.size());
                if (room <= 0) {
                    state_ = State::Full;
                    return;
                }
                const qsizetype at = out.size();
                // Grown by doubling, but never past the bound's own size.
                if (out.capacity() < at + room)
                    out.reserve(qMin(qMax(2 * out.capacity(), at + room), MaxBytes + 1));
                out.resize(at + room);
                z_.next_out = reinterpret_cast<Bytef *>(out.data() + at);
                z_.avail_out = uInt(room);
                const int rc = inflate(&z_, Z_NO_FLUSH);
                out.resize(at + room - z_.avail_out);
                if (rc == Z_STREAM_END) {
                    state_ = State::Ended;
                    break;
                }
                if (rc != Z_OK && rc != Z_BUF_ERROR) {
                    state_ = State::Broken;
                    return;
                }
                // Room left over: all the bytes given were taken.
                if (z_.avail_out != 0 || rc == Z_BUF_ERROR)
                    break;
            }
            in = in.sliced(reinterpret_cast<const char *>(z_.next_in) - in.data());
        }
    }

    Coding coding_;
    State state_ = State::Idle;
    bool started_ = false;
    QByteArray pending_; // a deflate body's first byte, until its second comes
    z_stream z_{};
};

QByteArray GetRequest(const QString &absoluteUrl)
{
    for (const QChar c : absoluteUrl)
        if (c.unicode() <= 32 || c.unicode() >= 127)
            return QByteArray();
    const QByteArray address = absoluteUrl.toLatin1();
    constexpr char scheme[] = "http://";
    constexpr qsizetype schemeSize = sizeof scheme - 1;
    if (address.size() <= schemeSize || qstrnicmp(address.constData(), scheme, schemeSize) != 0)
        return QByteArray();
    qsizetype end = schemeSize;
    while (end < address.size() && address[end] != '/' && address[end] != '?' && address[end] != '#')
        ++end;
    QByteArray host = address.sliced(schemeSize, end - schemeSize);
    if (host.endsWith(":80"))
        host.chop(3);
    if (host.isEmpty())
        return QByteArray();
    return "GET " + address + " HTTP/1.1\r\nHost: " + host
           + "\r\nConnection: close\r\nAccept: */*\r\nAccept: text/html\r\n\r\n";
}

Reply Read(const QByteArray &bytes, bool cleanEnd)
{
    return Reader().Read(bytes, cleanEnd);
}

bool Complete(const Reply &r)
{
    return Framed(r) && (r.status == 101 || !r.undecodable);
}

bool TooLarge(const Reply &r)
{
    const qint64 page = r.chunked ? r.chunkData : r.announced >= 0 ? r.announced : r.bodyArrived;
    return page > MaxBytes || r.decoded > MaxBytes || r.framing > MaxBytes;
}

bool Settled(const Reply &r)
{
    if (TooLarge(r))
        return true;
    if (!r.headEnded)
        return false;
    if (r.status == 101 || r.undecodable)
        return true;
    if (r.chunked)
        return r.lastChunk || r.malformed;
    return r.announced >= 0 && r.bodyArrived >= r.announced;
}

bool Decodes(const Reply &r)
{
    return r.headEnded && r.status != 101 && r.coding != Coding::None && r.coding != Coding::Unreadable;
}

bool IsPage(const Reply &r, qint64 minimum)
{
    return r.status == 200 && Complete(r) && r.size >= minimum && !TooLarge(r);
}

bool IsNoData(const Reply &r, QByteArrayView body, qint64 minimum)
{
    const bool framed = r.chunked || r.announced >= 0;
    return framed && r.status == 200 && Complete(r) && r.size < minimum && EndsAsWholePage(body);
}

bool LeavesConnectionOpen(const Reply &r)
{
    // The bytes read end where the reply does.
    const bool framed = r.chunked ? r.lastChunk && r.bodyStart + r.bodyArrived == r.start + r.size
                                  : r.announced >= 0 && r.bodyArrived == r.announced;
    return r.persistent && r.headEnded && r.status >= 200 && framed && Complete(r) && !TooLarge(r);
}

QByteArray Body(const QByteArray &bytes, const Reply &r)
{
    if (!r.headEnded)
        return QByteArray();
    QByteArray body;
    if (r.chunked) {
        ChunkWalk walk(r.bodyStart);
        walk.Walk(bytes);
        body = walk.body;
    } else {
        body = r.announced >= 0 ? bytes.mid(r.bodyStart, r.announced) : bytes.mid(r.bodyStart);
    }
    if (!Decodes(r))
        return body;
    QByteArray page;
    Inflater(r.coding).Feed(body, page);
    return page;
}

void ChunkWalk::Walk(QByteArrayView bytes)
{
    qint64 seen = 0;
    while (Step(bytes, seen)) {
    }
    looked += seen;
}

bool ChunkWalk::Step(QByteArrayView bytes, qint64 &seen)
{
    if (phase == Whole || phase == Malformed)
        return false;
    if (phase == Data) {
        // The data is followed by a line end of its own; anything else there
        // means the size did not say where the data ends.
        const qsizetype dataEnd = at + chunk;
        if (bytes.size() <= dataEnd)
            return false;
        qsizetype next = dataEnd + 1;
        if (bytes[dataEnd] == '\r') {
            if (bytes.size() <= next)
                return false;
            if (bytes[next++] != '\n')
                phase = Malformed;
        } else if (bytes[dataEnd] != '\n') {
            phase = Malformed;
        }
        if (phase == Malformed)
            return false;
        body.append(bytes.sliced(at, chunk));
        taken += chunk;
        seen += next - at;
        at = scan = next;
        phase = SizeLine;
        return true;
    }
    const qsizetype lf = bytes.indexOf('\n', scan);
    seen += (lf < 0 ? bytes.size() : lf + 1) - scan;
    if (lf < 0) {
        scan = bytes.size();
        return false;
    }
    QByteArrayView line = bytes.sliced(at, lf - at);
    if (line.endsWith('\r'))
        line.chop(1);
    at = scan = lf + 1;
    if (phase == Trailers) {
        // Trailer lines, if any, end with a blank line.
        if (line.isEmpty())
            phase = Whole;
        return true;
    }
    chunk = ChunkSize(line);
    if (chunk < 0)
        phase = Malformed;
    else if (chunk == 0)
        phase = Trailers;
    else
        phase = (total += chunk) > MaxBytes ? Malformed : Data;
    return true;
}

qint64 ChunkWalk::Framing(QByteArrayView bytes) const
{
    // A line being read is framing; data being read is not.
    const bool inLine = phase == SizeLine || phase == Trailers;
    return at - taken + (inLine ? bytes.size() - at : 0);
}

// The head ends at the first blank line; servers that write bare LF line
// ends are read too. Every LF is looked at once, and the last one again
// while the bytes that tell whether it ends the head have not come.
void Reader::FindHead(QByteArrayView bytes)
{
    qsizetype headEnd = -1;
    qsizetype bodyStart = -1;
    qint64 seen = 0;
    while (headEnd < 0) {
        const qsizetype lf = bytes.indexOf('\n', headScan_);
        seen += (lf < 0 ? bytes.size() : lf + 1) - headScan_;
        if (lf < 0) {
            headScan_ = bytes.size();
            break;
        }
        if (firstEnd_ < 0)
            firstEnd_ = lf;
        headScan_ = lf;
        if (bytes.size() <= lf + 1)
            break;
        if (bytes[lf + 1] == '\n') {
            headEnd = lf;
            bodyStart = lf + 2;
        } else if (bytes[lf + 1] == '\r' && lf > start_ && bytes[lf - 1] == '\r') {
            if (bytes.size() <= lf + 2)
                break;
            if (bytes[lf + 2] == '\n') {
                headEnd = lf - 1;
                bodyStart = lf + 3;
            }
        }
        headScan_ = lf + 1;
    }
    looked += seen;
    if (headEnd < 0)
        return;
    headEnded_ = true;
    reply_.bodyStart = bodyStart;
    looked += headEnd - start_;
    const QList<QByteArray> lines = bytes.sliced(start_, headEnd - start_).toByteArray().split('\n');
    QByteArray codings;
    bool transferCoded = false;
    bool close = false, keepAlive = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            if (ok && n >= 0)
                reply_.announced = n;
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            reply_.chunked = value.toLower().contains("chunked");
            transferCoded = transferCoded || OtherTransferCoding(value);
        } else if (name.compare("Content-Encoding", Qt::CaseInsensitive) == 0) {
            codings += ',' + value;
        } else if (name.compare("Connection", Qt::CaseInsensitive) == 0
                   || name.compare("Proxy-Connection", Qt::CaseInsensitive) == 0) {
            for (const QByteArray &token : value.split(',')) {
                const QByteArray t = token.trimmed().toLower();
                close = close || t == "close";
                keepAlive = keepAlive || t == "keep-alive";
            }
        }
    }
    // "HTTP/1.0" keeps the connection only when it says so; any later
    // version unless it says otherwise.
    const QByteArray first = lines.value(0).trimmed();
    const bool http10 = first.size() <= 7 || first.startsWith("HTTP/1.0") || !first.startsWith("HTTP/1.");
    reply_.persistent = !close && (!http10 || keepAlive);
    reply_.coding = transferCoded ? Coding::Unreadable : ContentCoding(codings);
    // A chunked body's length is in its chunks, whatever else is announced.
    // The data goes behind the head: the socket's page then needs no copy.
    if (reply_.chunked) {
        reply_.announced = -1;
        walk_ = ChunkWalk(bodyStart, bytes.sliced(start_, bodyStart - start_));
    }
}

// "HTTP/1.x NNN reason": NNN, or 0; of the first line as far as it came,
// which can be as long as the reply.
int Reader::Status(QByteArrayView line)
{
    looked += line.size() - lineSeen_;
    for (; lineSeen_ < line.size(); ++lineSeen_) {
        if (IsSpace(line[lineSeen_]))
            continue;
        if (lineFirst_ < 0)
            lineFirst_ = lineSeen_;
        lineLast_ = lineSeen_;
    }
    if (lineFirst_ < 0 || !line.sliced(lineFirst_).startsWith("HTTP/1."))
        return 0;
    if (space_ < 0) {
        spaceScan_ = qMax(spaceScan_, lineFirst_ + 7);
        space_ = line.indexOf(' ', spaceScan_);
        looked += (space_ < 0 ? line.size() : space_ + 1) - spaceScan_;
        spaceScan_ = line.size();
        if (space_ < 0)
            return 0;
    }
    // The code runs from the space to the next one or to the trimmed end;
    // blanks after the space alone are no part of the trimmed line.
    const qsizetype from = space_ + 1;
    if (lineLast_ < from)
        return 0;
    QByteArrayView code = line.sliced(from, qMin(lineLast_ + 1 - from, qsizetype(4)));
    if (const qsizetype next = code.indexOf(' '); next >= 0)
        code = code.first(next);
    if (code.size() != 3)
        return 0;
    bool ok = false;
    const int n = code.toInt(&ok);
    return ok ? n : 0;
}

Reader::Reader() = default;
Reader::~Reader() = default;
Reader::Reader(Reader &&) noexcept = default;
Reader &Reader::operator=(Reader &&) noexcept = default;

// The coded body as far as it came, decoded on from where the last call
// stopped: the body as it is framed, its chunks' data once each is whole.
void Reader::Decode(QByteArrayView bytes)
{
    if (reply_.coding == Coding::Unreadable) {
        reply_.undecodable = true;
        return;
    }
    if (!inflater_)
        inflater_ = std::make_unique<Inflater>(reply_.coding);
    const QByteArrayView coded =
        reply_.chunked ? QByteArrayView(walk_.body).sliced(reply_.bodyStart - start_)
                       : bytes.sliced(reply_.bodyStart, reply_.announced >= 0 ? qMin(reply_.announced, reply_.bodyArrived)
                                                                               : reply_.bodyArrived);
    looked += coded.size() - fed_;
    inflater_->Feed(coded.sliced(fed_), decoded_);
    fed_ = coded.size();
    reply_.decoded = decoded_.size();
    reply_.undecodable = inflater_->Broken() || (Framed(reply_) && !inflater_->Whole());
}

void Reader::NextReply(qsizetype from)
{
    reply_ = Reply();
    start_ = from;
    headEnded_ = false;
    headScan_ = from;
    firstEnd_ = -1;
    lineSeen_ = 0;
    lineFirst_ = lineLast_ = space_ = -1;
    spaceScan_ = 0;
    walk_ = ChunkWalk();
    inflater_.reset();
    decoded_.clear();
    fed_ = 0;
}

const Reply &Reader::Read(const QByteArray &bytes, bool cleanEnd)
{
    const QByteArrayView all(bytes);
    for (;;) {
        if (!headEnded_)
            FindHead(all);
        reply_.status = Status(all.sliced(start_, (firstEnd_ < 0 ? all.size() : firstEnd_) - start_));
        // An interim reply has no body: the next reply begins behind its head.
        if (!headEnded_ || !Interim(reply_.status))
            break;
        NextReply(reply_.bodyStart);
    }
    reply_.start = start_;
    reply_.cleanEnd = cleanEnd;
    reply_.size = all.size() - start_;
    reply_.headEnded = headEnded_;
    // Interim heads carry no page: they count as framing, so an endless
    // run of them is bounded like a head that never ends.
    if (!headEnded_) {
        reply_.framing = all.size();
        return reply_;
    }
    reply_.bodyArrived = all.size() - reply_.bodyStart;
    reply_.framing = reply_.bodyStart;
    if (reply_.status == 101) {
        // Whole at its head: what follows is no HTTP.
        reply_.size = reply_.bodyStart - start_;
    } else if (reply_.chunked) {
        walk_.Walk(all);
        reply_.lastChunk = walk_.phase == ChunkWalk::Whole;
        reply_.malformed = walk_.phase == ChunkWalk::Malformed;
        reply_.chunkData = walk_.total;
        reply_.framing = walk_.Framing(all);
        if (reply_.lastChunk)
            reply_.size = walk_.at - start_;
    } else if (reply_.announced >= 0 && reply_.announced < reply_.bodyArrived) {
        // Compared with what came, not added to where the body starts: any
        // announced length, however large, is read without overflow.
        reply_.size = reply_.bodyStart - start_ + reply_.announced;
    }
    if (reply_.status != 101 && reply_.coding != Coding::None)
        Decode(all);
    return reply_;
}

QByteArray Reader::Body(const QByteArray &bytes) const
{
    if (Decodes(reply_))
        return decoded_;
    return reply_.chunked ? walk_.body.sliced(reply_.bodyStart - start_) : HttpPage::Body(bytes, reply_);
}

QByteArray Reader::Page(const QByteArray &bytes) const
{
    if (Decodes(reply_))
        return bytes.mid(start_, reply_.bodyStart - start_) + decoded_;
    return reply_.chunked ? walk_.body : bytes.mid(start_, reply_.size);
}

void Incoming::Read(bool cleanEnd)
{
    reply = reader_.Read(raw, cleanEnd);
}

qint64 BytesLooked()
{
    return looked;
}

} // namespace HttpPage
