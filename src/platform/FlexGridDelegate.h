#pragma once
// Draws one FlexGrid cell in its look: background, picture, text with its
// alignment, font and style, grid lines, selection and focus. The grid's
// table view and its frozen part both paint through it, so every cell stays
// an item of the view that screen readers can read.
#include <QFont>
#include <QStyledItemDelegate>

#include <array>
#include <functional>
#include <vector>

class FlexGrid;
struct FlexCellLook;

class FlexGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FlexGridDelegate(FlexGrid *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Counts cells painted; tests read it to see that a grid drew nothing.
    static long long PaintedCells();

    // The pixels a cell needs to show its text whole on one line (its
    // longest line), picture, margins and line included; 0 for none.
    int TextWidth(int row, int col) const;
    // The same for a figure; 0 when its text reads as none (Figure::Reads).
    int FigureWidth(int row, int col) const;
    // The widest FigureWidth of a column's rows for which shown(row) holds.
    // Each figure is weighed by its characters' advances and only the
    // heaviest is shaped whole: a big sheet is measured in a blink. The
    // answer may stand up to WeighSlack pixels above the widest shaped one.
    int WidestFigure(int col, const std::function<bool(int)> &shown) const;
    static constexpr int WeighSlack = 2;
    // The grid's font changed: the advances are measured afresh.
    void FontChanged() { advances_.clear(); }

private:
    // The advances of the Latin-1 characters in one cell font, in parts of
    // a pixel (-1: not yet measured); a look's font differs only by weight
    // and stretch.
    struct Advances {
        bool bold;
        float fontWidth;
        std::array<qreal, 256> px;
    };
    // A figure's width from its characters' advances; -1 for a character
    // beyond Latin-1.
    int Weigh(const QString &text, const FlexCellLook &look) const;
    // Margins, line and picture round a cell's text.
    static int Chrome(const FlexCellLook &look);
    mutable std::vector<Advances> advances_;
    QFont CellFont(const FlexCellLook &look) const;
    void PaintLines(QPainter *painter, const QRect &rect, int style, bool fixed) const;
    FlexGrid *grid_;
};
