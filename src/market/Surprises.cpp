// Two lists that place their cells by count: the top daily earnings
// surprises ("SUP") and the percentage winners or losers of the three
// exchanges under yellow section headings ("WINLOS").
#include "market/MarketFrame.h"
#include "market/MarketReaders.h"

#include "collect/SheetCache.h"
#include "core/LinkColumns.h"
#include "core/MainView.h"
#include "core/PageTree.h"
#include "platform/FlexGrid.h"

#include <algorithm>

using namespace SheetFrame;

namespace MarketReaders {

void ReadSurprises(QByteArray &page, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    // The table whose head shows the surprises' columns: the head row,
    // then the rows under it.
    const PageTree::Table table = p.Heads({"Actual", "Estimate", "Surprise"});
    p.Need(table.at);
    QList<int> rows = table.Under();
    rows.prepend(table.Head());

    t.SetUp(2, 5);
    t.SetRowHeight(0, 1);
    const LinkColumns::View &links = LinkColumns::Of(u"SUP");
    // Each page row makes a grid row, its cells at their columns; a cell
    // after the fifth column takes none.
    int r = 0;
    for (int row : std::as_const(rows)) {
        int k = 0;
        for (const QByteArray &text : CellTexts(p, row)) {
            if (r == 1) {
                t.Look(1, 0).backColor = White;
                t.SetText(1, 1, "Top Daily Earnings");
                t.SetTitleRow(1);
                t.SetRowHeight(1, 2);
                CellLook &title = t.Look(1, 1);
                title.alignment = 1;
                title.bold = true;
                title.textStyle = FlexGrid::flexTextRaisedLight;
                title.backColor = White;
                r = 2;
            }
            if (r >= 2)
                LinkLooks(t, r, links);
            if (k < 5)
                t.PlaceCell(r, k, text);
            ++k;
        }
        ++r;
        t.AddRow();
    }

    t.alignments = {1, 1, 4, 4, 4};
    t.SetRowHeight(0, 1);
    for (int col = 0; col < 5; ++col)
        t.Look(0, col).alignment = 3;
    t.SetRowHeight(t.Rows() - 1, 0);
    t.sortFirst = 2; // the surprises, between the title row and the hidden last row
    t.sortLast = t.Rows() - 2;
    t.widths = {10, 32, 18, 18, 18};
}

void ReadPercentMovers(const QByteArray &title, QByteArray &page, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    // The three exchange tables between the title and the rights line.
    const PageTree::Hit top = p.Need(p.Find(title));
    const PageTree::Hit bottom = p.Need(p.Find("All Rights Reserved", top.end));

    struct Section {
        QByteArray heading;
        QList<int> rows;
    };
    QList<Section> sections;
    // Each exchange's table shows the column heads (PageTree::Heads: the
    // last row of heads); its heading is the row before the head, its
    // movers the rows under it. Past the last table the search starts
    // again at the first.
    static constexpr QByteArrayView heads[] = {"% Ch"};
    int from = top.last;
    for (int s = 0; s < 3; ++s) {
        PageTree::Table table = p.Heads(heads, from, bottom.first);
        if (table.at == PageTree::None)
            table = p.Heads(heads, top.last, bottom.first);
        p.Need(table.at);
        const QList<int> &rows = table.rows;
        // The head's first row: cells of the head row begin in the rows
        // above it that it spans down from.
        qsizetype first = table.head;
        for (bool up = true; up && first > 0;) {
            const QList<int> cells = p.Cells(rows[table.head]);
            up = std::any_of(cells.begin(), cells.end(), [&](int c) { return p.Parent(c) == rows[first - 1]; });
            first -= up;
        }
        p.Need(first >= 1 ? rows[first - 1] : PageTree::None);
        sections.append({p.Text(rows[first - 1]), table.Under()});
        from = p.End(p.Enclosing(p.Parent(rows.last()), "table"));
    }

    t.SetUp(6, 9);
    t.SetRowHeight(0, 1);
    const LinkColumns::View &links = LinkColumns::Of(u"WINLOS");
    int r = 3;
    for (const Section &s : sections) {
        t.SetText(r - 1, 3, s.heading);
        t.SetTitleRow(r - 1);
        for (int c = 1; c <= 7; ++c) {
            CellLook &look = t.Look(r - 1, c);
            look.bold = true;
            look.fontWidth = 4;
            look.backColor = 0xFFFF; // yellow
            look.textStyle = FlexGrid::flexTextRaisedLight;
        }
        for (int row : s.rows) {
            int c = 0;
            for (const QByteArray &text : CellTexts(p, row)) {
                if (t.PlaceCell(r, c, text))
                    LinkLook(t, r, c, links);
                ++c;
            }
            ++r;
            t.AddRow();
        }
        ++r;
    }

    t.SetText(1, 3, title);
    t.SetTitleRow(1);
    t.SetRowHeight(1, 2);
    CellLook &look = t.Look(1, 3);
    look.bold = true;
    look.fontWidth = 4;
    look.textStyle = FlexGrid::flexTextRaisedLight;
    t.alignments = {1, 1, 1, 1, 7, 7, 7};
    for (int c = 0; c <= 7; ++c)
        t.Look(0, c).alignment = 3;
    t.SetRowHeight(t.Rows() - 1, 0);
    t.widths = {2, 8, 0, 45, 12, 12, 10, 8, 0};
    t.headers = {"", "Symbol", "", "Company", "Last", "Volume", "Change", "% Ch"};
}

void FG_Surp(MainView &main)
{
    Fill(main, {QStringLiteral("SUP"), SheetCache::DataSheet(QStringLiteral("25_surp.Sh")),
                [](QByteArray &page, const QByteArray &, SheetTable &t) { MarketReaders::ReadSurprises(page, t); },
                MarketFrame::Messages("The 25 Top Earning data is bad, connect to Internet, and update again.",
                                      std::nullopt)});
}

void FG_WinLos(MainView &main, const QString &file)
{
    const QByteArray title = file == QLatin1String("mwwinners.Sh") ? "Percentage Winners" : "Percentage Losers";
    Fill(main, {QStringLiteral("WINLOS"), SheetCache::DataSheet(file),
                [title](QByteArray &page, const QByteArray &, SheetTable &t) {
                    MarketReaders::ReadPercentMovers(title, page, t);
                },
                MarketFrame::Messages("No Data were found", QByteArray()), Source::Page, Zooming::MainGrid});
}

} // namespace MarketReaders
