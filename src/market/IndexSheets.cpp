// The index tables: the US indices, drawn from US.dat (which the US market
// page fills after each fetch), and the world markets page in four regional
// sections. Both scroll to a section title from the tree.
#include "market/MarketFrame.h"
#include "market/MarketReaders.h"

#include "collect/SheetCache.h"
#include "collect/StockJobs.h"
#include "core/Hosts.h"
#include "core/LinkColumns.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/PageTree.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/FlexGrid.h"
#include "sheets/SheetState.h"
#include "sheets/Utilities.h"

#include <QFileInfo>

using namespace SheetFrame;

namespace MarketReaders {

namespace {
// Background shared by the US and world index tables.
constexpr uint32_t PaleYellow = 0xE8FFFF;
} // namespace

// Entries with a null symbol are group headings, seven in all; the other 37 are indices. Both the
// sheet and the record array follow this order. The k-th entry with a symbol uses records[k], and
// sheet row r shows entry r - 2.
const std::array<IndexRow, 44> &USIndexRows()
{
    static const std::array<IndexRow, 44> rows{{
        {"Dow Jones Averages", nullptr},
        {"30 Industrials", "^DJI"},
        {"20 Transportation", "^DJT"},
        {"15 Utilities", "^DJU"},
        {"65 Composite", "^DJA"},
        {"New York Stock Exchange", nullptr},
        {"Volume in 000's", "^TV.N"},
        {"Composite", "^NYA"},
        {"Tick", "^TIC.N"},
        {"ARMS", "^STI.N"},
        {"Nasdaq", nullptr},
        {"Composite", "^IXIC"},
        {"Volume in 000's", "^TV.O"},
        {"National Market Composite", "^IXQ"},
        {"Nasdaq 100", "^NDX"},
        {"Standard and Poor's", nullptr},
        {"500 Index", "^SPC"},
        {"100 Index", "^OEX"},
        {"400 MidCap", "^MID"},
        {"600 SmallCap", "^SML"},
        {"Other U.S. Indices", nullptr},
        {"AMEX Composite", "^XAX"},
        {"AMEX Internet", "^IIX"},
        {"AMEX Networking", "^NWX"},
        {"Indi 500", "^NDI"},
        {"Major Market", "^XMI"},
        {"Pacific Exchange Technology", "^PSE"},
        {"Philadelphia Semiconductor", "^SOXX"},
        {"Russell 1000", "^RUI"},
        {"Russell 2000", "^RUT"},
        {"Russell 3000", "^RUA"},
        {"TSC Internet", "^DOT"},
        {"Value Line", "^VLIC"},
        {"Wilshire 5000", "^WIL5"},
        {"Treasury Securities (yield x10)", nullptr},
        {"30-Year Bond", "^TYX"},
        {"10-Year Note", "^TNX"},
        {"5-Year Note", "^FVX"},
        {"13-Week Bill", "^IRX"},
        {"Commodities", nullptr},
        {"Dow Jones Spot", "^DJS"},
        {"Dow Jones Futures", "^DJC"},
        {"Goldman Sachs Commodity", "^GNX"},
        {"Philadelphia Gold & Silver", "^XAU"},
    }};
    return rows;
}

// Adds one sheet row per entry. A heading row holds only its label. An index row holds label,
// symbol, the record's four figures and its MoreInfo, and then a quote link in a ninth column.
void ReadUSMarket(const std::array<MarketIndexRecord, Stock::USMarketSlots> &records, SheetTable &t)
{
    t.SetUp(2, 9);
    t.gridLines = 0;
    t.backColor = PaleYellow;
    t.headers = {"", "Name", "Symbol", "Time", "Last Trade", "Change", "% Change", "More Information"};
    size_t k = 0;
    for (const IndexRow &row : USIndexRows()) {
        if (!row.symbol) {
            // The leading tab leaves column 0 empty and puts the label in column 1.
            t.AddItem(QByteArray("\t") + row.label);
            continue;
        }
        // k advances only on index rows, keeping records in step with the 37 symbols.
        const MarketIndexRecord &rec = records[k++];
        // For "^DJI" this is the QuotePortal URL with path "/q?s=^DJI&d=t".
        const QString quote =
            Hosts::Url(QStringLiteral("QuotePortal"), QStringLiteral("/q?s=") + QLatin1String(row.symbol) + QStringLiteral("&d=t"));
        t.AddItem(QByteArray("\t") + row.label + '\t' + row.symbol + '\t' + rec.TradeTime + '\t' + rec.LastTrade + '\t'
                  + rec.Change + '\t' + rec.PercentChange + '\t' + rec.MoreInfo + '\t' + quote.toLatin1());
    }
    t.SetRowHeight(1, 0);
    t.alignments = {0, 0, 4, 4, 7, 7, 7, 7};
    ChangePictures(t, 2, 5);
    const LinkColumns::View &links = LinkColumns::Of(u"US");
    for (int r = 2; r < t.Rows(); ++r) {
        // AddItem appended one row per entry after the two fixed rows, so row 2 is the "Dow Jones
        // Averages" heading. Headings become white, bold title rows.
        if (!USIndexRows()[size_t(r - 2)].symbol) {
            t.SetTitleRow(r);
            CellLook &title = t.Look(r, 1);
            title.bold = true;
            title.alignment = 1;
            t.SetRowHeight(r, 2);
            for (int c = 0; c <= 7; ++c)
                t.Look(r, c).backColor = White;
        }
        LinkLooks(t, r, links);
    }
    t.SetRowHeight(0, 1);
    // Nine widths for nine columns; the last, holding the quote link, gets width 0.
    t.widths = {4, 30, 9, 10, 12, 10, 12, 20, 0};
}

// Flattens every row of every table into its cell texts. Then, for each index, it takes the first
// row whose cells show the label followed directly by the symbol. It returns how many indices
// matched. Records that do not match keep the values they came in with, and MoreInfo is never set
// here.
int ParseUS(const QByteArray &raw, std::array<MarketIndexRecord, Stock::USMarketSlots> &records)
{
    const auto tree = PageTree::Of(raw);
    const PageTree &p = *tree;
    QList<QList<QByteArray>> rows;
    for (const int table : p.All("table"))
        for (const int row : p.Rows(table))
            rows.append(CellTexts(p, row));
    // Two groups share the labels "Composite" and "Volume in 000's": a
    // record takes its figures only from the row that holds its label and,
    // in the next cell, its own symbol.
    int found = 0;
    size_t k = 0;
    for (const IndexRow &index : USIndexRows()) {
        if (!index.symbol)
            continue;
        MarketIndexRecord &rec = records[k++];
        for (const QList<QByteArray> &cells : std::as_const(rows)) {
            qsizetype i = 0;
            // Stopping at i + 5 makes sure the four figure cells i+2..i+5 exist. For a row of six
            // cells ["30 Industrials", "^DJI", time, last, change, %] the match is found at i = 0.
            // A row with only five cells is skipped.
            while (i + 5 < cells.size() && !(cells[i] == index.label && cells[i + 1] == index.symbol))
                ++i;
            if (i + 5 >= cells.size())
                continue;
            rec.TradeTime = cells[i + 2];
            rec.LastTrade = cells[i + 3];
            rec.Change = cells[i + 4];
            rec.PercentChange = cells[i + 5];
            ++found;
            // The first matching row wins; later tables are not searched for that index.
            break;
        }
    }
    return found;
}

void ReadWorldMarkets(QByteArray &page, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;

    struct Section {
        const char *marker, *title;
    };
    static const Section sections[4] = {
        {"Americas", "Americas"}, {"Asia", "Asia/Pacific"}, {"Europe", "Europe"}, {"Africa", "Africa/Middle East"}};
    // A region's rows follow its label (PageTree::Under: a row of the
    // table, or a heading above a table of its own), up to the row of the
    // next region's; the last region's run to its table's end.
    PageTree::Table regions[4];
    for (int s = 0; s < 4; ++s) {
        // Each region's label is searched for only after the previous region's label. The four
        // labels must therefore appear on the page in the order Americas, Asia, Europe, Africa,
        // and each one is required through p.Need.
        regions[s] = p.Under(sections[s].marker, s == 0 ? 0 : regions[s - 1].at + 1);
        p.Need(regions[s].at);
    }

    // Three fixed rows and twelve columns. Row 1 takes the first region's title, and data starts
    // at row 2.
    t.SetUp(3, 12);
    t.gridLines = 0;
    t.backColor = PaleYellow;
    t.SetRowHeight(0, 1);
    const auto title = [&t](int row, const char *text) {
        t.SetText(row, 1, text);
        t.SetTitleRow(row);
        t.Look(row, 1).bold = true;
        for (int c = 0; c < 12; ++c)
            t.Look(row, c).backColor = White;
        t.SetRowHeight(row, 2);
    };
    // r is the next sheet row to fill, kept in step with t.AddRow.
    int r = 2;
    title(1, sections[0].title);
    for (int s = 0; s < 4; ++s) {
        // Later titles go into the spare row that the previous region left after its data (r - 1).
        if (s > 0)
            title(r - 1, sections[s].title);
        QList<int> rows = regions[s].Following();
        if (s < 3)
            if (const qsizetype next = rows.indexOf(p.Parent(regions[s + 1].at)); next >= 0)
                rows = rows.mid(0, next);
        for (int row : std::as_const(rows)) {
            int c = 1;
            // Cells start at column 1, leaving column 0 for the change pictures.
            for (const QByteArray &text : SplitLastCell(CellTexts(p, row), ","))
                t.PlaceCell(r, c++, text);
            ++r;
            t.AddRow();
        }
        // The row after a region's: the next one's title, or after the
        // last the first of the two hidden rows.
        ++r;
        t.AddRow();
    }

    for (int c = 0; c <= 8; ++c)
        t.Look(0, c).alignment = 4;
    ChangePictures(t, 2, 6);
    const LinkColumns::View &links = LinkColumns::Of(u"WM");
    for (int row = 2; row < t.Rows(); ++row)
        LinkLooks(t, row, links);
    t.topRow = 1;
    t.SetRowHeight(2, 1);
    t.SetRowHeight(t.Rows() - 1, 0);
    // The last two rows are the spare row after Africa and the extra row that AddRow adds at the
    // end.
    t.SetRowHeight(t.Rows() - 2, 0);
    t.alignments = {4, 1, 1, 1, 4, 7, 7, 7};
    t.widths = {4, 20, 10, 10, 9, 12, 12, 12, 10};
    t.headers = {"", "Name", "", "Symbol", "Date", "Last Trade", "Change", "% Change", "More Info"};
}

void FG_USMarket(MainView &main)
{
    // Without the file the view on show stays what it was.
    if (!QFileInfo(Stock::USFile()).isFile()) {
        SheetFrame::ShowGridMessage(main, QStringLiteral("Tickerwatch do not have US market information"));
        // Without US.dat the grid only shows the message and ZoomMode is reset; the view is not
        // filled.
        ZoomMode = 0;
        return;
    }
    // Loads US.dat into USMarket before Fill, whose reader draws from USMarket.
    Stock::ReadUS();
    Fill(main, {QStringLiteral("US"), QString(),
                [](QByteArray &, const QByteArray &, SheetTable &t) { MarketReaders::ReadUSMarket(USMarket, t); },
                MarketFrame::Messages("Tickerwatch do not have US market information", std::nullopt),
                Source::OwnData});
}

// Scrolls to the first row whose column 1 equals the title. A null grid, or no match, leaves the
// grid where it was.
void ScrollToSection(FlexGrid *fg, const QString &title)
{
    if (!fg)
        return;
    for (int i = 0; i < fg->Rows(); ++i) {
        if (fg->TextMatrix(i, 1) == title) {
            Utilities::Skip([&] { fg->SetTopRow(i); });
            return;
        }
    }
}

void Parse_US()
{
    const QString page = SheetCache::DataSheet(QStringLiteral("US.Sh"));
    // An empty cache path or a missing file means there is nothing to parse.
    if (page.isEmpty() || !QFileInfo(page).isFile())
        return;
    const QByteArray bytes = Misc::ReadFile(page);
    // The Update run's job: the page is parsed on a worker while the window
    // stays alive.
    PageTree::ParseAside(bytes);
    // Reading creates a missing US.dat; a page without one label must not.
    std::array<MarketIndexRecord, Stock::USMarketSlots> records{};
    // Starts from the saved records so that indices absent from this page keep their old figures.
    // With no US.dat, it starts from empty records without reading, since reading would create the
    // file.
    if (QFileInfo(Stock::USFile()).isFile()) {
        Stock::ReadUS();
        records = USMarket;
    }
    // If no index matched, nothing is saved and USMarket is left unchanged.
    if (MarketReaders::ParseUS(bytes, records) == 0)
        return;
    USMarket = records;
    Stock::SaveUS();
}

void UpdateUSMarket(MainView &main)
{
    if (main.AbortFlag == -1)
        return;
    try {
        // A failed download stops here. Otherwise the new page is parsed, and the US view is
        // redrawn only if it is the current one. Any exception is swallowed, and an AbortFlag of
        // -1 skips the whole update.
        if (!main.DownloadURL(SheetCache::DataSheet(QStringLiteral("US.Sh")), Hosts::Url(QStringLiteral("QuotePortal"), QStringLiteral("/m1?u")),
                              main.BaseCaption + QStringLiteral("    Updating U.S. Market Data"), 1000))
            return;
        Parse_US();
        if (CurrentView == QLatin1String("US"))
            FG_USMarket(main);
    } catch (...) {
    }
}

void FG_WMarket(MainView &main)
{
    Fill(main, {QStringLiteral("WM"), SheetCache::DataSheet(QStringLiteral("Market.Sh")),
                [](QByteArray &page, const QByteArray &, SheetTable &t) { MarketReaders::ReadWorldMarkets(page, t); },
                MarketFrame::Messages("No Data were found", QByteArray())});
}

void UpdateWMarket(MainView &main)
{
    // The world markets page is cached as "Market.Sh", the file FG_WMarket reads.
    StockJobs::FetchMarketPage(main, "QuotePortal", QStringLiteral("/m2?u"), QStringLiteral("Market.Sh"),
                               QStringLiteral("    Updating International Market Data"), 1000);
}

} // namespace MarketReaders
