#pragma once
// A large page of the kind a long list makes, for what weighs the cost of
// parsing: one table of prices, a row per stock.
#include <QByteArray>

namespace tw::test {

// At least `bytes` bytes; each row's first cell reads `tag` and the row's
// number ("Row 0", "Row 1", ...).
inline QByteArray TablePage(qsizetype bytes, const QByteArray &tag)
{
    QByteArray page = "<table>";
    page.reserve(bytes + 64);
    for (int i = 0; page.size() < bytes; ++i)
        page += "<tr><td>" + tag + ' ' + QByteArray::number(i) + "<td><a href=/q?s=X>12 3/8</a>";
    return page;
}

} // namespace tw::test
