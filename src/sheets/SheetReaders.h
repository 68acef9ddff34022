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
void ReadIT(QByteArray &page, const QByteArray &name, SheetTable &t);
void ReadQR(QByteArray &page, const QByteArray &name, SheetTable &t);
// The fourth table counted from the table at node n (PageTree::TableAt),
// layout tables not counted; None when there are fewer.
int FourthTable(const PageTree &page, int n);
// The insider page's table of trades: the fourth table counted from the
// page's first "Insider Trades" (in its title, else in its shown text);
// None when there are fewer. A page without the label raises
// MarkerMissing.
int InsiderTable(const PageTree &page);
// The filings page's table: the first table after the table at "Sort By"
// (PageTree::TableAt); raises MarkerMissing without one.
int FilingsTable(const PageTree &page);
// The headings and markers the earnings sheets are cut at, as a browser
// shows them.
std::span<const QByteArrayView> EarningsAnchors();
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
