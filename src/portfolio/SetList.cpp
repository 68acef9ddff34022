/*
 * Turns typed alert text into values and applies the set editor's edits to a stock table in place.
 * ApplyEdits records each symbol's alerts before any change, compacts the table, and runs the
 * edits in order against the table as it stands at each step. Finally it writes typed alerts onto
 * every slot whose symbol has them.
 */
#include "portfolio/SetList.h"

#include "platform/Vb.h"

namespace SetList {

QHash<QByteArray, Alerts> AlertsBySymbol(const Stock::StockTable &table)
{
    QHash<QByteArray, Alerts> out;
    for (const StockRecord &r : table)
        if (!Stock::IsFreeSlot(r.Symbol) && !out.contains(r.Symbol))
            out.insert(r.Symbol, {r.LowAlert, r.HighAlert});
    return out;
}

std::optional<float> AlertValue(const Vb::BoxContent &box) { return Vb::SingleBoxValue(box); }

// Wraps a plain typed text in a box content with no second part.
std::optional<float> AlertValue(const QString &typed) { return AlertValue(Vb::BoxContent{typed, std::nullopt}); }

// An empty box is accepted even though AlertValue gives it no value.
bool AlertUsable(const Vb::BoxContent &box) { return box.text.isEmpty() || AlertValue(box); }

namespace {

// The slot of the entry an edit names, or NotFound when it is gone.
int16_t Entry(const Stock::StockTable &table, const QByteArray &symbol, int occurrence)
{
    if (Stock::IsFreeSlot(symbol))
        return Stock::NotFound;
    for (int i = 0; i < Stock::StockSlots; ++i)
        if (table[size_t(i)].Symbol == symbol && occurrence-- == 0)
            return int16_t(i);
    return Stock::NotFound;
}

} // namespace

void ApplyEdits(Stock::StockTable &table, const QList<Edit> &edits, const QHash<QByteArray, TypedAlerts> &typed)
{
    // Taken before any edit, so a symbol removed or renamed away by an earlier edit still lends
    // its alerts to a later add.
    const QHash<QByteArray, Alerts> alerts = AlertsBySymbol(table);
    // The stock an edit brings into slot, past the table's stocks or in
    // place of a renamed one: new to the set, with the alerts its symbol
    // had there.
    const auto bring = [&](int16_t slot, const QByteArray &symbol) {
        Stock::ClearStock(table, slot);
        StockRecord &r = table[size_t(slot)];
        r.Symbol = symbol;
        const Alerts a = alerts.value(symbol);
        r.LowAlert = a.Low;
        r.HighAlert = a.High;
    };
    // An add writes at slot CountStocks, which relies on the stocks being closed up first.
    Stock::CompactStocks(table);
    for (const Edit &e : edits) {
        const int16_t at = Entry(table, e.symbol, e.occurrence);
        const int16_t count = Stock::CountStocks(table);
        // Adding a symbol that is already in the table does nothing, and a full table takes no
        // add.
        if (e.kind == Edit::Add && Entry(table, e.symbol, 0) == Stock::NotFound) {
            if (count < Stock::StockSlots)
                bring(count, e.symbol);
        } else if (e.kind == Edit::Remove && at != Stock::NotFound) {
            Stock::RemoveStock(table, at);
        } else if (e.kind == Edit::Rename && at != Stock::NotFound && e.to != e.symbol) {
            bring(at, e.to);
        }
    }
    // Typed alerts are written after all the edits, onto every slot holding that symbol,
    // duplicates included.
    for (StockRecord &r : table) {
        const auto t = typed.constFind(r.Symbol);
        if (Stock::IsFreeSlot(r.Symbol) || t == typed.constEnd())
            continue;
        if (t->low)
            r.LowAlert = *t->low;
        if (t->high)
            r.HighAlert = *t->high;
    }
}

} // namespace SetList
