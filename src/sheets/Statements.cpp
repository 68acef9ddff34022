// The annual statements of the stock on show: balance sheet ("ABS") and
// income statement ("AIS"), one six-column table each from the pages the
// Update run keeps as "_ABS.Sh" and "_AIS.Sh": the table under the
// statement's name.
#include "sheets/SheetFrame.h"
#include "sheets/SheetReaders.h"

#include "core/CellText.h"
#include "core/MainView.h"
#include "core/PageTree.h"
#include "platform/FlexGrid.h"

#include <algorithm>
#include <initializer_list>

using namespace SheetFrame;

namespace {

constexpr int Cols = 6;
const QList<double> kWidths{31, 13, 13, 13, 13, 13};
// Labels left, figures right; the income statement's last column too, so it
// never keeps the alignment of the sheet shown before.
const QList<int> kAlignments{1, 7, 7, 7, 7, 7};

bool In(int row, std::initializer_list<int> rows) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

void Bold(CellLook &l) { l.bold = true; }

void Total(CellLook &l)
{
    l.bold = true;
    l.backColor = TotalBand;
    l.foreColor = Red;
}

// The placement both statements share: each table row makes one grid row,
// each cell at its column as drawn (StatementTexts); cells past the sixth
// column are dropped, and a section heading closes its row after the cell
// that follows it. before() runs before each table row: it may put the
// title row in; look(l) gives a cell that was placed its look.
struct Walker {
    SheetTable &t;
    int r = 0;

    template<class Before, class Look>
    void Walk(const PageTree &p, const QList<int> &rows, std::span<const QByteArrayView> headings, Before before,
              Look look)
    {
        for (int row : rows) {
            before();
            const QList<QByteArray> texts = SheetReaders::StatementTexts(p, row, true);
            qsizetype count = std::min<qsizetype>(texts.size(), Cols);
            for (qsizetype c = 0; c + 1 < count; ++c)
                if (CellText::FindLabel(texts[c], headings) >= 0) {
                    count = c + 2;
                    break;
                }
            for (qsizetype c = 0; c < count; ++c)
                if (t.PlaceCell(r, int(c), texts[c]))
                    look(t.Look(r, int(c)));
            ++r;
            t.AddRow();
        }
    }
};


// Title row 1, put in as the first statement line comes.
void StatementTitle(SheetTable &t, const char *title)
{
    t.SetText(1, 0, title);
    t.SetRowHeight(1, 1);
    t.SetTitleRow(1);
    CellLook &l = t.Look(1, 0);
    l.alignment = 1;
    l.bold = true;
    l.textStyle = FlexGrid::flexTextRaisedLight;
}

} // namespace

namespace SheetReaders {

QList<int> StatementRows(const PageTree &p, QByteArrayView name) { return p.Under(name).Following(); }

QList<QByteArray> StatementTexts(const PageTree &p, int row, bool spreadFive)
{
    const QList<int> columns = p.Columns(row);
    QList<QByteArray> texts;
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const int cell = columns[k];
        if (cell == PageTree::None) {
            if (texts.size() <= k)
                texts.resize(k + 1);
            continue;
        }
        const std::optional<QString> span = p.Attribute(cell, "colspan");
        const qsizetype at = spreadFive && span && span->trimmed() == u"5" ? k + 4 : k;
        if (texts.size() <= at)
            texts.resize(at + 1);
        texts[at] = p.Text(cell).replace("ii", "");
    }
    return texts;
}

std::span<const QByteArrayView> BalanceHeadings()
{
    static constexpr QByteArrayView headings[] = {"Assets", "Liabilities & Shareholder's Equity", "Shareholders' Equity"};
    return headings;
}

void ReadAIS(QByteArray &page, const QByteArray &name, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    const QList<int> rows = StatementRows(*tree, "Annual Income Statement");
    if (rows.isEmpty())
        PageTree::Need(PageTree::None);

    t.SetUp(2, Cols);
    Walker w{t};
    w.Walk(
        *tree, rows, {},
        [&] {
            if (w.r == 1) {
                w.r = 2;
                StatementTitle(t, "Annual Income Statement");
                t.Look(1, 0).backColor = White;
            }
        },
        [&](CellLook &l) {
            if (In(w.r, {4, 6, 9, 14, 22}))
                Bold(l);
            else if (In(w.r, {16, 20, 24}))
                Total(l);
            else if (In(w.r, {17, 21})) {
                t.SetRowHeight(w.r, 2);
                l.backColor = White;
                l.bold = true;
                l.underline = true;
                l.alignment = 2;
            }
        });

    t.alignments = kAlignments;
    for (int c = 0; c < Cols; ++c)
        t.Look(0, c).alignment = 4;
    t.topRow = 1;
    t.SetText(0, 0, name);
    t.SetTitleRow(0);
    t.SetRowHeight(0, 1);
    t.SetRowHeight(1, 2);
    t.SetRowHeight(t.Rows() - 1, 0);
    t.widths = kWidths;
}

void ReadABS(QByteArray &page, const QByteArray &name, SheetTable &t)
{
    const auto tree = PageTree::Of(page);
    // The page's title names the sheet too, but a title is no shown text:
    // the name found stands over the table.
    const QList<int> rows = StatementRows(*tree, "Annual Balance Sheet");
    if (rows.isEmpty())
        PageTree::Need(PageTree::None);

    t.SetUp(3, Cols);
    t.SetRowHeight(0, 1);
    Walker w{t};
    w.Walk(
        *tree, rows, BalanceHeadings(),
        [&] {
            if (w.r == 1) {
                w.r = 2;
                StatementTitle(t, "Annual Balance Sheet");
            }
        },
        [](CellLook &) {});

    for (int i = 0; i < t.Rows(); ++i) {
        if (In(i, {2, 16, 33})) {
            CellLook &l = t.Look(i, 0);
            l.alignment = 2;
            l.foreColor = Black;
            l.fontWidth = 4;
            l.textStyle = FlexGrid::flexTextInsetLight;
            l.bold = true;
            l.backColor = White;
            t.SetRowHeight(i, 2);
        } else if (In(i, {8, 24, 41})) {
            for (int c = 0; c < Cols; ++c)
                Bold(t.Look(i, c));
        } else if (In(i, {15, 32})) {
            for (int c = 0; c < Cols; ++c)
                Total(t.Look(i, c));
        }
    }

    t.topRow = 1;
    t.SetText(0, 0, name);
    t.SetTitleRow(0);
    t.SetRowHeight(t.Rows() - 1, 0);
    t.SetRowHeight(t.Rows() - 2, 0);
    t.alignments = kAlignments;
    t.widths = kWidths;
}

void FG_AIS(MainView &main)
{
    Fill(main, {QStringLiteral("AIS"), StockPage("_Ais.Sh"), ReadAIS,
                [](int number, const QByteArray &name) -> std::optional<QByteArray> {
                    if (number == PageMissing)
                        return NoDataMessage(name);
                    return "The " + name + "\" annual income statement data is bad, connect to the Internet, "
                                           "and update again .";
                }});
}

void FG_ABS(MainView &main)
{
    Fill(main, {QStringLiteral("ABS"), StockPage("_Abs.Sh"), ReadABS, UsualMessages(std::nullopt)});
}

} // namespace SheetReaders
