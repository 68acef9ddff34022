/*
 * Fills sheet tables from the Portfolio records. It builds a holdings table of bought lots with
 * shares left, grouped by symbol, with a Total row per symbol and a closing profit-or-loss row. It
 * also builds a table of one symbol's lots, a log of every used slot, and a picker of lots with
 * shares left. Figures rounds each lot's stored numbers the way they are shown, and Sums adds
 * those rounded figures, so a Total row agrees with the rows above it. Each reader first lays out
 * its columns with SetUp, then appends rows with AddRow and writes each one at row index Rows() -
 * 1.
 */
#include "portfolio/PortfolioGrids.h"

#include "core/Misc.h"
#include "core/Stock.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "sheets/SheetFrame.h"

#include <QList>
#include <cmath>
#include <optional>

namespace PortfolioGrids {

namespace {

using SheetFrame::SheetTable;

constexpr int LeftTop = FlexGrid::flexAlignLeftTop;
constexpr int Centre = FlexGrid::flexAlignCenterCenter;
constexpr int Right = FlexGrid::flexAlignRightCenter;

const char *const TotalLabel = "    Total:";

// The pattern's rounding: halves away from zero.
double RoundTo(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Scales so the kept decimals become whole, rounds, and scales back: RoundTo(-2.5, 0) gives -3
    // and RoundTo(1234.5, 0) gives 1235.
    return std::round(v * scale) / scale;
}

// Groups the digits of the absolute rounded value and puts the sign back in front, so the minus
// never lands among the commas.
QByteArray Grouped(double v, int decimals)
{
    const double r = RoundTo(v, decimals);
    QByteArray digits = QByteArray::number(std::abs(r), 'f', decimals);
    // With no decimals the text has no point, so the whole text is the whole part.
    const qsizetype point = decimals > 0 ? digits.indexOf('.') : digits.size();
    // Commas go in from the right end of the whole part leftwards, so each insert leaves the
    // earlier positions in place. "1234567.89" has its point at 7, takes a comma at 4 and then at
    // 1, and becomes "1,234,567.89"; a whole part of three digits or fewer gets none.
    for (qsizetype i = point - 3; i > 0; i -= 3)
        digits.insert(i, ',');
    return r < 0 ? "-" + digits : digits;
}

// One holdings grid's figures for a lot.
struct Lot {
    double shares = 0, price = 0, commission = 0, current = 0, cost = 0, value = 0, gain = 0;
    std::optional<double> percent; // none when the cost is 0
};

std::optional<double> Percent(double value, double cost)
{
    if (cost == 0)
        return std::nullopt;
    // Gain as a percent of cost: a value of 110 on a cost of 100 gives 10, and a value of 90 gives
    // -10.
    return Round2(value * 100 / cost - 100);
}

// A lot's current price as the grids show it; a text that does not read
// counts as 0.
double Current(const TransactionRecord &t)
{
    QByteArray current = Misc::FormatP(QByteArray(t.CurrentPrice), false);
    return Misc::ToNumber(current);
}

// Builds a lot's figures as the holdings grids show them; shares is the count the row shows, not
// the count bought. Each figure is rounded before the next is built from it, so sums of these
// figures match the figures shown in the rows.
Lot Figures(const TransactionRecord &t, double shares, bool roundCommission)
{
    Lot l;
    l.shares = shares;
    l.price = Round2(t.Price);
    // The all-symbols grid leaves the commission unrounded here, while the one-symbol grid rounds
    // it first; each grid then shows it in its own form.
    l.commission = roundCommission ? Round2(t.Commission) : double(t.Commission);
    l.current = Current(t);
    // A partly sold lot bears the commission of the shares it still holds.
    l.cost = Round2(l.shares * l.price + Stock::CommissionShare(l.commission, shares, t.Shares));
    l.value = Round2(l.shares * l.current);
    // Gain is rounded to whole units from the two rounded figures: a value of 1005.40 and a cost
    // of 1000.20 give 5.
    l.gain = RoundWhole(l.value - l.cost);
    l.percent = Percent(l.value, l.cost);
    return l;
}

// A lot with a cost of 0 gets an empty cell.
QByteArray PercentText(const std::optional<double> &p) { return p ? Plain(*p) : QByteArray(); }

// The running sums of one symbol.
struct Sums {
    double shares = 0, cost = 0, value = 0, gain = 0;
    // Adds figures that are already rounded, so a Total row repeats the sum of the rows above it.
    void Add(const Lot &l)
    {
        shares += l.shares;
        cost += l.cost;
        value += l.value;
        gain += l.gain;
    }
};

// Sets the layout shared by both holdings grids: ten shown columns plus an eleventh,
// HoldingKeyCol, of width 0. Row 1 gets height 0, and rows added later follow it; only the
// all-symbols grid gives row 0 a height of its own.
void SetUpHoldings(SheetTable &t, bool headerHeight)
{
    t.SetUp(2, 11);
    t.backColor = SheetFrame::White;
    t.gridLines = FlexGrid::flexGridNone;
    if (headerHeight)
        t.SetRowHeight(0, 1);
    t.SetRowHeight(1, 0);
    t.headers = {"Symbol", "Date", "Qun.", "Cost", "Com.", "Total Cost", "Total Value", "% Gain", "$ Gain",
                 "Current Price"};
    t.alignments = {LeftTop, Centre, Centre, Right, Right, Right, Right, Right, Right, Right, Right};
    t.widths = {9, 10, 6, 8, 6, 13, 13, 10, 10, 12, 0};
}

// Appends one lot row; key goes into the hidden eleventh column and is an ID or a slot, as the
// caller chooses.
void LotRow(SheetTable &t, const TransactionRecord &p, const Lot &l, const QByteArray &commission, int key)
{
    t.AddRow();
    const int r = t.Rows() - 1;
    const QByteArray cells[] = {p.Symbol, p.Date, Plain(l.shares), Plain(l.price), commission, Plain(l.cost),
                                Plain(l.value), PercentText(l.percent), Plain(l.gain), Plain(l.current),
                                QByteArray::number(key)};
    for (int c = 0; c < 11; ++c)
        t.SetText(r, c, cells[c]);
}

// The Total row of a symbol; label is "    Total:", or the symbol itself on
// the row of a holding sold in full, which has no lot row above it to name it.
void TotalRow(SheetTable &t, const Sums &s, double lastCurrent, const QByteArray &label = TotalLabel)
{
    t.AddRow();
    const int r = t.Rows() - 1;
    const QByteArray cells[] = {label,
                                {},
                                Plain(s.shares),
                                {},
                                {},
                                FormatWhole(s.cost) + " $",
                                FormatWhole(s.value) + " $",
                                PercentText(Percent(s.value, s.cost)),
                                FormatWhole(s.gain) + " $",
                                Plain(lastCurrent)};
    // Only the ten shown columns are written, so the hidden key cell stays empty on a Total row.
    for (int c = 0; c < 10; ++c)
        t.SetText(r, c, cells[c]);
    // Shading and bold start at column 1, so the label cell keeps its plain look.
    for (int c = 1; c <= 10; ++c) {
        t.Look(r, c).backColor = TotalShade;
        t.Look(r, c).bold = true;
    }
}

void CentreHeaders(SheetTable &t, int first, int last)
{
    // Touches header row 0 only; column 0 keeps its left-top alignment.
    for (int c = first; c <= last; ++c)
        t.Look(0, c).alignment = Centre;
}

bool IsBuy(const TransactionRecord &r) { return r.Action == "Buy"; }

} // namespace

QByteArray Format2(double v) { return Grouped(v, 2); }

QByteArray FormatWhole(double v)
{
    // Rounds first, so a value that rounds to 0, such as 0.4 or -0.4, shows as an empty cell
    // rather than "0" or "-0".
    const double r = RoundTo(v, 0);
    return r == 0 ? QByteArray() : Grouped(r, 0);
}

QByteArray Plain(double v)
{
    if (v == 0)
        return "0";
    return Vb::DoubleToString(v).toLatin1();
}

double Round2(double v) { return RoundTo(v, 2); }
double RoundWhole(double v) { return RoundTo(v, 0); }

void ReadHoldings(SheetTable &t)
{
    SetUpHoldings(t, true);

    // Symbols in the order of their first slot.
    QList<QByteArray> symbols;
    // Any record counts here, sales included, so a symbol's place follows its first slot whatever
    // that slot's action.
    for (int i = 0; i <= Stock::LastPortfolioSlot; ++i) {
        const QByteArray &s = Portfolio[size_t(i)].Symbol;
        if (!Stock::IsFreeSlot(s) && !symbols.contains(s))
            symbols << s;
    }

    double grand = 0;
    for (const QByteArray &symbol : symbols) {
        Sums sums;
        bool visited = false, listed = false;
        double lastCurrent = 0; // of this symbol's last lot: never another stock's
        for (int i = 0; i <= Stock::LastPortfolioSlot; ++i) {
            const TransactionRecord &p = Portfolio[size_t(i)];
            if (p.Symbol != symbol || !IsBuy(p))
                continue;
            visited = true;
            const int16_t left = Stock::SharesLeft(p);
            // A lot with no shares left adds nothing to the sums but still marks the symbol as
            // visited. A symbol sold in full therefore gets a Total row of zeros, labelled with
            // its symbol.
            if (left <= 0) {
                if (!listed) // sold out: its own price stands until a lot is listed
                    lastCurrent = Current(p);
                continue;
            }
            const Lot l = Figures(p, left, false);
            // This grid keys its rows by record ID and shows the stored commission through the
            // "#,##0.00" pattern.
            LotRow(t, p, l, Format2(p.Commission), p.ID);
            sums.Add(l);
            lastCurrent = l.current;
            listed = true;
        }
        // A symbol left with sales alone has no lot to total.
        if (!visited)
            continue;
        TotalRow(t, sums, lastCurrent, listed ? QByteArray(TotalLabel) : symbol);
        // The closing figure adds up each symbol's whole-unit gain.
        grand += RoundWhole(sums.gain);
    }

    // The closing row puts the portfolio's profit or loss under the $ Gain column; a closing
    // figure of exactly 0 keeps the default colours.
    t.AddRow();
    const int r = t.Rows() - 1;
    t.SetText(r, 0, "Pr/Loss:");
    t.SetText(r, 8, Plain(grand));
    SheetFrame::CellLook &closing = t.Look(r, 8);
    closing.alignment = Centre;
    closing.bold = true;
    if (grand < 0) {
        closing.backColor = LossBack;
        closing.foreColor = LossText;
    } else if (grand > 0) {
        closing.backColor = ProfitBack;
        closing.foreColor = ProfitText;
    }
    CentreHeaders(t, 1, 9);
    t.topRow = 1;
}

// Lists every bought lot of one symbol, sold-out ones included, keyed by slot rather than ID, with
// the commission rounded and shown as plain text. A free-slot symbol, or one with no bought lot,
// gets neither a lot row nor a Total row.
void ReadSelected(SheetTable &t, const QByteArray &symbol)
{
    SetUpHoldings(t, false);
    Sums sums;
    bool listed = false;
    double lastCurrent = 0;
    // The free-slot test sits in the loop condition, so a free symbol never matches the empty
    // slots.
    for (int i = 0; !Stock::IsFreeSlot(symbol) && i <= Stock::LastPortfolioSlot; ++i) {
        const TransactionRecord &p = Portfolio[size_t(i)];
        if (p.Symbol != symbol || !IsBuy(p))
            continue;
        // Every lot is listed, a sold-out one with 0 shares.
        const Lot l = Figures(p, Stock::SharesLeft(p), true);
        LotRow(t, p, l, Plain(l.commission), i);
        sums.Add(l);
        lastCurrent = l.current;
        listed = true;
    }
    if (listed)
        TotalRow(t, sums, lastCurrent);
    CentreHeaders(t, 1, 9);
    t.topRow = 1;
}

// Lists every used slot in slot order, buys and sales alike, then a Total row of the gains.
// Columns 7 and 8 have width 0 and hold the ID and the slot.
void ReadLog(SheetTable &t)
{
    t.SetUp(2, 9);
    t.backColor = SheetFrame::White;
    t.SetRowHeight(1, 0);
    t.headers = {"Symbol", "Action", "Date", "Qun.", "Cost", "Com.", "Gain"};
    constexpr int General = FlexGrid::flexAlignGeneral;
    t.alignments = {LeftTop, Centre, General, General, General, Right, Right};
    t.widths = {12, 10, 15, 12, 12, 12, 15, 0, 0};

    double total = 0;
    for (int i = 0; i <= Stock::LastPortfolioSlot; ++i) {
        const TransactionRecord &r = Portfolio[size_t(i)];
        if (Stock::IsFreeSlot(r.Symbol))
            continue;
        // A loss shows and counts with its sign.
        const double gain = Round2(r.Gain);
        t.AddRow();
        const int row = t.Rows() - 1;
        const QByteArray cells[] = {r.Symbol,          r.Action,       r.Date,
                                    Plain(r.Shares),   Plain(Round2(r.Price)), Format2(r.Commission),
                                    Plain(gain),       QByteArray::number(r.ID), QByteArray::number(i)};
        for (int c = 0; c < 9; ++c)
            t.SetText(row, c, cells[c]);
        // Adds the rounded gains as shown, so the total matches the column; the total is rounded
        // again when written.
        total += gain;
    }
    t.AddRow();
    const int last = t.Rows() - 1;
    t.SetText(last, 0, "  =Total");
    t.SetText(last, 6, Plain(Round2(total)) + " $");
    for (int c = 1; c <= 6; ++c) {
        t.Look(last, c).backColor = TotalShade;
        t.Look(last, c).bold = true;
    }
    CentreHeaders(t, 1, 6);
    t.topRow = 1;
}

// Lists lots in Portfolio slot order. The price shows as the stored single's own text rather than
// rounded, and the fourth column, of width 0, holds the ID. No Total row or top row is set here.
void ReadLots(SheetTable &t, const QByteArray &symbol)
{
    t.SetUp(2, 4);
    t.SetRowHeight(1, 0);
    t.headers = {"Date", "Shares", "Cost"};
    t.alignments = {LeftTop, Centre, Centre};
    t.widths = {33, 33, 33, 0};
    for (int i = 0; i <= Stock::LastPortfolioSlot; ++i) {
        const TransactionRecord &p = Portfolio[size_t(i)];
        if (p.Symbol != symbol || !IsBuy(p))
            continue;
        const int16_t left = Stock::SharesLeft(p);
        if (left <= 0)
            continue;
        t.AddRow();
        const int r = t.Rows() - 1;
        t.SetText(r, 0, p.Date);
        t.SetText(r, 1, Plain(left));
        t.SetText(r, 2, Vb::SingleToString(p.Price).toLatin1());
        t.SetText(r, 3, QByteArray::number(p.ID));
    }
}

} // namespace PortfolioGrids
