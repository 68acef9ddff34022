#pragma once
// The readers of the per-stock sheets: page bytes in, a SheetTable out, no
// grid touched. The fillers at the end hand them to SheetFrame::Fill; tests
// and fuzz targets call the readers directly.
#include "sheets/SheetFrame.h"

#include <span>

class MainView;

namespace SheetReaders {

using SheetFrame::SheetTable;

void ReadAIS(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadABS(QByteArray &page, const QByteArray &name, SheetTable &t);
// The section headings of the balance sheet, as a browser shows them: a
// cell showing one stands on a row of its own in the sheet and the reports.
std::span<const QByteArrayView> BalanceHeadings();
// A statement's rows: those of the table under its name (PageTree::Under,
// a heading: the first table after it that shows lines of figures, its
// head table with it); none without either.
QList<int> StatementRows(const PageTree &page, QByteArrayView name);
// A statement row's texts by column as the statements place them: each
// cell at its column as drawn, the letters "ii" taken out; with spreadFive
// a cell spanning five columns stands in the last of them, so that its row
// still gives six.
QList<QByteArray> StatementTexts(const PageTree &page, int row, bool spreadFive);
void ReadIT(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadQR(QByteArray &page, const QByteArray &name, SheetTable &t);
// The column heads of the insider page's table of trades: its head row
// shows them and no trade.
std::span<const QByteArrayView> InsiderHeads();
// The insider page's table of trades: the table whose head shows the
// trades' columns (InsiderHeads, PageTree::Heads); empty without one.
PageTree::Table TradesTable(const PageTree &page);
// The same on a page that shows "Insider Trades" (in its title, else in
// its text); a page without the label raises MarkerMissing.
PageTree::Table InsiderTable(const PageTree &page);
// The filings page's rows: those under the column heads of the table after
// "Sort By" whose head shows them (PageTree::Heads); raises MarkerMissing
// without either.
QList<int> FilingRows(const PageTree &page);
// The headings and markers the earnings sheets are cut at, as a browser
// shows them.
std::span<const QByteArrayView> EarningsAnchors();
// An earnings table under its heading (PageTree::Under): the row of its
// column heads (the last row of a head of two levels, PageTree::HeadEnd)
// and the rows under it; heads None without the heading or the table.
struct EarningsHead {
    int heads = -1;
    QList<int> under;
};
EarningsHead EarningsTable(const PageTree &page, QByteArrayView anchor);
// Where an earnings section's labels stand in a table of their own, in the
// cell before the values: that table, the first after node n that shows a
// label in a row, and its rows (a head table's with the table below it,
// PageTree::Read); the cell that holds it (PageTree::CellAt) in the
// section's row; and the cells after it there, the values. table (and
// holder) None without it.
struct LabelColumn {
    int table = -1;
    QList<int> labels;
    int holder = -1;
    QList<int> values;
};
LabelColumn EarningsLabels(const PageTree &page, int n);
// The same at the labels' marker: the first place the page shows it in
// the cell that holds its label table (a heading broken on two lines
// shows the same words); table None without one.
LabelColumn EarningsLabels(const PageTree &page, QByteArrayView marker);
void ReadEG(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadEH(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadER(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadEC(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadCall(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadPut(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadOptions(QByteArray &page, const QByteArray &name, SheetTable &t);

// The profile, the short interest and the broker research pages.
void ReadProfile(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadSI(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadSplit(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadUPH(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadDNH(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadBRP(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadNMR(QByteArray &page, const QByteArray &name, SheetTable &t);
// The momentum page's values: the cells after the one that shows "Sells"
// in its row, then those of the rows under its head (PageTree::Below); a
// page without it raises MarkerMissing.
QList<int> MomentumCells(const PageTree &page);

// The company profile's text as the profile sheet, the tree's tool tip and
// the summary report take it: the shown text between the page's first rule
// (<hr>) and the next, on one line; none when the page has fewer than two.
std::optional<QByteArray> ProfileCut(const QByteArray &page);

// --- the fillers of the per-stock sheets; the main window's members of the
// same names call them ---
void FG_Profile(MainView &main);
void FG_SI(MainView &main);
void FG_AIS(MainView &main);
void FG_ABS(MainView &main);
void FG_EG(MainView &main);
void FG_EH(MainView &main);
void FG_ER(MainView &main);
void FG_EC(MainView &main);
void FG_IT(MainView &main);
void FG_QR(MainView &main);
void FG_Call(MainView &main);
void FG_Put(MainView &main);
void FG_Options(MainView &main);
void FG_Split(MainView &main);
void FG_UPH(MainView &main);
void FG_DNH(MainView &main);
void FG_BRP(MainView &main);
void FG_NMR(MainView &main);

} // namespace SheetReaders
