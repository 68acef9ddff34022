#pragma once
// The detailed quote page of one stock: its bytes in, the quote fields of the
// stock's record out. The page is read as a browser shows it: each value is
// the shown text of the cell its label ("Last", "Change", "Range", "P/E",
// ...) stands in, the labels found in a fixed order; a label that is
// missing leaves its field as it was, so a page that changed its look never
// empties a record.
#include <QByteArray>
#include <QByteArrayView>
#include <span>
#include <optional>

struct StockRecord;

namespace QuotePage {

// The labels the page is read at, "Views" (before the name) first, each as
// a browser shows it (PageTree::Find finds it).
std::span<const QByteArrayView> Labels();

// Reads the page into the record and returns the company name it found
// (the first cell after "Views" up to the "(" before the ticker). The name
// is always written (empty when the page has none), Exchange and industry
// become "-", every other field only when the page gave it a value. A cell
// that splits into two fields (time and price at the middle dot, change and
// per cent change at the bracket, a range at its dash) gives neither without
// its mark. A superscript stands apart from the figure before it
// ("12<sup>3</sup>/<sub>8</sub>" reads "12 3/8"). Symbol, alerts,
// recommendation, trade size and the spares are never touched.
QByteArray Read(const QByteArray &page, StockRecord &record);

// A stock whose quote could not be read: its quote fields reset. The
// symbol, the user's alerts and the fields no quote brings stay.
void Clear(StockRecord &record);

// The analysts' average recommendation of a report page: the shown text of
// the first element after "Current Average Recommendation" whose colour is
// #0000ee (in any case), read as a number from 0 to 5. nullopt when the page
// has no such number.
std::optional<float> Recommendation(const QByteArray &page);

} // namespace QuotePage
