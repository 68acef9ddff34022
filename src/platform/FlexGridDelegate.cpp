/*
 * Draws each grid cell and measures the widths and heights that cells need, using the same font,
 * margin and wrapping rules that paint uses so that sizes and drawing agree. CellFont builds a
 * look's font, and Chrome adds the margins, picture and line around the text. TextWidth, TextNeed
 * and LinesHeight measure a single cell. WidestText and WidestFigure scan a column, first weighing
 * texts by cached per-character advances and shaping only those that could set a new widest. The
 * advance cache and the line heights are kept per bold and fontWidth pair in advances_, which
 * FontChanged empties.
 */
#include "platform/FlexGridDelegate.h"

#include "platform/Figure.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Shared by every delegate and never reset here, so a reader compares two readings to see whether
// cells were painted between them.
long long paintedCells = 0;

constexpr uint32_t GridColor = 0xC0C0C0u;
constexpr uint32_t GridColorFixed = 0x000000u;
constexpr int TextMargin = 2; // pixels between a cell's edge and its text

// Maps a grid alignment code 0..8 to Qt flags, with horizontal from code / 3 and vertical from
// code % 3; for example code 4 gives AlignHCenter | AlignVCenter.
Qt::Alignment QtAlignment(int code)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // Any code outside 0..8 is drawn as left-center.
    if (code < 0 || code > 8)
        code = FlexGrid::flexAlignLeftCenter;
    return horizontal[code / 3] | vertical[code % 3];
}

QString DisplayText(const QString &text)
{
    if (!text.contains(u'\r'))
        return text;
    // Turns CR LF and lone CR into LF so that split and TextWordWrap see one break each.
    QString t = text;
    // CR LF must go first; replacing lone CR first would turn each CR LF into two breaks and add a
    // blank line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

} // namespace

FlexGridDelegate::FlexGridDelegate(FlexGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

long long FlexGridDelegate::PaintedCells()
{
    return paintedCells;
}

// Starts from the grid's font and changes only bold, underline and stretch, so Face can key its
// cache on bold and fontWidth.
QFont FlexGridDelegate::CellFont(const FlexCellLook &look) const
{
    QFont font = grid_->font();
    font.setBold(look.bold);
    font.setUnderline(look.underline);
    if (look.fontWidth > 0) {
        // Stretch the face so its average character is that many points wide.
        const qreal natural = QFontMetricsF(font).averageCharWidth() * 72.0 / grid_->logicalDpiX();
        if (natural > 0)
            font.setStretch(qBound(25, int(100.0 * look.fontWidth / natural + 0.5), 400));
    }
    return font;
}

// For example, no picture gives 2 + 2 + 1 = 5 pixels, and a 16-pixel-wide picture gives 5 + 16 + 2
// = 23.
int FlexGridDelegate::Chrome(const FlexCellLook &look)
{
    // As paint lays a cell out: margin, picture, margin, text, margin, line.
    int px = 2 * TextMargin + 1;
    if (!look.picture.isNull())
        px += look.picture.deviceIndependentSize().toSize().width() + TextMargin;
    return px;
}

int FlexGridDelegate::TextWidth(int row, int col) const
{
    const FlexGridModel &m = *grid_->model_;
    const QString text = DisplayText(m.Text(row, col));
    if (text.isEmpty())
        return 0;
    const FlexCellLook &look = m.Look(row, col);
    const QFontMetrics fm(CellFont(look));
    // Measures each line after DisplayText, so a text broken by CR LF is as wide as its longest
    // line.
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest + Chrome(look);
}

int FlexGridDelegate::FigureWidth(int row, int col) const
{
    const QString &text = grid_->model_->Text(row, col);
    // Returns 0 for any non-figure text, so a caller can ask every cell and get widths only for
    // figures.
    if (text.isEmpty() || !Figure::Reads(text)) // a figure holds no line break
        return 0;
    return TextWidth(row, col);
}

// Finds the cache entry by a linear search; a new entry starts with every advance at -1 and with
// the line heights unmeasured.
FlexGridDelegate::Advances &FlexGridDelegate::Face(const FlexCellLook &look) const
{
    auto it = std::find_if(advances_.begin(), advances_.end(), [&look](const Advances &a) {
        return a.bold == look.bold && a.fontWidth == look.fontWidth;
    });
    if (it == advances_.end()) {
        advances_.push_back(Advances{look.bold, look.fontWidth, {}});
        it = advances_.end() - 1;
        it->px.fill(-1);
    }
    return *it;
}

// Adds up cached advances, so a string whose characters are already measured costs no font work;
// for example two characters of 6.4 px give ceil(12.8) = 13, plus a Chrome of 5, for 18.
int FlexGridDelegate::Weigh(const QString &text, const FlexCellLook &look) const
{
    Advances &face = Face(look);
    const QChar *c = text.constData(), *const end = c + text.size();
    // The metrics are built only when a character is met that has not been measured yet.
    std::optional<QFontMetricsF> fm;
    qreal px = 0;
    for (; c != end; ++c) {
        // The table holds only 256 entries, so any other character makes the caller measure the
        // whole text instead.
        if (c->unicode() > 255)
            return -1;
        qreal &w = face.px[c->unicode()];
        if (w < 0) {
            if (!fm)
                fm.emplace(CellFont(look));
            w = fm->horizontalAdvance(*c);
        }
        px += w;
    }
    // The sum is rounded up, so a weight never falls below the summed advances.
    return int(std::ceil(px)) + Chrome(look);
}

// rowPx below 0 is a row that grows to fit its lines, which always wraps; otherwise the test
// matches paint's test on the inner height, rowPx - 1.
bool FlexGridDelegate::Wraps(const QString &text, int rowPx, const QFontMetrics &fm)
{
    // As paint decides: a text with line breaks, or a cell two lines tall.
    return rowPx < 0 || text.contains(u'\n') || rowPx - 1 >= 2 * fm.lineSpacing();
}

int FlexGridDelegate::LinesShown(const FlexCellLook &look, int rowPx) const
{
    Advances &face = Face(look);
    // Measured once per face: the height of one line, and the extra height that a second line
    // adds.
    if (face.firstLine < 0) {
        const QFontMetrics fm(CellFont(look));
        const QRect room(0, 0, 1000, 100000);
        face.firstLine = fm.boundingRect(room, int(Qt::TextWordWrap), QStringLiteral("x")).height();
        face.nextLine = fm.boundingRect(room, int(Qt::TextWordWrap), QStringLiteral("x\nx")).height() - face.firstLine;
    }
    // The cell's last pixel row is its line.
    const int inner = rowPx - 1;
    if (inner < face.firstLine)
        return 0;
    // For example, with firstLine 16, nextLine 15 and rowPx 48, inner is 47 and (47 - 16) / 15 =
    // 2, so 3 lines show.
    return 1 + (face.nextLine > 0 ? (inner - face.firstLine) / face.nextLine : 0);
}

// Shares its rules with paint, through Wraps, and with LinesShown, so a column sized from it shows
// each text the way paint draws it.
int FlexGridDelegate::TextNeed(int row, int col, int rowPx) const
{
    const FlexGridModel &m = *grid_->model_;
    const QString text = DisplayText(m.Text(row, col));
    const FlexCellLook &look = m.Look(row, col);
    if (text.isEmpty())
        return look.picture.isNull() ? 0 : Chrome(look) - TextMargin;
    const QFontMetrics fm(CellFont(look));
    if (!Wraps(text, rowPx, fm))
        return TextWidth(row, col);
    // Wrapped lines are laid out at their exact widths, up to a pixel
    // wider than the rounded ones.
    const QStringList lines = text.split(u'\n');
    const QFontMetricsF exact(CellFont(look));
    qreal wide = 0, longest = 0;
    for (const QString &line : lines) {
        wide = std::max(wide, exact.horizontalAdvance(line));
        // The longest space-separated word is the narrowest width at which wrapping can still keep
        // every word whole.
        for (const QString &w : line.split(u' ', Qt::SkipEmptyParts))
            longest = std::max(longest, exact.horizontalAdvance(w));
    }
    const int widest = int(std::ceil(wide));
    const int word = int(std::ceil(longest));
    // A growing row takes as many lines as it needs, so only the widest word limits the width.
    if (rowPx < 0)
        return word + Chrome(look);
    // Its own lines fill the row already: any wrap would be a line too many.
    const int shown = LinesShown(look, rowPx);
    // When the row shows no more lines than the text has, or one word spans the widest line, no
    // narrower width can hold the text.
    if (int(lines.size()) >= shown || word >= widest)
        return widest + Chrome(look);
    // A width fits when the wrapped text is no wider than it and is no taller than the cell's
    // inner height.
    const auto fits = [&](int width) {
        const QRect r = fm.boundingRect(QRect(0, 0, width, 100000), int(Qt::TextWordWrap), text);
        return r.width() <= width && r.height() <= rowPx - 1;
    };
    if (!fits(widest))
        return widest + Chrome(look);
    // Binary search for the least fitting width, keeping fits(high) true throughout; for example
    // word 40 and widest 120 try 80 first, then narrow the half that remains.
    int low = word, high = widest; // fits(high)
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (fits(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return high + Chrome(look);
}

// rowPx(r) gives the height to measure each row at; rows where it returns 0 are skipped.
int FlexGridDelegate::WidestText(int col, const std::function<int(int)> &rowPx) const
{
    const FlexGridModel &m = *grid_->model_;
    int widest = 0;
    for (int r = 0; r < m.Rows(); ++r) {
        const QString &text = m.Text(r, col);
        const FlexCellLook &look = m.Look(r, col);
        // Figures are skipped because WidestFigure measures them, and so are cells with neither
        // text nor picture.
        if ((text.isEmpty() && look.picture.isNull()) || Figure::Reads(text))
            continue;
        const int px = rowPx(r);
        if (px == 0)
            continue;
        // No text needs more than its one line; a text with breaks is
        // measured whole.
        if (!text.contains(u'\r') && !text.contains(u'\n')) {
            const int weight = Weigh(text, look);
            // A weight, plus the WeighSlack pixels that shaping may add, that is not above the
            // widest so far cannot raise it, so the text is never shaped; a weight of -1 is always
            // measured in full.
            if (weight >= 0 && weight + WeighSlack <= widest)
                continue;
        }
        widest = std::max(widest, TextNeed(r, col, px));
    }
    return widest;
}

// Returns 0 when the text fits on one line, so a caller can keep the row's own height.
int FlexGridDelegate::LinesHeight(int row, int col, int width) const
{
    const FlexGridModel &m = *grid_->model_;
    const QString text = DisplayText(m.Text(row, col));
    if (text.isEmpty())
        return 0;
    const FlexCellLook &look = m.Look(row, col);
    const QFontMetrics fm(CellFont(look));
    // The text's room is at least 1 pixel, so a narrow column still gives the wrap a positive
    // width.
    const int room = std::max(1, width - Chrome(look));
    if (!text.contains(u'\n') && fm.horizontalAdvance(text) <= room)
        return 0;
    // For example, with a lineSpacing of 16 the least height is 33, whose inner height of 32 meets
    // paint's two-line test, so paint wraps the text.
    const int high = fm.boundingRect(QRect(0, 0, room, 100000), int(Qt::TextWordWrap), text).height();
    // The air of a one-line row, and tall enough that paint wraps it.
    return std::max(high + 3, 2 * fm.lineSpacing() + 1);
}

// Returns 0 when no shown row holds a figure.
int FlexGridDelegate::WidestFigure(int col, const std::function<bool(int)> &shown) const
{
    const FlexGridModel &m = *grid_->model_;
    int heaviest = 0, row = -1;
    for (int r = 0; r < m.Rows(); ++r) {
        const QString &text = m.Text(r, col);
        if (text.isEmpty() || !Figure::Reads(text) || !shown(r)) // a figure holds no line break
            continue;
        // A figure with a character beyond Latin-1 cannot be weighed, so it is shaped in full.
        int w = Weigh(text, m.Look(r, col));
        if (w < 0)
            w = TextWidth(r, col);
        // The row that is kept is the first one with the largest weight.
        if (w > heaviest) {
            heaviest = w;
            row = r;
        }
    }
    // A pair of characters may stand a little wider than their advances
    // say: the heaviest is shaped whole too.
    return row < 0 ? 0 : std::max(heaviest, TextWidth(row, col));
}

// The option is ignored; each size comes from the grid's own row height and column width.
QSize FlexGridDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    return QSize(grid_->ColPx(index.column()), grid_->RowPx(index.row()));
}

void FlexGridDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Counted before any early return, so a call for a cell that has gone still counts.
    ++paintedCells;
    const int r = index.row();
    const int c = index.column();
    const FlexGridModel &m = *grid_->model_;
    // The views may still hold a shape that the model has left behind, so any cell that has gone
    // draws nothing.
    if (!m.Has(r, c))
        return;
    const FlexCellLook &look = m.Look(r, c);
    const bool fixed = grid_->IsFixed(r, c);
    // Fixed cells never show the selection.
    const bool highlighted = !fixed && grid_->Highlighted(r, c);
    const QRect rect = option.rect;

    p->save();
    p->setClipRect(rect, Qt::IntersectClip);

    QColor back, fore;
    if (highlighted) {
        back = VbColor::ToQColor(VbColor::Highlight);
        fore = VbColor::ToQColor(VbColor::HighlightText);
    } else {
        // The look's own colors come first; without them, fixed cells take the button colors and
        // other cells take the grid's back color and window text.
        back = VbColor::ToQColor(look.backColor != FlexCellLook::NoColor ? look.backColor
                                 : fixed ? VbColor::ButtonFace : grid_->backColor_);
        fore = VbColor::ToQColor(look.foreColor != FlexCellLook::NoColor ? look.foreColor
                                 : fixed ? VbColor::ButtonText : VbColor::WindowText);
    }
    p->fillRect(rect, back);

    // Lines take the last pixel column and row of the cell.
    // Fixed cells look like buttons.
    const int style = fixed ? int(FlexGrid::flexGridRaised) : grid_->gridLines_;
    // Fixed cells are always drawn raised; with grid lines, inner leaves the last pixel column and
    // row to the lines.
    const QRect inner = style == FlexGrid::flexGridNone ? rect : rect.adjusted(0, 0, -1, -1);

    const QString text = DisplayText(m.Text(r, c));
    // The text's room: the whole cell, or beside the picture when there is one.
    QRect textRoom = inner;
    if (!look.picture.isNull()) {
        const int code = look.pictureAlignment >= 0 ? look.pictureAlignment : int(FlexGrid::flexAlignLeftCenter);
        Qt::Alignment align = QtAlignment(code);
        QRect room = inner;
        if (!text.isEmpty()) { // first the picture, then the text, neither over the other
            // With text beside it, the picture keeps its vertical alignment but moves to the left,
            // past a margin, and the text starts just right of it.
            align = (align & Qt::AlignVertical_Mask) | Qt::AlignLeft;
            room.setLeft(room.left() + TextMargin);
        }
        const QSize size = look.picture.deviceIndependentSize().toSize();
        const QRect at = QStyle::alignedRect(Qt::LeftToRight, align, size, room);
        p->drawPixmap(at, look.picture);
        if (!text.isEmpty())
            textRoom.setLeft(at.right() + 1);
    }

    if (!text.isEmpty()) {
        const QFont font = CellFont(look);
        p->setFont(font);
        // The cell's alignment comes first, then the column's; a code outside 0..8, such as the
        // model's general alignment, right-aligns texts that parse as numbers and left-aligns the
        // rest.
        int code = look.alignment >= 0 ? look.alignment : m.ColAlignment(c);
        if (code < 0 || code > 8) {
            bool number = false;
            Vb::ParseNumber(text, &number);
            code = number ? FlexGrid::flexAlignRightCenter : FlexGrid::flexAlignLeftCenter;
        }
        int flags = int(QtAlignment(code));
        // A tall cell or a text with line breaks shows several lines; a
        // one-line cell shows the start of its text, cut at the edge.
        const QFontMetrics fm(font);
        // The same rule as Wraps, with inner.height() standing for rowPx - 1.
        if (text.contains(u'\n') || inner.height() >= 2 * fm.lineSpacing())
            flags |= Qt::TextWordWrap;
        const QRect textRect = textRoom.adjusted(TextMargin, 0, -TextMargin, 0);
        const QColor light = VbColor::ToQColor(VbColor::ButtonHighlight);
        const QColor dark = VbColor::ToQColor(VbColor::ButtonShadow);
        // The echoes are drawn first, one pixel off, so that the text in its own color lands on
        // top of them.
        const auto echo = [&](int dx, int dy, const QColor &color) {
            p->setPen(color);
            p->drawText(textRect.translated(dx, dy), flags, text);
        };
        switch (look.textStyle) {
        case FlexGrid::flexTextRaised: echo(-1, -1, light); echo(1, 1, dark); break;
        case FlexGrid::flexTextInset: echo(-1, -1, dark); echo(1, 1, light); break;
        case FlexGrid::flexTextRaisedLight: echo(-1, -1, light); break;
        case FlexGrid::flexTextInsetLight: echo(1, 1, light); break;
        default: break;
        }
        p->setPen(fore);
        p->drawText(textRect, flags, text);
    }

    // Lines are drawn after the text so that the text never covers them.
    PaintLines(p, rect, style, fixed);

    // The focus outline shows only on the grid's current cell, and only while the grid has focus.
    if (!fixed && r == grid_->row_ && c == grid_->col_ && grid_->hasFocus()) {
        QPen pen(fore);
        pen.setStyle(Qt::DotLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        // Shrunk by one because a one-pixel pen outline reaches one pixel past the rectangle; this
        // keeps the outline inside inner and off the grid line.
        p->drawRect(inner.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

void FlexGridDelegate::PaintLines(QPainter *p, const QRect &rect, int style, bool fixed) const
{
    if (style == FlexGrid::flexGridNone)
        return;
    const int x0 = rect.left(), y0 = rect.top(), x1 = rect.right(), y1 = rect.bottom();
    // Flat lines use only the right and bottom edges, so neighbouring cells share each line once.
    if (style == FlexGrid::flexGridFlat) {
        p->setPen(VbColor::ToQColor(fixed ? GridColorFixed : GridColor));
        p->drawLine(x1, y0, x1, y1);
        p->drawLine(x0, y1, x1, y1);
        return;
    }
    // Inset: shadow along the top and left, light along the bottom and
    // right; raised the other way round.
    const QColor light = VbColor::ToQColor(VbColor::ButtonHighlight);
    const QColor dark = VbColor::ToQColor(VbColor::ButtonShadow);
    const QColor &topLeft = style == FlexGrid::flexGridInset ? dark : light;
    const QColor &bottomRight = style == FlexGrid::flexGridInset ? light : dark;
    p->setPen(topLeft);
    // The top and left lines stop one pixel short, so the bottom and right lines own the corners.
    p->drawLine(x0, y0, x1 - 1, y0);
    p->drawLine(x0, y0, x0, y1 - 1);
    p->setPen(bottomRight);
    p->drawLine(x1, y0, x1, y1);
    p->drawLine(x0, y1, x1, y1);
}
