// A reader's table, found by what the table's own rows show (PageTree.h).
#include "core/PageTree.h"

#include <algorithm>

int PageTree::CellShowing(Labels labels, int from, int to) const
{
    const int stop = to == None ? Count() : std::min(to, Count());
    for (int n = std::max(from, 0); n < stop; ++n) {
        if (KindOf(n) != Kind::Element || !Searched(n) || (Name(n) != "td" && Name(n) != "th"))
            continue;
        for (const QByteArrayView label : labels)
            if (ShowsOnly(n, label))
                return n;
    }
    return None;
}

int PageTree::TableShowing(Labels labels, int from, int to) const
{
    const int cell = CellShowing(labels, from, to);
    return cell == None ? None : Enclosing(cell, "table");
}

int PageTree::TableAfter(int n, const std::function<bool(int row)> &shows, int to) const
{
    // Those numbered after n do not hold it; in page order a table comes
    // before the tables in its cells.
    for (int table = Next("table", n + 1, to); table != None; table = Next("table", table + 1, to))
        for (const int row : Rows(table))
            if (shows(row))
                return table;
    return None;
}

bool PageTree::RowShows(int row, Labels labels) const
{
    for (const int cell : Cells(row))
        for (const QByteArrayView label : labels)
            if (ShowsOnly(cell, label))
                return true;
    return false;
}

bool PageTree::ShowsData(int row) const
{
    int shown = 0;
    for (const int cell : Cells(row))
        if (!Text(cell).isEmpty() && ++shown == 2)
            return true;
    return false;
}

int PageTree::ListTableAfter(int n, int to) const
{
    const int table = TableAfter(n, [this](int row) { return ShowsData(row); }, to);
    return table != None ? table : Next("table", n + 1, to);
}

int PageTree::CellAt(int n) const
{
    const auto cellOf = [this](int m) {
        for (; m != None; m = Parent(m))
            if (Name(m) == "td" || Name(m) == "th")
                return m;
        return int(None);
    };
    int cell = cellOf(n);
    if (cell == None)
        return None;
    const QByteArray shown = Text(cell);
    for (int outer = cellOf(Parent(cell)); outer != None && ShowsOnly(outer, shown); outer = cellOf(Parent(outer)))
        cell = outer;
    return cell;
}

QList<int> PageTree::RowsBelow(int n) const
{
    const int cell = CellAt(n);
    return cell == None ? QList<int>() : RowsAfter(Enclosing(cell, "table"), cell);
}

QList<int> PageTree::RowsUnder(int table, Labels heads) const
{
    const int head = CellShowing(heads, table, End(table));
    return head == None ? Rows(table) : RowsAfter(table, head);
}

int PageTree::RowOf(int table, int n) const
{
    for (int row = Enclosing(n, "tr"); row != None && Within(row, table); row = Enclosing(Parent(row), "tr"))
        if (Enclosing(Parent(row), "table") == table)
            return row;
    return None;
}

QList<int> PageTree::RowsAfter(int table, int n) const
{
    QList<int> rows = Rows(table);
    const int row = RowOf(table, n);
    if (row != None)
        rows.erase(rows.begin(), std::find(rows.begin(), rows.end(), row) + 1);
    else
        rows.erase(rows.begin(), std::find_if(rows.begin(), rows.end(), [n](int r) { return r > n; }));
    return rows;
}
