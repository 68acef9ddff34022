/*
 * Cuts an NNTP server's byte stream into replies and reads what they hold. ReplyReader passes
 * bytes through a LineFramer and pairs each status line with the oldest command queued by Expect.
 * When MultiLine says the reply goes on, it gathers the unstuffed data lines into a Lines buffer
 * until a "." line. It counts the bytes it holds so Buffered can report them and an overlong reply
 * can set the overflow state. The free functions then read group replies and header replies
 * (through NewsText::HeaderValue), as well as the shipped and personal group list files.
 */
#include "services/Nntp.h"

#include "services/NewsText.h"

namespace Nntp {

namespace {

bool IsDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The first word, upper-cased, so "list active" compares equal to "LIST"; a command with no blank
// is its own verb.
QByteArray Verb(QByteArrayView command)
{
    const qsizetype blank = command.indexOf(' ');
    return (blank < 0 ? command : command.first(blank)).toByteArray().toUpper();
}

// Blanks only: a tab is a column break here.
QByteArray TrimBlanks(QByteArrayView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == ' ')
        ++from;
    while (to > from && text[to - 1] == ' ')
        --to;
    return text.sliced(from, to - from).toByteArray();
}

// Splits at LF and drops one trailing CR, so CR LF and LF files read alike; a file ending in LF
// yields an empty last line.
QList<QByteArray> FileLines(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

} // namespace

Lines::Lines(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines)
        Append(line);
}

void Lines::Append(QByteArrayView line)
{
    // Growing by half, not by doubling as appending does, keeps at most a
    // third of the buffer spare while a reply comes in.
    const qsizetype needed = text_.size() + line.size() + 1;
    // Grows by half the current size when that beats the need: with 1000 bytes held and 1011
    // needed, it reserves 1500.
    if (needed > text_.capacity())
        text_.reserve(qMax(needed, text_.size() + text_.size() / 2));
    text_.append(line).append('\n');
    ++count_;
}

QList<QByteArray> Lines::List() const
{
    QList<QByteArray> out;
    out.reserve(count_);
    for (const QByteArrayView line : *this)
        out.append(line.toByteArray());
    return out;
}

Lines::const_iterator::const_iterator(const QByteArray &text, qsizetype at) : text_(text), at_(at)
{
    // end_ is the index of the line's LF. Every appended line ends in one, so indexOf finds it
    // before the buffer's end.
    end_ = AtEnd() ? at_ : text_.indexOf('\n', at_);
}

Lines::const_iterator &Lines::const_iterator::operator++()
{
    // The next line starts just past the LF that ended this one.
    at_ = end_ + 1;
    end_ = AtEnd() ? at_ : text_.indexOf('\n', at_);
    return *this;
}

bool MultiLine(QByteArrayView command, QByteArrayView status)
{
    const QByteArray verb = Verb(command);
    // A status shorter than three bytes gives a shorter code, which matches none of the three.
    const QByteArrayView code = status.first(qMin<qsizetype>(3, status.size()));
    return (verb == "LIST" && code == "215") || (verb == "HEAD" && code == "221")
           || (verb == "BODY" && code == "222");
}

void ReplyReader::Expect(const QByteArray &command) { expected_.append(command); }

namespace {

// As the bytes came: each line with its CR LF.
qsizetype Size(const Reply &r)
{
    // Each data line is counted as its bytes plus CR LF. Bytes() already holds one LF per line,
    // and Count() adds one byte for each CR. For example, a 9-byte status with lines "ab" and "c"
    // gives 9+2+5+2 = 18, the same total Feed added.
    return r.status.size() + 2 + r.lines.Bytes() + r.lines.Count();
}

} // namespace

void ReplyReader::Feed(QByteArrayView bytes)
{
    // Once overflowed, input is ignored until Clear.
    if (overflowed_)
        return;
    framer_.Feed(bytes);
    while (framer_.HasLine()) {
        QByteArray line = framer_.TakeLine();
        if (partial_) {
            if (line == ".") {
                held_ += partialBytes_;
                partialBytes_ = 0;
                partial_->lines.Squeeze();
                replies_.append(std::move(*partial_));
                partial_.reset();
            } else {
                // Undoes dot-stuffing, so ".." reads as "." and ".x" as "x". Two bytes are counted
                // for the CR LF so that TakeReply's Size subtracts the same amount.
                const QByteArrayView data = QByteArrayView(line).sliced(line.startsWith('.') ? 1 : 0);
                partialBytes_ += data.size() + 2;
                partial_->lines.Append(data);
                // Stops reading lines; the check after the loop then drops this reply and clears
                // what the framer still holds.
                if (partialBytes_ > MaxReply)
                    break;
            }
            continue;
        }
        // A line nobody asked for (a server talking out of turn) is no reply.
        if (expected_.isEmpty())
            continue;
        // Replies come in the order commands were sent, so the oldest expected command is the one
        // this status answers.
        Reply reply{expected_.takeFirst(), std::move(line), {}};
        if (MultiLine(reply.command, reply.status)) {
            partialBytes_ = reply.status.size() + 2;
            partial_ = std::move(reply);
        } else {
            held_ += reply.status.size() + 2;
            replies_.append(std::move(reply));
        }
    }
    // Drops only the unfinished reply; whole replies already queued stay readable.
    if (framer_.Overflowed() || partialBytes_ > MaxReply) {
        partial_.reset();
        partialBytes_ = 0;
        framer_.Clear();
        overflowed_ = true;
    }
}

Reply ReplyReader::TakeReply()
{
    if (replies_.isEmpty())
        return Reply();
    held_ -= Size(replies_.first());
    return replies_.takeFirst();
}

void ReplyReader::Clear()
{
    framer_.Clear();
    expected_.clear();
    partial_.reset();
    partialBytes_ = 0;
    replies_.clear();
    held_ = 0;
    overflowed_ = false;
}

QByteArray GroupName(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
    return line.first(end).toByteArray();
}

std::optional<GroupRange> ParseGroup(QByteArrayView status)
{
    const QList<QByteArray> fields = status.toByteArray().simplified().split(' ');
    // simplified() collapses runs of blanks, so fields 2 and 3 are the first and last numbers even
    // with doubled spaces.
    if (fields.size() < 4 || fields[0] != "211" || !IsDigits(fields[2]) || !IsDigits(fields[3]))
        return std::nullopt;
    return GroupRange{fields[2], fields[3]};
}

QByteArray ArticleNumber(QByteArrayView status)
{
    const QList<QByteArray> fields = status.toByteArray().simplified().split(' ');
    return fields.size() >= 2 && IsDigits(fields[1]) ? fields[1] : QByteArray();
}

Header ParseHeader(const Reply &reply)
{
    Header h;
    h.number = ArticleNumber(reply.status);
    // Each field's raw value, its folded lines joined to it as they came:
    // joining them is the unfolding, the line breaks being gone already.
    struct Field {
        QByteArrayView name;
        QByteArray value = {};
        bool seen = false;
    };
    Field fields[] = {{"Subject:"},      {"Date:"},
                      {"From:"},         {"Lines:"},
                      {"Content-Type:"}, {"Content-Transfer-Encoding:"}};
    Field *open = nullptr;
    for (const QByteArrayView line : reply.lines) {
        // A continuation line (one starting with a blank or a tab) is appended with its leading
        // blank kept. It is appended only when the line before opened one of the six fields.
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            if (open)
                open->value += line;
            continue;
        }
        // Any other header line, even one not among the six, ends the field being continued.
        open = nullptr;
        for (Field &f : fields) {
            // Only a field's first occurrence counts. A repeat leaves open null, so its folded
            // lines are skipped too.
            if (!f.seen && line.size() >= f.name.size()
                && line.first(f.name.size()).compare(f.name, Qt::CaseInsensitive) == 0) {
                f.value = line.sliced(f.name.size()).toByteArray();
                f.seen = true;
                open = &f;
                break;
            }
        }
    }
    h.subject = NewsText::HeaderValue(fields[0].value);
    h.date = NewsText::HeaderValue(fields[1].value);
    h.from = NewsText::HeaderValue(fields[2].value);
    bool ok = false;
    // A value that is not a number, or lies outside the short range, gives 0.
    const short n = fields[3].value.trimmed().toShort(&ok);
    h.lines = ok ? n : 0;
    h.contentType = fields[4].value.trimmed();
    h.transferEncoding = fields[5].value.trimmed();
    return h;
}

bool NoSuchArticle(const Reply &reply) { return reply.Code() == "423" || reply.Code() == "430"; }

bool GroupNameUsable(QByteArrayView name)
{
    const QByteArrayView trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const char c : trimmed)
        if (uchar(c) <= ' ' || uchar(c) == 0x7f)
            return false;
    return true;
}

bool ArticleNumberUsable(QByteArrayView number) { return IsDigits(number); }

QList<QByteArray> CategoryRows(const QByteArray &file, QByteArrayView caption)
{
    const QByteArray header = '[' + caption.toByteArray() + ']';
    QList<QByteArray> rows;
    bool inside = false;
    for (QByteArray &line : FileLines(file)) {
        if (!inside) {
            // The section starts only after a line that equals "[caption]" exactly.
            inside = line == header;
            continue;
        }
        if (line.startsWith('['))
            break;
        // Lines of four bytes or fewer, blank ones included, give no row.
        if (line.size() <= 4)
            continue;
        line.replace('=', '\t');
        rows.append(TrimBlanks(line));
    }
    return rows;
}

QList<QByteArray> MyListRows(const QByteArray &file)
{
    QList<QByteArray> rows;
    for (QByteArray &line : FileLines(file))
        if (!line.isEmpty())
            rows.append(std::move(line));
    return rows;
}

std::optional<QByteArray> MyListFile(const QList<QByteArray> &names)
{
    QByteArray file;
    for (const QByteArray &name : names) {
        // One name holding a line break fails the whole list rather than being skipped.
        if (name.contains('\r') || name.contains('\n'))
            return std::nullopt;
        if (!name.isEmpty())
            file.append(name).append("\r\n");
    }
    return file;
}

} // namespace Nntp
