// Insider trades ("IT", from "_it.Sh") and report filings ("QR", from
// "_qr.Sh") of the stock on show. Each keeps the addresses behind its link
// cells in hidden columns of the same grid, where the link clicks read them.
#include "sheets/SheetFrame.h"
#include "sheets/SheetReaders.h"

#include "core/LinkColumns.h"
#include "core/MainView.h"
#include "core/PageTree.h"
#include "platform/FlexGrid.h"

using namespace SheetFrame;

namespace {

// The title over column 2 of row 1.
CellLook &Title(SheetTable &t, const QByteArray &text)
{
    t.SetText(1, 2, text);
    t.SetTitleRow(1);
    CellLook &l = t.Look(1, 2);
    l.bold = true;
    l.alignment = 4;
    l.textStyle = FlexGrid::flexTextRaisedLight;
    l.backColor = White;
    return l;
}

// Whether the cell holds a no-break space, which a browser shows as a blank
// but the filings sheet counts as text.
bool HoldsNoBreakSpace(const PageTree &p, int cell)
{
    for (int n = cell + 1; n < p.End(cell); ++n)
        if (p.KindOf(n) == PageTree::Kind::Text && p.Data(n).contains(QChar(0xA0)))
            return true;
    return false;
}

// Each table row makes one grid row from `first` on: each(cell, place, r,
// c) runs for each column of the row (PageTree::Columns; None for one that
// a colspan covers), (r, c) being where its first text goes; place(text)
// puts a text at the next column, in the view's link look where the view
// draws that column as a link. The grid gets one row more for each table
// row.
template<class Each>
void WalkRows(SheetTable &t, const PageTree &p, const QList<int> &rows, int first, const LinkColumns::View &links,
              Each each)
{
    int r = first;
    for (int row : rows) {
        int c = 0;
        const auto place = [&](const QByteArray &text) {
            if (t.PlaceCell(r, c, text))
                LinkLook(t, r, c, links);
            ++c;
        };
        for (int cell : p.Columns(row))
            each(cell, place, r, c);
        ++r;
        t.AddRow();
    }
}

} // namespace

namespace SheetReaders {

std::span<const QByteArrayView> InsiderHeads()
{
    static constexpr QByteArrayView heads[] = {"Date", "Insider", "Transaction"};
    return heads;
}

PageTree::Table TradesTable(const PageTree &p) { return p.Heads(InsiderHeads()); }

PageTree::Table InsiderTable(const PageTree &p)
{
    constexpr const char *label = "Insider Trades";
    if (!p.TitleText().contains(label))
        p.Need(p.Find(label));
    return TradesTable(p);
}

QList<int> FilingRows(const PageTree &p)
{
    static constexpr QByteArrayView heads[] = {"Date", "Filing", "Description"};
    const PageTree::Table table = p.Heads(heads, p.Need(p.Find("Sort By")).last);
    p.Need(table.at);
    return table.Under();
}

void ReadIT(QByteArray &page, const QByteArray &name, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    const PageTree::Table table = InsiderTable(p);

    t.SetUp(3, 8);
    t.SetRowHeight(0, 1);
    // The head row's an empty grid row (the title's), the trades under it
    // one each; two rows stay at the end.
    int first = 1;
    if (table.Head() != PageTree::None) {
        t.AddRow();
        first = 2;
    }
    // A linked cell is two: the link's address (the insider's page), then
    // the cell's text.
    WalkRows(t, p, table.Under(), first, LinkColumns::Of(u"IT"), [&p](int cell, const auto &place, int, int) {
        for (const QByteArray &value : LinkedTexts(p, cell))
            place(value);
    });

    t.alignments = {4, 1, 1, 1, 4, 1, 7, 7};
    for (int c = 0; c < 8; ++c)
        t.Look(0, c).alignment = 4;
    t.topRow = 1;
    Title(t, name + "\r\nInsider Trades");
    t.SetRowHeight(0, 1);
    t.SetRowHeight(1, 3);
    t.SetRowHeight(t.Rows() - 1, 0);
    t.SetRowHeight(t.Rows() - 2, 0);
    t.sortFirst = 2; // between the headings and the two hidden rows
    t.sortLast = t.Rows() - 3;
    t.widths = {13, 0, 30, 12, 10, 10, 10, 12};
    t.headers = {"Date", "", "Name", "Action", "Shares", "Type", "Price", "Value"};
}

void ReadQR(QByteArray &page, const QByteArray &name, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    const QList<int> rows = FilingRows(p);

    t.SetUp(3, 7);
    t.SetRowHeight(0, 1);
    // Table rows from grid row 2 on. Only texts take a column: a colon
    // parts a cell's text in two, a cell of nothing takes none and one of a
    // no-break space does, showing as empty. A linked cell's address goes
    // three columns to the right of its text.
    WalkRows(t, p, rows, 2, LinkColumns::Of(u"QR"), [&p, &t](int cell, const auto &place, int r, int c) {
        if (cell == PageTree::None)
            return;
        const QByteArray text = p.Text(cell);
        if (text.isEmpty()) {
            if (HoldsNoBreakSpace(p, cell))
                place(QByteArray());
            return;
        }
        const int link = p.Next("a", cell, p.End(cell));
        QByteArray address = LinkAddress(p, cell);
        for (const QByteArray &piece : text.split(':')) {
            QByteArray shown = piece.trimmed();
            if (shown.isEmpty())
                continue;
            if (!address.isEmpty()) {
                t.PlaceCell(r, c + 3, address);
                address.clear();
                // The sheet has always shown the form of a link that carries
                // an image caption (the site's "Full Filing") after a blank.
                if (link != PageTree::None && p.Attribute(link, "alt"))
                    shown.prepend(' ');
            }
            place(shown);
        }
    });

    t.SetRowHeight(0, 1);
    t.SetRowHeight(1, 2);
    t.SetRowHeight(2, 1);
    t.SetRowHeight(t.Rows() - 1, 0);
    t.sortFirst = 2; // between the title and the hidden last row
    t.sortLast = t.Rows() - 2;
    t.alignments = {4, 1, 1};
    CellLook &title = Title(t, name + " Quarterly Reports");
    title.underline = false;
    title.fontWidth = 4;
    t.widths = {15, 15, 66, 0, 0, 0, 0};
    t.headers = {"Date", "Fillings"};
}

void FG_IT(MainView &main) { Fill(main, {QStringLiteral("IT"), StockPage("_it.Sh"), ReadIT, UsualMessages("")}); }

void FG_QR(MainView &main) { Fill(main, {QStringLiteral("QR"), StockPage("_qr.Sh"), ReadQR, UsualMessages("")}); }

} // namespace SheetReaders
