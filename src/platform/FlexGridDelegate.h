#pragma once
// Draws one FlexGrid cell in its look: background, picture, text with its
// alignment, font and style, grid lines, selection and focus. The grid's
// table view and its frozen part both paint through it, so every cell stays
// an item of the view that screen readers can read.
#include <QFont>
#include <QFontMetrics>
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
    // The least width at which a cell's text reads whole in a row of
    // rowPx pixels, drawn as paint draws it: on one line, its widest line;
    // in a row that wraps, as narrow as its words still wrap into the
    // row's lines (or its widest line when no width does); rowPx -1 stands
    // for a row that grows to its lines, where the widest word is all it
    // needs. A text-less picture needs its room too; 0 for nothing.
    int TextNeed(int row, int col, int rowPx) const;
    // The widest TextNeed of a column's texts that read as no figure, over
    // the rows for which rowPx(row) is not 0, each in a row of that height.
    // Texts that cannot rise above the widest so far are only weighed.
    int WidestText(int col, const std::function<int(int)> &rowPx) const;
    // The height a cell needs to show its whole text at a column width of
    // `width` pixels, its lines wrapped as paint wraps them; 0 when one line
    // holds it.
    int LinesHeight(int row, int col, int width) const;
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
        // The height one line of text takes, and each further line.
        int firstLine = -1;
        int nextLine = -1;
    };
    Advances &Face(const FlexCellLook &look) const;
    // A figure's width from its characters' advances; -1 for a character
    // beyond Latin-1.
    int Weigh(const QString &text, const FlexCellLook &look) const;
    // Whether paint wraps the text in a row of rowPx pixels, and how many
    // of its lines that row shows.
    static bool Wraps(const QString &text, int rowPx, const QFontMetrics &fm);
    // How many lines of the look's font a row of rowPx pixels shows whole.
    int LinesShown(const FlexCellLook &look, int rowPx) const;
    // Margins, line and picture round a cell's text.
    static int Chrome(const FlexCellLook &look);
    mutable std::vector<Advances> advances_;
    QFont CellFont(const FlexCellLook &look) const;
    void PaintLines(QPainter *painter, const QRect &rect, int style, bool fixed) const;
    FlexGrid *grid_;
};
