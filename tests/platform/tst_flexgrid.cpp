/*
 * Drives the FlexGrid widget through its scripting-style API and checks both its stored state and
 * what its item view shows. Each test function gets a fresh default grid from init(), which
 * cleanup() destroys. Data-driven cases pair a _data function with a test of the same name. Sizes
 * and mouse positions are compared in twips at 15 per pixel. Tests that look at painting, mouse,
 * keyboard or accessibility call Show() first, so the grid has a real exposed window before any
 * pixels or events are checked.
 */
#include "common/TestRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/FlexGridDelegate.h"
#include "platform/Vb.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using GridOp = std::function<void(FlexGrid &)>;

// Fills every cell with "r<row>c<col>".
void FillNamed(FlexGrid &g)
{
    // Goes by the grid's current Rows() and Cols(), so it must run after the sizes are set. Each
    // cell's text then names its own place, and later checks can tell where a moved, sorted or
    // removed cell came from.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            g.SetTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
}

// Collects the texts of one column from row from down to the last row, for example rows 1 onwards
// to skip a fixed header row.
QStringList Column(const FlexGrid &g, int col, int from)
{
    // An empty list comes back when from is at or beyond Rows().
    QStringList out;
    for (int r = from; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// Builds a raw mouse event and delivers it at once with sendEvent, so the caller sets the exact
// button and held-buttons pair. QTest's helpers cannot send a move with a button held, and the
// drag test needs that.
void SendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The global position comes from mapping the local point, so the event carries both positions
    // at the same spot.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, mods);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Registers the operation type with the meta-type system, so QTest can store a lambda in a data
// column and QFETCH can get it back.
Q_DECLARE_METATYPE(GridOp)

class tst_flexgrid : public QObject {
    Q_OBJECT
    std::unique_ptr<FlexGrid> grid;

    // Gives the centre of a cell in viewport coordinates, which is where the view's mouse handling
    // expects positions.
    QPoint CellCenter(int row, int col) const { return grid->visualRect(grid->model()->index(row, col)).center(); }
    // Resizes the grid and waits until its window is exposed; without the wait, grabs and mouse
    // events could reach a widget that has not been laid out or painted.
    void Show(int w = 400, int h = 300)
    {
        // Resizing happens before show, so the first layout already uses the requested size.
        grid->resize(w, h);
        grid->show();
        // QVERIFY returns from this helper on failure, not from the calling test, so callers carry
        // on even if the window never appears.
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    }

private Q_SLOTS:
    // QtTest calls init before every test function and before every data row, so no state carries
    // over between cases.
    void init() { grid = std::make_unique<FlexGrid>(); }
    void cleanup() { grid.reset(); }

    void defaults()
    {
        // A new grid has two rows and two columns, one of each fixed, and its current cell is the
        // only non-fixed cell at (1,1).
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->Cols(), 2);
        QCOMPARE(grid->FixedRows(), 1);
        QCOMPARE(grid->FixedCols(), 1);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->ColAlignment(1), int(FlexGrid::flexAlignGeneral));
        QCOMPARE(grid->CellAlignment(1, 1), int(FlexGrid::flexAlignGeneral));
        QCOMPARE(grid->GridLines(), int(FlexGrid::flexGridFlat));
        // The default back colour is compared as this exact unsigned value, which the grid returns
        // unchanged.
        QCOMPARE(grid->BackColor(), 0x80000005u);
        QVERIFY(grid->Redraw());
        // The widget also exposes its type name as a dynamic Qt property.
        QCOMPARE(grid->property("vbType").toString(), QStringLiteral("MSFlexGrid"));
    }

    void rowsAndColsGrowAndShrink()
    {
        // Columns grow first, so the three-column width is in place before rows are added and
        // filled.
        grid->SetCols(3);
        grid->SetRows(4);
        FillNamed(*grid);
        // The bold mark on row 3 lets the test check later that looks are also lost when their row
        // is dropped.
        grid->SetCellFontBold(3, 2, true);
        grid->SetRows(6);
        // Growing keeps existing cells and leaves the new rows 4 and 5 empty.
        QCOMPARE(grid->TextMatrix(3, 2), QStringLiteral("r3c2"));
        QCOMPARE(grid->TextMatrix(5, 2), QString());
        grid->SetRows(3);
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->TextMatrix(2, 2), QStringLiteral("r2c2"));
        // After shrinking to three rows, growing back to four gives a fresh row 3 with neither its
        // old text nor its bold look.
        grid->SetRows(4); // the dropped row does not come back
        QCOMPARE(grid->TextMatrix(3, 2), QString());
        QVERIFY(!grid->CellFontBold(3, 2));

        // Columns behave the same way: widening keeps the texts, and narrowing drops the columns
        // beyond the new count.
        grid->SetCols(5);
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("r1c2"));
        QCOMPARE(grid->TextMatrix(1, 4), QString());
        grid->SetCols(2);
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("r1c1"));
        QCOMPARE(grid->TextMatrix(1, 2), QString());
        // The model the view sees follows the new shape right away, because redraw is on.
        QCOMPARE(grid->model()->columnCount(), 2);
        QCOMPARE(grid->model()->rowCount(), 4);

        // The current cell and the fixed part follow a shrinking grid.
        grid->SetRow(3);
        // With no rows left, the fixed row count is cut to zero and the current cell's text reads
        // empty instead of raising an error.
        grid->SetRows(0);
        QCOMPARE(grid->FixedRows(), 0);
        QCOMPARE(grid->Text(), QString());
    }

    // Each row names a place just outside the default 2x2 grid, on one side at a time.
    void readOutsideIsEmpty_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("row beyond") << 2 << 0;
        QTest::newRow("column beyond") << 0 << 2;
        QTest::newRow("negative row") << -1 << 0;
        QTest::newRow("negative column") << 0 << -1;
    }
    // Reads outside the grid never raise an error: text, colour, bold and picture all come back as
    // their empty values.
    void readOutsideIsEmpty()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QCOMPARE(grid->TextMatrix(row, col), QString());
        // Outside the grid the back colour reads as 0, not as the grid's BackColor; inside a cell
        // it falls back to BackColor.
        QCOMPARE(grid->CellBackColor(row, col), 0u);
        QVERIFY(!grid->CellFontBold(row, col));
        QVERIFY(grid->CellPicture(row, col).isNull());
    }

    // Each row pairs one write on the default 2x2 grid with the error text it must raise; rows
    // outside the grid report a row error and columns outside report a column error.
    void writeOutsideThrows_data()
    {
        QTest::addColumn<GridOp>("op");
        QTest::addColumn<QString>("message");
        const QString badRow = QStringLiteral("Invalid Row value");
        const QString badCol = QStringLiteral("Invalid Column value");
        // Index 2 is one past the last row or column of the default grid.
        QTest::newRow("text, row beyond") << GridOp([](FlexGrid &g) { g.SetTextMatrix(2, 0, "x"); }) << badRow;
        QTest::newRow("text, column beyond") << GridOp([](FlexGrid &g) { g.SetTextMatrix(0, 2, "x"); }) << badCol;
        QTest::newRow("text, negative row") << GridOp([](FlexGrid &g) { g.SetTextMatrix(-1, 0, "x"); }) << badRow;
        // Text array index 4 on two columns runs into row 2, which does not exist, so it is
        // reported as a row error.
        QTest::newRow("text array beyond") << GridOp([](FlexGrid &g) { g.SetTextArray(4, "x"); }) << badRow;
        QTest::newRow("cell colour") << GridOp([](FlexGrid &g) { g.SetCellBackColor(0, 5, 255); }) << badCol;
        QTest::newRow("cell bold") << GridOp([](FlexGrid &g) { g.SetCellFontBold(7, 0, true); }) << badRow;
        QTest::newRow("column width") << GridOp([](FlexGrid &g) { g.SetColWidth(2, 100); }) << badCol;
        QTest::newRow("column alignment") << GridOp([](FlexGrid &g) { g.SetColAlignment(2, 1); }) << badCol;
        QTest::newRow("row height") << GridOp([](FlexGrid &g) { g.SetRowHeight(2, 100); }) << badRow;
        QTest::newRow("current row") << GridOp([](FlexGrid &g) { g.SetRow(2); }) << badRow;
        QTest::newRow("selection column") << GridOp([](FlexGrid &g) { g.SetColSel(2); }) << badCol;
        // Inserting at index 3 with two rows is past the end of the grid.
        QTest::newRow("item index") << GridOp([](FlexGrid &g) { g.AddItem("a", 3); }) << badRow;
        QTest::newRow("removed item index") << GridOp([](FlexGrid &g) { g.RemoveItem(2); }) << badRow;
        QTest::newRow("column move") << GridOp([](FlexGrid &g) { g.SetColPosition(0, 2); }) << badCol;
        QTest::newRow("top row") << GridOp([](FlexGrid &g) { g.SetTopRow(2); }) << badRow;
        // After SetRows(0) there is no current cell, so even a setter that names no cell fails on
        // the row.
        QTest::newRow("current cell of an empty grid") << GridOp([](FlexGrid &g) {
            g.SetRows(0);
            g.SetCellForeColor(255);
        }) << badRow;
    }
    // Every bad write must throw VbError with number 381 and the row's description; an op that
    // returns normally ends the case through QFAIL.
    void writeOutsideThrows()
    {
        QFETCH(GridOp, op);
        QFETCH(QString, message);
        try {
            op(*grid);
            // QFAIL throws nothing, so this line runs only when op itself did not throw.
            QFAIL("no error raised");
        } catch (const VbError &e) {
            QCOMPARE(e.number, 381.0f);
            QCOMPARE(e.description, message);
        }
    }

    // The text array numbers cells row by row: index = row * Cols() + col. With six columns, index
    // 5 is (0,5) and index 6 wraps to (1,0).
    void textArrayRunsOnIntoTheNextRow()
    {
        grid->SetCols(6);
        const QStringList headers{"a", "b", "c", "d", "e", "f", "g"};
        for (int i = 0; i < headers.size(); ++i)
            grid->SetTextArray(i, headers[i]);
        QCOMPARE(grid->TextMatrix(0, 5), QStringLiteral("f"));
        QCOMPARE(grid->TextMatrix(1, 0), QStringLiteral("g"));
        // Reads past the written cells, and even past the last row, return an empty string with no
        // error: index 12 would be row 2 of a two-row grid.
        QCOMPARE(grid->TextArray(7), QString());
        QCOMPARE(grid->TextArray(12), QString());
    }

    // item is split on tabs into one part per column; index -1 means AddItem is called without an
    // index, so the row is appended.
    void addItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("index"); // -1: at the end
        QTest::addColumn<int>("row");   // where the new row lands
        QTest::addColumn<QStringList>("cells");
        // On a 3-column, 2-row grid an appended item becomes row 2.
        QTest::newRow("tab-separated parts") << "a\tb\tc" << -1 << 2 << QStringList{"a", "b", "c"};
        QTest::newRow("fewer parts") << "a" << -1 << 2 << QStringList{"a", "", ""};
        // Parts beyond the last column are dropped without error.
        QTest::newRow("parts beyond the last column") << "a\tb\tc\td\te" << -1 << 2 << QStringList{"a", "b", "c"};
        // Leading empty parts still take their columns, so "c" lands in column 2.
        QTest::newRow("empty parts keep their places") << "\t\tc" << -1 << 2 << QStringList{"", "", "c"};
        QTest::newRow("inserted at a row") << "x\ty" << 1 << 1 << QStringList{"x", "y", ""};
        QTest::newRow("inserted at the top") << "x" << 0 << 0 << QStringList{"x", "", ""};
    }
    // Each case starts from a filled 3x2 grid whose row 1 is 600 twips high, so the checks can
    // follow that row after the insert.
    void addItem()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        grid->SetCols(3);
        FillNamed(*grid);
        // 600 twips is 40 whole pixels, so the height reads back unchanged wherever the row ends
        // up.
        grid->SetRowHeight(1, 600);
        if (index < 0)
            grid->AddItem(item);
        else
            grid->AddItem(item, index);
        // The stored grid and the view's model both grow by exactly one row.
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->model()->rowCount(), 3);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid->TextMatrix(row, c), cells[c]);
        // The rows below move down with their heights.
        const int oldRow1 = row <= 1 ? 2 : 1;
        QCOMPARE(grid->TextMatrix(oldRow1, 0), QStringLiteral("r1c0"));
        // The row height travels with its row's texts instead of staying with the row number.
        QCOMPARE(grid->RowHeight(oldRow1), 600);
    }

    // The rows below a removed one move up with their looks, heights and
    // data; the current row keeps its number while one is left there.
    void removeItem_data()
    {
        // Both cases must give the same result, so removing rows while redraw is off must still
        // move the per-row data correctly.
        QTest::addColumn<bool>("redraw");
        QTest::newRow("drawing") << true;
        QTest::newRow("redraw off") << false;
    }
    // Row 3 carries text, bold, height and row data, so removing row 2 shows that all four move up
    // together.
    void removeItem()
    {
        QFETCH(bool, redraw);
        grid->SetCols(3);
        grid->SetRows(4);
        FillNamed(*grid);
        grid->SetCellFontBold(3, 1, true);
        grid->SetRowHeight(3, 600);
        grid->SetRowData(3, QStringLiteral("three"));
        grid->SetRow(2);
        // RemoveItem runs with the fetched redraw setting, then redraw is turned back on before
        // the checks, so the deferred view work is applied first.
        grid->SetRedraw(redraw);
        grid->RemoveItem(2);
        grid->SetRedraw(true);
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(Column(*grid, 0, 0), (QStringList{"r0c0", "r1c0", "r3c0"}));
        QVERIFY(grid->CellFontBold(2, 1));
        QCOMPARE(grid->RowHeight(2), 600);
        QCOMPARE(grid->RowData(2), QStringLiteral("three"));
        // Row 2 still exists after the first removal, so the current row stays at 2.
        QCOMPARE(grid->Row(), 2);
        // A second removal of row 2 leaves only rows 0 and 1, so the current row is pulled back to
        // the last row, 1.
        grid->RemoveItem(2);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(Column(*grid, 2, 0), (QStringList{"r0c2", "r1c2"}));
    }

    // Clear empties texts and per-cell looks but keeps the grid's shape, the column widths and
    // alignments, and the row heights.
    void clearKeepsSizesAndAlignments()
    {
        grid->SetCols(3);
        grid->SetRows(3);
        FillNamed(*grid);
        grid->SetColWidth(1, 1500);
        grid->SetColAlignment(2, FlexGrid::flexAlignRightCenter);
        grid->SetRowHeight(2, 0);
        grid->SetCellBackColor(1, 1, 0xEFEDD1);
        grid->SetCellFontBold(1, 1, true);
        grid->SetCellAlignment(1, 2, FlexGrid::flexAlignCenterCenter);
        // An 8x8 pixmap is enough for a non-null picture that Clear must remove.
        grid->SetCellPicture(1, 0, QPixmap(8, 8));

        grid->Clear();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(grid->TextMatrix(r, c), QString());
        // After Clear, a cell's back colour reads as the grid's BackColor again.
        QCOMPARE(grid->CellBackColor(1, 1), grid->BackColor());
        QVERIFY(!grid->CellFontBold(1, 1));
        // The cell alignment set on (1,2) is gone, so the cell shows its column's alignment.
        QCOMPARE(grid->CellAlignment(1, 2), int(FlexGrid::flexAlignRightCenter));
        QVERIFY(grid->CellPicture(1, 0).isNull());
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->Cols(), 3);
        QCOMPARE(grid->ColWidth(1), 1500);
        QCOMPARE(grid->ColAlignment(2), int(FlexGrid::flexAlignRightCenter));
        // A height of 0 that hides a row also survives Clear.
        QCOMPARE(grid->RowHeight(2), 0);
    }

    // row/col is the current cell and rowSel/colSel the other corner of the selection; clip is the
    // expected text, with tabs between cells and carriage returns between rows.
    void clip_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("rowSel");
        QTest::addColumn<int>("colSel");
        QTest::addColumn<QString>("clip");
        // Column 2 is set to zero width in the test body, yet its texts still appear in the clip.
        QTest::newRow("everything, hidden column included")
            << 0 << 0 << 2 << 3
            << "r0c0\tr0c1\tr0c2\tr0c3\rr1c0\tr1c1\tr1c2\tr1c3\rr2c0\tr2c1\tr2c2\tr2c3";
        QTest::newRow("one cell") << 1 << 1 << 1 << 1 << "r1c1";
        // The corners are given bottom-right first; the clip is still read top to bottom and left
        // to right, rows 1-2 and columns 2-3.
        QTest::newRow("selection drawn upwards and leftwards") << 2 << 3 << 1 << 2 << "r1c2\tr1c3\rr2c2\tr2c3";
        QTest::newRow("one column") << 0 << 1 << 2 << 1 << "r0c1\rr1c1\rr2c1";
        QTest::newRow("one row") << 2 << 0 << 2 << 3 << "r2c0\tr2c1\tr2c2\tr2c3";
    }
    // A 3x4 grid with every cell named, so each expected clip shows exactly which cells were
    // taken.
    void clip()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, rowSel);
        QFETCH(int, colSel);
        QFETCH(QString, clip);
        grid->SetRows(3);
        grid->SetCols(4);
        FillNamed(*grid);
        grid->SetColWidth(2, 0);
        // Row and Col are set before RowSel and ColSel, because setting Row or Col resets the
        // selection to the current cell.
        grid->SetRow(row);
        grid->SetCol(col);
        grid->SetRowSel(rowSel);
        grid->SetColSel(colSel);
        QCOMPARE(grid->Clip(), clip);
    }

    // selectAll, inherited from the view, has to update the grid's Row/Col and RowSel/ColSel too,
    // not just the view's selection.
    void selectionFollowsTheCurrentCell()
    {
        grid->SetRows(5);
        grid->SetCols(4);
        FillNamed(*grid);
        grid->selectAll();
        QCOMPARE(grid->Row(), 0);
        QCOMPARE(grid->Col(), 0);
        QCOMPARE(grid->RowSel(), 4);
        QCOMPARE(grid->ColSel(), 3);
        // Only the ends of the clip are checked: the first cell at (0,0) and the last at (4,3).
        QVERIFY(grid->Clip().startsWith(QStringLiteral("r0c0\t")));
        QVERIFY(grid->Clip().endsWith(QStringLiteral("\tr4c3")));
        // Setting Row or Col makes the selection the current cell again.
        grid->SetRow(2);
        // SetRow(2) collapses the row range to 2 but leaves ColSel at 3 until SetCol also runs.
        QCOMPARE(grid->RowSel(), 2);
        QCOMPARE(grid->ColSel(), 3);
        grid->SetCol(1);
        QCOMPARE(grid->ColSel(), 1);
        QCOMPARE(grid->Clip(), QStringLiteral("r2c1"));
    }

    // Setters without a cell argument act on the current cell, here (2,1); the checks read the
    // same looks back through the setters that take a cell.
    void currentCellLookAndDirectLook()
    {
        grid->SetRows(4);
        grid->SetCols(3);
        grid->SetRow(2);
        grid->SetCol(1);
        grid->SetCellBackColor(0xEFEDD1);
        grid->SetCellForeColor(0xFF0000);
        grid->SetCellFontBold(true);
        grid->SetCellFontUnderline(true);
        grid->SetCellTextStyle(FlexGrid::flexTextRaisedLight);
        grid->SetCellFontWidth(4);
        grid->SetCellAlignment(FlexGrid::flexAlignCenterCenter);
        grid->SetText(QStringLiteral("here"));
        QCOMPARE(grid->TextMatrix(2, 1), QStringLiteral("here"));
        QCOMPARE(grid->CellBackColor(2, 1), 0xEFEDD1u);
        QCOMPARE(grid->CellForeColor(2, 1), 0xFF0000u);
        QVERIFY(grid->CellFontBold(2, 1));
        QVERIFY(grid->CellFontUnderline(2, 1));
        QCOMPARE(grid->CellTextStyle(2, 1), int(FlexGrid::flexTextRaisedLight));
        QCOMPARE(grid->CellFontWidth(2, 1), 4.0f);
        QCOMPARE(grid->CellAlignment(2, 1), int(FlexGrid::flexAlignCenterCenter));
        // Neighbours keep the plain look.
        QCOMPARE(grid->CellBackColor(2, 2), grid->BackColor());
        // (1,1) was the current cell before SetRow and SetCol moved it, so it keeps the plain
        // look.
        QVERIFY(!grid->CellFontBold(1, 1));
        // Direct setters reach their cell without moving the current one.
        grid->SetCellForeColor(3, 2, 255);
        QCOMPARE(grid->CellForeColor(3, 2), 255u);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->CellForeColor(), 0xFF0000u);
    }

    // keys are appended one per row under a header row and sorted on column 1; code 1 sorts
    // ascending, 2 descending and 0 leaves the order alone.
    void sort_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("numbers as numbers") << QStringList{"10", "9", "100", "-1.5"} << 1
                                            << QStringList{"-1.5", "9", "10", "100"};
        // "1,200" is read as 1200, so it sorts after 900 and not as text.
        QTest::newRow("thousands separators read as numbers") << QStringList{"1,200", "900", "12"} << 1
                                                             << QStringList{"12", "900", "1,200"};
        QTest::newRow("texts without regard to case") << QStringList{"beta", "Alpha", "gamma"} << 1
                                                      << QStringList{"Alpha", "beta", "gamma"};
        // Ascending puts numbers first and then texts; the empty cell sorts before "a" among the
        // texts.
        QTest::newRow("numbers before texts") << QStringList{"b", "2", "", "10", "a"} << 1
                                              << QStringList{"2", "10", "", "a", "b"};
        QTest::newRow("descending numbers") << QStringList{"10", "9", "100"} << 2 << QStringList{"100", "10", "9"};
        // Descending reverses the whole order, so texts come first in reverse and numbers last
        // from high to low.
        QTest::newRow("descending mixed") << QStringList{"b", "2", "a", "10"} << 2
                                          << QStringList{"b", "a", "10", "2"};
        QTest::newRow("no sort") << QStringList{"b", "a"} << 0 << QStringList{"b", "a"};
        // Prices as the quote pages give them: fractions, signs, per cents,
        // dollars and digit groups read as the figures they show.
        QTest::newRow("fractions as numbers") << QStringList{"104 1/8", "137 3/8", "14 7/8", "60 7/8", "65 3/8"} << 1
                                              << QStringList{"14 7/8", "60 7/8", "65 3/8", "104 1/8", "137 3/8"};
        // Mixed forms compare by value: "- 3/8" is -0.375, "-1/4" is -0.25, "14.8" is below "14
        // 7/8" (14.875), and "15" is above both.
        QTest::newRow("fractions among decimals") << QStringList{"14 7/8", "14.8", "15", "14", "1/2", "-1/4", "- 3/8"} << 1
                                                  << QStringList{"- 3/8", "-1/4", "1/2", "14", "14.8", "14 7/8", "15"};
        QTest::newRow("fractions descending") << QStringList{"60 7/8", "104 1/8", "14 7/8"} << 2
                                              << QStringList{"104 1/8", "60 7/8", "14 7/8"};
        QTest::newRow("per cents with signs") << QStringList{"+2.06%", "-0.50%", "0.00%", "+12.5%", "-3.10%"} << 1
                                              << QStringList{"-3.10%", "-0.50%", "0.00%", "+2.06%", "+12.5%"};
        QTest::newRow("dollars") << QStringList{"$1,200.50", "$950", "-$5", "$12"} << 1
                                 << QStringList{"-$5", "$12", "$950", "$1,200.50"};
        // "-1,025 1/4" reads as -1025.25 and sorts first, while the empty cell goes after every
        // number.
        QTest::newRow("fractions with digit groups") << QStringList{"1,025 1/4", "", "999 7/8", "1,025.5", "-1,025 1/4", "1,025"} << 1
                                                    << QStringList{"-1,025 1/4", "999 7/8", "1,025", "1,025 1/4", "1,025.5", ""};
        // A figure with anything else about it is text, after the numbers.
        QTest::newRow("look-alikes are texts") << QStringList{"N/A", "10/12/2001", "1/0", "9", "5 %%", "$", "12 3/8 x", "3"} << 1
                                               << QStringList{"3", "9", "$", "1/0", "10/12/2001", "12 3/8 x", "5 %%", "N/A"};
    }
    // One fixed header row, then one added row per key; the keys sit in column 1 because each item
    // starts with "x" and a tab.
    void sort()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, code);
        QFETCH(QStringList, sorted);
        grid->SetCols(3);
        grid->SetRows(1);
        grid->SetTextMatrix(0, 1, QStringLiteral("header"));
        for (const QString &k : keys)
            grid->AddItem(QStringLiteral("x\t") + k);
        // SetSort sorts on the current column Col, so Col must be set to the key column first.
        grid->SetCol(1);
        grid->SetSort(code);
        QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("header")); // fixed rows stay
        QCOMPARE(Column(*grid, 1, 1), sorted);
    }

    void sortIsStableBothWays_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("ascending") << 1 << QStringList{"c", "a", "d", "b", "e"};
        QTest::newRow("descending") << 2 << QStringList{"b", "e", "a", "d", "c"};
    }
    // Equal keys must keep their added order in both directions; the tags in column 2 show where
    // each row went.
    void sortIsStableBothWays()
    {
        QFETCH(int, code);
        QFETCH(QStringList, tags);
        grid->SetCols(3);
        grid->SetRows(1);
        // "X" and "x" are equal when case is ignored, so b must stay ahead of e both ways, just as
        // the two rows keyed "2" keep a ahead of d.
        for (const char *row : {"2\ta", "1\tc", "2\td", "X\tb", "x\te"})
            grid->AddItem(QStringLiteral("\t") + QString::fromLatin1(row));
        grid->SetCol(1);
        grid->SetSort(code);
        QCOMPARE(Column(*grid, 2, 1), tags);
    }

    // Rows added in order three, one, two sit at grid rows 1, 2 and 3; after the sort, "one" with
    // its bold, colour and picture must be at row 1, and the hidden "two" at row 2.
    void sortCarriesLooksAndHeights()
    {
        grid->SetCols(3);
        grid->SetRows(1);
        grid->AddItem("\t3\tthree");
        grid->AddItem("\t1\tone");
        grid->AddItem("\t2\ttwo");
        grid->SetCellFontBold(2, 2, true); // "one"
        grid->SetCellBackColor(2, 0, 0xEFEDD1);
        grid->SetCellPicture(2, 0, QPixmap(8, 8));
        // Row 3 holds "two"; a zero height hides it, and the hidden state must follow the row
        // through the sort.
        grid->SetRowHeight(3, 0); // "two"
        grid->SetCol(1);
        grid->SetSort(FlexGrid::flexSortGenericAscending);
        QCOMPARE(Column(*grid, 2, 1), (QStringList{"one", "two", "three"}));
        QVERIFY(grid->CellFontBold(1, 2));
        QCOMPARE(grid->CellBackColor(1, 0), 0xEFEDD1u);
        QVERIFY(!grid->CellPicture(1, 0).isNull());
        QCOMPARE(grid->RowHeight(2), 0);
        QVERIFY(grid->RowHeight(1) > 0);
        QVERIFY(!grid->CellFontBold(3, 2));
        // Row 3 now holds "three", which had no colour of its own, so it shows the fixed column's
        // colour rather than the colour that moved away with "one".
        QCOMPARE(grid->CellBackColor(3, 0), 0x8000000Fu); // fixed column's own grey
        // The view's hidden rows must be moved with the data, not just the stored heights.
        QVERIFY(grid->isRowHidden(2));
        QVERIFY(!grid->isRowHidden(3));
    }

    // order lists, for each new position, the column that was there before; moving from 1 to 3
    // shifts columns 2 and 3 left by one.
    void colPosition_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("order"); // old column at each position
        QTest::newRow("to the right") << 1 << 3 << QList<int>{0, 2, 3, 1};
        QTest::newRow("to the left") << 3 << 1 << QList<int>{0, 3, 1, 2};
        QTest::newRow("in place") << 2 << 2 << QList<int>{0, 1, 2, 3};
        // Moving to position 0 takes the place of the fixed column, so column 0 moves right.
        QTest::newRow("to the fixed column") << 2 << 0 << QList<int>{2, 0, 1, 3};
    }
    void colPosition()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, order);
        grid->SetRows(3);
        grid->SetCols(4);
        FillNamed(*grid);
        // Each wide enough for its texts, which a column would take room for.
        const int widths[] = {600, 900, 1200, 1500};
        const int aligns[] = {1, 4, 7, 9};
        for (int c = 0; c < 4; ++c) {
            grid->SetColWidth(c, widths[c]);
            grid->SetColAlignment(c, aligns[c]);
            // Cell fore colours 1 to 4 on row 1 mark each column's per-cell looks.
            grid->SetCellForeColor(1, c, uint32_t(c + 1));
        }
        grid->SetColPosition(from, to);
        for (int pos = 0; pos < 4; ++pos) {
            const int old = order[pos];
            QCOMPARE(grid->TextMatrix(0, pos), QStringLiteral("r0c%1").arg(old));
            QCOMPARE(grid->TextMatrix(2, pos), QStringLiteral("r2c%1").arg(old));
            QCOMPARE(grid->ColWidth(pos), widths[old]);
            QCOMPARE(grid->ColAlignment(pos), aligns[old]);
            QCOMPARE(grid->CellForeColor(1, pos), uint32_t(old + 1));
            // The view's pixel width must move with its column too: 600 twips is 40 pixels.
            QCOMPARE(grid->columnWidth(pos), widths[old] / 15);
        }
    }

    // twips is what is set, pixels what the view shows and readBack what ColWidth and RowHeight
    // return, which is the whole-pixel size times 15.
    void sizesInTwips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("readBack");
        QTest::newRow("whole pixels") << 2790 << 186 << 2790;
        // 100 twips is 6.67 pixels, rounded to 7, which reads back as 105.
        QTest::newRow("rounded to the nearest pixel") << 100 << 7 << 105;
        QTest::newRow("a fraction of a pixel rounds down") << 37 << 2 << 30; // 2.47 pixels
        QTest::newRow("zero hides") << 0 << 0 << 0;
    }
    // Columns and rows go through the same conversion, so one table checks both.
    void sizesInTwips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QFETCH(int, readBack);
        grid->SetCols(3);
        grid->SetRows(3);
        grid->SetColWidth(1, twips);
        grid->SetRowHeight(1, twips);
        QCOMPARE(grid->ColWidth(1), readBack);
        QCOMPARE(grid->RowHeight(1), readBack);
        QCOMPARE(grid->isColumnHidden(1), pixels == 0);
        QCOMPARE(grid->isRowHidden(1), pixels == 0);
        if (pixels > 0) {
            QCOMPARE(grid->columnWidth(1), pixels);
            QCOMPARE(grid->rowHeight(1), pixels);
        }
        // -1 gives the default back, shown again.
        grid->SetColWidth(1, -1);
        grid->SetRowHeight(1, -1);
        QCOMPARE(grid->ColWidth(1), grid->ColWidth(2));
        QCOMPARE(grid->RowHeight(1), grid->RowHeight(2));
        QVERIFY(!grid->isColumnHidden(1));
        QVERIFY(!grid->isRowHidden(1));
        // The default row height is a whole number of pixels, so in twips it is a multiple of 15.
        QCOMPARE(grid->RowHeight(1) % 15, 0);
    }

    // Shares of the grid's width: given again as the grid resizes when it
    // follows its width, moving with their columns; a width of a column's
    // own stays, and a grid that does not follow keeps every width.
    void percentWidthsFollowTheGrid_data()
    {
        QTest::addColumn<bool>("follows");
        QTest::newRow("following") << true;
        QTest::newRow("not following") << false;
    }
    // A 400-pixel grid is 6000 twips wide, so 10, 20 and 30 per cent give 600, 1200 and 1800
    // twips.
    void percentWidthsFollowTheGrid()
    {
        QFETCH(bool, follows);
        grid->SetCols(4);
        grid->SetColsFollowWidth(follows);
        Show(400, 300);
        QCOMPARE(grid->Width(), 6000);
        grid->SetColWidthPercent(0, 10);
        grid->SetColWidthPercent(1, 20);
        grid->SetColWidthPercent(2, 30);
        // Column 3 gets a fixed width, which is never rescaled.
        grid->SetColWidth(3, 900);
        QCOMPARE(grid->ColWidth(1), 1200);
        // Moving column 0 to position 2 carries its percentage with it: the columns now hold 20,
        // 30, 10 and the fixed 900.
        grid->SetColPosition(0, 2); // widths 20, 30, 10 per cent now
        grid->SetRedraw(false);     // applied once redraw is on again
        // The resize happens while redraw is off, so the new widths are applied only when redraw
        // is turned back on.
        grid->resize(800, 300);
        QCOMPARE(grid->Width(), 12000);
        grid->SetRedraw(true);
        // When following, 12000 twips gives 2400, 3600 and 1200; when not following, the widths
        // stay as they were at 6000 twips.
        const QList<int> widths = follows ? QList<int>{2400, 3600, 1200, 900} : QList<int>{1200, 1800, 600, 900};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(grid->ColWidth(c), widths[c]);
        QCOMPARE(grid->columnWidth(1), widths[1] / 15); // as the view shows it
        // At 600 pixels the grid is 9000 twips wide, and 20 per cent of that is 1800.
        grid->resize(600, 300);
        QCOMPARE(grid->ColWidth(0), follows ? 1800 : 1200);
    }

    // With redraw off, grid changes must reach neither the model's signals nor the delegate's
    // painting; turning redraw on must apply them together in one model reset.
    void redrawOffDefersAllViewWork()
    {
        // 600 pixels leaves room for every column as set, so column widths are not squeezed.
        Show(600, 300); // room for every column as set
        QAbstractItemModel *m = grid->model();
        QSignalSpy reset(m, &QAbstractItemModel::modelReset);
        QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
        QSignalSpy colsInserted(m, &QAbstractItemModel::columnsInserted);
        // The wait lets the first paint finish, so PaintedCells is read after it and later paints
        // show up as a rise.
        QTest::qWait(20);
        // PaintedCells is a static counter on the delegate, so only its change during the test is
        // compared.
        const long long painted = FlexGridDelegate::PaintedCells();

        grid->SetRedraw(false);
        grid->SetCols(5);
        grid->SetRows(300);
        FillNamed(*grid);
        grid->AddItem(QStringLiteral("last"));
        grid->SetRowHeight(3, 0);
        grid->SetColWidth(2, 3000);
        grid->SetCellBackColor(4, 4, 255);
        grid->SetTopRow(150);
        // An explicit viewport update with redraw off must still paint no cells.
        grid->viewport()->update(); // as if the window were uncovered
        QTest::qWait(50);
        QCOMPARE(FlexGridDelegate::PaintedCells(), painted);
        QCOMPARE(reset.count() + changed.count() + inserted.count() + colsInserted.count(), 0);
        // The model still reports two rows while its data already returns the new text of (1,1),
        // so the shape is frozen but cell reads are live.
        QCOMPARE(m->rowCount(), 2); // the views still know the old shape
        QCOMPARE(m->data(m->index(1, 1)).toString(), QStringLiteral("r1c1"));
        // TopRow keeps the requested 150 even while the view has not been resized.
        QCOMPARE(grid->TopRow(), 150);

        grid->SetRedraw(true);
        // Exactly one reset covers the new rows and columns, the hidden row and the new widths;
        // 300 rows plus the added item make 301.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(m->rowCount(), 301);
        QCOMPARE(m->columnCount(), 5);
        QVERIFY(grid->isRowHidden(3));
        // 3000 twips is 200 pixels.
        QCOMPARE(grid->columnWidth(2), 200);
        QCOMPARE(grid->TopRow(), 150);
        // The row at the viewport's mid height lies below 150, so the view really scrolled to the
        // saved top row.
        QCOMPARE(grid->rowAt(grid->viewport()->height() / 2) > 150, true);
        // QTRY_VERIFY waits for the deferred paint to happen.
        QTRY_VERIFY(FlexGridDelegate::PaintedCells() > painted);

        // Texts and looks alone come back as one change, not a reset.
        grid->SetRedraw(false);
        grid->SetTextMatrix(5, 1, QStringLiteral("changed"));
        grid->SetCellFontBold(6, 1, true);
        QCOMPARE(changed.count(), 0);
        grid->SetRedraw(true);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m->data(m->index(5, 1)).toString(), QStringLiteral("changed"));
    }

    // With redraw on, AddItem, SetTextMatrix and SetRows each reach the model right away.
    void liveChangesReachTheView()
    {
        QAbstractItemModel *m = grid->model();
        grid->SetCols(3);
        grid->AddItem(QStringLiteral("a\tb\tc"));
        // The default two rows plus the added item make three.
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->data(m->index(2, 2)).toString(), QStringLiteral("c"));
        grid->SetTextMatrix(0, 1, QStringLiteral("head"));
        QCOMPARE(m->data(m->index(0, 1)).toString(), QStringLiteral("head"));
        grid->SetRows(1);
        QCOMPARE(m->rowCount(), 1);
    }

    // Twenty 80-pixel columns and two hundred rows far exceed the 400x300 view, so it can scroll
    // both ways.
    void fixedPartStaysWhileScrolling()
    {
        // More columns than their unused room could bring into the view.
        grid->SetRows(200);
        grid->SetCols(20);
        FillNamed(*grid);
        for (int c = 0; c < 20; ++c)
            grid->SetColWidth(c, 1200);
        for (int r = 1; r < 200; ++r)
            grid->SetCellBackColor(r, 3, 0x0000FF); // red
        Show(400, 300);

        // After scrolling, row 100 must sit just below the header row, and the header must still
        // be at the top.
        grid->SetTopRow(100);
        QCOMPARE(grid->TopRow(), 100);
        const QRect header = grid->visualRect(grid->model()->index(0, 3));
        QCOMPARE(header.top(), 0);
        const QRect top = grid->visualRect(grid->model()->index(100, 3));
        QCOMPARE(top.top(), header.bottom() + 1);
        // Hit testing near the top gives row 0 even though scrolled rows lie under the header.
        QCOMPARE(grid->indexAt(QPoint(header.center().x(), 2)).row(), 0);
        QCOMPARE(grid->indexAt(top.center()).row(), 100);

        // The header row covers the scrolled rows under it on screen.
        QTest::qWait(20);
        // The grab covers the whole widget, so viewport-relative rects are shifted by the
        // viewport's position.
        const QImage shot = grid->grab().toImage();
        const QPoint off = grid->viewport()->pos();
        // The header cell is not red: the header is painted over the scrolled rows, not under
        // them.
        QVERIFY(shot.pixelColor(header.center() + off) != QColor(Qt::red));
        QCOMPARE(shot.pixelColor(top.center() + off), QColor(Qt::red));

        // Sideways: fixed column 0 stays, column 5 moves left.
        const int before = grid->ColPos(5);
        grid->horizontalScrollBar()->setValue(160);
        // A horizontal scroll of 160 pixels moves column 5 left by 2400 twips.
        QCOMPARE(grid->ColPos(5), before - 160 * 15);
        // The fixed column stays at the viewport's left edge, given in widget twips.
        QCOMPARE(grid->ColPos(0), grid->viewport()->x() * 15);
        QCOMPARE(grid->visualRect(grid->model()->index(150, 0)).left(), 0);
    }

    // A cell with a picture and a text shows both: the whole picture, then
    // the text beside it, whatever alignments the two have.
    void pictureAndTextBothShow_data()
    {
        // Alignment codes come in pairs: picture alignment, then text alignment.
        QTest::addColumn<int>("pictureAlignment");
        QTest::addColumn<int>("textAlignment");
        QTest::newRow("both centred, as a list's rank and arrow") << 4 << 4;
        QTest::newRow("both left") << 1 << 1;
        QTest::newRow("picture right, text left") << 7 << 1;
    }
    // On a 3x3 grid with no fixed parts, no grid lines and a white background, a 10x10 green
    // picture and the text "88" share cell (1,1).
    void pictureAndTextBothShow()
    {
        QFETCH(int, pictureAlignment);
        QFETCH(int, textAlignment);
        grid->SetRows(3);
        grid->SetCols(3);
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        grid->SetGridLines(FlexGrid::flexGridNone);
        grid->SetBackColor(0xFFFFFF);
        grid->SetColWidth(1, 1200);
        grid->SetRowHeight(1, 400);
        QPixmap arrow(10, 10);
        arrow.fill(Qt::green);
        grid->SetCellPicture(1, 1, arrow);
        grid->SetCellPictureAlignment(1, 1, pictureAlignment);
        grid->SetTextMatrix(1, 1, QStringLiteral("88"));
        grid->SetCellAlignment(1, 1, textAlignment);
        // Moving the current cell to (2,2) keeps selection colours out of cell (1,1).
        grid->SetRow(2); // away from the selection's colours
        grid->SetCol(2);
        Show();
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        const QImage shot = grid->viewport()->grab().toImage();
        // Green counts picture pixels and tracks the rightmost one; ink counts dark pixels and
        // tracks the leftmost one.
        int green = 0, greenRight = -1, ink = 0, inkLeft = cell.right() + 1;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Only near-pure green counts as picture, so antialiased text edges are not taken
                // for it.
                if (c.green() > 200 && c.red() < 80 && c.blue() < 80) {
                    ++green;
                    greenRight = std::max(greenRight, x);
                } else if (qGray(c.rgb()) < 128) {
                    ++ink;
                    inkLeft = std::min(inkLeft, x);
                }
            }
        // All 100 picture pixels appear, so the text has not covered any of the picture.
        QCOMPARE(green, 100);
        QVERIFY(ink > 0);
        // All dark pixels lie right of the picture's last column, whatever the two alignments are.
        QVERIFY2(inkLeft > greenRight, qPrintable(QStringLiteral("text from x=%1, picture to x=%2").arg(inkLeft).arg(greenRight)));
    }

    // Zero width hides column 3 from view, yet assistive tools must still report it and its texts.
    void everyCellIsReadable()
    {
        grid->SetRows(3);
        grid->SetCols(4);
        FillNamed(*grid);
        grid->SetColWidth(3, 0);
        Show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(grid.get());
        QVERIFY(iface);
        QAccessibleTableInterface *table = iface->tableInterface();
        QVERIFY(table);
        // The table's size is the grid's full 3x4, hidden column included.
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                QAccessibleInterface *cell = table->cellAt(r, c);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), grid->TextMatrix(r, c));
            }
    }

    // Mouse events report the button and shift state as codes and the position in grid twips;
    // MouseRow and MouseCol follow the pointer.
    void mouseSelectsAndReportsInTwips()
    {
        grid->SetRows(6);
        grid->SetCols(4);
        FillNamed(*grid);
        Show();
        QSignalSpy down(grid.get(), &FlexGrid::MouseDown);
        QSignalSpy up(grid.get(), &FlexGrid::MouseUp);
        QSignalSpy click(grid.get(), &FlexGrid::Click);
        QSignalSpy dbl(grid.get(), &FlexGrid::DblClick);
        QWidget *vp = grid->viewport();

        const QPoint p = CellCenter(3, 2);
        // A left click with Shift held: the first two MouseDown values are expected as 1 and 1.
        QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, p);
        QCOMPARE(down.count(), 1);
        QCOMPARE(down[0][0].toInt(), 1);
        QCOMPARE(down[0][1].toInt(), 1);
        // X and Y are widget coordinates in twips: the viewport point plus the viewport's offset,
        // times 15.
        QCOMPARE(down[0][2].toFloat(), float((p.x() + vp->x()) * 15));
        QCOMPARE(down[0][3].toFloat(), float((p.y() + vp->y()) * 15));
        QCOMPARE(up.count(), 1);
        QCOMPARE(click.count(), 1);
        QCOMPARE(grid->MouseRow(), 3);
        QCOMPARE(grid->MouseCol(), 2);

        // A plain left click makes the hit cell current and the selection that cell alone.
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(grid->Row(), 3);
        QCOMPARE(grid->Col(), 2);
        QCOMPARE(grid->Clip(), QStringLiteral("r3c2"));

        // The right button reports but leaves the current cell alone.
        QTest::mouseClick(vp, Qt::RightButton, Qt::ControlModifier, CellCenter(4, 1));
        QCOMPARE(down.last()[0].toInt(), 2);
        QCOMPARE(down.last()[1].toInt(), 2);
        QCOMPARE(grid->Row(), 3);
        QCOMPARE(click.count(), 2);

        // A header cell takes its whole column.
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, CellCenter(0, 1));
        QCOMPARE(grid->MouseRow(), 0);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->RowSel(), 5);
        QCOMPARE(grid->ColSel(), 1);
        QCOMPARE(grid->Clip(), QStringLiteral("r1c1\rr2c1\rr3c1\rr4c1\rr5c1"));

        // Double click: the second release gives MouseUp and no Click.
        click.clear();
        up.clear();
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, CellCenter(2, 3));
        // The second press arrives as a double click; its release fires MouseUp but no second
        // Click.
        QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, CellCenter(2, 3));
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, CellCenter(2, 3));
        QCOMPARE(click.count(), 1);
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(up.count(), 2);
        QCOMPARE(grid->Col(), 3);

        // Beyond the last row nothing is under the pointer.
        grid->SetRows(2);
        SendMouse(vp, QEvent::MouseMove, QPoint(5, vp->height() - 2), Qt::NoButton, Qt::NoButton);
        QCOMPARE(grid->MouseRow(), -1);
    }

    // A drag started from a MouseMove handler takes over the mouse: moves report DragOver, and the
    // release reports DragDrop in place of MouseUp and Click.
    void draggingDropsWithoutMouseUp()
    {
        grid->SetRows(6);
        grid->SetCols(5);
        FillNamed(*grid);
        Show();
        QSignalSpy over(grid.get(), &FlexGrid::DragOver);
        QSignalSpy drop(grid.get(), &FlexGrid::DragDrop);
        QSignalSpy up(grid.get(), &FlexGrid::MouseUp);
        QSignalSpy click(grid.get(), &FlexGrid::Click);
        // The slot starts a drag on the first move with button 1 held; checking Dragging() stops
        // repeated starts.
        connect(grid.get(), &FlexGrid::MouseMove, grid.get(), [this](int button, int, float, float) {
            if (button == 1 && !grid->Dragging())
                grid->Drag(FlexGrid::vbBeginDrag);
        });
        QWidget *vp = grid->viewport();
        // Events are sent straight to the viewport so each move can carry the held left button.
        SendMouse(vp, QEvent::MouseButtonPress, CellCenter(0, 1), Qt::LeftButton, Qt::LeftButton);
        SendMouse(vp, QEvent::MouseMove, CellCenter(0, 2), Qt::NoButton, Qt::LeftButton);
        QVERIFY(grid->Dragging());
        SendMouse(vp, QEvent::MouseMove, CellCenter(0, 3), Qt::NoButton, Qt::LeftButton);
        SendMouse(vp, QEvent::MouseMove, CellCenter(0, 4), Qt::NoButton, Qt::LeftButton);
        // Only the two moves after the drag began give DragOver: the first is Enter, the second
        // Over.
        QCOMPARE(over.count(), 2);
        QCOMPARE(over[0][3].toInt(), int(FlexGrid::vbEnter));
        QCOMPARE(over[1][3].toInt(), int(FlexGrid::vbOver));
        // The first DragOver argument is the widget being dragged, here the grid itself.
        QCOMPARE(over[0][0].value<QWidget *>(), grid.get());
        SendMouse(vp, QEvent::MouseButtonRelease, CellCenter(0, 4), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!grid->Dragging());
        QCOMPARE(drop.count(), 1);
        // MouseCol and MouseRow are updated by the release that drops.
        QCOMPARE(grid->MouseCol(), 4);
        QCOMPARE(grid->MouseRow(), 0);
        QCOMPARE(up.count(), 0);
        QCOMPARE(click.count(), 0);

        // Cancelled: no drop.
        grid->Drag(FlexGrid::vbBeginDrag);
        // A drag that is cancelled ends without a DragDrop.
        grid->Drag(FlexGrid::vbCancel);
        QCOMPARE(drop.count(), 1);
    }

    // Key presses are reported through KeyDown with key codes and a shift code, but the grid does
    // no copy or select-all of its own; arrows still move the current cell.
    void keysReportButCopyIsTheOwners()
    {
        grid->SetRows(6);
        grid->SetCols(4);
        FillNamed(*grid);
        Show();
        grid->setFocus();
        QSignalSpy keys(grid.get(), &FlexGrid::KeyDown);
        grid->SetRow(2);
        grid->SetCol(1);
        // A known text on the clipboard shows whether Ctrl+C copied anything.
        QApplication::clipboard()->setText(QStringLiteral("before"));

        QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(keys.count(), 2); // the Ctrl key itself, then C with Ctrl held
        QCOMPARE(keys[0][0].toInt(), 17);
        QCOMPARE(keys[1][0].toInt(), 67);
        // The second KeyDown carries shift code 2 for the held Ctrl.
        QCOMPARE(keys[1][1].toInt(), 2);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

        QTest::keyClick(grid.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(keys.last()[0].toInt(), 65);
        // Ctrl+A leaves the selection at the current cell (2,1).
        QCOMPARE(grid->RowSel(), 2);
        QCOMPARE(grid->ColSel(), 1);

        QTest::keyClick(grid.get(), Qt::Key_F5);
        QCOMPARE(keys.last()[0].toInt(), 116);

        // Arrows move the current cell, skipping hidden rows; Shift extends.
        grid->SetRowHeight(3, 0);
        // Row 3 has zero height, so Down from row 2 lands on row 4.
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QCOMPARE(grid->Row(), 4);
        // Shift+Right extends ColSel to 2 and leaves Col at 1.
        QTest::keyClick(grid.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->ColSel(), 2);
        // Up skips hidden row 3 again, and without Shift the selection falls back to the current
        // cell.
        QTest::keyClick(grid.get(), Qt::Key_Up);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->ColSel(), 1);
    }

    // MousePointer codes map to cursor shapes on the viewport; flexCustom uses the cursor given by
    // SetMouseIcon.
    void mousePointerCodes()
    {
        grid->SetMousePointer(FlexGrid::flexHourglass);
        QCOMPARE(grid->viewport()->cursor().shape(), Qt::WaitCursor);
        grid->SetMouseIcon(QCursor(Qt::PointingHandCursor));
        grid->SetMousePointer(FlexGrid::flexCustom);
        QCOMPARE(grid->viewport()->cursor().shape(), Qt::PointingHandCursor);
        grid->SetMousePointer(FlexGrid::flexDefault);
        QCOMPARE(grid->viewport()->cursor().shape(), Qt::ArrowCursor);
        // A code outside the known set throws VbError.
        QVERIFY_THROWS_EXCEPTION(VbError, grid->SetMousePointer(42));
    }
};

// Registers the test class with the project's test registry.
TW_TEST(tst_flexgrid)
#include "tst_flexgrid.moc"
