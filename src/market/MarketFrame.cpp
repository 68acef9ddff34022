#include "market/MarketFrame.h"

#include "core/PageTree.h"

namespace MarketFrame {

QList<int> RowsAfter(const PageTree &page, QByteArrayView label)
{
    const PageTree::Table t = page.Under(label);
    if (t.rows.isEmpty())
        PageTree::Need(PageTree::None);
    return t.Following();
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
