/*
 * Keeps the portfolio's transactions and the US market index records in fixed arrays of slots,
 * saves and reads them through RecordIO, and works out shares left and gains from them. A purchase
 * and its sales share an ID: "Buy" and "Sell" records with the same ID form one lot. Each change
 * (SetTransaction, EditTransaction, ClearPortfolio) saves the whole table, reads it back so
 * PortfolioCount is recounted, then calls the redraw set by SetPortfolioRedraw. A failed save or
 * read shows only as a false answer.
 */
#include "core/AppFolder.h"
#include "core/RecordIO.h"
#include "core/Stock.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <algorithm>
#include <limits>

std::array<TransactionRecord, Stock::PortfolioSlots> Portfolio;
// The occupied slots among 0..LastPortfolioSlot, recounted by ReadPortfolio; a deletion leaves
// gaps, so records are not packed below this count.
int16_t PortfolioCount = 0;
std::array<MarketIndexRecord, Stock::USMarketSlots> USMarket;

namespace Stock {

namespace {

// One functor serves both reading and writing (Io is whichever RecordIO passes), so this order is
// the record's layout in the file; the && chain stops at the first field that fails.
struct TransactionFields {
    template <typename Io, typename R>
    bool operator()(Io &io, R &r) const
    {
        return io.Field(r.Symbol) && io.Field(r.Date) && io.Field(r.Price) && io.Field(r.Shares)
               && io.Field(r.Commission) && io.Field(r.CurrentPrice) && io.Field(r.Action) && io.Field(r.Gain)
               && io.Field(r.ID);
    }
};

// The index record's layout in the file, kept as for transactions: both reading and writing follow
// this order.
struct MarketIndexFields {
    template <typename Io, typename R>
    bool operator()(Io &io, R &r) const
    {
        return io.Field(r.LastTrade) && io.Field(r.TradeTime) && io.Field(r.Change) && io.Field(r.PercentChange)
               && io.Field(r.MoreInfo);
    }
};

// The portfolio and index files fail quietly: the caller learns it from the
// answer, nothing is logged.
template <typename Table, typename Fields>
bool Save(const QString &path, const Table &table, Fields fields)
{
    // Only a VbError becomes false; any other exception passes to the caller.
    try {
        RecordIO::SaveTable(path, table, fields);
        return true;
    } catch (const VbError &) {
        return false;
    }
}

template <typename Table, typename Fields>
bool Read(const QString &path, Table &table, Fields fields)
{
    try {
        RecordIO::ReadTable(path, table, fields);
        return true;
    } catch (const VbError &) {
        return false;
    }
}

bool IsFree(const TransactionRecord &r) { return IsFreeSlot(r.Symbol); }

struct Sales {
    bool any = false;
    int shares = 0;
};

// The sales of the lot with this ID, the one in slot `except` left out.
// Every slot is looked at: after a deletion the sales of a lot may sit
// behind a gap, beyond the count of occupied slots.
Sales SalesOf(int16_t id, int except = -1)
{
    Sales s;
    for (int i = 0; i < PortfolioSlots; ++i) {
        const TransactionRecord &t = Portfolio[size_t(i)];
        if (i != except && t.Action == "Sell" && t.ID == id) {
            s.any = true;
            s.shares += t.Shares;
        }
    }
    return s;
}

// A function-local static, so the callback exists on first use whatever the order of static
// initialisation; it stays empty until SetPortfolioRedraw.
std::function<void()> &PortfolioRedraw()
{
    static std::function<void()> redraw;
    return redraw;
}

void RedrawPortfolio()
{
    // With no redraw set, a change is only saved and read back.
    if (PortfolioRedraw())
        PortfolioRedraw()();
}

bool ReadsAsPositive(const QByteArray &text)
{
    // The current price is kept as text and taken only when it decodes from CP1252 and parses as a
    // number above zero, so "N/A" or "0" leaves the stored price.
    bool ok = false;
    const double v = Vb::ParseNumber(Text::FromCp1252(text), &ok);
    return ok && v > 0;
}

} // namespace

QString PortfolioFile() { return AppPaths::WholeFilePath(AppPaths::WholeFile::Portfolio); }
QString USFile() { return AppPaths::WholeFilePath(AppPaths::WholeFile::US); }

void SetPortfolioRedraw(std::function<void()> redraw) { PortfolioRedraw() = std::move(redraw); }

bool SavePortfolio() { return Save(PortfolioFile(), Portfolio, TransactionFields{}); }

bool ReadPortfolio()
{
    if (!Read(PortfolioFile(), Portfolio, TransactionFields{}))
        return false;
    // Slots past LastPortfolioSlot are not counted.
    PortfolioCount = int16_t(std::count_if(Portfolio.begin(), Portfolio.begin() + Stock::LastPortfolioSlot + 1,
                                           [](const TransactionRecord &r) { return !IsFree(r); }));
    return true;
}

bool SetTransaction(const QByteArray &action, const QByteArray &symbol, int16_t shares, float commission,
                    const QByteArray &date, double price, const QByteArray &currentPrice, double gain,
                    int16_t id, int16_t slot)
{
    // Each field is written only when given: empty text, or a zero or negative number, keeps what
    // the slot holds. One call can therefore fill a new slot or update part of one. An
    // out-of-range slot changes nothing, yet the table is still saved, read and redrawn.
    if (slot >= 0 && slot < PortfolioSlots) {
        TransactionRecord &t = Portfolio[slot];
        if (!symbol.isEmpty())
            t.Symbol = symbol;
        if (shares > 0)
            t.Shares = shares;
        if (commission > 0)
            t.Commission = commission;
        if (!date.isEmpty())
            t.Date = date;
        if (price > 0)
            t.Price = float(price);
        if (ReadsAsPositive(currentPrice))
            t.CurrentPrice = currentPrice;
        if (!action.isEmpty())
            t.Action = action;
        // A sale at a loss has a negative gain and is stored like any other.
        if (gain != 0)
            t.Gain = gain;
        if (id > 0)
            t.ID = id;
    }
    const bool saved = SavePortfolio();
    ReadPortfolio();
    RedrawPortfolio();
    return saved;
}

void PurgePortfolio()
{
    // Free slots are reset to blank records, so leftover Action and ID values no longer count as
    // sales in SalesOf, which checks every slot; the last slot is emptied outright.
    for (int i = 0; i <= Stock::LastPortfolioSlot; ++i)
        if (IsFree(Portfolio[i]))
            Portfolio[i] = TransactionRecord{};
    Portfolio[PortfolioSlots - 1] = TransactionRecord{};
}

bool ClearPortfolio()
{
    Portfolio.fill(TransactionRecord{});
    const bool saved = SavePortfolio();
    ReadPortfolio();
    RedrawPortfolio();
    return saved;
}

// Returns 0 when no sale carries this ID, SoldOut when the sales reach the shares, else the shares
// left, capped at the int16_t maximum. Example: 100 bought, sales of 30 and 20 give 50; sales
// totalling 100 give SoldOut.
int16_t CheckSold(int16_t id, int16_t shares)
{
    const Sales sold = SalesOf(id);
    if (!sold.any)
        return 0;
    const int remaining = shares - sold.shares;
    return remaining > 0 ? int16_t(std::min(remaining, int(std::numeric_limits<int16_t>::max()))) : SoldOut;
}

// Folds CheckSold's markers into a count: no sales gives the shares bought (never below 0),
// SoldOut gives 0.
int16_t SharesLeft(const TransactionRecord &purchase)
{
    const int16_t sold = CheckSold(purchase.ID, purchase.Shares);
    if (sold == 0)
        return std::max<int16_t>(purchase.Shares, 0);
    return sold == SoldOut ? int16_t(0) : sold;
}

int SharesSold(int16_t id) { return SalesOf(id).shares; }

int16_t FindPurchase(int16_t id)
{
    for (int i = 0; i <= Stock::LastPortfolioSlot; ++i)
        if (Portfolio[size_t(i)].Action == "Buy" && Portfolio[size_t(i)].ID == id && !IsFree(Portfolio[size_t(i)]))
            return int16_t(i);
    return NotFound;
}

// The most shares the sale in `slot` may hold: its lot's shares less the lot's other sales.
// Example: lot 100, another sale 30, so 70. Empty for a slot out of range, free, not a sale, or
// with no purchase found.
std::optional<int16_t> SaleLimit(int16_t slot)
{
    if (slot < 0 || slot > Stock::LastPortfolioSlot)
        return std::nullopt;
    const TransactionRecord &sale = Portfolio[size_t(slot)];
    const int16_t lot = IsFree(sale) || sale.Action != "Sell" ? NotFound : FindPurchase(sale.ID);
    if (lot == NotFound)
        return std::nullopt;
    const int left = Portfolio[size_t(lot)].Shares - SalesOf(sale.ID, slot).shares;
    return int16_t(std::max(left, 0));
}

// The part of the purchase commission borne by the shares sold, in proportion. Example: commission
// 10 on 100 bought, 25 sold, gives 2.5. The whole commission is charged when all are sold or
// bought is not above 0, which also avoids dividing by zero.
double CommissionShare(double commission, double shares, int16_t bought)
{
    if (shares == bought || bought <= 0)
        return commission;
    return commission * shares / bought;
}

// Example: bought 100 at 10 with commission 10, sold 25 at 12 with commission 5, gives 25*2 - 5 -
// 2.5 = 42.5.
double SaleGain(const TransactionRecord &purchase, double shares, double price, double commission)
{
    return shares * (price - double(purchase.Price)) - commission
           - CommissionShare(purchase.Commission, shares, purchase.Shares);
}

bool EditTransaction(int16_t slot, int16_t shares, float commission, const QByteArray &date, double price)
{
    if (slot < 0 || slot > Stock::LastPortfolioSlot || IsFree(Portfolio[size_t(slot)]))
        return false;
    TransactionRecord &t = Portfolio[size_t(slot)];
    t.Shares = shares;
    t.Commission = commission;
    t.Date = date;
    t.Price = float(price);
    // The new values are written first so this recomputation uses them. Editing a purchase
    // reprices every sale of its lot, because the purchase's price, shares and commission feed
    // SaleGain.
    const auto regain = [](TransactionRecord &sale) {
        const int16_t lot = FindPurchase(sale.ID);
        // A sale whose lot was deleted keeps the gain it was given.
        if (lot != NotFound)
            sale.Gain = SaleGain(Portfolio[size_t(lot)], sale.Shares, sale.Price, sale.Commission);
    };
    if (t.Action == "Sell") {
        regain(t);
    } else if (t.Action == "Buy") {
        for (int i = 0; i <= Stock::LastPortfolioSlot; ++i)
            if (Portfolio[size_t(i)].Action == "Sell" && Portfolio[size_t(i)].ID == t.ID && !IsFree(Portfolio[size_t(i)]))
                regain(Portfolio[size_t(i)]);
    }
    const bool saved = SavePortfolio();
    ReadPortfolio();
    RedrawPortfolio();
    return saved;
}

// Gives the first free slot from 1 and an ID one above the highest in any occupied slot. Empty
// when no slot is free.
std::optional<NewTransaction> NextTransaction()
{
    int highestId = 0;
    for (const TransactionRecord &t : Portfolio)
        if (!IsFree(t))
            highestId = std::max(highestId, int(t.ID));
    // The next ID would overflow int16_t.
    if (highestId >= std::numeric_limits<int16_t>::max())
        return std::nullopt;
    // Slot 0 is never given out, and slot 100 is lost at the next purge.
    for (int i = 1; i <= Stock::LastPortfolioSlot; ++i)
        if (IsFree(Portfolio[i]))
            return NewTransaction{int16_t(i), int16_t(highestId + 1)};
    return std::nullopt;
}

// The index records go through the same quiet save and read as the portfolio.
bool SaveUS() { return Save(USFile(), USMarket, MarketIndexFields{}); }
bool ReadUS() { return Read(USFile(), USMarket, MarketIndexFields{}); }

} // namespace Stock
