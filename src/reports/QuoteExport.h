#pragma once
// The quote list of the open set as text for other investment programs:
// delimited text, the Quicken, MetaStock, Quote Link and Prodigy layouts,
// Excel, the clipboard and XML. The text is built here from Stocks alone;
// Reports::Export asks where it goes and writes it.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace QuoteExport {

// What the save dialog proposes for a kind that goes to a file.
struct FileFormat {
    QString defaultName;
    QString extension;
    QString filterDescription;
};
// Kinds 0 to 7 and 15; nullopt for the clipboard (14) and for the kinds
// without a format (8 to 13).
std::optional<FileFormat> FileFormatOf(int16_t kind);

// The text of a kind, without the CR LF a file gets after it; today dates
// the lines. Empty for a kind without a format.
QByteArray Text(int16_t kind, const QDate &today);

// The update's date as MM/DD/YY, always a real date: the date the text
// names, whatever its form and place ("Dec 5, 04" and "Dec 5 '04" ->
// "12/05/04", a quote list's "6/2/2000" -> "06/02/00", "4:01pm 2004-03-09"
// -> "03/09/04"); a date without its year ("Jun 12") the latest such day
// up to today, a weekday the last such day up to today, and today for a
// text that names none ("4:01pm", "4 PM ET - delayed", "").
QByteArray ExportDate(const QByteArray &lastUpdate, const QDate &today);

} // namespace QuoteExport
