#pragma once
// What the market lists share beyond the sheet frame: their messages do not
// name a stock, and the steps their readers take on a page in CellText's one
// spelling (tags in lower case, attributes quoted, "&nbsp;" for every
// no-break space).
#include "sheets/SheetFrame.h"

#include <optional>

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

// Header cells become ordinary cells, so a walk over the cells reads the
// head row too.
inline void HeaderCellsAsCells(QByteArray &page)
{
    page.replace("<th>", "<td>").replace("<th ", "<td ").replace("</th>", "</td>");
}

} // namespace MarketFrame
