// A table as a browser draws it, and a reader's table found by what it
// shows (PageTree.h).
#include "core/PageTree.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int None = PageTree::None;

// Browsers draw no wider span than this.
constexpr int kMaxColspan = 1000;
constexpr int kMaxRowspan = 65534;

// A span attribute as HTML reads it: blanks, an optional "+", digits; what
// follows them does not count ("3px" is 3). -1 when there are no digits.
int SpanValue(const std::optional<QString> &value)
{
    if (!value)
        return -1;
    const QString v = value->trimmed();
    qsizetype i = v.startsWith(u'+') ? 1 : 0;
    qint64 n = -1;
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i)
        n = std::min<qint64>((n < 0 ? 0 : n) * 10 + (v[i].unicode() - u'0'), kMaxRowspan + 1);
    return int(n);
}

} // namespace

// --- the grids ---

bool PageTree::ShowsText(int n) const { return ShowsTextIn(ShownBegin(n), ShownEnd(n)); }

bool PageTree::ShowsTextIn(qsizetype from, qsizetype to) const
{
    // The shown text holds blanks, line breaks and block edges (all below
    // 0x21) besides what shows; nothing else shows as nothing.
    for (qsizetype i = from; i < to; ++i)
        if (shown_[i].unicode() > 0x20)
            return true;
    return false;
}

void PageTree::BuildGrids()
{
    const auto element = [this](int n, QByteArrayView name) {
        return KindOf(n) == Kind::Element && Searched(n) && Name(n) == name;
    };
    const auto isCell = [&](int n) { return element(n, "td") || element(n, "th"); };

    std::vector<std::vector<int>> groups;
    std::vector<int> rowSlots, placed;
    struct Placed {
        int tr, width, group;
    };
    std::vector<Placed> placedRows; // in drawn order
    std::vector<int> carrier, until;
    for (int table = Next("table", 0); table != None; table = Next("table", table + 1)) {
        // The row groups as a browser draws them: the first head group
        // first, the first foot group last, the others where they stand;
        // rows written straight in the table are a group of their own.
        groups.clear();
        int headGroup = -1, footGroup = -1;
        bool loose = false;
        int cells = 0;
        for (int c = table + 1; c < End(table); c = End(c)) {
            if (element(c, "tr")) {
                if (!loose)
                    groups.emplace_back();
                groups.back().push_back(c);
                loose = true;
                continue;
            }
            loose = false;
            const bool head = element(c, "thead"), foot = element(c, "tfoot");
            if (!head && !foot && !element(c, "tbody"))
                continue;
            if (head && headGroup < 0)
                headGroup = int(groups.size());
            if (foot && footGroup < 0)
                footGroup = int(groups.size());
            groups.emplace_back();
            for (int r = c + 1; r < End(c); r = End(r))
                if (element(r, "tr"))
                    groups.back().push_back(r);
        }
        std::vector<int> order;
        if (headGroup >= 0)
            order.push_back(headGroup);
        for (int g = 0; g < int(groups.size()); ++g)
            if (g != headGroup && g != footGroup)
                order.push_back(g);
        if (footGroup >= 0)
            order.push_back(footGroup);
        for (const std::vector<int> &group : groups)
            for (const int tr : group)
                for (int c = tr + 1; c < End(tr); c = End(c))
                    cells += isCell(c);

        // The cells placed by their spans, as the HTML table model places
        // them. A table whose spans would make its grid far larger than its
        // cells (no drawn table of data does) is placed without them, so a
        // grid grows with the page.
        const size_t budget = 8 * size_t(cells) + 32;
        const auto place = [&](bool spans) {
            placed.clear();
            placedRows.clear();
            for (const int g : order) {
                const std::vector<int> &group = groups[size_t(g)];
                const int count = int(group.size());
                carrier.clear();
                until.clear();
                int right = -1; // the rightmost column a cell above may still hold
                for (int i = 0; i < count; ++i) {
                    const int tr = group[size_t(i)];
                    rowSlots.clear();
                    size_t col = 0;
                    const auto carried = [&](size_t k) { return k < until.size() && until[k] >= i; };
                    const auto put = [&](size_t k, int cell) {
                        if (rowSlots.size() <= k)
                            rowSlots.resize(k + 1, None);
                        rowSlots[k] = cell;
                    };
                    for (int cell = tr + 1; cell < End(tr); cell = End(cell)) {
                        if (!isCell(cell))
                            continue;
                        for (; carried(col); ++col)
                            put(col, carrier[col]);
                        int colspan = 1, rowspan = 1;
                        if (spans) {
                            colspan = std::clamp(SpanValue(Attribute(cell, "colspan")), 1, kMaxColspan);
                            const int rs = SpanValue(Attribute(cell, "rowspan"));
                            rowspan = rs == 0 ? count - i : std::clamp(rs, 1, std::max(1, count - i));
                        }
                        if (until.size() < col + size_t(colspan)) {
                            until.resize(col + size_t(colspan), -1);
                            carrier.resize(col + size_t(colspan), None);
                        }
                        for (size_t k = col; k < col + size_t(colspan); ++k) {
                            put(k, cell);
                            carrier[k] = cell;
                            until[k] = i + rowspan - 1;
                        }
                        if (rowspan > 1)
                            right = std::max(right, int(col) + colspan - 1);
                        col += size_t(colspan);
                        if (placed.size() + rowSlots.size() > budget)
                            return false;
                    }
                    // Cells from above that stand after the row's own.
                    int last = -1;
                    for (size_t k = col; int(k) <= right; ++k)
                        if (carried(k)) {
                            put(k, carrier[k]);
                            last = int(k);
                        }
                    for (size_t k = 0; k < col; ++k)
                        if (carried(k))
                            last = std::max(last, int(k));
                    right = last;
                    placed.insert(placed.end(), rowSlots.begin(), rowSlots.end());
                    placedRows.push_back({tr, int(rowSlots.size()), g});
                    if (placed.size() > budget)
                        return false;
                }
            }
            return true;
        };
        if (!place(true))
            place(false);

        GridRec rec;
        rec.table = table;
        rec.first = int(gridRows_.size());
        size_t at = 0;
        for (size_t r = 0; r < placedRows.size(); ++r) {
            const auto [tr, width, group] = placedRows[r];
            const size_t from = at;
            at += size_t(width);
            // A row that shows no text is none: a spacer, an empty row. The
            // foot group, which a browser draws under the table, is its
            // footnote: no row of its data.
            if (!ShowsText(tr) || (footGroup >= 0 && group == footGroup))
                continue;
            if (headGroup >= 0 && group == headGroup)
                ++rec.headRows;
            int w = width;
            while (w > 0 && placed[from + size_t(w) - 1] == None)
                --w;
            rowIndex_.push_back({tr, int(gridRows_.size())});
            gridRows_.push_back({tr, int(grids_.size()), int(slots_.size()), w});
            slots_.insert(slots_.end(), placed.begin() + qsizetype(from), placed.begin() + qsizetype(from) + w);
            rec.cols = std::max(rec.cols, w);
        }
        rec.count = int(gridRows_.size()) - rec.first;
        grids_.push_back(rec);
    }
    std::sort(rowIndex_.begin(), rowIndex_.end());
}

const PageTree::GridRec *PageTree::GridOf(int table) const
{
    const auto it = std::lower_bound(grids_.begin(), grids_.end(), table,
                                     [](const GridRec &g, int t) { return g.table < t; });
    return it != grids_.end() && it->table == table ? &*it : nullptr;
}

int PageTree::GridRowOf(int tr) const
{
    const auto it = std::lower_bound(rowIndex_.begin(), rowIndex_.end(), std::pair(tr, INT_MIN));
    return it != rowIndex_.end() && it->first == tr ? it->second : -1;
}

QList<int> PageTree::Rows(int table) const
{
    QList<int> out;
    if (const GridRec *g = GridOf(table))
        for (int r = g->first; r < g->first + g->count; ++r)
            out.append(gridRows_[size_t(r)].tr);
    return out;
}

QList<int> PageTree::Cells(int row) const
{
    QList<int> out;
    const int g = GridRowOf(row);
    if (g < 0) {
        // No row of a grid: its own cells.
        for (int c = row + 1; c < End(row); c = End(c))
            if (Name(c) == "td" || Name(c) == "th")
                out.append(c);
        return out;
    }
    const GridRow &r = gridRows_[size_t(g)];
    for (int k = 0; k < r.width; ++k) {
        const int cell = slots_[size_t(r.at + k)];
        if (cell != None && (k == 0 || slots_[size_t(r.at + k - 1)] != cell))
            out.append(cell);
    }
    return out;
}

QList<int> PageTree::Columns(int row) const
{
    const int g = GridRowOf(row);
    if (g < 0)
        return Cells(row);
    QList<int> out;
    const GridRow &r = gridRows_[size_t(g)];
    for (int k = 0; k < r.width; ++k) {
        const int cell = slots_[size_t(r.at + k)];
        out.append(k > 0 && slots_[size_t(r.at + k - 1)] == cell ? None : cell);
    }
    while (!out.isEmpty() && out.last() == None)
        out.removeLast();
    return out;
}

int PageTree::ColumnCount(int table) const
{
    const GridRec *g = GridOf(table);
    return g ? g->cols : 0;
}

int PageTree::HeadEnd(const QList<int> &rows, qsizetype i) const
{
    if (i < 0 || i >= rows.size())
        return int(i);
    qsizetype end = i;
    // A row of the head group: the group is the head.
    if (const int g = GridRowOf(rows[i]); g >= 0) {
        const GridRec &grid = grids_[size_t(gridRows_[size_t(g)].grid)];
        if (g - grid.first < grid.headRows) {
            const int last = gridRows_[size_t(grid.first + grid.headRows - 1)].tr;
            for (qsizetype j = i; j < rows.size(); ++j)
                if (rows[j] == last)
                    end = j;
        }
    }
    // The rows that cells of the head carry down into.
    const auto inHead = [&](int tr) {
        for (qsizetype j = i; j <= end; ++j)
            if (rows[j] == tr)
                return true;
        return false;
    };
    while (end + 1 < rows.size()) {
        const int next = rows[end + 1];
        const QList<int> cells = Cells(next);
        if (!std::any_of(cells.begin(), cells.end(), [&](int c) { return Parent(c) != next && inHead(Parent(c)); }))
            break;
        ++end;
    }
    return int(end);
}

// --- what rows and cells show ---

bool PageTree::PlainText(int n) const
{
    for (int m = n + 1; m < End(n); ++m) {
        if (KindOf(m) != Kind::Text || !ShowsText(m))
            continue;
        const int a = Enclosing(m, "a");
        if (a == None || a < n || !Attribute(a, "href"))
            return true;
    }
    return false;
}

bool PageTree::ShowsData(int row) const
{
    int shown = 0;
    bool plain = false;
    for (const int cell : Cells(row)) {
        if (!ShowsText(cell))
            continue;
        ++shown;
        plain = plain || PlainText(cell);
        if (shown >= 2 && plain)
            return true;
    }
    return false;
}

// --- a reader's table ---

namespace {

// How many of the rows show data.
int DataRows(const PageTree &p, const QList<int> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [&p](int r) { return p.ShowsData(r); }));
}

} // namespace

int PageTree::TableBelow(int table) const
{
    const int cols = ColumnCount(table);
    if (cols == 0)
        return None;
    // Nothing shows between them (a heading there parts them).
    const auto apart = [this, table](int n) { return ShowsTextIn(ShownEnd(table), ShownBegin(n)); };
    for (int n = Next("table", End(table)); n != None && !apart(n); n = Next("table", n + 1)) {
        if (ColumnCount(n) == cols)
            return n;
        // A frame around the table below: one column, holding tables.
        if (ColumnCount(n) > 1 || Next("table", n + 1, End(n)) == None)
            return None;
    }
    return None;
}

int PageTree::TableAbove(int table) const
{
    // The table that ends last before it starts, else the last of the
    // tables inside that one (a head table in a frame).
    const auto lastEnding = [this](int from, int to, int before) {
        int found = None;
        for (int n = Next("table", from, to); n != None; n = Next("table", n + 1, to))
            if (End(n) <= before && (found == None || End(n) > End(found)))
                found = n;
        return found;
    };
    for (int n = lastEnding(0, table, table); n != None; n = lastEnding(n + 1, End(n), End(n)))
        if (TableBelow(n) == table)
            return n;
    return None;
}

PageTree::Table PageTree::Heads(Labels heads, int from, int to) const
{
    // A table that shows the heads and no data under them is read only
    // where no other shows them.
    const QList<HeadCandidate> found = HeadCandidates(heads, from, to);
    Table t = Pick(found, true);
    return t.at != None ? t : Pick(found, false);
}

bool PageTree::JoinBelow(int table, Table &t) const
{
    if (t.rows.isEmpty() || t.head != t.rows.size() - 1 || !PlainText(t.rows.last()))
        return false;
    const int below = TableBelow(table);
    if (below == None)
        return false;
    t.rows += Rows(below);
    return true;
}

QList<PageTree::HeadCandidate> PageTree::HeadCandidates(Labels heads, int from, int to) const
{
    const int stop = to == None ? Count() : std::min(to, Count());
    // The tables whose own cells show a head, in order.
    QList<int> tables;
    for (int n = std::max(from, 0); n < stop; ++n) {
        if (KindOf(n) != Kind::Element || !Searched(n) || (Name(n) != "td" && Name(n) != "th"))
            continue;
        for (const QByteArrayView label : heads)
            if (ShowsOnly(n, label)) {
                const int table = Enclosing(Parent(n), "table");
                if (table != None && !tables.contains(table))
                    tables.append(table);
                break;
            }
    }

    QList<HeadCandidate> found;
    for (const int table : std::as_const(tables)) {
        HeadCandidate c;
        const QList<int> rows = Rows(table);
        // The head: the row that shows the most heads, the last of such.
        // How many heads a row shows, and its first cell that shows one.
        const auto shownIn = [&](int row) {
            int shown = 0, first = None;
            for (const QByteArrayView label : heads)
                for (const int cell : Cells(row))
                    if (cell >= from && cell < stop && ShowsOnly(cell, label)) {
                        ++shown;
                        first = first == None ? cell : std::min(first, cell);
                        break;
                    }
            return std::pair(shown, first);
        };
        qsizetype headRow = -1;
        int headCell = None;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const auto [shown, first] = shownIn(rows[i]);
            if (shown > 0 && shown >= c.shown) {
                c.shown = shown;
                headRow = i;
                headCell = first;
            }
        }
        if (headRow < 0)
            continue;
        c.table.at = headCell;
        c.table.rows = rows;
        c.table.head = HeadEnd(rows, headRow);
        c.data = DataRows(*this, rows.mid(c.table.head + 1));
        if (c.data == 0 && JoinBelow(table, c.table)) {
            // Read as one, the last row that shows as many heads is the
            // head (the rows below may repeat it under a heading row).
            for (qsizetype i = rows.size(); i < c.table.rows.size(); ++i)
                if (shownIn(c.table.rows[i]).first >= c.shown)
                    headRow = i;
            c.table.head = HeadEnd(c.table.rows, headRow);
            c.data = DataRows(*this, c.table.rows.mid(c.table.head + 1));
        }
        found.append(c);
    }
    return found;
}

PageTree::Table PageTree::Pick(const QList<HeadCandidate> &candidates, bool withData)
{
    QList<HeadCandidate> found;
    for (const HeadCandidate &c : candidates)
        if (c.data > 0 || !withData)
            found.append(c);
    // The most heads; among as many, a table of one row of data is a
    // summary where another holds more.
    int most = 0;
    bool fuller = false;
    for (const HeadCandidate &c : std::as_const(found))
        most = std::max(most, c.shown);
    for (const HeadCandidate &c : std::as_const(found))
        fuller = fuller || (c.shown == most && c.data > 1);
    for (const HeadCandidate &c : std::as_const(found))
        if (c.shown == most && (!fuller || c.data > 1))
            return c.table;
    return {};
}

PageTree::Table PageTree::Read(int table) const
{
    Table t;
    t.rows = Rows(table);
    if (t.rows.isEmpty())
        return t;
    t.at = table;
    t.heading = true;
    t.head = HeadEnd(t.rows, 0);
    JoinBelow(table, t);
    return t;
}

bool PageTree::Summarizes(const Table &box, const Table &full) const
{
    if (box.Under().size() != 1 || DataRows(*this, full.Under()) < 2)
        return false;
    const auto headTexts = [this](int row) {
        QList<QByteArray> texts;
        for (const int cell : row == None ? QList<int>() : Cells(row))
            if (const QByteArray text = Text(cell); !text.isEmpty())
                texts.append(text);
        return texts;
    };
    const QList<QByteArray> shown = headTexts(box.Head()), heads = headTexts(full.Head());
    const auto shared = std::count_if(shown.begin(), shown.end(), [&heads](const QByteArray &h) { return heads.contains(h); });
    return shared >= std::min<qsizetype>(2, shown.size()) && shared > 0;
}

PageTree::Table PageTree::After(int n, int to) const
{
    // Where no table shows data: the first that has rows (a list of one
    // column, a head with no rows under it).
    Table first;
    for (int table = Next("table", n + 1, to); table != None; table = Next("table", table + 1, to)) {
        Table t = Read(table);
        if (first.rows.isEmpty())
            first = t;
        if (DataRows(*this, t.rows) == 0)
            continue;
        // A one-row summary repeating heads of a fuller table after it.
        bool summary = false;
        if (t.Under().size() == 1)
            for (int later = Next("table", End(table), to); later != None && !summary;
                 later = Next("table", later + 1, to))
                summary = Summarizes(t, Read(later));
        if (summary)
            continue;
        t.at = n;
        return t;
    }
    if (!first.rows.isEmpty()) {
        first.at = n;
        return first;
    }
    Table none;
    none.at = n;
    none.heading = true;
    return none;
}

PageTree::Table PageTree::Below(int n) const
{
    Table t;
    const int cell = CellAt(n);
    if (cell == None)
        return t;
    const int table = Enclosing(Parent(cell), "table");
    const QList<int> rows = Rows(table);
    // A rowspan carries a cell down only, so its own row holds it first.
    const qsizetype row = rows.indexOf(Parent(cell));
    if (row < 0)
        return t;
    t.at = cell;
    t.rows = rows;
    t.head = HeadEnd(rows, row);
    JoinBelow(table, t);
    return t;
}

PageTree::Table PageTree::Under(QByteArrayView label, int from, int to) const
{
    const QList<HeadCandidate> found = HeadCandidates({label}, from, to);
    if (Table t = Pick(found, true); t.at != None)
        return t;
    Table placed = Placed(label, from, to);
    if (!placed.rows.isEmpty())
        return placed;
    // A head with no data under it: the list is empty today.
    if (Table t = Pick(found, false); t.at != None)
        return t;
    return placed;
}

PageTree::Table PageTree::Placed(QByteArrayView label, int from, int to) const
{
    const int stop = to == None ? Count() : std::min(to, Count());
    // A place in a cell of text reads the rows under that cell's row; a
    // heading outside the cells of a table (or in a cell that holds whole
    // tables), and a title alone in its row with no data under it, the
    // first table after it. A place among others in a row with no data
    // under it (a tab) reads nothing.
    enum class Kind { Rows, Heading, Nothing };
    const auto kind = [&](const Hit &h, Table &rows) {
        const int cell = std::max(Enclosing(h.last, "td"), Enclosing(h.last, "th"));
        if (cell == None || Next("table", cell + 1, End(cell)) != None)
            return Kind::Heading;
        rows = Below(h.last);
        if (rows.at != None && DataRows(*this, rows.Under()) > 0)
            return Kind::Rows;
        const QList<int> cells = Cells(Parent(CellAt(h.last)));
        return std::count_if(cells.begin(), cells.end(), [this](int c) { return ShowsText(c); }) <= 1
                   ? Kind::Heading
                   : Kind::Nothing;
    };
    const auto inLink = [this](const Hit &h) {
        const int a = Enclosing(h.first, "a");
        return a != None && Attribute(a, "href") && Within(h.last, a);
    };
    const qsizetype begin = from <= 0 ? 0 : ShownBegin(std::min(from, Count() - 1));
    QList<Hit> hits;
    for (Hit h = Find(label, begin); h && h.first < stop; h = Find(label, h.at + 1))
        if (h.first >= from)
            hits.append(h);
    // The table after a heading when it shows data; the first heading's
    // table, whatever it shows, is kept in `first`.
    const auto after = [&](int n, Table &first) {
        Table t = After(n, to);
        if (first.at == None)
            first = t;
        return DataRows(*this, t.rows) > 0 ? std::optional<Table>(t) : std::nullopt;
    };
    Table heading, linked;
    int place = None;
    QList<int> links;
    for (qsizetype i = 0; i < hits.size(); ++i) {
        const Hit &h = hits[i];
        Table rows;
        const Kind k = kind(h, rows);
        if (k == Kind::Rows) {
            // A one-row summary box of a fuller table under a later place.
            for (qsizetype j = i + 1; j < hits.size() && rows.Under().size() == 1; ++j)
                if (Table full; kind(hits[j], full) == Kind::Rows && Summarizes(rows, full))
                    return full;
            return rows;
        }
        if (place == None)
            place = h.last;
        if (k == Kind::Nothing)
            continue;
        // A heading that is a link (a tab, a jump link) counts only where
        // no other does.
        if (inLink(h)) {
            links.append(h.last);
            continue;
        }
        if (const std::optional<Table> t = after(h.last, heading))
            return *t;
    }
    if (heading.at != None)
        return heading;
    for (const int n : std::as_const(links))
        if (const std::optional<Table> t = after(n, linked))
            return *t;
    if (linked.at != None)
        return linked;
    Table none;
    none.at = place;
    return none;
}

// --- the older questions, over the grid ---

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
