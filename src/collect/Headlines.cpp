#include "collect/Headlines.h"

#include "collect/SheetCache.h"
#include "core/Misc.h"
#include "core/PageTree.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

#include <QFile>

#include <algorithm>

namespace Headlines {

namespace {

const QByteArray kNewsHeading = "Recent News";

// Lines as a text-file reader sees them: ended by CR or CR LF. A lone LF
// stays in its line.
QList<QByteArray> Lines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

// "#" marks links in the file: a headline's own "#" is doubled, and an
// address loses its in-page part (from "#" on), which only says where the
// story page scrolls to.
QByteArray TextForFile(QByteArray text) { return text.replace("#", "##"); }
QByteArray LinkForFile(const QByteArray &link)
{
    const qsizetype hash = link.indexOf('#');
    return hash < 0 ? link : link.left(hash);
}

// The address of the first link among nodes from up to, not including, to
// that carries one; empty when none does.
QByteArray FirstLink(const PageTree &p, int from, int to)
{
    for (const int a : p.All("a", from, to))
        if (p.Attribute(a, "href"))
            return p.Href(a);
    return {};
}

// The text of a cell's part as a headline shows it: the "more" arrow gone.
QByteArray PartText(const PageTree &p, qsizetype from, qsizetype to)
{
    QByteArray text = p.TextSpan(from, to);
    if (text.contains('\xBB'))
        text = text.replace('\xBB', QByteArray()).simplified();
    return text;
}

// The row text of one table row: a blank and the text of each cell (td or th),
// the story link of cell 4 before it. The source and date after a headline
// ("Big story - <i>Wire, Jan 5</i>") get a cell of their own.
QByteArray RowText(const PageTree &p, int row)
{
    QByteArray text;
    int cellNo = 0;
    // A cell's part: its text from place from up to place to, its nodes
    // from fromNode up to toNode.
    const auto add = [&](const QByteArray &shown, int fromNode, int toNode) {
        if (cellNo++ == 4) {
            const QByteArray link = LinkForFile(FirstLink(p, fromNode, toNode));
            if (!link.isEmpty())
                text += " #" + link + '#';
        }
        text += ' ' + TextForFile(shown);
    };
    for (const int cell : p.Cells(row)) {
        int fromNode = cell;
        qsizetype from = p.ShownBegin(cell);
        for (const int i : p.All("i", cell + 1, p.End(cell))) {
            // The dash a word of its own right before a shown <i>; a look
            // at its last few characters, so a cell of many is read in
            // one pass.
            const qsizetype at = p.ShownBegin(i);
            if (at <= from || p.ShownEnd(i) == at || !PartText(p, std::max(from, at - 8), at).endsWith(" -"))
                continue;
            QByteArray headline = PartText(p, from, at);
            if (headline.endsWith(" -"))
                headline.chop(2);
            add(headline, fromNode, i);
            fromNode = i;
            from = at;
        }
        add(PartText(p, from, p.ShownEnd(cell)), fromNode, p.End(cell));
    }
    return text;
}

} // namespace

std::optional<QByteArray> FromPage(const QByteArray &bytes)
{
    const auto tree = PageTree::Of(bytes);
    const PageTree &p = *tree;
    // The news table is the first table after "Recent News" (from the page's
    // start when the page has no such heading) whose rows show a headline
    // beside its date, source or link (PageTree::ShowsData), where a
    // frame around the news, a banner or a menu shows one text a row. A
    // table without rows there is the news of a day without stories.
    const PageTree::Hit heading = p.Find(kNewsHeading);
    const int from = heading ? heading.last : 0;
    int table = p.TableAfter(from, [&p](int row) { return p.ShowsData(row); });
    for (int t = p.Next("table", from + 1); table == PageTree::None && t != PageTree::None; t = p.Next("table", t + 1))
        if (p.Rows(t).isEmpty())
            table = t;
    if (table == PageTree::None)
        return std::nullopt;
    QByteArray lines;
    for (const int row : p.Rows(table))
        lines += '"' + RowText(p, row) + ";\"\r\n";
    return lines;
}

void AppendFromPage(const QString &pagePath, const QString &headlinePath)
{
    const QByteArray page = Misc::ReadFile(pagePath);
    Misc::DoEvents();
    // The page is parsed on a worker while the window stays alive: this is
    // the Update run's news job.
    PageTree::ParseAside(page);
    // A news table without rows is news too: there are no stories today,
    // and the file says so (empty) rather than keeping yesterday's.
    const std::optional<QByteArray> lines = FromPage(page);
    if (!lines || headlinePath.isEmpty())
        return;
    // The file is written whole through the cache's writer, so a full disk
    // keeps the older lines and is told; an older file that cannot be read
    // is kept too, never replaced by the new lines alone. One a power loss
    // cut short holds no lines to keep.
    QByteArray bytes;
    QFile older(headlinePath);
    if (older.exists()) {
        if (older.open(QIODevice::ReadOnly))
            bytes = older.readAll();
        if (!older.isOpen() || older.error() != QFileDevice::NoError) {
            SheetCache::TellUnwritten(older.errorString(), QStringLiteral("Headlines.AppendFromPage"));
            return;
        }
        if (SaveFile::CutShort(older.handle(), bytes.size()))
            bytes.clear();
    }
    SheetCache::Store(headlinePath, bytes + *lines);
}

std::optional<QByteArray> TextOfFile(const QByteArray &file)
{
    QByteArray text;
    for (const QByteArray &line : Lines(file)) {
        if (line.size() < 2)
            return std::nullopt;
        text += line.mid(1, line.size() - 2);
    }
    return text;
}

namespace {

// Reads one stretch of headline text into items: "##" is a "#" of the text,
// "#address#" a story link (the first of an item is its link). With
// splitAtSemicolon a ";" ends an item; otherwise the stretch is one item.
// Returns false when a link is left open, which ends the reading.
bool ReadItems(const QByteArray &raw, bool splitAtSemicolon, Items &items)
{
    QByteArray text, link, itemLink;
    bool inLink = false, any = false;
    const auto finish = [&] {
        items.texts.append(DecodeReferences(text));
        items.links.append(itemLink);
        text.clear();
        itemLink.clear();
        any = false;
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char ch = raw[i];
        if (inLink) {
            if (ch == '#') {
                inLink = false;
                if (itemLink.isEmpty())
                    itemLink = link;
            } else {
                link += ch;
            }
            continue;
        }
        any = true;
        if (ch == '#') {
            if (i + 1 < raw.size() && raw[i + 1] == '#') {
                text += '#';
                ++i;
            } else {
                inLink = true;
                link.clear();
            }
        } else if (ch == ';' && splitAtSemicolon) {
            finish();
        } else {
            text += ch;
        }
    }
    if (inLink) {
        if (!text.isEmpty()) {
            finish();
            items.lastEnded = false;
        }
        return false;
    }
    if (!splitAtSemicolon) {
        finish();
    } else if (any) { // a last item without its ";"
        finish();
        items.lastEnded = false;
    }
    return true;
}

} // namespace

QByteArray Items::Joined() const
{
    QByteArray out;
    for (const QByteArray &t : texts)
        out += t + ';';
    if (!lastEnded && !out.isEmpty())
        out.chop(1);
    return out;
}

Items Parse(const QByteArray &headlineText)
{
    Items items;
    ReadItems(headlineText, true, items);
    return items;
}

std::optional<Items> ItemsOfFile(const QByteArray &file)
{
    Items items;
    for (const QByteArray &line : Lines(file)) {
        if (line.size() < 2)
            return std::nullopt;
        QByteArray row = line.mid(1, line.size() - 2);
        if (row.endsWith(';'))
            row.chop(1); // the item's own end, as the writer put it
        if (!ReadItems(row, false, items))
            break;
    }
    return items;
}

QByteArray DecodeReferences(const QByteArray &text)
{
    if (!text.contains('&'))
        return text;
    static const std::pair<const char *, const char *> Named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "},
    };
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype semi = text[i] == '&' ? text.indexOf(';', i + 1) : -1;
        if (semi < 0 || semi - i > 10) {
            out += text[i];
            continue;
        }
        const QByteArray name = text.mid(i + 1, semi - i - 1);
        QByteArray decoded;
        if (name.startsWith('#')) {
            bool ok = false;
            const uint code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                     : name.mid(1).toUInt(&ok, 10);
            if (ok && code >= 0x80 && code <= 0x9F) {
                // Pages written in the Windows code page number its dashes
                // and quotes by their bytes there, as browsers read them.
                decoded = QByteArray(1, char(code));
            } else if (ok && code > 0 && code <= 0x10FFFF) {
                decoded = Text::ToCp1252(QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1));
                if (decoded.isEmpty())
                    decoded = "?";
            }
        } else {
            for (const auto &[n, v] : Named)
                if (name == n)
                    decoded = v;
        }
        if (decoded.isEmpty()) {
            out += text[i];
            continue;
        }
        out += decoded;
        i = semi;
    }
    return out;
}

} // namespace Headlines
