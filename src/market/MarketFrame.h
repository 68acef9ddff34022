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

// A list's rows: those that follow its label (PageTree::Under): the rows
// under the head row that shows it, or every row of the table under it as
// a heading. Raises MarkerMissing where the page shows neither.
QList<int> RowsAfter(const PageTree &page, QByteArrayView label);

// A cell's shown text (PageTree::Text) without the arrows (\xBB) the lists
// write after their links.
QByteArray ShownWithoutArrows(const PageTree &page, int cell);

// The first bold heading (<b>) whose shown text is `label`, or ends with it
// when `ending`; None when the page shows none.
int BoldHeading(const PageTree &page, QByteArrayView label, bool ending = false);

} // namespace MarketFrame
