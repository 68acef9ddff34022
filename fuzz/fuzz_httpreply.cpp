// A page transport's reply, whole: it is a page or it is refused, the same
// however its bytes were split into arrivals, never more than the bytes
// that came, and a chunked body decodes to what a plain reading of the
// chunked framing gives. Interim replies before it read as if the reply
// came alone. A body in a content coding is a page only when it decodes
// whole, and then to what decoding it at once gives, never past the bound.
#include "FuzzCommon.h"
#include "platform/HttpPage.h"

#include <cctype>
#include <optional>
#include <string>

#include <zlib.h>

namespace {

// The chunked framing read plainly and apart from the code under test:
// size lines of hex digits (blanks around them and an extension after ';'
// allowed), each chunk's data followed by a line end (LF or CR LF), a zero
// size, trailer lines up to a blank line.
struct Decoded {
    enum State { Partial, Whole, Malformed } state = Partial;
    std::string body;
    size_t end = 0;
};

Decoded Reference(const std::string &s, size_t at)
{
    Decoded d;
    const auto nextLine = [&s, &at](std::string &line) {
        const size_t lf = s.find('\n', at);
        if (lf == std::string::npos)
            return false;
        line = s.substr(at, lf - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        at = lf + 1;
        return true;
    };
    std::string line;
    size_t total = 0;
    for (;;) {
        if (!nextLine(line))
            return d;
        std::string digits = line.substr(0, line.find(';'));
        digits.erase(0, digits.find_first_not_of(" \t"));
        digits.erase(digits.find_last_not_of(" \t") + 1);
        if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return {Decoded::Malformed, {}, 0};
        size_t n = 0;
        for (const char c : digits) {
            n = n * 16 + std::string("0123456789abcdef").find(char(std::tolower(c)));
            if (n > size_t(HttpPage::MaxBytes))
                return {Decoded::Malformed, {}, 0};
        }
        if (n == 0)
            break;
        total += n;
        if (total > size_t(HttpPage::MaxBytes))
            return {Decoded::Malformed, {}, 0};
        if (s.size() <= at + n)
            return d;
        const std::string data = s.substr(at, n);
        at += n;
        if (s[at] == '\n')
            at += 1;
        else if (s.compare(at, 2, "\r\n") == 0)
            at += 2;
        else if (s[at] == '\r' && at + 1 == s.size())
            return d;
        else
            return {Decoded::Malformed, {}, 0};
        d.body += data;
    }
    for (;;) {
        if (!nextLine(line))
            return d;
        if (line.empty()) {
            d.state = Decoded::Whole;
            d.end = at;
            return d;
        }
    }
}

// A coded body decoded at once, apart from the reader's decoding as the
// bytes come: gzip member after member, deflate as one stream in its zlib
// wrapper or raw. Nothing when it does not decode whole; past the bound,
// the page cut a byte past it.
std::optional<std::string> Inflated(const QByteArray &coded, HttpPage::Coding coding)
{
    std::string out;
    if (coded.isEmpty())
        return out; // no coded byte: an empty page, as browsers take it
    qsizetype at = 0;
    do {
        int bits = 16 + MAX_WBITS;
        if (coding == HttpPage::Coding::Deflate) {
            if (coded.size() < 2)
                return std::nullopt;
            const int head = (uchar(coded[0]) << 8) | uchar(coded[1]);
            bits = (head >> 8 & 0x0f) == Z_DEFLATED && head % 31 == 0 ? MAX_WBITS : -MAX_WBITS;
        }
        z_stream z{};
        if (inflateInit2(&z, bits) != Z_OK)
            return std::nullopt;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(coded.constData() + at));
        z.avail_in = uInt(coded.size() - at);
        int rc = Z_OK;
        while (rc == Z_OK && out.size() <= size_t(HttpPage::MaxBytes)) {
            char buffer[1 << 15];
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            rc = inflate(&z, Z_FINISH);
            out.append(buffer, sizeof buffer - z.avail_out);
            if (rc == Z_BUF_ERROR && z.avail_out == 0)
                rc = Z_OK;
        }
        at = coded.size() - qsizetype(z.avail_in);
        inflateEnd(&z);
        if (out.size() > size_t(HttpPage::MaxBytes)) {
            out.resize(size_t(HttpPage::MaxBytes) + 1);
            return out;
        }
        if (rc != Z_STREAM_END)
            return std::nullopt;
    } while (at < coded.size() && coding == HttpPage::Coding::Gzip);
    if (at < coded.size())
        return std::nullopt;
    return out;
}

// The transfer control's reading, fed in two arrivals split at cut, then
// the close.
struct Outcome {
    bool settledEarly = false; // settled with the first arrival alone
    HttpPage::Reply early;
    HttpPage::Incoming in;
};

Outcome Receive(const QByteArray &input, qsizetype cut)
{
    Outcome o;
    o.in.raw = input.left(cut);
    o.in.Read(false);
    o.early = o.in.reply;
    o.settledEarly = HttpPage::Settled(o.in.reply);
    o.in.raw += input.mid(cut);
    o.in.Read(false);
    o.in.Read(true);
    return o;
}

// The same status and outcome, and for a whole reply the same bytes to store.
bool SameVerdict(const HttpPage::Reply &a, const HttpPage::Reply &b)
{
    const bool complete = HttpPage::Complete(a);
    return a.status == b.status && a.lastChunk == b.lastChunk && a.malformed == b.malformed
           && a.coding == b.coding
           && HttpPage::TooLarge(a) == HttpPage::TooLarge(b) && complete == HttpPage::Complete(b)
           && (!complete || (a.size == b.size && a.decoded == b.decoded));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Setup();
    const QByteArray input = fuzz::Bytes(data, size);

    // The socket's reading.
    for (const bool cleanEnd : {false, true}) {
        const HttpPage::Reply r = HttpPage::Read(input, cleanEnd);
        TW_FUZZ_CHECK(r.size >= 0 && r.size <= qint64(size));
        TW_FUZZ_CHECK(!r.headEnded || (r.bodyStart >= 0 && r.bodyStart <= input.size()));
        TW_FUZZ_CHECK(!HttpPage::IsPage(r, 0) || (r.status == 200 && HttpPage::Complete(r)));
        TW_FUZZ_CHECK(!HttpPage::Settled(r) || HttpPage::Complete(r) || r.malformed || HttpPage::TooLarge(r)
                      || r.undecodable);
        TW_FUZZ_CHECK(r.decoded >= 0 && r.decoded <= HttpPage::MaxBytes + 1);
        TW_FUZZ_CHECK(r.coding != HttpPage::Coding::Unreadable || !r.headEnded || r.status == 101 || r.undecodable);
        TW_FUZZ_CHECK(!(r.chunked && r.announced >= 0));
        TW_FUZZ_CHECK(r.start >= 0 && r.start <= input.size() && r.start + r.size <= qint64(size));
        // What the interim replies are skipped for reads the same alone.
        if (r.start > 0) {
            const HttpPage::Reply alone = HttpPage::Read(input.sliced(r.start), cleanEnd);
            TW_FUZZ_CHECK(alone.status == r.status && alone.headEnded == r.headEnded && alone.size == r.size
                          && alone.announced == r.announced && alone.chunked == r.chunked
                          && alone.lastChunk == r.lastChunk && alone.malformed == r.malformed);
            TW_FUZZ_CHECK(!r.headEnded || alone.bodyStart + r.start == r.bodyStart);
        }
        if (!r.headEnded)
            continue;
        // The body as framed, before its content coding is undone.
        HttpPage::Reply framing = r;
        framing.coding = HttpPage::Coding::None;
        framing.undecodable = false;
        const QByteArray body = HttpPage::Body(input, framing);
        if (HttpPage::Decodes(r) && HttpPage::Complete(framing)) {
            const std::optional<std::string> page = Inflated(body, r.coding);
            if (!page) {
                TW_FUZZ_CHECK(!HttpPage::Complete(r));
            } else if (page->size() > size_t(HttpPage::MaxBytes)) {
                TW_FUZZ_CHECK(HttpPage::TooLarge(r));
            } else {
                TW_FUZZ_CHECK(HttpPage::Complete(r));
                TW_FUZZ_CHECK(HttpPage::TooLarge(r) == HttpPage::TooLarge(framing));
                TW_FUZZ_CHECK(HttpPage::Body(input, r).toStdString() == *page);
                TW_FUZZ_CHECK(r.decoded == qint64(page->size()));
            }
        }
        if (r.status == 101) {
            // Whole at its head: what follows is no HTTP.
            TW_FUZZ_CHECK(HttpPage::Complete(r) && r.start + r.size == r.bodyStart);
        } else if (r.chunked) {
            const Decoded ref = Reference(input.toStdString(), size_t(r.bodyStart));
            TW_FUZZ_CHECK(r.lastChunk == (ref.state == Decoded::Whole));
            TW_FUZZ_CHECK(r.malformed == (ref.state == Decoded::Malformed));
            if (r.lastChunk) {
                TW_FUZZ_CHECK(body.toStdString() == ref.body);
                TW_FUZZ_CHECK(r.start + r.size == qint64(ref.end));
            }
        } else if (r.announced >= 0) {
            TW_FUZZ_CHECK(body == input.mid(r.bodyStart, r.announced));
            const qint64 arrived = qint64(size) - r.bodyStart;
            TW_FUZZ_CHECK(r.start + r.size == (r.announced < arrived ? r.bodyStart + r.announced : qint64(size)));
        } else {
            TW_FUZZ_CHECK(body == input.mid(r.bodyStart) && r.start + r.size == qint64(size));
        }
    }

    // A reply settled by its own framing reads the same whatever follows it
    // and wherever the arrivals split it: the stored bytes never depend on
    // the timing.
    const Outcome whole = Receive(input, input.size());
    for (const qsizetype cut : {input.size() / 3, input.size() / 2, input.size() - 1}) {
        if (cut < 0)
            continue;
        const Outcome split = Receive(input, cut);
        TW_FUZZ_CHECK(split.in.raw == whole.in.raw);
        TW_FUZZ_CHECK(SameVerdict(split.in.reply, whole.in.reply));
        // Settled by its coded body (one that cannot decode, or decodes past
        // the bound), it is no page whatever follows, though what follows
        // may break its framing too.
        const bool byDecoding = split.early.undecodable || split.early.decoded > HttpPage::MaxBytes;
        if (split.settledEarly && byDecoding)
            TW_FUZZ_CHECK(!HttpPage::Complete(whole.in.reply) || HttpPage::TooLarge(whole.in.reply));
        else if (split.settledEarly)
            TW_FUZZ_CHECK(SameVerdict(split.early, whole.in.reply));
        if (HttpPage::Complete(whole.in.reply))
            TW_FUZZ_CHECK(split.in.Body() == whole.in.Body());
    }
    const HttpPage::Reply &r = whole.in.reply;
    TW_FUZZ_CHECK(!r.headEnded || r.status < 100 || r.status >= 200 || r.status == 101);
    (void)HttpPage::Body(whole.in.raw, r);
    return 0;
}
