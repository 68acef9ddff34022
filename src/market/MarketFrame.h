#pragma once
// What the market lists share beyond the sheet frame: their messages do not
// name a stock, and the questions their readers ask of a page's tree
// (core/PageTree) beyond a table's rows and cells.
#include "sheets/SheetFrame.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

class PageTree;

namespace MarketFrame {

// noData for a missing page or marker, `other` for any other failure (none:
// the part drawn so far stays).
inline SheetFrame::Messages Messages(QByteArray noData, std::optional<QByteArray> other)
{
    return [noData, other](int number, const QByteArray &) -> std::optional<QByteArray> {
        if (number == SheetFrame::PageMissing || number == SheetFrame::MarkerMissing)
            return noData;
        return other;
    };
}

// The rows that stand wholly after node `from` and before node `to` (the end
// of the page when None), in order: a list's rows between two of its labels,
// whichever tables hold them. A row inside another one's cell (a company's
// small table) is part of that cell, not a row of its own.
QList<int> RowsBetween(const PageTree &page, int from, int to = -1);

// A list's rows: those after the head row whose cell shows `label` (the
// first cell that does, PageTree::CellShowing), in that cell's table; or,
// where the page shows the label outside every table (a heading before the
// list), the rows of the first table after it that shows data
// (PageTree::ListTableAfter). Raises MarkerMissing without either.
QList<int> RowsAfter(const PageTree &page, QByteArrayView label);

// A cell's shown text (PageTree::Text) without the arrows (\xBB) the lists
// write after their links.
QByteArray ShownWithoutArrows(const PageTree &page, int cell);

// The first bold heading (<b>) whose shown text is `label`, or ends with it
// when `ending`; None when the page shows none.
int BoldHeading(const PageTree &page, QByteArrayView label, bool ending = false);

} // namespace MarketFrame
