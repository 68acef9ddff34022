#pragma once
// A fetched page as a browser reads it. The bytes are decoded as a browser
// decodes them (PageCharset) and parsed once by the HTML5 parsing algorithm
// (Gumbo), so every spelling a browser shows alike gives the same tree:
// tags in any case, quoted or bare values, optional end tags left out, an
// implied <tbody>, <html> or <body>, references of every form. Every reader
// of an HTML page asks this tree, never the page's bytes:
//
//   const auto tree = PageTree::Of(page);
//   const PageTree::Table t = tree->Under("Earnings History");
//   for (int row : t.Following())
//       for (int cell : tree->Cells(row))
//           use(tree->Text(cell));
//
// Nodes are numbered in document order (0 is the document), so "the first
// table after the label" is the first table with a higher number, and a
// node's descendants are the numbers from it up to its End().
//
// Shown text is what a browser shows: the text of an element and its
// descendants, script, style, template, noscript, the head's title and
// comments excluded; <br> a line break; soft hyphens, zero-width spaces and
// <wbr> nothing; any run of blanks (no-break spaces too) one blank, none at
// the ends of a block or a line. A label is found in the shown text of the
// whole page, so inline tags (<b>, <font>, <a>) that split it do not hide
// it, while the edges of blocks (cells, rows, paragraphs) part what stands
// on either side.
//
// A reader searches what a browser shows: the content of a template,
// noscript, script or style element is no part of any search (Next, All,
// Rows, FindComment, FindInAttribute, the page's base), as its text is none
// of the shown text. A reader's table is read as a browser draws it, and
// found by what it shows (Heads, Under, After, Below).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class PageTree {
public:
    static constexpr int None = -1;

    // The page as stored: a reply's head (status line and headers) before
    // the body when it has one.
    explicit PageTree(QByteArrayView page);
    // A large tree's memory goes back to the system (PageMemory).
    ~PageTree();

    // The one tree of these bytes: parsed at the first reader that asks,
    // kept for the next readers of the same bytes while the kept trees and
    // their pages together stay within KeptBound(); a tree larger than that
    // is not kept.
    static std::shared_ptr<const PageTree> Of(const QByteArray &page);
    // Parses the page on a worker thread while the event loop turns, and
    // keeps the tree for its readers (Of); a tree too large to keep is
    // theirs until the event loop turns again. For an Update run, which
    // reads pages between fetches and must keep the window alive.
    static void ParseAside(const QByteArray &page);
    // Starts that parse and returns at once: a job reading stock after
    // stock fetches the next pages meanwhile (ReadAhead), and the page's
    // reader (Of) waits for what is left of the parse. The last AsideCount
    // pages started and not yet read are held for their readers. These
    // parses run on a few workers of their own (AsideWorkers()).
    static void StartAside(const QByteArray &page);
    static constexpr size_t AsideCount = 5;
    // The parses started aside for these pages are let go, on a worker: a
    // job that stops half way reads its last pages no more.
    static void LetGoAside(const QList<QByteArray> &pages);
    // Every parse started aside and not read is let go, here: what no
    // reader took by the time the program is idle never will be.
    static void LetGoUnread();
    // What the parses started aside and not read hold: their pages, and
    // their trees once parsed.
    static qint64 AsideBytes();
    // The parses started aside that are still under way, read, let go or
    // not: a worker's ends once it has let go of what it holds. For tests,
    // which wait for the work rather than for a time.
    static int AsideUnderWay();
    // Two cores are left to the window's thread and to the rest of the
    // machine (the network and whatever answers on it), and two parses at
    // once are the most: more slow the fetches they wait for more than they
    // gain, on a large machine too. One at least.
    static int AsideWorkers();
    // What the tree holds in memory: its nodes, attributes, texts, names,
    // shown text and its index, as the allocator hands them out.
    qint64 HeapBytes() const { return heapBytes_; }
    // The memory the kept trees hold with their pages, and its bound.
    static qint64 KeptBytes();
    static qint64 KeptBound();

    // The parse's bound in time beyond what a page's size adds (0: the
    // program's own); a parse past it reads the page as empty. For tests.
    static void SetTimeBound(int baseMs);

    // --- nodes ---
    enum class Kind : quint8 { Document, Element, Text, Comment };
    int Count() const { return int(nodes_.size()); }
    Kind KindOf(int n) const { return nodes_[size_t(n)].kind; }
    // An element's tag name in small letters; empty for other nodes.
    QByteArrayView Name(int n) const;
    bool Is(int n, QByteArrayView name) const { return n >= 0 && n < Count() && Name(n) == name; }
    int Parent(int n) const { return nodes_[size_t(n)].parent; }
    // One past the last of the node's descendants.
    int End(int n) const { return nodes_[size_t(n)].end; }
    // Whether n is a or inside it.
    bool Within(int n, int a) const { return n >= a && n < End(a); }
    // The node's own children, in order.
    QList<int> Children(int n) const;
    // A comment's text, or a text node's text as the page has it.
    QString Data(int n) const;

    // Whether a search sees node n: it stands in no template, noscript,
    // script or style element.
    bool Searched(int n) const { return !nodes_[size_t(n)].unsearched; }

    // The first element named `name` numbered from `from` up to, not
    // including, `to` (the end of the page when None) that a search sees;
    // None when there is none.
    int Next(QByteArrayView name, int from, int to = None) const;
    // Every such element, in order.
    QList<int> All(QByteArrayView name, int from = 0, int to = None) const;
    // Where the first element named `name` that ends after node n ends (its
    // End()): the place of the first such closing tag after n. None when
    // there is none.
    int EndAfter(QByteArrayView name, int n) const;
    // The nearest element named `name` that holds n (n itself included);
    // None when there is none.
    int Enclosing(int n, QByteArrayView name) const;
    // The first comment whose text holds `text`, from `from` on.
    int FindComment(QByteArrayView text, int from = 0) const;
    // The first element from `from` on that carries an attribute whose
    // value holds `text` (a marker the site writes into an address or a
    // class name); None when there is none.
    int FindInAttribute(QByteArrayView text, int from = 0) const;

    // --- a table as a browser draws it, and a reader's table (PageTables.cpp) ---
    // Each table's grid is built once, with the tree: the table's own rows
    // (those whose nearest table is it) in the order a browser draws them,
    // the head group first, the bodies, the foot group last wherever the
    // page writes it; each row's cells, td and th alike, placed by rowspan
    // and colspan, so that column k is the k-th column as drawn. A row that
    // shows no text (a spacer of a picture, an empty row) is no row of the
    // grid, nor is a row of the foot group (the table's footnote, drawn
    // under it). A cell's shown text includes any table inside it: a small
    // table in a cell is that cell's content. Every reader reads rows and
    // columns through the grid.
    //
    // A reader finds its table by what it shows, never by its place among
    // tables, through one routine (Heads, Under, After, Below): of the
    // tables whose own rows show the reader's heads or its label as whole
    // cells, the one that shows the most of them with rows of data under
    // them; a head table directly above a table of as many columns is read
    // with it as one; a table that shows heads or section names and no data
    // under them (tabs, jump links, a one-row summary of a fuller table) is
    // never it. A label the page shows outside a table's cells is a
    // heading: the reader's table is the first after it that shows data; a
    // place where it is a link does not count while another place does. A
    // page that shows neither reads nothing.

    // The table's rows as drawn (tr elements), the foot group's left out;
    // none for a node that is no table.
    QList<int> Rows(int table) const;
    // The cells of a row, each once, in the order of their columns: those
    // the row begins and those a rowspan above it carries down into it.
    QList<int> Cells(int row) const;
    // The row's columns from the first up to the last where a cell stands:
    // the cell that stands in each where it begins (or where a rowspan
    // carries it into the row), None in a column a colspan covers.
    QList<int> Columns(int row) const;
    // The number of columns of the table's grid.
    int ColumnCount(int table) const;
    // The index in `rows` of the last row that the cells of rows[i] cover
    // by their rowspans, or that the table's head group holds with it: a
    // head of two levels is one head.
    int HeadEnd(const QList<int> &rows, qsizetype i) const;

    // A reader's labels, written in place ({"Date", "Shares"}) or kept in
    // an array; they live as long as the call that takes them.
    class Labels {
    public:
        Labels(std::initializer_list<QByteArrayView> labels) : labels_(labels.begin(), labels.size()) {}
        Labels(std::span<const QByteArrayView> labels) : labels_(labels) {}
        template <size_t N>
        Labels(const QByteArrayView (&labels)[N]) : labels_(labels) {}
        auto begin() const { return labels_.begin(); }
        auto end() const { return labels_.end(); }
        bool empty() const { return labels_.empty(); }

    private:
        std::span<const QByteArrayView> labels_;
    };
    // Whether node n's whole shown text (as Text gives it, line breaks and
    // blanks one blank) is `text`.
    bool ShowsOnly(int n, QByteArrayView text) const;
    // Whether a row shows data: text in two of its columns or more (a field
    // beside another), not all of it in links. A banner's, a frame's, a
    // title's or a column of links' row shows one text; a row of tabs or
    // jump links shows links alone.
    bool ShowsData(int row) const;

    // A reader's table as read.
    struct Table {
        // Where the label shows: its cell, or the node of the heading (or
        // marker) above the table; None where the page does not show it.
        int at = None;
        // The rows read: a table's rows, or a head table's rows and the
        // rows of the table below it as one.
        QList<int> rows;
        // The index in rows of the head's last row; -1 for none.
        int head = -1;
        // The label stands outside the table: a heading above it.
        bool heading = false;

        // The row that names the columns (the last of a head of two
        // levels); None without one.
        int Head() const { return head >= 0 && head < rows.size() ? rows[head] : None; }
        // The rows under the head.
        QList<int> Under() const { return rows.mid(head + 1); }
        // What follows the label: the rows under the head row it stands in,
        // or the table's rows from its head's last row on under a heading
        // (a head of two levels is one row of heads).
        QList<int> Following() const { return heading ? rows.mid(std::max(head, 0)) : Under(); }
    };
    // The table whose own rows show the most of the heads (whole cells)
    // with rows of data under them; among those that show as many, not a
    // one-row summary of another, then the first. Cells numbered from
    // `from` up to `to` count. Its head is the row that shows the most of
    // them (the last such). Where no table has data under its heads, the
    // one that shows the most of them with none under; empty (at None)
    // where none shows one.
    Table Heads(Labels heads, int from = 0, int to = None) const;
    // A section's label from `from` up to `to`: as a head or row label
    // with data under it (Heads), else where the page shows it (Find): in a
    // cell of text, the rows under that cell's row (Below); as a heading
    // (or a title alone in its row), the first table after it that shows
    // data (After); else as a head with no data under it. A place inside a
    // link counts only where no other place does. Where the page shows the
    // label and no table reads under it, at is its place and rows are
    // none.
    Table Under(QByteArrayView label, int from = 0, int to = None) const;
    // The first table numbered after node n, up to `to`, that shows data,
    // with the table below it where it is a head table; a one-row summary
    // of a later table that shows its heads is passed over. Where none
    // shows data, the first that has rows (a list of one column, a head
    // with no rows under it). Its head is its first row with what that row
    // covers (HeadEnd).
    Table After(int n, int to = None) const;
    // A table as a reader reads it under a heading: its rows, with those of
    // the table directly below (TableBelow) where all of its rows are its
    // head (a head table of its own, not a row of links alone); its head is
    // its first row with what that row covers (HeadEnd).
    Table Read(int table) const;
    // The rows under the row whose cell holds node n (CellAt), in its
    // table; a head table's cell: the rows of the table below it (never
    // under a row of links alone).
    Table Below(int n) const;
    // The table directly below a table, with as many columns: nothing
    // shows between them (tables that only frame it may stand there);
    // None without one.
    int TableBelow(int table) const;
    // The table that a table is directly below (TableBelow); None.
    int TableAbove(int table) const;

    // The first table numbered after node n, up to `to`, that has a row
    // for which `shows` holds; None when there is none.
    int TableAfter(int n, const std::function<bool(int row)> &shows, int to = None) const;
    // The cell (td or th) that holds node n as a browser shows it: a cell
    // whose content is a table of one cell shows that cell, so the outer
    // one holds n too. None when no cell holds n.
    int CellAt(int n) const;
    // The first heading (h1 to h6) whose shown text holds `label` (written
    // as Find takes it); None when there is none.
    int Heading(QByteArrayView label) const;

    // The value of an attribute (its name in any case) as the page gives
    // it; none when the element does not carry it.
    std::optional<QString> Attribute(int n, QByteArrayView name) const;
    int AttributeCount(int n) const { return nodes_[size_t(n)].attrCount; }
    // A link's address as the program keeps addresses: the href's value,
    // trimmed, resolved against the page's <base href> as a browser
    // resolves it, a character outside ASCII percent-encoded as UTF-8;
    // empty when there is none.
    QByteArray Href(int n) const;

    // --- shown text ---
    // The shown text of a node and its descendants: a <br> is "\n", the
    // edge of a block inside it one blank.
    QString Shown(int n) const;
    // The same in the code page, each line break a blank (a character the
    // code page lacks is "?").
    QByteArray Text(int n) const;
    // The same parted at each <br>, each line trimmed, empty lines kept.
    QList<QByteArray> Lines(int n) const;
    // The shown text as a plain text shows it: each block on lines of its
    // own, a <br> a line break, preformatted text (<pre>) with its lines
    // and blanks as the page has them (an HTML article read as text).
    QString ShownByLines(int n) const;

    // Where a label stands in the page's shown text.
    struct Hit {
        int first = None; // the text node of its first character
        int last = None;  // the node of its last (a text node or a <br>)
        qsizetype at = -1;  // its place in the page's shown text
        qsizetype end = -1; // one past it
        explicit operator bool() const { return at >= 0; }
    };
    // The first place at or after `from` (a place in the page's shown text)
    // where the page shows `label`. The label is written as shown, in the
    // code page: one blank between words, which a line break meets too
    // ("Earnings<br>Growth" shows "Earnings Growth" on two lines), "<br>"
    // for a line break alone, "&" as itself. Like a plain search it finds
    // the label inside longer text.
    Hit Find(QByteArrayView label, qsizetype from = 0) const;
    // The place in the shown text where node n's text begins, and one past
    // where it ends.
    qsizetype ShownBegin(int n) const { return nodes_[size_t(n)].shownBegin; }
    qsizetype ShownEnd(int n) const { return nodes_[size_t(n)].shownEnd; }
    // The shown text from place `from` up to place `to`, as Text gives a
    // node's: a stretch that no node holds alone, such as what follows a
    // label in its cell. Places outside the page are its ends.
    QByteArray TextSpan(qsizetype from, qsizetype to) const;

    // The reading helpers' failure: a marker, table or row that is not
    // there raises the sheets' missing-marker error.
    static int Need(int n);
    static Hit Need(const Hit &h);

    // The page's title as a browser shows it in its tab (the first title
    // element's text, blanks one, invisible characters nothing), in the code
    // page; empty when the page has none.
    QByteArray TitleText() const;

private:
    struct NodeRec {
        Kind kind = Kind::Document;
        bool unsearched = false; // inside a template, noscript, script or style
        int parent = None;
        int end = 0;
        int name = 0;       // into names_
        int data = -1;      // into data_: text and comments
        int attrs = 0;      // first of its attributes in attrs_
        int attrCount = 0;
        qsizetype shownBegin = 0;
        qsizetype shownEnd = 0;
    };
    struct Attr {
        QByteArray name;
        QString value;
    };
    void Build(const void *gumboRoot);
    // Each table's grid, once the shown text is there (PageTables.cpp).
    void BuildGrids();
    // Whether node n shows any text.
    bool ShowsText(int n) const;
    // Whether the shown text from `from` up to `to` shows anything.
    bool ShowsTextIn(qsizetype from, qsizetype to) const;
    // Whether node n shows text outside links (a tab, a jump link, a menu
    // shows links alone).
    bool PlainText(int n) const;
    // Heads: each table whose own cells show a head, its head row and how
    // many heads and data rows it shows; the reader's one of them (with
    // data under its heads, or where withData is false, also without).
    struct HeadCandidate {
        Table table;
        int shown = 0;
        int data = 0;
    };
    QList<HeadCandidate> HeadCandidates(Labels heads, int from, int to) const;
    static Table Pick(const QList<HeadCandidate> &found, bool withData);
    // The rows of the table directly below (TableBelow) put under t's where
    // t's head is its last row and shows text outside links; whether they were.
    bool JoinBelow(int table, Table &t) const;
    // Under: where the page shows the label outside whole cells.
    Table Placed(QByteArrayView label, int from, int to) const;
    // Whether box is a one-row summary of full: one row under its head,
    // full two or more of data, and the heads of both share two texts.
    bool Summarizes(const Table &box, const Table &full) const;

    // A table's grid: its rows gridRows_[first, first + count), cols
    // columns.
    struct GridRec {
        int table = None;
        int cols = 0;
        int first = 0;
        int count = 0;
        int headRows = 0; // the first rows: the head group's
    };
    // A grid row: its tr, and the cell in each of its `width` columns at
    // slots_[at ...] (None where no cell stands).
    struct GridRow {
        int tr = None;
        int grid = 0; // into grids_
        int at = 0;
        int width = 0;
    };
    const GridRec *GridOf(int table) const;
    // The grid row of a tr, as an index into gridRows_; -1 for a tr that
    // is none (a row that shows no text).
    int GridRowOf(int tr) const;
    std::vector<GridRec> grids_;   // by table, in document order
    std::vector<GridRow> gridRows_;
    std::vector<int> slots_;
    std::vector<std::pair<int, int>> rowIndex_; // (tr, index into gridRows_), by tr
    // blockLines: the edge of a block breaks the line rather than parting
    // words with a blank.
    QString ShownRange(qsizetype from, qsizetype to, bool blockLines = false) const;

    // The first base element with an href that a search sees; None.
    int base_ = None;
    std::vector<NodeRec> nodes_;
    std::vector<Attr> attrs_;
    std::vector<QString> data_;
    std::vector<QByteArray> names_;
    // The page's shown text: characters, " " for a run of blanks, "\n" for
    // a <br> and kBlock where a block begins or ends; and for each of its
    // characters the node it comes from.
    QString shown_;
    std::vector<int> shownNode_;
    // Each preformatted element that shows text (the outermost ones), by
    // its place in the shown text, and its text as the page has it: its
    // line breaks and blanks kept, those at its end dropped. The shown text
    // holds it as any other, so readers find labels in it alike.
    struct Pre {
        qsizetype begin, end;
        QString text;
    };
    std::vector<Pre> pre_;
    qint64 heapBytes_ = 0;
};
