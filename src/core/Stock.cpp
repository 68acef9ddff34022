/*
 * Defines the open set and its counters and the operations on any set table. The StockFields
 * functor lists the record's fields once in file order and drives both the Writer and the Reader,
 * so saves and reads keep one layout. Search is the linear scan behind every lookup; each caller
 * bounds it differently (StockCount, slot 199 or slot 200). A read failure is logged through
 * Misc::ErrorTraping, a save failure is told once a run.
 */
#include "core/Stock.h"

#include "core/AppFolder.h"
#include "core/Misc.h"
#include "core/RecordIO.h"
#include "core/ViewState.h"
#include "platform/Vb.h"

#include <QDir>

#include <algorithm>

// The globals declared in Stock.h; CurrentSet starts at set 0.
Stock::StockTable Stocks;
int16_t StockCount = 0;
int16_t StockIndex = 0;
int16_t CurrentSet = 0;

namespace Stock {

namespace {

// The && chain stops at the first false: with a Reader a record the data ends inside stops there
// and DecodeTable stops the table. Writer's Field always answers true, so every field is written.
struct StockFields {
    template <typename Io, typename R>
    bool operator()(Io &io, R &r) const
    {
        return io.Field(r.Spare1) && io.Field(r.Symbol) && io.Field(r.Name) && io.Field(r.Recommendation)
               && io.Field(r.LastSale) && io.Field(r.PChange) && io.Field(r.DChange) && io.Field(r.TodayHigh)
               && io.Field(r.TodayLow) && io.Field(r.Volume) && io.Field(r.Ask) && io.Field(r.Bid)
               && io.Field(r.LTS) && io.Field(r.pe) && io.Field(r.DPS) && io.Field(r.Opens)
               && io.Field(r.PreClose) && io.Field(r.High52) && io.Field(r.Low52) && io.Field(r.EPS)
               && io.Field(r.Exchange) && io.Field(r.industry) && io.Field(r.LastUpdate)
               && io.Field(r.LowAlert) && io.Field(r.HighAlert) && io.Field(r.Spare2) && io.Field(r.MarketCap)
               && io.Field(r.AvgVolume) && io.Field(r.Div) && io.Field(r.Yield);
    }
};

// First slot among 0 to last (never past the table) whose symbol is symbol;
// no symbol finds no slot.
int16_t Search(const QByteArray &symbol, int last)
{
    // A blank or whitespace-only symbol is rejected first, so no free slot can ever match.
    if (IsFreeSlot(symbol))
        return NotFound;
    // The last index is inclusive: with StockCount 3, FindStock scans slots 0 to 3, and 500 is cut
    // to 200.
    last = std::min(last, StockSlots - 1);
    // An exact byte comparison without trimming or case folding; with duplicates the lowest slot
    // wins.
    for (int i = 0; i <= last; ++i)
        if (Stocks[i].Symbol == symbol)
            return int16_t(i);
    return NotFound;
}

} // namespace

bool IsFreeSlot(const QByteArray &symbol) { return symbol.trimmed().isEmpty(); }

QString StockSetFile(int16_t set) { return AppPaths::WholeFilePath(AppPaths::WholeFile::StockSet, set); }

bool ReadStocks(int16_t set, StockTable &table)
{
    try {
        // ReadOrCreate throws before anything is decoded, so a failed read leaves table untouched.
        RecordIO::ReadTable(StockSetFile(set), table, StockFields{});
        return true;
    } catch (const VbError &e) {
        Misc::ErrorTraping(e, QStringLiteral("Stocks_ReadStocks"), false);
        return false;
    }
}

bool SaveStocks(int16_t set, const StockTable &table)
{
    const QString file = StockSetFile(set);
    // EncodeTable writes every slot, free ones included, in slot order.
    const std::optional<QString> why = RecordIO::SaveAtomicWhy(file, RecordIO::EncodeTable(table, StockFields{}));
    if (!why)
        return true;
    // A run saves the set after each job and every few seconds: one block
    // a run says which file and why, with the runtime's number for a file
    // that cannot be written.
    Misc::TellOncePerRun(QStringLiteral("The stock set \"") + QDir::toNativeSeparators(file)
                             + QStringLiteral("\" could not be saved: ") + *why,
                         VbError::FileAccess().number, QStringLiteral("Stock set"), QStringLiteral("Stocks_SaveStocks"));
    return false;
}

int16_t CountStocks(const StockTable &table)
{
    // Counts occupied slots anywhere in the table, not just the leading run.
    return int16_t(std::count_if(table.begin(), table.end(), [](const StockRecord &r) { return !IsFreeSlot(r.Symbol); }));
}

bool ReadStocks()
{
    // StockCount is recomputed only after a successful read.
    if (!ReadStocks(CurrentSet, Stocks))
        return false;
    StockCount = CountStocks(Stocks);
    return true;
}

bool SaveStocks() { return SaveStocks(CurrentSet, Stocks); }

QByteArray StockDetails(const QByteArray &symbol)
{
    // StockSlots - 2 is 199, so a stock in slot 200 is not found here.
    const int16_t slot = Search(symbol, StockSlots - 2);
    if (slot == NotFound)
        return {};
    // Only a hit moves StockIndex; a miss leaves the previous slot.
    StockIndex = slot;
    const StockRecord &r = Stocks[slot];
    // Always 19 values in this fixed order, so a reader takes them by their place between the ';'
    // separators.
    return QList<QByteArray>{r.Name, r.DChange, r.PChange, r.Volume, r.TodayHigh, r.TodayLow, r.Bid,
                             r.Ask, r.LTS, r.Opens, r.PreClose, r.High52, r.Low52, r.EPS,
                             r.pe, r.DPS, r.Exchange, r.industry, r.LastUpdate}
        .join(';');
}

int16_t FindStock(const QByteArray &symbol)
{
    // The bound is StockCount used as an inclusive last index.
    return Search(symbol, StockCount);
}

QByteArray StockName(const QByteArray &symbol)
{
    const int16_t slot = Search(symbol, StockCount);
    if (slot == NotFound)
        return {};
    // A stored name of 0 or 1 bytes falls back to the symbol.
    return Stocks[slot].Name.size() > 1 ? Stocks[slot].Name : symbol;
}

QByteArray CurrentStockName() { return StockName(CurrentSymbol); }

float GetRecommendation(const QByteArray &symbol)
{
    // Searches all 201 slots; a missing stock reads as 0, no recommendation.
    const int16_t slot = Search(symbol, StockSlots - 1);
    return slot == NotFound ? 0.0f : Stocks[slot].Recommendation;
}

QByteArray GetLastPrice(const QByteArray &symbol)
{
    const int16_t slot = Search(symbol, StockSlots - 2);
    return slot == NotFound ? QByteArray() : Misc::FormatP(Stocks[slot].LastSale, false);
}

void ClearStock(StockTable &table, int16_t slot)
{
    if (slot < 0 || slot >= StockSlots)
        return;
    StockRecord &r = table[slot];
    // A default record has empty texts and zero numbers; only the four market fields are carried
    // over.
    StockRecord cleared;
    cleared.MarketCap = r.MarketCap;
    cleared.AvgVolume = r.AvgVolume;
    cleared.Div = r.Div;
    cleared.Yield = r.Yield;
    r = std::move(cleared);
}

void ClearStock(int16_t slot) { ClearStock(Stocks, slot); }

void CompactStocks(StockTable &table)
{
    // stable_partition keeps the occupied records in their order. Symbols A, blank, B become A, B,
    // and a slot reset to a default record, which also drops any market fields a free slot still
    // held.
    const auto kept = std::stable_partition(table.begin(), table.end(), [](const StockRecord &r) { return !IsFreeSlot(r.Symbol); });
    std::fill(kept, table.end(), StockRecord{});
}

bool RemoveStock(StockTable &table, int16_t slot)
{
    // The range test comes first, so the size_t index is never taken from a negative slot.
    if (slot < 0 || slot >= StockSlots || IsFreeSlot(table[size_t(slot)].Symbol))
        return false;
    // The whole record is wiped, unlike ClearStock, so compaction treats it as free and resets it.
    table[size_t(slot)] = StockRecord{};
    CompactStocks(table);
    return true;
}

} // namespace Stock
