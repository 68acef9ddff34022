#pragma once
// A large page of the kind a long list makes, for what weighs the cost of
// parsing: one table of prices, a row per stock.
#include <QByteArray>

namespace tw::test {

// At least `bytes` bytes; each row's first cell reads `tag` and the row's
// number ("Row 0", "Row 1", ...), its second holds `cell` (a price and its
// link, or a headline of a news list, which parses faster by the byte).
inline QByteArray TablePage(qsizetype bytes, const QByteArray &tag,
                            const QByteArray &cell = "<a href=/q?s=X>12 3/8</a>")
{
    QByteArray page = "<table>";
    page.reserve(bytes + 64);
    for (int i = 0; page.size() < bytes; ++i)
        page += "<tr><td>" + tag + ' ' + QByteArray::number(i) + "<td>" + cell;
    return page;
}

} // namespace tw::test
