// The news server's bytes: any stream cut anywhere reads as the same
// replies, each matched to its command, and the header, group and list
// readers take any reply or file without fault. What a real server sends
// is read too: names and lines in UTF-8 or not, headers folded and in
// encoded words (a field shows on one line), texts in their declared
// charsets and transfer encodings, refusals.
#include "FuzzCommon.h"
#include "services/NewsText.h"
#include "services/Nntp.h"

namespace {

const QList<QByteArray> kCommands = {"",     "LIST", "GROUP g", "STAT 1", "HEAD", "NEXT",  "BODY 1",
                                     "HEAD", "NEXT", "LIST",    "STAT",   "HEAD", "BODY 2"};

// A header field shows on one line.
bool OneLine(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

QList<Nntp::Reply> ReadAll(const QByteArray &input, qsizetype cut)
{
    Nntp::ReplyReader r;
    for (const QByteArray &c : kCommands)
        r.Expect(c);
    QList<Nntp::Reply> out;
    r.Feed(QByteArrayView(input).first(cut));
    while (r.HasReply())
        out.append(r.TakeReply());
    r.Feed(QByteArrayView(input).sliced(cut));
    while (r.HasReply())
        out.append(r.TakeReply());
    TW_FUZZ_CHECK(out.size() + r.Outstanding() <= kCommands.size());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Setup();
    const QByteArray input = fuzz::Bytes(data, size);
    const QList<Nntp::Reply> whole = ReadAll(input, input.size());
    const QList<Nntp::Reply> cut = ReadAll(input, input.size() / 3);
    TW_FUZZ_CHECK(whole.size() == cut.size());
    Nntp::Header head;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        TW_FUZZ_CHECK(whole[i].command == cut[i].command && whole[i].status == cut[i].status
                      && whole[i].lines == cut[i].lines);
        TW_FUZZ_CHECK(whole[i].command == kCommands[i]);
        (void)NewsText::FromServer(whole[i].status);
        (void)Nntp::ParseGroup(whole[i].status);
        (void)Nntp::NoSuchArticle(whole[i]);
        if (whole[i].command == "HEAD") {
            head = Nntp::ParseHeader(whole[i]);
            TW_FUZZ_CHECK(OneLine(head.subject) && OneLine(head.date) && OneLine(head.from));
        } else if (whole[i].command.startsWith("BODY")) {
            (void)NewsText::Body(whole[i].lines.Joined(), head.contentType, head.transferEncoding);
        }
        for (const QByteArrayView line : whole[i].lines) {
            // A UTF-8 name goes back to the server as it came.
            const QByteArray name = Nntp::GroupName(line);
            const QString shown = NewsText::FromServer(name);
            TW_FUZZ_CHECK(!QByteArrayView(name).isValidUtf8() || shown.toUtf8() == name);
        }
    }
    const qsizetype nl = input.indexOf('\n');
    const QByteArray caption = nl > 0 ? input.left(nl) : QByteArray("Stocks");
    for (const QByteArray &row : Nntp::CategoryRows(input, caption))
        TW_FUZZ_CHECK(!row.contains('='));
    for (const QByteArray &row : Nntp::MyListRows(input))
        TW_FUZZ_CHECK(!row.isEmpty() && !row.contains('\n'));
    return 0;
}
