/*
 * Emulates a flex grid on a QTableView. FlexGridModel holds texts, looks, sizes and row data. The
 * grid keeps its own current cell and selection (row_, col_, rowSel_, colSel_), clamps them on
 * shape changes and mirrors them into the view's selection model. Column widths come from
 * LayOutCols and row tops from BuildGeometry, cached until geometryValid_ is cleared. They are
 * then pushed into the hidden headers' sections by ApplySizes and ApplyColWidths. Per-column
 * measure caches use -1 for "measure again" and are kept up by Weigh on each cell change. While
 * redraw_ is off, painting, selection sync and layout wait for SetRedraw(true); FlexGridFrozenPane
 * draws the fixed rows and columns on top.
 */
#include "platform/FlexGrid.h"

#include "platform/Figure.h"
#include "platform/FlexGridDelegate.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"
#include "platform/VbInput.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

// The grey the control shows beyond its last row and column.
constexpr uint32_t BackColorBkg = 0x808080u;
// StoredPixels clamps every size given in twips to this before the model stores it.
constexpr int MaxSectionPx = 1048575; // the header views' own limit

// Error 380 is what the setters throw for a value outside a property's range; row and column
// indexes throw 381 instead.
VbError InvalidValue()
{
    return VbError(380, QStringLiteral("Invalid property value"));
}

} // namespace

// Paints the fixed rows and columns in their frozen place over the
// scrolling table. The table view underneath still holds every cell, fixed
// ones too, so the pane is only a picture; the mouse goes through it.
class FlexGridFrozenPane : public QWidget {
public:
    // The pane is a child of the grid, kept over the viewport's geometry and raised above it.
    // Being transparent for the mouse, clicks land on the viewport underneath.
    explicit FlexGridFrozenPane(FlexGrid *grid) : QWidget(grid), grid_(grid)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        FlexGrid &g = *grid_;
        const int fixedRows = std::min(g.fixedRows_, g.Rows());
        const int fixedCols = std::min(g.fixedCols_, g.Cols());
        if (fixedRows == 0 && fixedCols == 0)
            return;
        QPainter p(this);
        QStyleOptionViewItem option;
        // Takes the view's own item option, so the delegate paints the frozen copies as it paints
        // the cells below.
        g.initViewItemOption(&option);
        const auto paintCell = [&](int r, int c) {
            const QRect cell = g.CellRect(r, c);
            // Zero-size (hidden) cells and cells outside the damaged area are skipped.
            if (cell.isEmpty() || !cell.intersects(event->rect()))
                return;
            option.rect = cell;
            p.save();
            g.delegate_->paint(&p, option, g.model_->index(r, c));
            p.restore();
        };
        const int fh = g.FixedHeight();
        const int fw = g.FixedWidth();
        // The rows that scroll beside the fixed columns, and the columns that
        // scroll under the fixed rows; the corner last, over both.
        if (fixedCols > 0 && g.Rows() > fixedRows) {
            // The clip keeps the fixed columns' scrolled rows out of the fixed-row band, which the
            // corner pass paints later.
            p.setClipRect(QRect(0, fh, fw, height() - fh));
            // The top of the scrolling band is at content y fh + verticalOffset(). With fh 20 and
            // offset 100, the row covering content y 120 comes first. The max lifts a fixed row,
            // or -1, to the first scrolling row.
            const int first = std::max(fixedRows, g.RowAtContent(fh + g.verticalOffset()));
            for (int r = first; r < g.Rows() && g.ViewTop(r) < height(); ++r)
                for (int c = 0; c < fixedCols; ++c)
                    paintCell(r, c);
        }
        if (fixedRows > 0 && g.Cols() > fixedCols) {
            p.setClipRect(QRect(fw, 0, width() - fw, fh));
            const int first = std::max(fixedCols, g.ColAtContent(fw + g.horizontalOffset()));
            for (int c = first; c < g.Cols() && g.ViewLeft(c) < width(); ++c)
                for (int r = 0; r < fixedRows; ++r)
                    paintCell(r, c);
        }
        // The corner has its own clip so it covers whatever the two bands drew near it.
        p.setClipRect(QRect(0, 0, fw, fh));
        for (int r = 0; r < fixedRows; ++r)
            for (int c = 0; c < fixedCols; ++c)
                paintCell(r, c);
    }

private:
    FlexGrid *grid_;
};

// Starts as a 2 by 2 grid. Its measure caches start at 0, meaning known and empty, rather than -1.
FlexGrid::FlexGrid(QWidget *parent)
    : QTableView(parent), model_(new FlexGridModel(this)), delegate_(new FlexGridDelegate(this)),
      frozen_(nullptr), backColor_(VbColor::Window)
{
    setProperty("vbType", QStringLiteral("MSFlexGrid"));
    model_->SetRows(2);
    model_->SetCols(2);
    figurePx_.assign(2, 0);
    headingPx_.assign(2, 0);
    textPx_.assign(2, 0);
    setModel(model_);
    setItemDelegate(delegate_);
    // The headers stay hidden but their section sizes lay out the cells. Fixed mode keeps users
    // from dragging them, and size 0 is handled by hiding the section in ApplySection.
    for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
        h->hide();
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setMinimumSectionSize(1);
    }
    setShowGrid(false);
    setWordWrap(true);
    setCornerButtonEnabled(false);
    // No editing and no view-driven key moves; selection and the current cell are driven by this
    // class's own mouse and key handlers.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setDragEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Right-button presses reach MouseDown; the owner opens its own menus.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setMouseTracking(true);
    QPalette pal = viewport()->palette();
    // The viewport's Base colour is what shows past the last row and column.
    pal.setColor(QPalette::Base, VbColor::ToQColor(BackColorBkg));
    viewport()->setPalette(pal);

    frozen_ = new FlexGridFrozenPane(this);
    frozen_->setGeometry(viewport()->geometry());
    frozen_->raise();

    // resets_ lets SetRedraw tell whether a reset already laid out sizes and selection while it
    // turned the model live.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        ++resets_;
        InvalidateGeometry();
        ApplySizes();
        SyncSelection();
    });
    // While redraw is off, model changes leave the frozen pane alone; SetRedraw repaints
    // everything afterwards.
    const auto refreshFrozen = [this] {
        if (redraw_)
            frozen_->update();
    };
    connect(model_, &QAbstractItemModel::dataChanged, frozen_, refreshFrozen);
    connect(model_, &QAbstractItemModel::rowsInserted, frozen_, refreshFrozen);
    connect(model_, &QAbstractItemModel::rowsRemoved, frozen_, refreshFrozen);
    connect(model_, &QAbstractItemModel::columnsInserted, frozen_, refreshFrozen);
    connect(model_, &QAbstractItemModel::columnsRemoved, frozen_, refreshFrozen);

    UpdateDefaults();
    SyncSelection();
}

FlexGrid::~FlexGrid() = default;

// --- errors -------------------------------------------------------------

void FlexGrid::ThrowRow()
{
    throw VbError(381, QStringLiteral("Invalid Row value"));
}

void FlexGrid::ThrowCol()
{
    throw VbError(381, QStringLiteral("Invalid Column value"));
}

// Rows are checked first, so a cell bad in both throws the row error.
void FlexGrid::CheckCell(int row, int col) const
{
    if (row < 0 || row >= Rows())
        ThrowRow();
    if (col < 0 || col >= Cols())
        ThrowCol();
}

// --- shape --------------------------------------------------------------

void FlexGrid::SetRows(int rows)
{
    if (rows < 0)
        ThrowRow();
    if (rows == Rows())
        return;
    // Fixed rows never outnumber rows; dropping to 0 rows leaves 0 fixed.
    fixedRows_ = std::min(fixedRows_, rows);
    const bool fewer = rows < Rows();
    model_->SetRows(rows);
    InvalidateGeometry();
    // Rows added are empty; rows dropped may have held a widest figure.
    if (fewer) {
        FiguresChanged();
        ApplyColWidths();
    }
    // The selection is clamped before syncing, so the indexes SyncSelection passes to the model
    // exist.
    ClampSelection();
    SyncSelection();
}

void FlexGrid::SetCols(int cols)
{
    if (cols < 0)
        ThrowCol();
    if (cols == Cols())
        return;
    // Every column cache is sized by Cols(), so any change of column count measures all columns
    // again.
    fixedCols_ = std::min(fixedCols_, cols);
    model_->SetCols(cols);
    FiguresChanged();
    InvalidateGeometry();
    ClampSelection();
    SyncSelection();
}

void FlexGrid::SetFixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        ThrowRow();
    fixedRows_ = rows;
    FiguresChanged(); // headings and texts are other rows now
    ApplyColWidths();
}

void FlexGrid::SetFixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        ThrowCol();
    fixedCols_ = cols;
    // Fixed columns change only painting and hit areas, not widths, so a repaint is enough.
    Repaint();
}

void FlexGrid::ClampSelection()
{
    // With no rows or columns the selection rests at 0; SyncSelection then clears the view's
    // selection instead of indexing.
    const int lastRow = std::max(0, Rows() - 1);
    const int lastCol = std::max(0, Cols() - 1);
    row_ = std::min(row_, lastRow);
    rowSel_ = std::min(rowSel_, lastRow);
    col_ = std::min(col_, lastCol);
    colSel_ = std::min(colSel_, lastCol);
}

// --- texts --------------------------------------------------------------

void FlexGrid::SetTextMatrix(int row, int col, const QString &text)
{
    CheckCell(row, col);
    // The cell's need is weighed before the text changes, so Weigh can tell whether the old text
    // may have been the column's widest.
    const CellNeed before = NeedBefore(row, col);
    model_->SetText(row, col, text);
    FigureChanged(row, col, before);
}

QString FlexGrid::TextArray(int index) const
{
    // Indexes run row by row: with 3 columns, index 7 is row 2, column 1. A negative index, or no
    // columns, gives an empty text.
    if (index < 0 || Cols() == 0)
        return QString();
    return TextMatrix(index / Cols(), index % Cols());
}

void FlexGrid::SetTextArray(int index, const QString &text)
{
    // An index past the last row gets as far as CheckCell in SetTextMatrix, which throws the row
    // error.
    if (index < 0 || Cols() == 0)
        ThrowRow();
    SetTextMatrix(index / Cols(), index % Cols(), text);
}

void FlexGrid::AddItem(const QString &item)
{
    AddItem(item, Rows());
}

void FlexGrid::AddItem(const QString &item, int index)
{
    if (index < 0 || index > Rows())
        ThrowRow();
    // Tabs split the item into cells. Each cell then counts as growing from nothing, so only
    // widening can change the caches.
    model_->InsertRow(index, item.split(u'\t'));
    InvalidateGeometry();
    for (int c = 0; c < Cols(); ++c)
        FigureChanged(index, c, CellNeed{});
}

void FlexGrid::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        ThrowRow();
    // Keeps fixedRows_ within the rows left: removing the only row of a grid with one fixed row
    // leaves none fixed.
    fixedRows_ = std::min(fixedRows_, Rows() - 1);
    model_->RemoveRow(index);
    InvalidateGeometry();
    ClampSelection();
    SyncSelection();
}

void FlexGrid::Clear()
{
    model_->ClearCells();
    // After clearing, every cell is empty, so the caches are known to be 0 rather than marked for
    // measuring.
    figurePx_.assign(size_t(Cols()), 0);
    headingPx_.assign(size_t(Cols()), 0);
    textPx_.assign(size_t(Cols()), 0);
    InvalidateGeometry();
    ApplyColWidths();
}

void FlexGrid::SetRowData(int row, const QString &data)
{
    if (row < 0 || row >= Rows())
        ThrowRow();
    model_->SetRowData(row, data);
}

QString FlexGrid::Clip() const
{
    if (Rows() == 0 || Cols() == 0)
        return QString();
    // The selection may run either way from the current cell; with row_ 3 and rowSel_ 1, rows 1 to
    // 3 are copied. Cells are joined by tabs and rows by carriage returns.
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    QString out;
    for (int r = r0; r <= r1; ++r) {
        if (r > r0)
            out += u'\r';
        for (int c = c0; c <= c1; ++c) {
            if (c > c0)
                out += u'\t';
            out += model_->Text(r, c);
        }
    }
    return out;
}

// --- sizes and positions ------------------------------------------------

int FlexGrid::SetRowPx(int row) const
{
    // The model stores -1 for "default" (see StoredPixels), so any negative falls back to
    // defaultRowPx_. RowPx, by contrast, is the laid-out height, which a fit-text row may exceed.
    const int px = model_->RowHeightPx(row);
    return px < 0 ? defaultRowPx_ : px;
}

int FlexGrid::RowPx(int row) const
{
    BuildGeometry();
    return rowTops_[size_t(row) + 1] - rowTops_[size_t(row)];
}

int FlexGrid::SetColPx(int col) const
{
    const int px = model_->ColWidthPx(col);
    return px < 0 ? defaultColPx_ : px;
}

int FlexGrid::ColPx(int col) const
{
    BuildGeometry();
    // The laid-out width from LayOutCols; it may be wider or narrower than the set width that
    // SetColPx returns.
    return colPx_[size_t(col)];
}

// Measured lazily from heading rows that have height. A fit-text row passes -1 to TextNeed instead
// of its set height.
int FlexGrid::HeadingPx(int col) const
{
    int &px = headingPx_[size_t(col)];
    if (px < 0) {
        px = 0;
        for (int r = 0; r < Rows(); ++r)
            if (const int h = SetRowPx(r); h > 0 && IsHeading(r))
                px = std::max(px, delegate_->TextNeed(r, col, model_->RowFitsText(r) ? -1 : h));
    }
    return px;
}

int FlexGrid::TextPx(int col) const
{
    int &px = textPx_[size_t(col)];
    // TextRowPx gives 0 for heading rows, so their texts are left to HeadingPx and do not count
    // here.
    if (px < 0)
        px = delegate_->WidestText(col, [this](int row) { return TextRowPx(row); });
    return px;
}

bool FlexGrid::IsHeading(int row) const
{
    return row < fixedRows_ || model_->RowFitsText(row);
}

int FlexGrid::TextRowPx(int row) const
{
    return IsHeading(row) ? 0 : SetRowPx(row);
}

namespace {

// Takes `amount` pixels from (or gives them to) the columns in proportion to
// their parts, whole pixels, none beyond a column's part.
void Share(std::vector<int> &widths, std::vector<long long> parts, long long amount, int sign)
{
    // Each column first gets the floor of its proportional share; the pixels left go one each, in
    // column order, to columns with part left. Parts {3,1} and amount 3 give 2 and 0, then 1 more
    // to the first column. Capping at the total keeps each column within its part.
    long long total = 0;
    for (long long p : parts)
        total += p;
    amount = std::min(amount, total);
    if (amount <= 0)
        return;
    long long given = 0;
    for (size_t c = 0; c < parts.size(); ++c) {
        const long long part = amount * parts[c] / total;
        widths[c] += sign * int(part);
        parts[c] -= part;
        given += part;
    }
    for (size_t c = 0; c < parts.size() && given < amount; ++c)
        if (parts[c] > 0) {
            widths[c] += sign;
            ++given;
        }
}

} // namespace

void FlexGrid::LayOutCols() const
{
    // Per column: the width set; what it must have (its figures, its
    // headings, its titles' words); what it would like (its texts too,
    // never more than the view); the room in it nobody uses; the room its
    // texts would give up.
    const size_t n = size_t(Cols());
    // Texts are wanted no wider than the view, so one long text cannot demand more than a whole
    // screen.
    const long long view = viewport()->width();
    colPx_.assign(n, 0);
    std::vector<long long> may(n, 0), unused(n, 0), texts(n, 0);
    long long setTotal = 0, must = 0, mayTotal = 0, unusedTotal = 0, textsTotal = 0;
    for (size_t c = 0; c < n; ++c) {
        const int set = SetColPx(int(c));
        setTotal += set;
        // A column set to 0 keeps colPx_ 0 and takes no part in the sharing below.
        if (set == 0)
            continue; // hidden stays hidden
        const int floor = std::max(FigurePx(int(c)), HeadingPx(int(c)));
        const int want = std::max(floor, int(std::min<long long>(TextPx(int(c)), view)));
        // A set width below the floor is raised to it; the rise is counted in must, which others'
        // room has to pay for.
        colPx_[c] = std::max(set, floor);
        must += colPx_[c] - set;
        may[c] = std::max(0, want - colPx_[c]);
        mayTotal += may[c];
        unused[c] = std::max(0, set - want);
        unusedTotal += unused[c];
        texts[c] = std::max(0, std::min(set, want) - floor);
        textsTotal += texts[c];
    }
    long long mayGiven = 0, fromUnused = 0, fromTexts = 0;
    // The view's spare room and the room nobody uses.
    const long long spare = view - setTotal + unusedTotal;
    // Either the set widths already overflow the view, or what must be added cannot be found in
    // spare room and every text's room together.
    if (setTotal > view || must > spare + textsTotal) {
        // The grid scrolls sideways anyway: every text shows whole, paid
        // for by the room nobody uses as far as it goes; and when that room
        // can bring every column into the view, it does.
        mayGiven = mayTotal;
        const long long past = setTotal + must + mayTotal - view;
        // When the unused room covers the whole excess, exactly that much is taken so the columns
        // just fill the view. Otherwise Share takes as much unused room as there is.
        fromUnused = unusedTotal >= past ? past : must + mayTotal;
    } else {
        // That room goes first to what the columns must have, then to
        // their texts; only what is still missing is taken from other
        // columns' texts.
        const long long mustFromSpare = std::min(must, spare);
        mayGiven = std::min(mayTotal, spare - mustFromSpare);
        // Example with a 250 px view and two columns set to 100. Column 0 wants 200, so may is
        // 100. Column 1 wants 50, so unused is 50. Spare is 100, mayGiven is 100 and fromUnused is
        // 50, giving widths of 200 and 50.
        fromUnused = mustFromSpare + mayGiven - (view - setTotal);
        fromTexts = must - mustFromSpare;
    }
    Share(colPx_, may, mayGiven, 1);
    Share(colPx_, unused, fromUnused, -1);
    // Growth comes first, then taking. No column ends below its floor, because unused and texts
    // together never reach below the floor from the set width.
    Share(colPx_, texts, fromTexts, -1);
}

int FlexGrid::FigurePx(int col) const
{
    int &px = figurePx_[size_t(col)];
    if (px < 0)
        px = delegate_->WidestFigure(col, [this](int row) { return SetRowPx(row) > 0; });
    return px;
}

FlexGrid::CellNeed FlexGrid::NeedOf(int row, int col) const
{
    CellNeed need;
    if (SetRowPx(row) > 0)
        need.figure = delegate_->FigureWidth(row, col);
    // Rows with no text height, and texts that read as figures, add no text need; figures are
    // weighed only as figures.
    if (const int px = TextRowPx(row); px != 0 && !Figure::Reads(model_->Text(row, col)))
        need.text = delegate_->TextNeed(row, col, px);
    return need;
}

FlexGrid::CellNeed FlexGrid::NeedBefore(int row, int col) const
{
    // Weighed only where a known need could be the cell's.
    const size_t c = size_t(col);
    // With redraw off, or both caches already unknown, FigureChanged measures nothing, so neither
    // is the before state.
    if (!redraw_ || (figurePx_[c] < 0 && textPx_[c] < 0))
        return {};
    return NeedOf(row, col);
}

std::vector<FlexGrid::CellNeed> FlexGrid::RowNeedsBefore(int row) const
{
    std::vector<CellNeed> needs(static_cast<size_t>(Cols()));
    for (int c = 0; c < Cols(); ++c)
        needs[size_t(c)] = NeedBefore(row, c);
    return needs;
}

void FlexGrid::FiguresChanged()
{
    // Every cache goes to -1; the next layout measures all columns again.
    figurePx_.assign(size_t(Cols()), -1);
    headingPx_.assign(size_t(Cols()), -1);
    textPx_.assign(size_t(Cols()), -1);
    InvalidateGeometry();
}

// Raises a known widest when the cell grows past it. It forgets the widest when the cell shrank
// from near it: with known 80 and before 80, a now of 60 sets -1. Returns whether the cache
// changed; an unknown cache stays unknown.
bool FlexGrid::Weigh(int &known, int now, int before)
{
    if (known < 0)
        return false;
    if (now > known)
        known = now;
    else if (now < before && before + FlexGridDelegate::WeighSlack >= known)
        known = -1; // the widest may be gone
    else
        return false;
    return true;
}

void FlexGrid::FigureChanged(int row, int col, CellNeed before)
{
    const size_t c = size_t(col);
    const bool heading = IsHeading(row);
    if (heading)
        headingPx_[c] = -1;
    if (!redraw_) {
        // Measured once, when the grid shows again.
        figurePx_[c] = textPx_[c] = -1;
        InvalidateGeometry();
        return;
    }
    // A cell is measured now only when a cache for its column is known; with both unknown, Weigh
    // changes nothing.
    const CellNeed now = figurePx_[c] >= 0 || textPx_[c] >= 0 ? NeedOf(row, col) : CellNeed{};
    const bool figure = Weigh(figurePx_[c], now.figure, before.figure);
    const bool text = Weigh(textPx_[c], now.text, before.text);
    // A heading, or a title whose lines follow its text.
    if (!figure && !text && !heading)
        return;
    InvalidateGeometry();
    ApplyColWidths();
}

void FlexGrid::RowChanged(int row, const std::vector<CellNeed> &before, bool wasHeading)
{
    InvalidateGeometry();
    // A row that was or has become a heading changes every column's headings.
    const bool heading = wasHeading || IsHeading(row);
    if (heading)
        headingPx_.assign(size_t(Cols()), -1);
    if (!redraw_) {
        FiguresChanged();
        return;
    }
    bool changed = heading;
    for (int c = 0; c < Cols(); ++c) {
        const size_t i = size_t(c);
        if (figurePx_[i] < 0 && textPx_[i] < 0)
            continue;
        const CellNeed now = NeedOf(row, c);
        // A shorter before list counts the missing cells as needing nothing.
        const CellNeed was = i < before.size() ? before[i] : CellNeed{};
        const bool figure = Weigh(figurePx_[i], now.figure, was.figure);
        const bool text = Weigh(textPx_[i], now.text, was.text);
        changed = figure || text || changed;
    }
    if (changed)
        ApplyColWidths();
}

void FlexGrid::BuildGeometry() const
{
    if (geometryValid_)
        return;
    // Columns come first because a fit-text row's height depends on the widths its columns got.
    LayOutCols();
    colLefts_.assign(size_t(Cols()) + 1, 0);
    for (size_t c = 0; c < size_t(Cols()); ++c)
        colLefts_[c + 1] = colLefts_[c] + colPx_[c];
    // A row that fits its text follows the widths its columns got.
    rowTops_.assign(size_t(Rows()) + 1, 0);
    for (int r = 0; r < Rows(); ++r) {
        int px = SetRowPx(r);
        // A row set to 0 stays hidden even when it fits its text; line heights can only make a row
        // taller than its set height.
        if (px > 0 && model_->RowFitsText(r))
            for (int c = 0; c < Cols(); ++c)
                if (colPx_[size_t(c)] > 0)
                    px = std::max(px, delegate_->LinesHeight(r, c, colPx_[size_t(c)]));
        rowTops_[size_t(r) + 1] = rowTops_[size_t(r)] + px;
    }
    geometryValid_ = true;
}

int FlexGrid::RowTop(int row) const
{
    BuildGeometry();
    // row == Rows() gives the total height, the end of the last row.
    return rowTops_[size_t(std::clamp(row, 0, Rows()))];
}

int FlexGrid::ColLeft(int col) const
{
    BuildGeometry();
    return colLefts_[size_t(std::clamp(col, 0, Cols()))];
}

namespace {

// The section that covers position pos of a run of starts (starts.back() is
// the total length); -1 outside. Among zero-size sections at the same place
// the visible one after them wins.
int SectionAt(const std::vector<int> &starts, int pos)
{
    // With starts {0,20,20,45}, pos 20 finds 45 and returns section 2, past the empty section 1.
    // pos 45 and negative positions return -1.
    if (pos < 0 || pos >= starts.back())
        return -1;
    return int(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
}

} // namespace

int FlexGrid::RowAtContent(int y) const
{
    BuildGeometry();
    return SectionAt(rowTops_, y);
}

int FlexGrid::ColAtContent(int x) const
{
    BuildGeometry();
    return SectionAt(colLefts_, x);
}

int FlexGrid::RowAtViewport(int y) const
{
    // Positions in the fixed band are read unscrolled, since that band never moves.
    return y < FixedHeight() ? RowAtContent(y) : RowAtContent(y + verticalOffset());
}

int FlexGrid::ColAtViewport(int x) const
{
    return x < FixedWidth() ? ColAtContent(x) : ColAtContent(x + horizontalOffset());
}

int FlexGrid::ViewLeft(int col) const
{
    // Fixed columns keep their content position; the rest shift by the horizontal scroll.
    return ColLeft(col) - (col < fixedCols_ ? 0 : horizontalOffset());
}

int FlexGrid::ViewTop(int row) const
{
    return RowTop(row) - (row < fixedRows_ ? 0 : verticalOffset());
}

QRect FlexGrid::CellRect(int row, int col) const
{
    return QRect(ViewLeft(col), ViewTop(row), ColPx(col), RowPx(row));
}

namespace {

// Stored pixels for a size given in twips; -1 stays the default.
int StoredPixels(int twips)
{
    // -1 keeps "default"; anything below it is error 380.
    if (twips < -1)
        throw InvalidValue();
    return twips == -1 ? -1 : std::min(Twips::ToPixels(twips), MaxSectionPx);
}

} // namespace

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    return int(Twips::FromPixels(SetColPx(col)));
}

void FlexGrid::StoreColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        ThrowCol();
    model_->SetColWidthPx(col, StoredPixels(twips));
    InvalidateGeometry();
    ApplyColWidths(); // the others may give back less, or more
}

void FlexGrid::SetColWidth(int col, int twips)
{
    StoreColWidth(col, twips);
    // A plain width drops the column's percent, so resizing the grid no longer recomputes it.
    model_->SetColPercent(col, -1);
}

int FlexGrid::PercentTwips(double percent, int gridWidth)
{
    // 25% of a grid 4000 twips wide is 1000 twips, rounded by Twips::ScreenInt.
    return Twips::ScreenInt(percent * gridWidth / 100.0);
}

void FlexGrid::SetColWidthPercent(int col, double percent)
{
    StoreColWidth(col, PercentTwips(percent, Width()));
    model_->SetColPercent(col, percent);
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Only a change in width matters, and only while colsFollowWidth_ is on; columns with no
    // percent keep their set widths.
    if (!colsFollowWidth_ || event->oldSize().width() == event->size().width())
        return;
    for (int c = 0; c < Cols(); ++c)
        if (const double percent = model_->ColPercent(c); percent >= 0)
            model_->SetColWidthPx(c, StoredPixels(PercentTwips(percent, Width())));
    InvalidateGeometry();
    ApplyColWidths();
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    return int(Twips::FromPixels(SetRowPx(row)));
}

void FlexGrid::SetRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        ThrowRow();
    // The row's needs are taken before its height changes, for RowChanged to weigh.
    const std::vector<CellNeed> before = RowNeedsBefore(row);
    model_->SetRowHeightPx(row, StoredPixels(twips));
    RowChanged(row, before, IsHeading(row));
    if (redraw_) {
        // With redraw off the section is left alone; SetRedraw applies all sizes when the grid
        // shows again.
        ApplySection(verticalHeader(), row, RowPx(row));
        Repaint();
    }
}

bool FlexGrid::RowFitsText(int row) const
{
    return row >= 0 && row < Rows() && model_->RowFitsText(row);
}

void FlexGrid::SetRowFitsText(int row, bool on)
{
    if (row < 0 || row >= Rows())
        ThrowRow();
    if (model_->RowFitsText(row) == on)
        return;
    const std::vector<CellNeed> before = RowNeedsBefore(row);
    const bool wasHeading = IsHeading(row);
    model_->SetRowFitsText(row, on);
    RowChanged(row, before, wasHeading);
    if (redraw_) {
        ApplySection(verticalHeader(), row, RowPx(row));
        Repaint();
    }
}

int FlexGrid::ColPos(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    // Adds the viewport's offset inside the widget, so the position is measured from the grid's
    // own corner.
    return int(Twips::FromPixels(ViewLeft(col) + viewport()->x()));
}

int FlexGrid::Width() const
{
    return int(Twips::FromPixels(width()));
}

int FlexGrid::TopRow() const
{
    // While redraw is off, a top row that was asked for is reported as if it were already in
    // place.
    if (!redraw_ && pendingTopRow_ >= 0)
        return pendingTopRow_;
    // With no scrolling rows, the last fixed row is reported, or 0 for an empty grid.
    if (Rows() <= fixedRows_)
        return std::max(0, std::min(fixedRows_, Rows() - 1));
    // The first row starting at the top of the scrolling part (a hidden row
    // there counts), else the row cut by it.
    BuildGeometry();
    const int y = verticalOffset() + FixedHeight();
    const auto begin = rowTops_.begin() + fixedRows_;
    const auto end = rowTops_.begin() + Rows();
    // With one fixed row, rows 20 px high and an offset of 30, y is 50. The first start at or past
    // it is 60 (row 3), not equal to y, so row 2, which is cut, is the top row. An offset of 40
    // gives row 3.
    const auto it = std::lower_bound(begin, end, y);
    int r = int(it - rowTops_.begin());
    if (it == end || *it != y)
        --r;
    return std::clamp(r, fixedRows_, Rows() - 1);
}

void FlexGrid::SetTopRow(int row)
{
    if (row < 0 || row >= Rows())
        ThrowRow();
    // A fixed row cannot scroll to the top, so the first scrolling row is used instead.
    row = std::max(row, fixedRows_);
    if (!redraw_) {
        pendingTopRow_ = row;
        return;
    }
    // Geometries are brought up to date first, so the scroll bar's range already covers the row's
    // position.
    updateGeometries();
    verticalScrollBar()->setValue(RowTop(row) - FixedHeight());
}

// --- current cell and selection -----------------------------------------

void FlexGrid::SetRow(int row)
{
    if (row < 0 || row >= Rows())
        ThrowRow();
    // Setting the row collapses the selection onto it, as SetCol does for columns.
    row_ = rowSel_ = row;
    SyncSelection();
}

void FlexGrid::SetCol(int col)
{
    if (col < 0 || col >= Cols())
        ThrowCol();
    col_ = colSel_ = col;
    SyncSelection();
}

void FlexGrid::SetRowSel(int row)
{
    if (row < 0 || row >= Rows())
        ThrowRow();
    rowSel_ = row;
    SyncSelection();
}

void FlexGrid::SetColSel(int col)
{
    if (col < 0 || col >= Cols())
        ThrowCol();
    colSel_ = col;
    SyncSelection();
}

void FlexGrid::selectAll()
{
    row_ = col_ = 0;
    rowSel_ = std::max(0, Rows() - 1);
    colSel_ = std::max(0, Cols() - 1);
    SyncSelection();
}

bool FlexGrid::Highlighted(int row, int col) const
{
    if (row == row_ && col == col_)
        return false; // the current cell shows its focus frame instead
    return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) && col >= std::min(col_, colSel_)
        && col <= std::max(col_, colSel_);
}

void FlexGrid::SyncSelection()
{
    // The view's selection mirrors ours so that screen readers follow the
    // current cell; painting reads ours.
    if (!redraw_)
        return;
    QItemSelectionModel *sm = selectionModel();
    // When the grid is empty, or the model's own counts disagree with Rows() and Cols(), the
    // view's selection is cleared rather than given indexes the model may not have.
    if (Rows() == 0 || Cols() == 0 || model_->rowCount() != Rows() || model_->columnCount() != Cols()) {
        sm->clear();
    } else {
        sm->setCurrentIndex(model_->index(row_, col_), QItemSelectionModel::NoUpdate);
        const QModelIndex a = model_->index(std::min(row_, rowSel_), std::min(col_, colSel_));
        const QModelIndex b = model_->index(std::max(row_, rowSel_), std::max(col_, colSel_));
        sm->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
    }
    Repaint();
}

// --- grid look ----------------------------------------------------------

void FlexGrid::Repaint()
{
    if (!redraw_)
        return;
    viewport()->update();
    frozen_->update();
}

void FlexGrid::SetBackColor(uint32_t color)
{
    backColor_ = color;
    Repaint();
}

void FlexGrid::SetGridLines(int style)
{
    if (style < flexGridNone || style > flexGridRaised)
        throw InvalidValue();
    gridLines_ = style;
    Repaint();
}

int FlexGrid::ColAlignment(int col) const
{
    return col >= 0 && col < Cols() ? model_->ColAlignment(col) : 0;
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    if (col < 0 || col >= Cols())
        ThrowCol();
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral)
        throw InvalidValue();
    model_->SetColAlignment(col, alignment);
    Repaint();
}

// --- cell looks ---------------------------------------------------------

template<class Edit>
void FlexGrid::EditLook(int row, int col, Edit edit)
{
    CheckCell(row, col);
    // The look is edited on a copy. The before need is read while the model still holds the old
    // look.
    FlexCellLook look = model_->Look(row, col);
    edit(look);
    const CellNeed before = NeedBefore(row, col);
    model_->SetLook(row, col, look);
    FigureChanged(row, col, before);
}

uint32_t FlexGrid::CellBackColor(int row, int col) const
{
    if (!model_->Has(row, col))
        return 0;
    const uint32_t own = model_->Look(row, col).backColor;
    // A cell outside the grid gives 0. Otherwise its own colour wins, then the button face for
    // fixed cells, then the grid's back colour.
    return own != FlexCellLook::NoColor ? own : IsFixed(row, col) ? VbColor::ButtonFace : backColor_;
}

void FlexGrid::SetCellBackColor(int row, int col, uint32_t color)
{
    EditLook(row, col, [&](FlexCellLook &l) { l.backColor = color; });
}

uint32_t FlexGrid::CellForeColor(int row, int col) const
{
    if (!model_->Has(row, col))
        return 0;
    const uint32_t own = model_->Look(row, col).foreColor;
    return own != FlexCellLook::NoColor ? own : IsFixed(row, col) ? VbColor::ButtonText : VbColor::WindowText;
}

void FlexGrid::SetCellForeColor(int row, int col, uint32_t color)
{
    EditLook(row, col, [&](FlexCellLook &l) { l.foreColor = color; });
}

void FlexGrid::SetCellFontBold(int row, int col, bool on)
{
    EditLook(row, col, [&](FlexCellLook &l) { l.bold = on; });
}

void FlexGrid::SetCellFontUnderline(int row, int col, bool on)
{
    EditLook(row, col, [&](FlexCellLook &l) { l.underline = on; });
}

void FlexGrid::SetCellFontWidth(int row, int col, float points)
{
    if (points < 0)
        throw InvalidValue();
    EditLook(row, col, [&](FlexCellLook &l) { l.fontWidth = points; });
}

void FlexGrid::SetCellTextStyle(int row, int col, int style)
{
    if (style < flexTextFlat || style > flexTextInsetLight)
        throw InvalidValue();
    EditLook(row, col, [&](FlexCellLook &l) { l.textStyle = int8_t(style); });
}

int FlexGrid::CellAlignment(int row, int col) const
{
    if (!model_->Has(row, col))
        return 0;
    const int own = model_->Look(row, col).alignment;
    // A negative own alignment means the cell follows its column.
    return own >= 0 ? own : model_->ColAlignment(col);
}

void FlexGrid::SetCellAlignment(int row, int col, int alignment)
{
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral)
        throw InvalidValue();
    EditLook(row, col, [&](FlexCellLook &l) { l.alignment = int8_t(alignment); });
}

void FlexGrid::SetCellPicture(int row, int col, const QPixmap &picture)
{
    EditLook(row, col, [&](FlexCellLook &l) { l.picture = picture; });
}

int FlexGrid::CellPictureAlignment(int row, int col) const
{
    if (!model_->Has(row, col))
        return 0;
    const int own = model_->Look(row, col).pictureAlignment;
    return own >= 0 ? own : int(flexAlignLeftCenter);
}

void FlexGrid::SetCellPictureAlignment(int row, int col, int alignment)
{
    if (alignment < flexAlignLeftTop || alignment > flexAlignRightBottom)
        throw InvalidValue();
    EditLook(row, col, [&](FlexCellLook &l) { l.pictureAlignment = int8_t(alignment); });
}

// --- drawing, sorting, moving -------------------------------------------

void FlexGrid::SetRedraw(bool on)
{
    if (on == redraw_)
        return;
    redraw_ = on;
    if (!on) {
        // Turning redraw off stops the model being live and stops painting; nothing is laid out
        // until it is turned on again.
        model_->SetLive(false);
        setUpdatesEnabled(false);
        return;
    }
    // Turning the model live may reset it, and the reset handler then applies sizes and selection;
    // resets_ tells whether that happened, so it is not done twice.
    const int resets = resets_;
    model_->SetLive(true);
    if (resets_ == resets) { // a reset has laid out sizes and selection already
        ApplySizes();
        SyncSelection();
    }
    if (pendingTopRow_ >= 0) {
        // Rows may have gone meanwhile, so the pending top row is clamped to the last row. An
        // empty grid skips it.
        const int top = std::min(pendingTopRow_, Rows() - 1);
        pendingTopRow_ = -1;
        if (top >= 0)
            SetTopRow(top);
    }
    setUpdatesEnabled(true);
}

void FlexGrid::ApplySection(QHeaderView *header, int section, int px)
{
    // Sections the header does not have yet are skipped. Size 0 hides a section, and sizes are set
    // only when they differ.
    if (section >= header->count())
        return;
    if (px == 0) {
        if (!header->isSectionHidden(section))
            header->hideSection(section);
        return;
    }
    if (header->isSectionHidden(section))
        header->showSection(section);
    if (header->sectionSize(section) != px)
        header->resizeSection(section, px);
}

void FlexGrid::ApplySizes()
{
    if (!redraw_)
        return;
    verticalHeader()->setDefaultSectionSize(defaultRowPx_);
    horizontalHeader()->setDefaultSectionSize(defaultColPx_);
    for (int r = 0; r < Rows(); ++r)
        ApplySection(verticalHeader(), r, RowPx(r));
    ApplyColWidths();
}

void FlexGrid::ApplyColWidths()
{
    if (!redraw_)
        return;
    // A scroll bar that comes or goes meanwhile changes the view's width,
    // and with it the room the columns have: they are laid out again, a
    // few times at most.
    if (applyingCols_) {
        colsAgain_ = true;
        return;
    }
    applyingCols_ = true;
    // A call that re-enters during updateGeometries (a viewport resize) sets colsAgain_ and
    // returns. This loop then lays the columns out again, three rounds at most.
    for (int round = 0; round < 3; ++round) {
        colsAgain_ = false;
        for (int c = 0; c < Cols(); ++c)
            ApplySection(horizontalHeader(), c, ColPx(c));
        for (int r = 0; r < Rows(); ++r)
            if (model_->RowFitsText(r))
                ApplySection(verticalHeader(), r, RowPx(r));
        updateGeometries();
        if (!colsAgain_)
            break;
    }
    applyingCols_ = false;
    Repaint();
}

void FlexGrid::SetSort(int code)
{
    if (code == flexSortNone)
        return;
    if (code != flexSortGenericAscending && code != flexSortGenericDescending)
        throw InvalidValue();
    if (col_ >= Cols())
        return;
    // Without a set range, all rows below the fixed ones are sorted, on the current column; fixed
    // rows keep their place.
    const int first = sortFirst_ >= 0 ? sortFirst_ : fixedRows_;
    const int last = sortFirst_ >= 0 ? sortLast_ : Rows() - 1;
    model_->SortRows(first, last, col_, code == flexSortGenericDescending);
    InvalidateGeometry();
}

void FlexGrid::SetColPosition(int col, int newPos)
{
    if (col < 0 || col >= Cols() || newPos < 0 || newPos >= Cols())
        ThrowCol();
    // The caches are marked for measuring before the move, so they are measured where the columns
    // then stand.
    FiguresChanged(); // measured again where the columns stand then
    model_->MoveCol(col, newPos);
}

void FlexGrid::UpdateDefaults()
{
    // A one-line row fits the font with a little air, as the control's did.
    defaultRowPx_ = QFontMetrics(font()).height() + 3;
    verticalScrollBar()->setSingleStep(defaultRowPx_);
    // A horizontal step is half a default column.
    horizontalScrollBar()->setSingleStep(defaultColPx_ / 2);
    delegate_->FontChanged();
    FiguresChanged();
    ApplySizes();
    Repaint();
}

// --- view plumbing ------------------------------------------------------

QModelIndex FlexGrid::indexAt(const QPoint &pos) const
{
    const int r = RowAtViewport(pos.y());
    const int c = ColAtViewport(pos.x());
    if (r < 0 || c < 0)
        return QModelIndex();
    return model_->index(r, c);
}

QRect FlexGrid::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || !model_->Has(index.row(), index.column()))
        return QRect();
    return CellRect(index.row(), index.column());
}

void FlexGrid::scrollTo(const QModelIndex &index, ScrollHint)
{
    if (index.isValid())
        ShowCell(index.row(), index.column());
}

QModelIndex FlexGrid::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // Keys move the current cell in keyPressEvent; the view itself never does.
    return QModelIndex();
}

void FlexGrid::ShowCell(int row, int col)
{
    if (!redraw_)
        return;
    if (row >= fixedRows_ && row < Rows()) {
        const int top = RowTop(row), fh = FixedHeight();
        int v = verticalOffset();
        // A row hidden above the band scrolls so its top meets the band. One cut off below scrolls
        // so its bottom meets the view's bottom, but never past its top. With band 20, view 100,
        // row top 200 and height 30 at offset 50, v becomes 130.
        if (top - v < fh)
            v = top - fh;
        else if (top + RowPx(row) - v > viewport()->height())
            v = std::min(top + RowPx(row) - viewport()->height(), top - fh);
        verticalScrollBar()->setValue(v);
    }
    if (col >= fixedCols_ && col < Cols()) {
        const int left = ColLeft(col), fw = FixedWidth();
        int h = horizontalOffset();
        if (left - h < fw)
            h = left - fw;
        else if (left + ColPx(col) - h > viewport()->width())
            h = std::min(left + ColPx(col) - viewport()->width(), left - fw);
        horizontalScrollBar()->setValue(h);
    }
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (redraw_)
        frozen_->update();
}

void FlexGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (frozen_ && frozen_->geometry() != viewport()->geometry())
        frozen_->setGeometry(viewport()->geometry());
}

bool FlexGrid::viewportEvent(QEvent *event)
{
    // Scroll bars coming and going resize the viewport; the frozen pane
    // covers exactly the same area.
    if (frozen_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        frozen_->setGeometry(viewport()->geometry());
    // Only a change of width re-lays the columns; height changes do not affect their room.
    if (event->type() == QEvent::Resize
        && static_cast<QResizeEvent *>(event)->oldSize().width() != static_cast<QResizeEvent *>(event)->size().width()) {
        // The room the figures may take from the other columns.
        InvalidateGeometry();
        ApplyColWidths();
    }
    return QTableView::viewportEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    Repaint();
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    Repaint();
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateDefaults();
    else if (event->type() == QEvent::PaletteChange)
        Repaint();
}

// --- mouse --------------------------------------------------------------

QPointF FlexGrid::TwipsOf(const QPoint &viewportPos) const
{
    // Twips are measured from the grid widget's corner, not the viewport's.
    const QPoint p = viewportPos + viewport()->pos();
    return QPointF(Twips::FromPixels(p.x()), Twips::FromPixels(p.y()));
}

void FlexGrid::TrackMouse(const QPoint &viewportPos)
{
    lastMousePos_ = viewportPos;
    mouseRow_ = RowAtViewport(viewportPos.y());
    mouseCol_ = ColAtViewport(viewportPos.x());
}

void FlexGrid::SelectAt(int row, int col, bool extend)
{
    // press_ stays None for the fixed corner or outside the cells, so a drag that follows extends
    // nothing.
    press_ = Press::None;
    if (row < 0 || col < 0)
        return;
    const bool inFixedRow = row < fixedRows_;
    const bool inFixedCol = col < fixedCols_;
    if (inFixedRow && inFixedCol)
        return;
    if (inFixedRow) {
        // A fixed row's cell takes the whole column below it.
        if (Rows() <= fixedRows_)
            return;
        if (!extend) {
            col_ = col;
            row_ = fixedRows_;
        }
        colSel_ = col;
        rowSel_ = Rows() - 1;
        press_ = Press::ColumnHeader;
    } else if (inFixedCol) {
        if (Cols() <= fixedCols_)
            return;
        if (!extend) {
            row_ = row;
            col_ = fixedCols_;
        }
        rowSel_ = row;
        colSel_ = Cols() - 1;
        press_ = Press::RowHeader;
    } else {
        if (!extend) {
            row_ = row;
            col_ = col;
        }
        rowSel_ = row;
        colSel_ = col;
        press_ = Press::Cell;
        ShowCell(row, col);
    }
    SyncSelection();
}

void FlexGrid::ExtendTo(int row, int col)
{
    // Beyond the last cell the selection reaches the last one; over the
    // fixed part it stops at the first scrolling one.
    if (row < 0)
        row = lastMousePos_.y() < FixedHeight() ? fixedRows_ : Rows() - 1;
    if (col < 0)
        col = lastMousePos_.x() < FixedWidth() ? fixedCols_ : Cols() - 1;
    // Clamped into the scrolling part; the max keeps the range valid when there is no scrolling
    // row or column.
    row = std::clamp(row, fixedRows_, std::max(fixedRows_, Rows() - 1));
    col = std::clamp(col, fixedCols_, std::max(fixedCols_, Cols() - 1));
    const int oldRow = rowSel_, oldCol = colSel_;
    // A column header press extends only across columns, a row header press only down rows; a cell
    // press extends both.
    if (press_ == Press::Cell || press_ == Press::RowHeader)
        rowSel_ = row;
    if (press_ == Press::Cell || press_ == Press::ColumnHeader)
        colSel_ = col;
    if (rowSel_ != oldRow || colSel_ != oldCol)
        SyncSelection();
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    TrackMouse(pos);
    setFocus(Qt::MouseFocusReason);
    if (dragging_) {
        // A drag begun without a held button ends at the next click.
        EndDrag(true, pos);
        return;
    }
    if (event->button() == Qt::LeftButton)
        SelectAt(mouseRow_, mouseCol_, event->modifiers() & Qt::ShiftModifier);
    const QPointF t = TwipsOf(pos);
    Q_EMIT MouseDown(VbInput::Buttons(event->button()), VbInput::Shift(event->modifiers()), float(t.x()), float(t.y()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    TrackMouse(pos);
    const QPointF t = TwipsOf(pos);
    if (dragging_) {
        // Dragging only reports DragOver: vbEnter on first coming inside, vbOver afterwards, and
        // one vbLeave on going out; MouseMove is not raised.
        const bool inside = rect().contains(pos + viewport()->pos());
        if (inside) {
            const int state = dragInside_ ? vbOver : vbEnter;
            dragInside_ = true;
            Q_EMIT DragOver(this, float(t.x()), float(t.y()), state);
        } else if (dragInside_) {
            dragInside_ = false;
            Q_EMIT DragOver(this, float(t.x()), float(t.y()), vbLeave);
        }
        return;
    }
    Q_EMIT MouseMove(VbInput::Buttons(event->buttons()), VbInput::Shift(event->modifiers()), float(t.x()), float(t.y()));
    // Dragging a selection needs the left button held after a press that set press_.
    if (!dragging_ && (event->buttons() & Qt::LeftButton) && press_ != Press::None)
        ExtendTo(mouseRow_, mouseCol_);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    TrackMouse(pos);
    press_ = Press::None;
    if (dragging_) {
        // The release ends the drag with a drop, and is no click.
        EndDrag(true, pos);
        swallowClick_ = false;
        return;
    }
    const QPointF t = TwipsOf(pos);
    Q_EMIT MouseUp(VbInput::Buttons(event->button()), VbInput::Shift(event->modifiers()), float(t.x()), float(t.y()));
    if (event->button() == Qt::LeftButton) {
        if (swallowClick_)
            swallowClick_ = false;
        else
            Q_EMIT Click();
    }
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Any other double click, or one during a drag, is handled as a plain press.
    if (event->button() != Qt::LeftButton || dragging_) {
        mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    TrackMouse(pos);
    SelectAt(mouseRow_, mouseCol_, event->modifiers() & Qt::ShiftModifier);
    // The release that follows gives MouseUp but no second Click.
    swallowClick_ = true;
    Q_EMIT DblClick();
}

void FlexGrid::SetMousePointer(int code)
{
    // Codes from flexDefault to flexSizeAll2 are accepted, except 4, and so is flexCustom;
    // anything else is error 380.
    const bool known = (code >= flexDefault && code <= flexSizeAll2 && code != 4) || code == flexCustom;
    if (!known)
        throw InvalidValue();
    mousePointer_ = code;
    ApplyCursor();
}

void FlexGrid::SetMouseIcon(const QCursor &cursor)
{
    mouseIcon_ = cursor;
    ApplyCursor();
}

void FlexGrid::ApplyCursor()
{
    QWidget *v = viewport();
    if (dragging_) {
        // While dragging, the drag icon, or a move cursor when none is set, overrides the mouse
        // pointer.
        v->setCursor(hasDragIcon_ ? dragIcon_ : QCursor(Qt::DragMoveCursor));
        return;
    }
    switch (mousePointer_) {
    case flexArrow: v->setCursor(Qt::ArrowCursor); break;
    case flexCross: v->setCursor(Qt::CrossCursor); break;
    case flexIBeam: v->setCursor(Qt::IBeamCursor); break;
    case flexSizeAll: case flexSizeAll2: v->setCursor(Qt::SizeAllCursor); break;
    case flexSizeNESW: v->setCursor(Qt::SizeBDiagCursor); break;
    case flexSizeNS: v->setCursor(Qt::SizeVerCursor); break;
    case flexSizeNWSE: v->setCursor(Qt::SizeFDiagCursor); break;
    case flexSizeEW: v->setCursor(Qt::SizeHorCursor); break;
    case flexUpArrow: v->setCursor(Qt::UpArrowCursor); break;
    case flexHourglass: v->setCursor(Qt::WaitCursor); break;
    case flexNoDrop: v->setCursor(Qt::ForbiddenCursor); break;
    case flexArrowHourGlass: v->setCursor(Qt::BusyCursor); break;
    case flexArrowQuestion: v->setCursor(Qt::WhatsThisCursor); break;
    case flexCustom: v->setCursor(mouseIcon_); break;
    default: v->unsetCursor(); break;
    }
}

void FlexGrid::Drag(int action)
{
    switch (action) {
    case vbBeginDrag:
        if (!dragging_) {
            dragging_ = true;
            dragInside_ = false;
            ApplyCursor();
        }
        break;
    case vbEndDrag:
        if (dragging_)
            EndDrag(true, lastMousePos_);
        break;
    case vbCancel:
        if (dragging_)
            EndDrag(false, lastMousePos_);
        break;
    default:
        // Any other action code is error 380.
        throw InvalidValue();
    }
}

void FlexGrid::EndDrag(bool drop, const QPoint &viewportPos)
{
    dragging_ = false;
    dragInside_ = false;
    ApplyCursor();
    // DragDrop is raised only for a drop inside the grid; DragEnded always follows, even for a
    // cancel.
    if (drop && rect().contains(viewportPos + viewport()->pos())) {
        const QPointF t = TwipsOf(viewportPos);
        Q_EMIT DragDrop(this, float(t.x()), float(t.y()));
    }
    Q_EMIT DragEnded();
}

// --- keys ---------------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // KeyDown is raised for every key before the grid acts on it, and also for keys it then
    // ignores.
    Q_EMIT KeyDown(VbInput::KeyCode(event), VbInput::Shift(event->modifiers()));
    // Copy and select-all belong to the owner's KeyDown handler.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up: MoveCurrent(-1, 0, extend); break;
    case Qt::Key_Down: MoveCurrent(1, 0, extend); break;
    case Qt::Key_Left: MoveCurrent(0, -1, extend); break;
    case Qt::Key_Right: MoveCurrent(0, 1, extend); break;
    case Qt::Key_PageUp: MoveCurrent(-1, 0, extend, true); break;
    case Qt::Key_PageDown: MoveCurrent(1, 0, extend, true); break;
    // -Cols() runs to the first visible scrolling column, because Step stops at the ends. With
    // Ctrl held, -Rows() takes the first scrolling row too; End goes the other way.
    case Qt::Key_Home: MoveCurrent(ctrl ? -Rows() : 0, -Cols(), extend); break;
    case Qt::Key_End: MoveCurrent(ctrl ? Rows() : 0, Cols(), extend); break;
    default: event->ignore(); return;
    }
    event->accept();
}

namespace {

// Steps `delta` visible places from `from` within first..count-1, skipping
// sections of size 0; stops at the ends.
template<class SizeOf>
int Step(int from, int delta, int first, int count, SizeOf sizeOf)
{
    // Starting in the fixed part counts as one place before the first scrolling one. With first 1,
    // count 5 and row 2 hidden, stepping 1 from row 1 skips to row 3.
    int at = std::max(from, first - 1);
    const int dir = delta < 0 ? -1 : 1;
    for (int n = std::abs(delta); n > 0; --n) {
        int k = at + dir;
        while (k >= first && k < count && sizeOf(k) == 0)
            k += dir;
        if (k < first || k >= count)
            break;
        at = k;
    }
    if (at < first) {
        // Started in the fixed part and could not move down: the first
        // visible scrolling place, if any.
        int k = first;
        while (k < count && sizeOf(k) == 0)
            ++k;
        return k < count ? k : from;
    }
    return at;
}

} // namespace

void FlexGrid::MoveCurrent(int dRow, int dCol, bool extend, bool page)
{
    // With no scrolling row or column there is no cell to move to.
    if (Rows() <= fixedRows_ || Cols() <= fixedCols_)
        return;
    // A page is as many default rows as fit below the fixed band: a 220 px view with a 20 px band
    // and 20 px rows pages 10 rows.
    if (page)
        dRow *= std::max(1, (viewport()->height() - FixedHeight()) / std::max(1, defaultRowPx_));
    int r = extend ? rowSel_ : row_;
    int c = extend ? colSel_ : col_;
    // A zero move still steps when the place is in the fixed part, bringing it into the scrolling
    // part.
    if (dRow != 0 || r < fixedRows_)
        r = Step(r, dRow, fixedRows_, Rows(), [this](int i) { return RowPx(i); });
    if (dCol != 0 || c < fixedCols_)
        c = Step(c, dCol, fixedCols_, Cols(), [this](int i) { return ColPx(i); });
    if (extend) {
        rowSel_ = r;
        colSel_ = c;
    } else {
        row_ = rowSel_ = r;
        col_ = colSel_ = c;
    }
    SyncSelection();
    ShowCell(r, c);
}
