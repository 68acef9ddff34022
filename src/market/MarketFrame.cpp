#include "market/MarketFrame.h"

#include "core/PageTree.h"

namespace MarketFrame {

QList<int> RowsBetween(const PageTree &page, int from, int to)
{
    const int end = to == PageTree::None ? page.Count() : to;
    QList<int> rows;
    for (int r = page.Next("tr", from + 1, end); r != PageTree::None;) {
        const bool whole = page.End(r) <= end;
        if (whole)
            rows.append(r);
        // A row that runs past `to` may hold whole rows in its cells.
        r = page.Next("tr", whole ? page.End(r) : r + 1, end);
    }
    return rows;
}

QList<int> RowsAfter(const PageTree &page, QByteArrayView label)
{
    if (const int cell = page.CellShowing({label}); cell != PageTree::None)
        return page.RowsAfter(page.Enclosing(cell, "table"), cell);
    return page.Rows(page.Need(page.ListTableAfter(page.Need(page.Find(label)).last)));
}

QByteArray ShownWithoutArrows(const PageTree &page, int cell)
{
    return page.Text(cell).replace("\xBB", "").simplified();
}

int BoldHeading(const PageTree &page, QByteArrayView label, bool ending)
{
    // Between a heading's text and its edges only a blank or a block's edge
    // may stand; a bold run that shows more is no heading of this label,
    // and its text is not read at all.
    constexpr qsizetype kEdge = 4;
    for (PageTree::Hit h = page.Find(label); h; h = page.Find(label, h.at + 1)) {
        const int b = page.Enclosing(h.first, "b");
        if (b == PageTree::None || !page.Within(h.last, b) || page.ShownEnd(b) - h.end > kEdge
            || (!ending && h.at - page.ShownBegin(b) > kEdge))
            continue;
        const QByteArray text = page.Text(b);
        if (ending ? text.endsWith(label) : text == label)
            return b;
    }
    return PageTree::None;
}

} // namespace MarketFrame
