// The four earnings sheets of the stock on show, all cut from its earnings
// page "_ee.Sh": growth ("EG"), history ("EH"), estimates ("ER") and the
// consensus EPS trend ("EC"). They stay out of the zoom hand-over and always
// draw into the main grid. A value cell of the page may hold several values
// on lines of their own; the values fill the grid column by column.
#include "sheets/SheetFrame.h"
#include "sheets/SheetReaders.h"

#include "core/PageTree.h"
#include "core/MainView.h"
#include "core/ViewState.h"
#include "platform/FlexGrid.h"

#include <algorithm>

using namespace SheetFrame;

namespace {

// What tells the four sheets apart.
struct Earnings {
    const char *title;  // the title line under the symbol
    int rows, cols;
    const char *anchor; // the table's heading, as a browser shows it
    bool bracketDown;   // a header's "(" starts a second line
    // The label table's marker, searched from the page's start; none: the
    // first values of the value row are the labels.
    const char *labels;
    int valueHeight; // rows that get values, in base rows; 0: only row 1, once
    QList<double> widths;
};

const Earnings kEG{"Earnings Growth", 4, 7, "Earnings Growth", true, nullptr, 2, {20, 15, 15, 12, 12, 12, 12}};
const Earnings kEH{"Earnings History", 5, 6, "Earnings History", false, nullptr, 1, {22, 15, 15, 15, 15, 15}};
const Earnings kER{"Earnings Estimates", 7, 5, "Earnings Estimates &", true, "Earnings Estimates<br>", 1,
                   {28, 17, 17, 17, 17}};
const Earnings kEC{"Consensus EPS Trend", 6, 5, "Earnings Estimates &", true, "Consensus EPS Trend", 0,
                   {28, 17, 17, 17, 17}};

void ReadEarnings(const Earnings &e, QByteArray &page, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;

    // The header row follows the heading; the values are the next row's
    // cells, or, where the labels stand in a table of their own, the cells
    // after the one that holds that table.
    const SheetReaders::EarningsHead head = SheetReaders::EarningsTable(p, e.anchor);
    const int heads = p.Need(head.heads);
    QList<int> labels, values;
    if (!e.labels) {
        values = p.Cells(p.Need(head.under.value(0, PageTree::None)));
    } else {
        const SheetReaders::LabelColumn column = SheetReaders::EarningsLabels(p, QByteArrayView(e.labels));
        p.Need(column.table);
        labels = column.labels;
        values = column.values;
    }

    t.SetUp(e.rows, e.cols);
    int c = 1;
    for (int cell : p.Cells(heads)) {
        if (!p.Is(cell, "th"))
            continue;
        QByteArray text = p.Text(cell);
        if (e.bracketDown)
            text.replace("(", "\r\n(");
        if (!text.isEmpty())
            t.PlaceCell(0, c++, text);
    }
    int r = 1;
    for (int row : labels) {
        const QByteArray text = p.Text(row);
        if (!text.isEmpty())
            t.SetText(r++, 0, text);
    }
    // Each value of a cell (they stand on lines of their own) fills the
    // next place, column by column; empty ones take no place.
    const int perColumn = e.rows - 1;
    const int firstCol = e.labels ? 1 : 0;
    int n = 0;
    for (int cell : values) {
        for (const QByteArray &text : p.Lines(cell)) {
            if (text.isEmpty())
                continue;
            const int row = 1 + n % perColumn, col = firstCol + n / perColumn;
            ++n;
            if (!t.PlaceCell(row, col, text))
                continue;
            t.Look(row, col).alignment = col == 0 ? FlexGrid::flexAlignLeftTop : FlexGrid::flexAlignRightCenter;
            if (e.valueHeight)
                t.SetRowHeight(row, e.valueHeight);
        }
    }
    if (!e.valueHeight)
        t.SetRowHeight(1, 1);

    // Labels left-top by column; the estimates' too, so that column never
    // keeps the alignment of the sheet shown before.
    if (e.labels)
        t.alignments = {FlexGrid::flexAlignLeftTop};
    t.SetRowHeight(0, 2);
    for (int col = 0; col < e.cols; ++col)
        t.Look(0, col).alignment = FlexGrid::flexAlignCenterTop;
    t.SetText(0, 0, CurrentSymbol + "\r\n" + e.title);
    t.SetTitleRow(0);
    CellLook &title = t.Look(0, 0);
    title.bold = true;
    title.textStyle = FlexGrid::flexTextRaisedLight;
    t.widths = e.widths;
}

void FillEarnings(MainView &main, const char *view, SheetFrame::Reader read)
{
    Fill(main, {QString::fromLatin1(view), StockPage("_ee.Sh"), std::move(read), UsualMessages(""), Source::Page,
                Zooming::Ignored});
}

} // namespace

namespace SheetReaders {

EarningsHead EarningsTable(const PageTree &p, QByteArrayView anchor)
{
    EarningsHead head;
    // The rows after the heading's; a title row may share the head group
    // with the row of heads.
    const PageTree::Table table = p.Under(anchor);
    QList<int> rows = table.Following();
    if (!table.heading && !table.rows.isEmpty())
        if (const qsizetype title = table.rows.indexOf(p.Parent(table.at)); title >= 0)
            rows = table.rows.mid(title + 1);
    if (rows.isEmpty())
        return head;
    const int end = p.HeadEnd(rows, 0);
    head.heads = rows[end];
    head.under = rows.mid(end + 1);
    return head;
}

LabelColumn EarningsLabels(const PageTree &p, int n)
{
    LabelColumn column;
    if (n == PageTree::None)
        return column;
    column.table = p.TableAfter(n, [&p](int row) { return !p.Text(row).isEmpty(); });
    if (column.table != PageTree::None)
        column.labels = p.Read(column.table).rows;
    column.holder = column.table == PageTree::None ? PageTree::None : p.CellAt(column.table);
    if (column.holder != PageTree::None) {
        // The cells after it in its row, in the order of their columns.
        const QList<int> cells = p.Cells(p.Parent(column.holder));
        const auto at = std::find(cells.begin(), cells.end(), column.holder);
        if (at != cells.end())
            column.values = QList<int>(at + 1, cells.end());
    }
    return column;
}

LabelColumn EarningsLabels(const PageTree &p, QByteArrayView marker)
{
    for (PageTree::Hit h = p.Find(marker); h; h = p.Find(marker, h.at + 1))
        if (LabelColumn column = EarningsLabels(p, h.last);
            column.holder != PageTree::None && p.CellAt(h.last) == column.holder)
            return column;
    return {};
}

std::span<const QByteArrayView> EarningsAnchors()
{
    static const QByteArrayView anchors[] = {kEG.anchor, kEH.anchor, kER.anchor, kER.labels, kEC.labels};
    return anchors;
}

void ReadEG(QByteArray &page, const QByteArray &, SheetTable &t) { ReadEarnings(kEG, page, t); }
void ReadEH(QByteArray &page, const QByteArray &, SheetTable &t) { ReadEarnings(kEH, page, t); }
void ReadER(QByteArray &page, const QByteArray &, SheetTable &t) { ReadEarnings(kER, page, t); }
void ReadEC(QByteArray &page, const QByteArray &, SheetTable &t) { ReadEarnings(kEC, page, t); }

void FG_EG(MainView &main) { FillEarnings(main, "EG", SheetReaders::ReadEG); }
void FG_EH(MainView &main) { FillEarnings(main, "EH", SheetReaders::ReadEH); }
void FG_ER(MainView &main) { FillEarnings(main, "ER", SheetReaders::ReadER); }
void FG_EC(MainView &main) { FillEarnings(main, "EC", SheetReaders::ReadEC); }

} // namespace SheetReaders
