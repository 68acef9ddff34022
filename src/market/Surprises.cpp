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

using namespace SheetFrame;

namespace MarketReaders {

void ReadSurprises(QByteArray &page, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    // The table whose head shows the surprises' columns.
    const int table = p.Need(p.TableShowing({"Actual", "Estimate", "Surprise"}));

    t.SetUp(2, 5);
    t.SetRowHeight(0, 1);
    const LinkColumns::View &links = LinkColumns::Of(u"SUP");
    // Five cells make a grid row whatever the page rows hold: a short page
    // row is continued by the next one; a long one loses its cells after the
    // fifth, which take no column.
    int r = 0, c = 0;
    for (int row : p.Rows(table)) {
        int k = 0;
        for (int cell : p.Cells(row)) {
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
            if (k < 5) {
                t.PlaceCell(r, c, p.Text(cell));
                if (k == 4) {
                    ++r;
                    c = -1;
                    t.AddRow();
                }
                ++c;
            }
            ++k;
        }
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
    // Each exchange's table shows the column heads; its heading is the row
    // before the last row of heads, its movers the rows after it. Past the
    // last table the search starts again at the first.
    static constexpr QByteArrayView heads[] = {"% Ch"};
    int table = PageTree::None;
    for (int s = 0; s < 3; ++s) {
        int next = p.TableShowing(heads, table == PageTree::None ? top.last : p.End(table), bottom.first);
        if (next == PageTree::None)
            next = p.Need(p.TableShowing(heads, top.last, bottom.first));
        table = next;
        const QList<int> rows = p.Rows(table);
        qsizetype last = rows.size() - 1;
        while (last >= 0 && !p.RowShows(rows[last], heads))
            --last;
        p.Need(last >= 1 ? rows[last] : PageTree::None);
        sections.append({p.Text(rows[last - 1]), rows.mid(last + 1)});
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
            for (int cell : p.Cells(row)) {
                if (t.PlaceCell(r, c, p.Text(cell)))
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
