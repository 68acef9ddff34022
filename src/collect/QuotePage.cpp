#include "collect/QuotePage.h"

#include "core/CellText.h"
#include "core/PageTree.h"
#include "core/Stock.h"
#include "platform/Vb.h"

#include <algorithm>
#include <array>
#include <utility>

namespace QuotePage {

namespace {

// The cell (td or th) that holds node n; None when n stands in none.
int CellOf(const PageTree &p, int n) { return std::max(p.Enclosing(n, "td"), p.Enclosing(n, "th")); }

// The shown text of cell from place from up to place to, a superscript a
// word of its own: "12<sup>3</sup>/<sub>8</sub>" reads "12 3/8".
QByteArray ValueText(const PageTree &p, int cell, qsizetype from, qsizetype to)
{
    QByteArray out;
    const auto add = [&out](const QByteArray &piece) {
        if (piece.isEmpty())
            return;
        if (!out.isEmpty())
            out += ' ';
        out += piece;
    };
    for (const int sup : p.All("sup", cell, p.End(cell))) {
        const qsizetype at = p.ShownBegin(sup);
        if (at <= from || at >= to)
            continue;
        add(p.TextSpan(from, at));
        from = at;
    }
    add(p.TextSpan(from, to));
    return out;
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

// Whether the element carries the site's blue as its colour, in any case.
bool IsBlue(const PageTree &p, int n)
{
    const std::optional<QString> color = p.Attribute(n, "color");
    return color && color->compare(QLatin1String("#0000ee"), Qt::CaseInsensitive) == 0;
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

QByteArray Read(const QByteArray &bytes, StockRecord &record)
{
    const auto tree = PageTree::Of(bytes);
    const PageTree &p = *tree;

    // The name: the text of the first cell of the quote's table up to the
    // "(" before the ticker, where a head table right above it is read with
    // it as one. The quote's table is the first after "Views"
    // (from the page's start without it) whose rows show values: two cells
    // or more with a value's label on their first line, where a layout's
    // row shows a whole page in one cell.
    QByteArray name;
    qsizetype pos = 0;
    const PageTree::Hit views = p.Find("Views");
    const int table = p.TableAfter(views ? views.last : 0, [&p](int row) {
        int labelled = 0;
        for (const int cell : p.Cells(row)) {
            const QByteArray line = p.Lines(cell).value(0);
            for (const Cut &cut : kCuts) {
                const QByteArrayView label = QByteArrayView(cut.label).chopped(QByteArrayView(cut.label).endsWith("<br>") ? 4 : 0);
                if (line.contains(label)) {
                    if (++labelled == 2)
                        return true;
                    break;
                }
            }
        }
        return false;
    });
    // The name's row may stand in a table of its own right above the
    // quote's (PageTree::TableAbove), read with it as one.
    QList<int> rows;
    if (table != PageTree::None) {
        if (const int above = p.TableAbove(table); above != PageTree::None && (!views || above > views.last))
            rows = p.Rows(above);
        rows += p.Rows(table);
    }
    const QList<int> first = rows.isEmpty() ? QList<int>() : p.Cells(rows.first());
    if (const int cell = first.isEmpty() ? PageTree::None : first.first(); cell != PageTree::None) {
        const PageTree::Hit bracket = p.Find("(", p.ShownBegin(cell));
        if (bracket && bracket.at < p.ShownEnd(cell)) {
            name = ValueText(p, cell, p.ShownBegin(cell), bracket.at);
            pos = bracket.at;
        }
    }
    record.Name = name;

    // Each value is the shown text of its label's cell after the label's
    // line, or, in a cell that keeps label and value on one line, after the
    // text the label ends in.
    for (const Cut &cut : kCuts) {
        const PageTree::Hit label = p.Find(cut.label, cut.from == From::Top ? 0 : pos);
        const int cell = label ? CellOf(p, label.last) : PageTree::None;
        if (cell == PageTree::None)
            continue;
        const int br = p.Is(label.last, "br") ? label.last : p.Next("br", label.last + 1, p.End(cell));
        const qsizetype from = p.ShownEnd(br == PageTree::None ? label.last : br);
        const QByteArray value = ValueText(p, cell, from, p.ShownEnd(cell));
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
        pos = p.ShownEnd(cell);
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
    const auto tree = PageTree::Of(bytes);
    const PageTree &p = *tree;
    const PageTree::Hit label = p.Find("Current Average Recommendation");
    if (!label)
        return std::nullopt;
    // The figure is the shown text of the first element after the label
    // that carries the blue colour.
    for (int n = label.last + 1; n < p.Count(); ++n) {
        if (!IsBlue(p, n))
            continue;
        bool ok = false;
        const double r = Vb::ParseNumber(QString::fromLatin1(p.Text(n)), &ok);
        // Ratings run from 0 to 5; anything else is a damaged page, and the
        // stock keeps the rating it had.
        if (!ok || !(r >= 0 && r <= 5))
            return std::nullopt;
        return float(r);
    }
    return std::nullopt;
}

} // namespace QuotePage
