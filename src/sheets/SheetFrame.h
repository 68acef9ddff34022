#pragma once
// The sheet filler frame. A sheet is read, then drawn: a reader turns the
// bytes of one cached page into a SheetTable (shape, texts, looks, sizes),
// and Fill puts that table into the grid the sheet goes to, or the sheet's
// message into the main grid when reading failed. Every data sheet and every
// market list goes through Fill, so the order of the steps, the zoom
// hand-over and the one failure path live here and nowhere else.
//
// A filler is then a few lines:
//   void FG_XY(MainView &main)
//   {
//       SheetFrame::Fill(main, {QStringLiteral("XY"), SheetFrame::StockPage("_xy.Sh"), ReadXY,
//                               SheetFrame::UsualMessages(std::nullopt)});
//   }
#include "core/PageTree.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FlexGrid;
class QWidget;
class MainView;
namespace LinkColumns {
struct View;
}

namespace SheetFrame {

// Error numbers of a failed read; they choose the sheet's message.
constexpr int PageMissing = 53;   // no cache file
constexpr int MarkerMissing = 5;  // an anchor, a table or a row is not there
constexpr int CellOutside = 381;  // a cell beyond the grid, as the grid itself raises

// Colours of the sheets (0x00BBGGRR).
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t TotalBand = 0xEFEDD1; // pale band of total rows
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t LinkBlue = 0xFF0000;

// The look of one cell: only what a sheet sets differs from a fresh cell.
struct CellLook {
    static constexpr uint32_t NoColor = 0xFFFFFFFFu; // the grid's own colour
    int alignment = -1;                              // -1: the column's
    int textStyle = 0;
    bool bold = false;
    bool underline = false;
    uint32_t foreColor = NoColor;
    uint32_t backColor = NoColor;
    float fontWidth = 0; // average character width in points; 0: the font's own
    QByteArray picture;         // the program's picture of that name ("UP"); "" for none
    int pictureAlignment = -1;  // -1: the grid's
    bool operator==(const CellLook &) const = default;
};

// What a sheet draws: the grid's shape after set-up, each cell's text (page
// bytes) and look, row heights in multiples of BaseRowHeight, and the closing
// steps. A look holds only what the sheet sets; everything else is a fresh
// cell's. Nothing here touches a grid.
class SheetTable {
public:
    // Grid set-up: rows x cols empty cells. A table never set up draws nothing.
    void SetUp(int rows, int cols);
    bool IsSetUp() const { return setUp_; }
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // One empty row at the end.
    void AddRow();
    // One row at the end holding line's tab-separated texts from column 0
    // on, as the grid's AddItem does: texts beyond the last column are
    // dropped, an empty line gives an empty row.
    void AddItem(const QByteArray &line);

    // A cell outside the table raises CellOutside, as a grid does.
    void SetText(int row, int col, const QByteArray &text);
    // A page cell at a reader's running column: a page row wider than the
    // table never ends a fill, so a cell past the last column is dropped and
    // the answer is false (the caller then gives it no look). A row beyond
    // the table still raises, as SetText does.
    bool PlaceCell(int row, int col, const QByteArray &text);
    CellLook &Look(int row, int col);
    QByteArray Text(int row, int col) const;
    CellLook LookOf(int row, int col) const;

    // 0 hides the row; rows without a height of their own get the default.
    void SetRowHeight(int row, int multiple);
    int RowHeight(int row) const { return row >= 0 && row < rows_ ? heights_[size_t(row)] : -1; }
    // The row holds a title (the sheet's or a section's): it stands as tall
    // as the title's lines need at the widths the columns show, never lower
    // than its height.
    void SetTitleRow(int row);
    bool IsTitleRow(int row) const { return row >= 0 && row < rows_ && titles_[size_t(row)] != 0; }
    // What a row stands for (the grid's row data, never shown): it goes
    // with the row when the grid is sorted.
    void SetRowData(int row, const QByteArray &data);
    QByteArray RowData(int row) const { return row >= 0 && row < rows_ ? rowData_[size_t(row)] : QByteArray(); }

    // The grid's own look.
    uint32_t backColor = White;
    int gridLines = 1; // FlexGrid::GridLineStyle

    // The rows a sort may reorder (a sortable sheet's data rows); the
    // title, spacer and hidden rows around them stay put. -1: not sortable
    // beyond the grid's own rule (every row below the fixed ones).
    int sortFirst = -1;
    int sortLast = -1;

    // Closing steps, each done only when given.
    int topRow = -1;
    QList<int> alignments;     // Utilities::SetColAlignment
    QList<double> widths;      // Utilities::SetColWidth, per cent of the grid
    QList<QByteArray> headers; // Utilities::SetHeaders

private:
    size_t At(int row, int col) const;
    struct Cell {
        QByteArray text;
        CellLook look;
    };
    int rows_ = 0;
    int cols_ = 0;
    bool setUp_ = false;
    std::vector<Cell> cells_;
    std::vector<int> heights_;
    std::vector<char> titles_;
    std::vector<QByteArray> rowData_;
};

// Turns the page into the table; raises VbError on failure, leaving in the
// table what was made up to then. name is the stock's display name.
using Reader = std::function<void(QByteArray &page, const QByteArray &name, SheetTable &sheet)>;
// The message for a failure's error number, or none.
using Messages = std::function<std::optional<QByteArray>(int number, const QByteArray &name)>;

// How a sheet takes part in the zoom hand-over.
enum class Zooming {
    // A zoom request draws into a new Zoom window's grid, else the main
    // grid; the grid drawn into becomes TargetGrid and the request ends.
    Zooms,
    // Always the main grid, which becomes TargetGrid; a zoom request ends
    // unanswered.
    MainGrid,
    // No part in it: the main grid, ZoomMode neither read nor ended and
    // TargetGrid not set, so a Zoom window open meanwhile stays the target.
    Ignored,
};

// What a sheet is read from: its cache page, or the program's own data (no
// page is read and the reader gets an empty one).
enum class Source { Page, OwnData };

struct Sheet {
    QString view; // CurrentView from the first step on
    QString page; // the cache file; empty when there can be none
    Reader read;
    Messages message;
    Source source = Source::Page;
    Zooming zooming = Zooming::Zooms;
};

// The fill: hourglass and view code; the target grid (a new Zoom window's
// on a zoom request, else the main grid); page read whole, no yield; the
// table drawn, or on failure the sheet's message in the main grid. When the
// sheet names no message for a failure before its set-up, its message for a
// missing page stands in (else the no-data message), so the main grid never
// shows another sheet's rows under this view; after the set-up, no message
// leaves the part read so far drawn.
// A zoom request ends with this call, drawn or not, unless the sheet
// ignores zooming.
void Fill(MainView &main, const Sheet &sheet);

// One centred line in the main grid in place of a sheet.
void ShowGridMessage(MainView &main, const QString &message);

// Puts a table into a grid in one go, redraw off meanwhile.
void Draw(FlexGrid *grid, const SheetTable &table, int baseRowHeight);

// A zoom request draws into the grid of a new window, made loaded and hidden
// by the Zoom window's code, shown once the sheet is drawn and discarded when
// it fails. Without a maker a zoom request draws into the main grid.
struct ZoomTarget {
    QWidget *window = nullptr;
    FlexGrid *grid = nullptr;
};
void SetZoomMaker(std::function<ZoomTarget()> maker);

// CurrentSymbol's page in the cache with this suffix, one of
// SheetCache::StockKinds; empty when the symbol may not become a file name.
QString StockPage(const char *suffix);

// "Tickerwatch do not have additional information for " and the name.
QByteArray NoDataMessage(const QByteArray &name);
// The no-data message for a missing page or marker, `other` for the rest.
Messages UsualMessages(std::optional<QByteArray> other);

// --- reading helpers over a page's tree (core/PageTree); a marker, table
// or row that is not there raises MarkerMissing (PageTree::Need) ---
// A page that holds nothing, no text and no element of its own (empty, or
// zeros where its blocks never came, as a power loss can leave a page), is
// no page: raises PageMissing, so the sheet tells what it tells for a
// missing page. For readers that find their rows by no label, where such a
// page would draw an empty sheet.
void NeedPage(const PageTree &page);
// Where a section of the broker research pages starts: at the site's
// marker where the page has it (marker, its node; None where it has none),
// else at the section's heading as a browser shows it (PageTree::Heading),
// which a page whose comments a minifier dropped still shows. None without
// both.
int SectionStart(const PageTree &page, int marker, QByteArrayView heading);
// The shown texts (PageTree::Text) of a row's columns (PageTree::Columns),
// a column that a cell's colspan covers empty, the link words dropped when
// asked (WithoutLinkWords).
enum class LinkWords { Keep, Drop };
QList<QByteArray> CellTexts(const PageTree &page, int row, LinkWords words = LinkWords::Keep);
// A page row as AddItem takes it: those texts, each followed by a Tab;
// empty texts left out when asked.
QByteArray RowLine(const PageTree &page, int row, bool skipEmpty = false, LinkWords words = LinkWords::Keep);
// The address of the first link inside node n (n itself included): its
// href (PageTree::Href), whatever other attributes stand around it; empty
// when that link has no address or there is no link. A bare <a> is passed
// over.
QByteArray LinkAddress(const PageTree &page, int n);
// A cell's values as a trade row holds them: a linked cell two (the link's
// address, then its text), any other its text, a column a colspan covers
// (None) one empty value.
QList<QByteArray> LinkedTexts(const PageTree &page, int cell);
// A cell's shown text without the broker research pages' link words that
// are no data, where they stand as words ("Newstar" keeps its letters), and
// without its commas; the blanks they leave are one and trimmed.
QByteArray WithoutLinkWords(QByteArray text);
// The blue underlined look of a link cell.
void LinkLook(CellLook &look);
// The view's link look on cell (row, col) when the view draws that column
// as a link (core/LinkColumns), so what looks like a link is what the
// click table says; other cells keep their look.
void LinkLook(SheetTable &t, int row, int col, const LinkColumns::View &view);
// The same for every column of one row. A view whose links stand only in
// rows with an address (LinkColumns::Rows::WithAddress) draws none in a row
// without one.
void LinkLooks(SheetTable &t, int row, const LinkColumns::View &view, bool hasAddress = true);
// The change arrows of a list: from row `first` on, the picture "DN" in
// column 0 of a row whose text in changeCol begins with "-", "UP" for "+",
// centred; any other text gets none.
void ChangePictures(SheetTable &t, int first, int changeCol);
// The change colours of a column: from row `first` on, red text for "-",
// blue for "+"; any other text keeps its colour.
void ChangeColors(SheetTable &t, int first, int col);

} // namespace SheetFrame
