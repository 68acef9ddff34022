#include "collect/QuotePage.h"

#include "core/CellText.h"
#include "core/Stock.h"
#include "platform/Vb.h"

#include <array>
#include <utility>

namespace QuotePage {

namespace {

// A page in the one spelling (CellText::Page) writes every tag from its "<"
// to the next ">" (a ">" of a value is "&gt;"), its name in lower case.

// Where the cell that holds position at ends: at its closing tag, or where
// the next cell, row or the table begins or ends (a page may leave the
// closing tag out); -1 for none.
qsizetype CellEnd(QByteArrayView page, qsizetype at)
{
    for (qsizetype p = page.indexOf('<', at); p >= 0; p = page.indexOf('<', p + 1)) {
        const QByteArrayView name = CellText::TagNameAt(page, p);
        if (name == "/td" || name == "td" || name == "/th" || name == "th" || name == "/tr" || name == "tr"
            || name == "/table")
            return p;
    }
    return -1;
}

// The shown text of a cell's value, the label standing at label: what
// follows the label's line (its first "<br>"), or, in a cell that keeps
// label and value on one line, what follows the tag that ends the label.
QByteArray ValueOf(QByteArrayView page, qsizetype label, qsizetype cellEnd)
{
    const QByteArrayView cell = page.sliced(label, cellEnd - label);
    qsizetype from = cell.indexOf('<');
    for (qsizetype p = from; p >= 0; p = cell.indexOf('<', p + 1)) {
        if (CellText::TagNameAt(cell, p) == "br") {
            from = p;
            break;
        }
    }
    return from < 0 ? QByteArray() : CellText::LabelOf(cell.sliced(from).toByteArray());
}

// The first place of c in the text (not in a tag) of page from from up to
// to, -1 for none.
qsizetype TextIndexOf(QByteArrayView page, char c, qsizetype from, qsizetype to)
{
    bool inTag = false;
    for (qsizetype i = from; i < to; ++i) {
        if (page[i] == '<')
            inTag = true;
        else if (page[i] == '>')
            inTag = false;
        else if (!inTag && page[i] == c)
            return i;
    }
    return -1;
}

enum class From {
    Position, // the label searched from where the last good cell ended
    Top,      // the label searched from the page's start
};

// How a cell's value gives its fields.
enum class Split {
    None,     // the whole value
    Dot,      // the time before the middle dot, the price after it
    Brackets, // the change before "(", the per cent change inside the brackets
    Dash,     // a range: low before its first dash, high after it
};

struct Cut {
    From from;
    const char *label;
    Split split;
    QByteArray StockRecord::*field;
    QByteArray StockRecord::*second = nullptr;
};

// In page order. "Vol" is looked for after "Open", so that it meets the
// average volume and not the day's.
constexpr Cut kCuts[] = {
    {From::Position, "Last", Split::Dot, &StockRecord::LastUpdate, &StockRecord::LastSale},
    {From::Position, "Change", Split::Brackets, &StockRecord::DChange, &StockRecord::PChange},
    {From::Position, "Cls", Split::None, &StockRecord::PreClose},
    {From::Position, "Volume", Split::None, &StockRecord::Volume},
    {From::Top, "Range", Split::Dash, &StockRecord::TodayLow, &StockRecord::TodayHigh},
    {From::Position, "Bid", Split::None, &StockRecord::Bid},
    {From::Position, "Ask", Split::None, &StockRecord::Ask},
    {From::Position, "Open", Split::None, &StockRecord::Opens},
    {From::Position, "Vol", Split::None, &StockRecord::AvgVolume},
    {From::Position, "Div", Split::None, &StockRecord::Div},
    {From::Top, "week Range", Split::Dash, &StockRecord::Low52, &StockRecord::High52},
    {From::Position, "Shr", Split::None, &StockRecord::EPS},
    {From::Position, "P/E", Split::None, &StockRecord::pe},
    {From::Position, "Cap<br>", Split::None, &StockRecord::MarketCap},
    {From::Position, "Div/Shr<br>", Split::None, &StockRecord::DPS},
    {From::Position, "Yield<br>", Split::None, &StockRecord::Yield},
};

// A field is written only with a value: a blank cell keeps what the record
// had.
void Store(StockRecord &record, QByteArray StockRecord::*field, const QByteArray &value)
{
    const QByteArray v = CellText::Trim(value);
    if (!v.isEmpty())
        record.*field = v;
}

// Whether the tag carries the site's blue as its colour, in any case.
bool IsBlue(QByteArrayView tag)
{
    const std::optional<QByteArray> color = CellText::Attribute(tag, "color");
    return color && color->compare("#0000ee", Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const QByteArrayView> Labels()
{
    static const auto labels = [] {
        std::array<QByteArrayView, std::size(kCuts) + 1> all{"Views"};
        size_t n = 1;
        for (const Cut &cut : kCuts)
            all[n++] = cut.label;
        return std::pair(all, n);
    }();
    return std::span<const QByteArrayView>(labels.first.data(), labels.second);
}

QByteArray Prepare(QByteArray bytes)
{
    const QByteArray page = CellText::Page(bytes);
    if (!page.contains("<su") && !page.contains("</su"))
        return page;
    // A superscript stands apart from the figure before it:
    // "12<sup>3</sup>/<sub>8</sub>" reads "12 3/8".
    QByteArray out;
    out.reserve(page.size());
    qsizetype from = 0;
    for (qsizetype p = page.indexOf('<'); p >= 0; p = page.indexOf('<', p + 1)) {
        const QByteArrayView name = CellText::TagNameAt(page, p);
        if (name != "sup" && name != "/sup" && name != "sub" && name != "/sub")
            continue;
        const qsizetype close = page.indexOf('>', p);
        if (close < 0)
            break;
        out.append(page.constData() + from, p - from);
        if (name == "sup")
            out += ' ';
        from = close + 1;
        p = close;
    }
    out.append(page.constData() + from, page.size() - from);
    return out;
}

QByteArray Read(const QByteArray &bytes, StockRecord &record)
{
    const QByteArray page = Prepare(bytes);

    // The name: the text of the first cell after "Views" up to the "("
    // before the ticker.
    QByteArray name;
    qsizetype pos = 0;
    const qsizetype views = CellText::FindShown(page, "Views");
    const qsizetype nameStart = CellText::FindTag(page, "td", views < 0 ? 0 : views + 1);
    if (nameStart >= 0) {
        const qsizetype cellEnd = CellEnd(page, nameStart + 1);
        const qsizetype bracket = TextIndexOf(page, '(', nameStart, cellEnd < 0 ? page.size() : cellEnd);
        if (bracket >= 0) {
            name = CellText::LabelOf(page.mid(nameStart, bracket - nameStart));
            pos = bracket;
        }
    }
    record.Name = name;

    // Each value is the shown text of its label's cell. Positions are
    // full-width: a label far down a long page is found.
    for (const Cut &cut : kCuts) {
        qsizetype labelEnd = 0;
        const qsizetype start = CellText::FindShown(page, cut.label, cut.from == From::Top ? 0 : pos, &labelEnd);
        const qsizetype end = start < 0 ? -1 : CellEnd(page, labelEnd);
        if (end < 0)
            continue;
        const QByteArray value = ValueOf(page, start, end);
        switch (cut.split) {
        case Split::None:
            Store(record, cut.field, value);
            break;
        case Split::Dot:
        case Split::Dash: {
            // A cell without its mark is no such cell: it gives neither
            // field, and the next label is searched from where this one was.
            const qsizetype at = value.indexOf(cut.split == Split::Dot ? '\xB7' : '-');
            if (at < 0)
                continue;
            Store(record, cut.field, value.left(at));
            Store(record, cut.second, value.mid(at + 1));
            break;
        }
        case Split::Brackets: {
            const qsizetype open = value.indexOf('(');
            if (open < 0)
                continue;
            Store(record, cut.field, value.left(open));
            if (const qsizetype close = value.indexOf(')', open); close >= 0)
                Store(record, cut.second, value.mid(open + 1, close - open - 1));
            break;
        }
        }
        pos = end;
    }

    record.Exchange = "-";
    record.industry = "-";
    return name;
}

void Clear(StockRecord &r)
{
    for (QByteArray StockRecord::*f : {&StockRecord::Ask, &StockRecord::Bid, &StockRecord::DChange, &StockRecord::DPS,
                                       &StockRecord::EPS, &StockRecord::High52, &StockRecord::LastSale,
                                       &StockRecord::Low52, &StockRecord::LTS, &StockRecord::Opens,
                                       &StockRecord::PChange, &StockRecord::pe, &StockRecord::PreClose,
                                       &StockRecord::TodayHigh, &StockRecord::TodayLow, &StockRecord::Volume})
        r.*f = "0";
    for (QByteArray StockRecord::*f : {&StockRecord::Exchange, &StockRecord::industry, &StockRecord::LastUpdate,
                                       &StockRecord::Spare1, &StockRecord::Spare2})
        r.*f = QByteArray();
    r.Recommendation = 0;
    r.Name = "No Current Stock";
}

std::optional<float> Recommendation(const QByteArray &bytes)
{
    const QByteArray page = CellText::Page(bytes);
    const qsizetype a = CellText::FindShown(page, "Current Average Recommendation");
    if (a < 0)
        return std::nullopt;
    // The figure is the shown text of the first element after the label
    // that carries the blue colour: up to its closing tag, or up to the next
    // tag where the page leaves that out.
    for (qsizetype p = page.indexOf('<', a); p >= 0; p = page.indexOf('<', p + 1)) {
        const qsizetype close = page.indexOf('>', p);
        if (close < 0)
            return std::nullopt;
        if (!IsBlue(QByteArrayView(page).sliced(p, close + 1 - p)))
            continue;
        const QByteArray closing = "</" + CellText::TagNameAt(page, p).toByteArray() + '>';
        qsizetype end = page.indexOf(closing, close);
        if (end < 0)
            end = page.indexOf('<', close);
        if (end < 0)
            return std::nullopt;
        bool ok = false;
        const double r = Vb::ParseNumber(QString::fromLatin1(CellText::LabelOf(page.mid(p, end - p))), &ok);
        // Ratings run from 0 to 5; anything else is a damaged page, and the
        // stock keeps the rating it had.
        if (!ok || !(r >= 0 && r <= 5))
            return std::nullopt;
        return float(r);
    }
    return std::nullopt;
}

} // namespace QuotePage
