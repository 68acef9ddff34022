// The IPO center: seven pages of one IPO data host, fetched over the socket
// with their headers (which the page's tree leaves out). Five are one-table
// calendars, one stacks the latest pricings, filings and withdrawals, one
// lists the headlines.
#include "market/MarketFrame.h"
#include "market/MarketReaders.h"

#include "collect/SheetCache.h"
#include "core/LinkColumns.h"
#include "core/MainView.h"
#include "core/PageTree.h"

using namespace SheetFrame;

namespace MarketReaders {

namespace {

// The first values, then value in every later place up to index last.
template<class T>
QList<T> Then(QList<T> first, T value, int last)
{
    // Appends copies of value until the list reaches index last, so its size becomes last + 1. For
    // example, Then({1, 1, 4, 7, 7}, 4, 12) gives 13 entries, with indices 5 to 12 all 4. A list
    // already longer than that is returned unchanged.
    while (first.size() <= last)
        first.append(value);
    return first;
}

} // namespace

// With no cells or an empty separator the cells come back untouched. Otherwise {"A", "x, y"} split
// at ", " gives {"A", "x", "y"}. A last cell without the separator comes back trimmed, and a
// trailing separator leaves an empty last text.
QList<QByteArray> SplitLastCell(QList<QByteArray> cells, QByteArrayView separator)
{
    if (cells.isEmpty() || separator.isEmpty())
        return cells;
    const QByteArray last = cells.takeLast();
    qsizetype from = 0;
    // Each found separator closes a piece, and the search resumes just past it, so adjacent
    // separators yield empty pieces.
    for (qsizetype at; (at = last.indexOf(separator, from)) >= 0; from = at + separator.size())
        cells.append(last.sliced(from, at - from).trimmed());
    cells.append(last.sliced(from).trimmed());
    return cells;
}

// The profiles are indexed by the enum's value, so the array's order must follow the enum:
// Registrations, Pricings, Gainers, Losers, Withdrawals.
const IpoProfile &Profile(IpoCalendar calendar)
{
    // The gainers and the losers differ only in their names and texts.
    const auto performance = [](const char *view, const char *file, const char *title, const char *message) {
        // Fourteen columns: alignments fill indices 0 to 12 and widths fill 0 to 13, with every
        // column after the named ones taking the default.
        return IpoProfile{.view = view, .file = file, .title = title, .message = message,
                          .cols = 14, .alignments = Then({1, 1, 4, 7, 7}, 4, 12), .centredHeaders = 5,
                          .titleOnWhite = true, .titleCol = 0, .hideFirst = false,
                          .widths = Then<double>({25, 10, 12, 10, 10, 11}, 9, 13),
                          .headers = {"Company", "Symbol", "Offer Date", "Offer Price", "Recent Close", "% Gain/Loss",
                                      "More Info"}};
    };
    // Built once, on the first call; later calls return references into the same array.
    static const IpoProfile profiles[5] = {
        {.view = "IPO_Reg", .file = "IPO_Reg.sh", .title = "IPO Registrations",
         .message = "Tickerwatch do not have IPO registration informain.",
         .cols = 8, .alignments = {4, 1, 1, 7, 7, 7, 4, 4}, .centredHeaders = 7,
         .titleOnWhite = true, .titleCol = 1, .hideFirst = false,
         .widths = {12, 25, 10, 9, 12, 15, 12, 9},
         .headers = {"File Date", "Company", "Proposed Symbol", "Shares", "File Amount", "Proposed or Initial Price",
                     "Expected IPO Date", "More Info"}},
        {.view = "IPO_Price", .file = "IPO_Prc.sh", .title = "IPO Pricings",
         .message = "Tickerwatch do not have IPO Prices informain.",
         .cols = 14, .alignments = Then({4, 1, 1, 7, 7}, 4, 12), .centredHeaders = 5,
         .titleOnWhite = false, .titleCol = 1, .hideFirst = true,
         .widths = Then<double>({12, 25, 10, 16, 10}, 9, 13),
         .headers = {"Offer Date", "Company", "Symbol", "Proposed Price", "Initial Price", "More Info"}},
        performance("IPO_Gain", "IPO_G3.sh", "IPO Gainers", "Tickerwatch do not have IPO Gain informain."),
        performance("IPO_Loss", "IPO_L3.sh", "IPO Losers", "Tickerwatch do not have IPO Losers informain."),
        {.view = "IPO_With", .file = "IPO_wp.sh", .title = "IPO Withdrawals",
         .message = "Tickerwatch do not have IPO Withdrawals informain.",
         .cols = 7, .alignments = {4, 1, 1, 4, 4, 4}, .centredHeaders = 5,
         .titleOnWhite = false, .titleCol = 1, .hideFirst = true,
         .widths = {12, 25, 10, 10, 18, 12, 10},
         .headers = {"Date Withdrawn", "Company", "Symbol", "Shares", "Proposed Price", "File Date", "More Info"}},
    };
    return profiles[int(calendar)];
}

// Reads one calendar page into t. Grid row 0 takes the headers, row 1 the title, and page rows go
// from row 2 down, each placed cell getting the link look of the profile's view.
void ReadIpoCalendar(IpoCalendar calendar, QByteArray &reply, SheetTable &t)
{
    const IpoProfile &p = Profile(calendar);
    const LinkColumns::View &links = LinkColumns::Of(QString::fromLatin1(p.view));
    const bool registrations = calendar == IpoCalendar::Registrations;
    const bool withdrawals = calendar == IpoCalendar::Withdrawals;
    const auto tree = PageTree::Of(reply);
    const PageTree &page = *tree;
    // The rows after the head row that holds "More Info".
    const QList<int> rows = MarketFrame::RowsAfter(page, "More Info");

    t.SetUp(3, p.cols);
    // r is the grid row being filled; rows 0 and 1 are set aside for the headers and the title.
    int r = 2;
    // The rows after the first page row are made double as they are
    // appended; the first one is no lower than they.
    if (!registrations)
        t.SetRowHeight(r, 2);
    for (int pageRow : rows) {
        // A withdrawal's cells keep their line breaks as line ends.
        QList<QByteArray> texts;
        for (int cell : page.Cells(pageRow))
            texts.append(withdrawals ? page.Lines(cell).join("\r\n") : page.Text(cell));
        // The registrations' cells stay whole; the other calendars spread
        // their link words over columns of their own.
        if (!registrations)
            texts = SplitLastCell(texts, withdrawals ? ", " : ",");
        // A withdrawal's last link word is no cell: column 6 holds the
        // program's own profile link.
        if (withdrawals && !texts.isEmpty())
            texts.removeLast();
        int c = 0;
        for (const QByteArray &text : std::as_const(texts)) {
            // A cell PlaceCell refuses ends the row: the row's remaining texts are dropped, but
            // the row still counts.
            if (!t.PlaceCell(r, c, text))
                break;
            LinkLook(t, r, c, links);
            // The profile link of a withdrawal goes with its symbol.
            if (withdrawals && c == 2) {
                // The row gets "Profile" in column 6 unless its symbol text is exactly two bytes
                // long; either way LinkLooks then restyles the whole row.
                if (text.size() != 2)
                    t.SetText(r, 6, "Profile");
                LinkLooks(t, r, links);
            }
            ++c;
        }
        // Registrations set a row's height after filling it; the others set it on each newly added
        // row before filling, including the one added after the last page row.
        if (registrations)
            t.SetRowHeight(r, 2);
        ++r;
        // The next page row is written into the row just added.
        t.AddRow();
        if (!registrations)
            t.SetRowHeight(r, 2);
    }

    t.alignments = p.alignments;
    // For registrations this centres all eight header cells; the others stop at 5.
    for (int c = 0; c <= p.centredHeaders; ++c)
        t.Look(0, c).alignment = 4;
    t.topRow = 1;
    t.SetText(1, p.titleCol, p.title);
    t.SetTitleRow(1);
    t.Look(1, p.titleCol).bold = true;
    if (p.titleOnWhite)
        t.Look(1, p.titleCol).backColor = White;
    // Zeroes the heights of the last two rows.
    const auto hide = [&t] {
        t.SetRowHeight(t.Rows() - 1, 0);
        t.SetRowHeight(t.Rows() - 2, 0);
    };
    // The order matters only where the last two rows include row 0 or 1: with hideFirst those rows
    // end at height 2, without it they end hidden.
    if (p.hideFirst)
        hide();
    t.SetRowHeight(0, 2);
    t.SetRowHeight(1, 2);
    if (!p.hideFirst)
        hide();
    t.widths = p.widths;
    t.headers = p.headers;
}

// Each heading is searched from the previous hit, so the page must show Pricings, Filings,
// Withdrawals and News in that order; News only bounds the withdrawals.
void ReadIpoLatest(QByteArray &reply, SheetTable &t)
{
    const auto tree = PageTree::Of(reply);
    const PageTree &p = *tree;
    const PageTree::Hit pricings = p.Need(p.Find("Pricings"));
    const PageTree::Hit filings = p.Need(p.Find("Filings", pricings.at));
    const PageTree::Hit withdrawals = p.Need(p.Find("Withdrawals", filings.at));
    const PageTree::Hit news = p.Need(p.Find("News", withdrawals.at));

    t.SetUp(3, 14);
    const LinkColumns::View &links = LinkColumns::Of(u"IPO_Last");
    // walk moves r past every row it fills and adds one row; subtitle writes into row r and leaves
    // it there.
    int r = 1;
    // A section's rows are those of the table between its heading and the
    // next one that shows data (PageTree::ListTableAfter).
    const auto walk = [&](const PageTree::Hit &from, const PageTree::Hit &to) {
        // A section with no table between its heading and the next gives no rows, and r stays put.
        const int table = p.ListTableAfter(from.last, to.first);
        for (int pageRow : table == PageTree::None ? QList<int>() : p.Rows(table)) {
            int c = 0;
            // Unlike the calendars, a refused cell does not end the row: c still advances, so
            // later texts keep their columns.
            for (const QByteArray &text : SplitLastCell(CellTexts(p, pageRow), ",")) {
                if (t.PlaceCell(r, c, text))
                    LinkLook(t, r, c, links);
                ++c;
            }
            ++r;
            t.AddRow();
            t.SetRowHeight(r, 2);
        }
    };
    // The first row of the next section lands on its subtitle's row.
    const auto subtitle = [&](const char *text) {
        t.SetText(r, 2, text);
        t.SetTitleRow(r);
        t.Look(r, 2).bold = true;
        t.Look(r, 0).backColor = White;
    };
    walk(pricings, filings);
    subtitle("Latest Filings");
    walk(filings, withdrawals);
    subtitle("Latest Withdrawals");
    walk(withdrawals, news);

    // Thirteen alignments: the first three as given, then 4 up to index 12.
    t.alignments = Then({4, 1, 1}, 4, 12);
    // Centres the six header cells listed below.
    for (int c = 0; c <= 5; ++c)
        t.Look(0, c).alignment = 4;
    t.topRow = 1;
    t.SetText(1, 2, "Latest IPO Events");
    t.SetTitleRow(1);
    t.Look(1, 0).backColor = White;
    t.Look(1, 2).bold = true;
    // Only the last row, the one added after the last withdrawal, is hidden.
    t.SetRowHeight(t.Rows() - 1, 0);
    t.SetRowHeight(0, 2);
    t.SetRowHeight(1, 2);
    // Fourteen widths for the fourteen columns set up above.
    t.widths = Then<double>({9, 9, 20, 18, 12}, 9, 13);
    t.headers = {"Date", "Symbol", "Company", "Price", "Action", "More Info"};
}

void ReadIpoNews(QByteArray &reply, SheetTable &t)
{
    const auto tree = PageTree::Of(reply);
    const PageTree &p = *tree;
    NeedPage(p);

    t.SetUp(2, 5);
    const LinkColumns::View &links = LinkColumns::Of(u"IPO_News");
    // One grid row per li element, in page order.
    for (int item : p.All("li")) {
        const QByteArray link = LinkAddress(p, item);
        // "Headline - Source - Time" as three cells.
        const QByteArray text = p.Text(item).replace("- ", "\t");
        // The leading Tab leaves column 0 empty, so the headline, source and time land in columns
        // 1 to 3 and the link in column 4.
        t.AddItem('\t' + text + '\t' + link);
        // The link look applies only when the item has an address.
        LinkLooks(t, t.Rows() - 1, links, !link.isEmpty());
    }

    t.alignments = {1, 1, 4, 4};
    t.topRow = 1;
    t.Look(0, 1).bold = true;
    t.SetRowHeight(0, 1);
    t.SetRowHeight(1, 0);
    // Column 4 has width 0, so the address stays in the grid unseen.
    t.widths = {2, 70, 12, 12, 0};
    t.headers = {"", "IPO News", "Source", "Time"};
}

} // namespace MarketReaders

namespace {

using MarketReaders::IpoCalendar;

// Everything but the calendar comes from its profile. The page's second argument is unused, and
// only a missing page or marker shows the profile's message; any other failure keeps what was
// drawn.
void FillCalendar(MainView &main, IpoCalendar calendar)
{
    const MarketReaders::IpoProfile &p = MarketReaders::Profile(calendar);
    Fill(main, {QString::fromLatin1(p.view), SheetCache::DataSheet(QLatin1String(p.file)),
                [calendar](QByteArray &page, const QByteArray &, SheetTable &t) {
                    MarketReaders::ReadIpoCalendar(calendar, page, t);
                },
                MarketFrame::Messages(p.message, std::nullopt)});
}

// Every IPO page comes from the one IPO data host, 1000 bytes at least.
void FetchIpoPage(MainView &main, const char *path, const char *file, const char *progress)
{
    // An AbortFlag of -1 skips the fetch altogether.
    if (main.AbortFlag == -1)
        return;
    // Any exception from the fetch ends here, so the Update job returns normally whether or not
    // the page arrived.
    try {
        main.SocketFetch(QStringLiteral("BusinessNewsPortal"), QLatin1String(path), SheetCache::DataSheet(QLatin1String(file)),
                         QLatin1String(progress), 1000);
    } catch (...) {
    }
}

} // namespace

namespace MarketReaders {

// The five calendar fillers differ only in the enum value, which picks the view, cache file and
// message from Profile.
void FG_IPO_Reg(MainView &main) { FillCalendar(main, IpoCalendar::Registrations); }
void FG_IPO_Price(MainView &main) { FillCalendar(main, IpoCalendar::Pricings); }
void FG_IPO_Gain(MainView &main) { FillCalendar(main, IpoCalendar::Gainers); }
void FG_IPO_Loss(MainView &main) { FillCalendar(main, IpoCalendar::Losers); }
void FG_IPO_With(MainView &main) { FillCalendar(main, IpoCalendar::Withdrawals); }

// The view name is also the LinkColumns key ReadIpoLatest looks up, and the cache file is the one
// Update_IPO_Last writes.
void FG_IPO_Last(MainView &main)
{
    Fill(main, {QStringLiteral("IPO_Last"), SheetCache::DataSheet(QStringLiteral("IPO_lts.sh")),
                [](QByteArray &page, const QByteArray &, SheetTable &t) { MarketReaders::ReadIpoLatest(page, t); },
                MarketFrame::Messages("Tickerwatch do not have Latest IPO Events informain.", std::nullopt)});
}

// As with the latest events, "IPO_News" names both the view and the link columns ReadIpoNews uses.
void FG_IPO_News(MainView &main)
{
    Fill(main, {QStringLiteral("IPO_News"), SheetCache::DataSheet(QStringLiteral("IPO_News.sh")),
                [](QByteArray &page, const QByteArray &, SheetTable &t) { MarketReaders::ReadIpoNews(page, t); },
                MarketFrame::Messages("Tickerwatch do not have IPO News informain.", std::nullopt)});
}

// Each Update job writes the cache file its filler reads; for example Update_IPO_Gain writes
// IPO_G3.sh, the file of the Gainers profile.
void Update_IPO_Last(MainView &main) { FetchIpoPage(main, "/ipo/index.html", "IPO_lts.sh", "Updating Latest IPO Events"); }
void Update_IPO_News(MainView &main) { FetchIpoPage(main, "/reports/ipo.html", "IPO_News.sh", "Updating IPO News"); }
void Update_IPO_Gain(MainView &main) { FetchIpoPage(main, "/ipo/perf_g3.html", "IPO_G3.sh", "Updating IPO Gainers"); }
void Update_IPO_Loss(MainView &main) { FetchIpoPage(main, "/ipo/perf_l3.html", "IPO_L3.sh", "Updating Latest IPO Lossers"); }
void Update_IPO_Reg(MainView &main) { FetchIpoPage(main, "/ipo/reg_cal.html", "IPO_Reg.sh", "Updating IPO Registrations"); }
void Update_IPO_Price(MainView &main) { FetchIpoPage(main, "/ipo/prc_cal.html", "IPO_Prc.sh", "Updating IPO Pricings"); }
void Update_IPO_With(MainView &main) { FetchIpoPage(main, "/ipo/wp.html", "IPO_wp.sh", "Updating IPO Withdrawals"); }

} // namespace MarketReaders
