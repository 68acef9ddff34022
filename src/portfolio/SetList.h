#pragma once
// What the set editor and the details window do to a set's records, apart
// from their windows: the alert texts the boxes take, and making the editor's
// changes to a set. A stock that stays keeps everything known of it (name,
// quotes, recommendation, alerts) wherever it moves; a renamed one is
// another stock and waits for the next quote update.
#include "core/Stock.h"
#include "platform/BoxValue.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace SetList {

struct Alerts {
    float Low = 0;
    float High = 0;
};

// Each symbol's alerts, from the first slot holding it.
QHash<QByteArray, Alerts> AlertsBySymbol(const Stock::StockTable &table);

// The alert a box sets: nullopt for an empty box (the alert is left as it
// was) and for a text that is no alert: not a number by the box rule
// (Vb::NumberBoxValue: "12,5" is none, the text the window showed is read
// as the window wrote it) or one a single cannot hold.
std::optional<float> AlertValue(const Vb::BoxContent &box);
std::optional<float> AlertValue(const QString &typed);
// Whether an alert box may be written: empty, or holding an alert.
bool AlertUsable(const Vb::BoxContent &box);

// One change the editor made to its list. A remove or rename names the
// entry by its symbol and, among equal symbols, by its place (0 = the first
// of them).
struct Edit {
    enum Kind { Add, Remove, Rename } kind;
    QByteArray symbol;
    QByteArray to; // a rename's new symbol
    int occurrence = 0;
};
// Alerts typed for a stock; none where its box was left empty.
struct TypedAlerts {
    std::optional<float> low;
    std::optional<float> high;
};

// The editor's own changes made to the set as it is now, not to the list it
// once showed: the stocks of table close up in slot order (Stock::
// CompactStocks), then the edits are done in turn. Adding a symbol that is
// there, or removing or renaming an entry that is gone, does nothing; past
// the table's last slot nothing is added. A removal is Stock::RemoveStock;
// an added stock, or a renamed one (cleared as Stock::ClearStock does),
// takes the alerts its symbol had in the set (none for a symbol not there).
// Then each listed symbol's typed alerts.
void ApplyEdits(Stock::StockTable &table, const QList<Edit> &edits, const QHash<QByteArray, TypedAlerts> &typed);

} // namespace SetList
