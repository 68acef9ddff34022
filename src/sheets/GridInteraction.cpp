/*
 * Handlers the grid windows call from their mouse and key events; each acts directly on the
 * FlexGrid passed in, and SortOrder is the only state shared by every grid. A window's Drag goes
 * through Arm on mouse-down, Begin on mouse-move and Drop, in that order: Begin refuses until Arm
 * has set armed, and Drop resets col to -1, so a second drop moves nothing.
 */
#include "sheets/GridInteraction.h"

#include "core/Misc.h"
#include "links/GridLinkColumns.h"
#include "platform/FlexGrid.h"
#include "platform/Hourglass.h"
#include "platform/Vb.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace GridInteraction {

int16_t SortOrder = 0;

bool Sortable(const QString &view)
{
    static const char *const views[] = {"Current", "SUP", "QR", "IT", "BR", "Upgrade", "Downgrade", "Coverage", "Call", "Put"};
    for (const char *v : views)
        if (view == QLatin1String(v))
            return true;
    return false;
}

void Sort(FlexGrid *grid)
{
    // From 0 or 2 the order becomes 1 (ascending), from 1 it becomes 2, so the first sort ascends.
    SortOrder = SortOrder == 1 ? 2 : 1;
    // A sort the grid rejects throws VbError, which is dropped; SortOrder stays flipped.
    try {
        grid->SetSort(SortOrder == 1 ? FlexGrid::flexSortGenericAscending : FlexGrid::flexSortGenericDescending);
    } catch (const VbError &) {
    }
}

void MarkHeader(FlexGrid *grid)
{
    if (grid->Rows() == 0 || grid->Cols() == 0)
        return;
    // Read before the colouring and set back at the end, so the mouse-down leaves the current row
    // unchanged.
    const int row = grid->Row();
    grid->SetRedraw(false);
    for (int c = 0; c < grid->Cols(); ++c)
        grid->SetCellForeColor(0, c, 0);
    // Outside the columns, every header stays black and the current column is unchanged.
    const int col = grid->MouseCol();
    if (col >= 0 && col < grid->Cols()) {
        grid->SetCellForeColor(0, col, 0xFF0000);
        grid->SetCol(col);
    }
    grid->SetRow(row);
    grid->SetRedraw(true);
}

void SetPointer(FlexGrid *grid, const QString &view)
{
    const bool hand = GridLinkColumns::IsLinkColumn(view, grid->MouseCol());
    // The pointer is set only when it differs from the one shown.
    if (hand && grid->MousePointer() != FlexGrid::flexCustom) {
        grid->SetMouseIcon(QCursor(Qt::PointingHandCursor));
        grid->SetMousePointer(FlexGrid::flexCustom);
    } else if (!hand && grid->MousePointer() != FlexGrid::flexDefault) {
        grid->SetMousePointer(FlexGrid::flexDefault);
    }
}

void ClickLink(FlexGrid *grid, const QString &view)
{
    const Hourglass hourglass;
    // For these views the click colours the current cell and opens nothing.
    if (GridLinkColumns::MarksClickedCell(view)) {
        Vb::Skip([grid] { grid->SetCellForeColor(0x0000FF); });
        return;
    }
    const QString address = GridLinkColumns::Address(view, grid->RowSel(), grid->Col(),
                                                     [grid](int r, int c) { return grid->TextMatrix(r, c); });
    // An address shorter than two characters, such as an empty one, opens nothing.
    if (address.size() >= 2)
        Misc::OpenAddress(address);
}

bool Drag::Movable(const FlexGrid *grid)
{
    // With FixedCols 1, header column 0 is not movable; with 0 or 2 fixed columns, it is.
    return grid->MouseRow() == 0 && grid->MouseCol() >= 0 && !(grid->MouseCol() == 0 && grid->FixedCols() == 1);
}

bool Drag::Arm(const FlexGrid *grid, float x, float y)
{
    if (!Movable(grid))
        return false;
    // Clamped to the int16 range before rounding, so 40000.7 is stored as 32767.
    startX = int16_t(std::lround(std::clamp<double>(x, -32768, 32767)));
    startY = int16_t(std::lround(std::clamp<double>(y, -32768, 32767)));
    col = -1;
    armed = -1;
    return true;
}

bool Drag::Begin(FlexGrid *grid, int button, float x, float y)
{
    if (armed == 0 || button != 1 || col != -1 || grid->MouseRow() != 0)
        return false;
    // From a start at (100,100), a move to (130,115) gives 45 and no drag; a move to (130,125)
    // gives 55 and starts one.
    if (std::abs(startX - double(x)) + std::abs(startY - double(y)) < 50)
        return false;
    col = int16_t(grid->MouseCol());
    grid->Drag(FlexGrid::vbBeginDrag);
    return true;
}

bool Drag::Drop(FlexGrid *grid)
{
    // Only a drag of this grid's own header is dropped, once.
    const int from = col;
    // Cleared before the checks, so every drop ends the drag, even one that moves nothing.
    col = -1;
    if (from < 0 || !Movable(grid))
        return false;
    try {
        grid->SetRedraw(false);
        const int to = grid->MouseCol();
        grid->SetColPosition(from, to);
        // Placed by hand, the column keeps its width while the grid resizes.
        grid->SetColWidth(to, grid->ColWidth(to));
        grid->SetRedraw(true);
        return true;
    } catch (const VbError &) {
        grid->SetRedraw(true);
        return false;
    }
}

int PointRow(FlexGrid *grid)
{
    const int row = grid->MouseRow();
    if (row < grid->FixedRows())
        return -1;
    // With rows 3 to 7 selected, a right click on row 5 keeps the block; one on row 9 makes 9
    // current.
    if (row < std::min(grid->Row(), grid->RowSel()) || row > std::max(grid->Row(), grid->RowSel())) {
        grid->SetRow(row);
        if (grid->MouseCol() >= grid->FixedCols())
            grid->SetCol(grid->MouseCol());
    }
    return row;
}

void SelectAll(FlexGrid *grid)
{
    if (grid->Rows() == 0 || grid->Cols() == 0)
        return;
    grid->SetCol(0);
    grid->SetRow(0);
    grid->SetRowSel(grid->Rows() - 1);
    grid->SetColSel(grid->Cols() - 1);
}

void Copy(const FlexGrid *grid)
{
    if (QClipboard *clip = QGuiApplication::clipboard())
        clip->setText(grid->Clip());
}

void KeyDown(FlexGrid *grid, int keyCode, int shift)
{
    constexpr int CtrlMask = 2;
    // Bit 2 of shift is Ctrl; other bits may be set as well, so Ctrl+Shift+C also copies.
    if (!(shift & CtrlMask))
        return;
    if (keyCode == 'C')
        Copy(grid);
    else if (keyCode == 'A')
        SelectAll(grid);
}

} // namespace GridInteraction
