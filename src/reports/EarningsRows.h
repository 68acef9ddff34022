#pragma once
// The four tables of a stock's earnings page ("_ee.Sh") as HTML table rows,
// for the report pages and the summary sections alike. The page does not
// hold a table's labels and values in one table: the headings, the labels
// and the values are cut apart, then a value finds its row by its count, not
// by the column it came from, as the page lists each column's values top
// down.
#include "reports/ReportPage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <span>

namespace EarningsRows {

enum class Table { Trend, Estimates, History, Growth };

// Every label the tables are found by, written as a browser shows it.
std::span<const QByteArrayView> Anchors();

// The header row and the data rows, from the corner cell to the last row's
// closing tag. A report gets its rows from whatever it could find (a missing
// page gives the corner cell and empty rows); a section gets none when an
// anchor, a row or a table is missing. The page is read as a browser shows
// it (core/PageTree): a figure's line break parts figures, a blank beside it
// shows nothing and counts as no figure.
std::optional<QByteArray> Rows(Table table, ReportPage::Renderer renderer, QByteArrayView page);

} // namespace EarningsRows
