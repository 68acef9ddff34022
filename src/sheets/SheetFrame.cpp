/*
 * Turns a downloaded page into a grid sheet. A reader fills a SheetTable, which holds in memory a
 * grid of texts, per-cell looks, row heights, title flags and row data, and Draw copies it onto a
 * FlexGrid in one pass with redraw off. Fill drives each sheet: it picks the target grid (a Zoom
 * window's when a zoom maker is set and ZoomMode is -1, otherwise the main grid), reads the page
 * file whole for page sheets, and runs the reader. It then either draws the table or shows the
 * text that the sheet's message function gives for the failure number. The reading helpers join a
 * PageTree row's cell texts with tabs, which AddItem splits back into cells, and strip the
 * research pages' link words.
 */
#include "sheets/SheetFrame.h"
#include "platform/Hourglass.h"

#include "collect/SheetCache.h"
#include "core/PageTree.h"
#include "core/LinkColumns.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Artwork.h"
#include "platform/FlexGrid.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"
#include "sheets/SheetState.h"
#include "sheets/Utilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace SheetFrame {

namespace {

// A function-local static. It stays empty until SetZoomMaker stores a maker, so Fill checks it
// before calling it.
std::function<ZoomTarget()> &ZoomMaker()
{
    static std::function<ZoomTarget()> maker;
    return maker;
}

// Each field is applied only when it differs from its unset value (a negative alignment, NoColor,
// false, zero or an empty picture name), so a cell whose look is partly set keeps the grid's
// defaults for the rest.
void ApplyLook(FlexGrid *grid, int row, int col, const CellLook &look)
{
    if (look.alignment >= 0)
        grid->SetCellAlignment(row, col, look.alignment);
    if (look.backColor != CellLook::NoColor)
        grid->SetCellBackColor(row, col, look.backColor);
    if (look.foreColor != CellLook::NoColor)
        grid->SetCellForeColor(row, col, look.foreColor);
    if (look.bold)
        grid->SetCellFontBold(row, col, true);
    if (look.underline)
        grid->SetCellFontUnderline(row, col, true);
    if (look.textStyle != 0)
        grid->SetCellTextStyle(row, col, look.textStyle);
    if (look.fontWidth != 0)
        grid->SetCellFontWidth(row, col, look.fontWidth);
    if (!look.picture.isEmpty())
        grid->SetCellPicture(row, col, Artwork::Picture(QString::fromLatin1(look.picture)));
    if (look.pictureAlignment >= 0)
        grid->SetCellPictureAlignment(row, col, look.pictureAlignment);
}

// Sheet texts are code-page bytes, and the grid's headers take QStrings, so each header text is
// converted on its own.
QStringList ScreenTexts(const QList<QByteArray> &texts)
{
    QStringList out;
    out.reserve(texts.size());
    for (const QByteArray &t : texts)
        out << Text::FromCp1252(t);
    return out;
}

} // namespace

// --- SheetTable ---

void SheetTable::SetUp(int rows, int cols)
{
    // Resets every per-row array with the cells, so a table that is set up twice keeps nothing
    // from before. Every row starts with height -1 (the default height), no title flag and empty
    // row data.
    rows_ = rows;
    cols_ = cols;
    setUp_ = true;
    cells_.assign(size_t(rows) * size_t(cols), Cell{});
    heights_.assign(size_t(rows), -1);
    titles_.assign(size_t(rows), 0);
    rowData_.assign(size_t(rows), QByteArray());
}

void SheetTable::AddRow()
{
    ++rows_;
    // Cells are stored row by row with cols_ fixed, so growing the vector by cols_ appends exactly
    // one row of empty cells.
    cells_.resize(size_t(rows_) * size_t(cols_));
    heights_.push_back(-1);
    titles_.push_back(0);
    rowData_.emplace_back();
}

void SheetTable::AddItem(const QByteArray &line)
{
    AddRow();
    // Texts past the last column are dropped, and missing ones leave their cells empty. With 3
    // columns, RowLine's "a\tb\t" splits into "a", "b" and "", so the third cell gets "".
    const QList<QByteArray> texts = line.split('\t');
    for (int c = 0; c < cols_ && c < texts.size(); ++c)
        cells_[At(rows_ - 1, c)].text = texts[c];
}

size_t SheetTable::At(int row, int col) const
{
    // Every write path (SetText, Look) goes through this check, so a bad index raises CellOutside
    // instead of touching memory.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw VbError(CellOutside, QStringLiteral("Subscript out of range"));
    return size_t(row) * size_t(cols_) + size_t(col);
}

void SheetTable::SetText(int row, int col, const QByteArray &text) { cells_[At(row, col)].text = text; }

bool SheetTable::PlaceCell(int row, int col, const QByteArray &text)
{
    // Refuses, without throwing, only a column past the end on an existing row. Any other bad
    // index still throws through SetText.
    if (col >= cols_ && row >= 0 && row < rows_)
        return false;
    SetText(row, col, text);
    return true;
}

CellLook &SheetTable::Look(int row, int col) { return cells_[At(row, col)].look; }

QByteArray SheetTable::Text(int row, int col) const
{
    // Unlike At, a read outside the table gives an empty text instead of an error, and LookOf
    // below gives a default look.
    return row >= 0 && row < rows_ && col >= 0 && col < cols_ ? cells_[At(row, col)].text : QByteArray();
}

CellLook SheetTable::LookOf(int row, int col) const
{
    return row >= 0 && row < rows_ && col >= 0 && col < cols_ ? cells_[At(row, col)].look : CellLook{};
}

void SheetTable::SetRowHeight(int row, int multiple)
{
    if (row < 0 || row >= rows_)
        throw VbError(CellOutside, QStringLiteral("Subscript out of range"));
    // Stores a multiple of the base row height, which Draw scales later. For example, with a base
    // of 300, a multiple of 7 is drawn 2100 high.
    heights_[size_t(row)] = multiple;
}

void SheetTable::SetTitleRow(int row)
{
    if (row < 0 || row >= rows_)
        throw VbError(CellOutside, QStringLiteral("Subscript out of range"));
    titles_[size_t(row)] = 1;
}

void SheetTable::SetRowData(int row, const QByteArray &data)
{
    if (row < 0 || row >= rows_)
        throw VbError(CellOutside, QStringLiteral("Subscript out of range"));
    rowData_[size_t(row)] = data;
}

// --- drawing ---

void Draw(FlexGrid *grid, const SheetTable &t, int baseRowHeight)
{
    // Redraw stays off while every cell is written, and it is switched back on at the end. Fill
    // sets main.FG's redraw again even when drawing failed midway.
    grid->SetRedraw(false);
    grid->Clear();
    grid->SetRows(t.Rows());
    grid->SetCols(t.Cols());
    grid->SetBackColor(t.backColor);
    grid->SetGridLines(t.gridLines);
    const CellLook plain;
    for (int r = 0; r < t.Rows(); ++r) {
        // Rows kept from the sheet before get the default height again.
        const int h = t.RowHeight(r);
        grid->SetRowHeight(r, h < 0 ? -1 : h * baseRowHeight);
        // Only title rows are told to fit their text.
        grid->SetRowFitsText(r, t.IsTitleRow(r));
        if (!t.RowData(r).isEmpty())
            grid->SetRowData(r, Text::FromCp1252(t.RowData(r)));
        for (int c = 0; c < t.Cols(); ++c) {
            const QByteArray text = t.Text(r, c);
            if (!text.isEmpty())
                grid->SetTextMatrix(r, c, Text::FromCp1252(text));
            const CellLook look = t.LookOf(r, c);
            // Comparing against a default CellLook skips the per-cell grid calls for every plain
            // cell.
            if (look != plain)
                ApplyLook(grid, r, c, look);
        }
    }
    grid->SetSortRows(t.sortFirst, t.sortLast);
    // A topRow outside the table is ignored, so readers that never set it scroll nothing.
    if (t.topRow >= 0 && t.topRow < t.Rows())
        grid->SetTopRow(t.topRow);
    Utilities::SetColAlignment(grid, t.alignments);
    Utilities::SetColWidth(grid, t.widths);
    Utilities::SetHeaders(grid, ScreenTexts(t.headers));
    grid->SetRedraw(true);
}

void SetZoomMaker(std::function<ZoomTarget()> maker) { ZoomMaker() = std::move(maker); }

void Fill(MainView &main, const Sheet &sheet)
{
    const Hourglass hourglass;
    CurrentView = sheet.view;

    const bool handOver = sheet.zooming != Zooming::Ignored;
    ZoomTarget zoom;
    // A Zoom window is built only for sheets that zoom, and only while ZoomMode is -1 and a maker
    // has been set. Otherwise zoom stays empty and the main grid is used.
    if (sheet.zooming == Zooming::Zooms && ZoomMode == -1 && ZoomMaker())
        zoom = ZoomMaker()();
    // Held weakly: a window closed meanwhile is never drawn into.
    const QPointer<QWidget> window = zoom.window;
    const QPointer<FlexGrid> grid = zoom.grid ? zoom.grid : main.FG;
    // The Ignored sheets leave TargetGrid and ZoomMode alone. The others point TargetGrid at the
    // grid drawn into and reset ZoomMode at the end.
    if (handOver)
        TargetGrid = grid;

    const QByteArray name = Stock::CurrentStockName();
    SheetTable table;
    std::optional<int> failure;
    try {
        // The file is looked for first: a missing page is its own case, not
        // the missing marker its empty text would give.
        QByteArray page;
        if (sheet.source == Source::Page) {
            // A page a power loss cut short is no page either: a shorter
            // sheet would show as a whole one.
            std::optional<QByteArray> whole;
            // An empty path, a missing file or a failed whole read all end up as FileNotFound.
            if (!sheet.page.isEmpty() && QFileInfo(sheet.page).isFile())
                whole = SaveFile::ReadWhole(sheet.page);
            if (!whole)
                throw VbError::FileNotFound();
            page = std::move(*whole);
        }
        sheet.read(page, name, table);
    } catch (const VbError &e) {
        // The reader's own error numbers (such as the momentum sheet's no-rating one) reach the
        // message function unchanged. Any other standard exception counts as number 0.
        failure = int(e.number);
    } catch (const std::exception &) {
        failure = 0;
    }

    try {
        if (!failure) {
            if (grid)
                Draw(grid, table, main.BaseRowHeight);
            if (window) {
                window->show();
                ZoomMode = 0;
                Misc::DoEvents();
            }
        } else {
            // When the sheet has no message for this number and the reader failed before SetUp,
            // the sheet's PageMissing message is tried, and NoDataMessage is the last resort. A
            // table that was set up without a message is drawn as far as it was read.
            std::optional<QByteArray> message = sheet.message ? sheet.message(*failure, name) : std::nullopt;
            if (!message && !table.IsSetUp()) {
                if (sheet.message)
                    message = sheet.message(PageMissing, name);
                if (!message)
                    message = NoDataMessage(name);
            }
            if (message)
                ShowGridMessage(main, Text::FromCp1252(*message));
            else if (grid)
                Draw(grid, table, main.BaseRowHeight); // the part read before the failure
            if (window)
                delete window.data();
        }
    } catch (const VbError &) {
        // the exit path below still runs
    }

    if (handOver)
        ZoomMode = 0;
    // Runs on every path, after the failure handling, so the main grid never stays with redraw
    // off.
    if (main.FG)
        main.FG->SetRedraw(true);
}

// --- pages and messages ---

QString StockPage(const char *suffix) { return SheetCache::StockPage(CurrentSymbol, QLatin1String(suffix)); }

QByteArray NoDataMessage(const QByteArray &name)
{
    return "Tickerwatch do not have additional information for " + name;
}

Messages UsualMessages(std::optional<QByteArray> other)
{
    // The PageMissing and MarkerMissing numbers give the no-data text, and every other number
    // gives other. A nullopt other lets Fill draw the partial table or fall back.
    return [other](int number, const QByteArray &name) -> std::optional<QByteArray> {
        if (number == PageMissing || number == MarkerMissing)
            return NoDataMessage(name);
        return other;
    };
}

// --- reading helpers ---

void NeedPage(const PageTree &page)
{
    // Any element but the frame every parse makes is a page's own, shown
    // or not.
    for (int n = 0; n < page.Count(); ++n)
        if (page.KindOf(n) == PageTree::Kind::Element && !page.Is(n, "html") && !page.Is(n, "head")
            && !page.Is(n, "body"))
            return;
    // Only a page with no element of its own and no text counts as missing, which separates an
    // empty download from a page whose marker is absent.
    if (page.Text(0).isEmpty())
        throw VbError::FileNotFound();
}

int SectionStart(const PageTree &page, int marker, QByteArrayView heading)
{
    // The marker comment is used when it was found, and the section's heading only when it was
    // not.
    return marker != PageTree::None ? marker : page.Heading(heading);
}

QList<QByteArray> CellTexts(const PageTree &page, int row, LinkWords words)
{
    QList<QByteArray> texts;
    for (const int cell : page.Columns(row)) {
        // A column the row lacks (None) still gives an empty text, which keeps later texts in
        // their columns.
        const QByteArray text = cell == PageTree::None ? QByteArray() : page.Text(cell);
        texts.append(words == LinkWords::Drop ? WithoutLinkWords(text) : text);
    }
    return texts;
}

QByteArray RowLine(const PageTree &page, int row, bool skipEmpty, LinkWords words)
{
    QByteArray line;
    for (const QByteArray &text : CellTexts(page, row, words))
        if (!skipEmpty || !text.isEmpty())
            line += text + '\t';
    return line;
}

QList<QByteArray> LinkedTexts(const PageTree &page, int cell)
{
    if (cell == PageTree::None)
        return {QByteArray()};
    QList<QByteArray> values;
    if (QByteArray address = LinkAddress(page, cell); !address.isEmpty())
        values.append(std::move(address));
    values.append(page.Text(cell));
    return values;
}

QByteArray LinkAddress(const PageTree &page, int n)
{
    // Searches only within n's span, from n itself, so n being an anchor counts. The first anchor
    // with any attribute gives its Href, and an empty result means there is no such anchor.
    for (int a = page.Next("a", n, page.End(n)); a != PageTree::None; a = page.Next("a", a + 1, page.End(n))) {
        // A bare anchor (no attribute at all) is passed over.
        if (page.AttributeCount(a) == 0)
            continue;
        return page.Href(a);
    }
    return {};
}

namespace {

// A letter or digit of a word; bytes of the upper half are the code page's
// accented letters.
bool WordByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}

// The broker research pages' link words.
constexpr const char *kLinkWords[] = {"News", "BrokerReports", "Chart", "Compare"};

// Every occurrence of word with no letter or digit right before or after it.
void DropWord(QByteArray &text, QByteArrayView word)
{
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, qMax(at + 1, from))) {
        const qsizetype after = at + word.size();
        // Skips a match that is part of a longer word, so "NewsWire" stays whole while "News
        // Chart" loses "News". The scan then resumes past it.
        if ((at > 0 && WordByte(text[at - 1])) || (after < text.size() && WordByte(text[after])))
            continue;
        out.append(text.constData() + from, at - from);
        from = after;
    }
    // No match was removed, so the text stays as it was without being rebuilt.
    if (from == 0)
        return;
    out.append(text.constData() + from, text.size() - from);
    text = out;
}

} // namespace

QByteArray WithoutLinkWords(QByteArray text)
{
    for (const char *word : kLinkWords)
        DropWord(text, word);
    // Commas go after the words are dropped, in numbers too ("1,234" becomes "1234"). Then
    // simplified trims the ends and collapses the blanks that the dropped words leave, so "News
    // Chart" ends empty.
    text.replace(",", "");
    return text.simplified();
}

void LinkLook(CellLook &look)
{
    look.foreColor = LinkBlue;
    look.underline = true;
}

void LinkLook(SheetTable &t, int row, int col, const LinkColumns::View &view)
{
    // Only columns that the view draws as links get a look. BlueText only colours them, and every
    // other look also underlines them.
    if (!view.Drawn().Holds(col))
        return;
    CellLook &look = t.Look(row, col);
    if (view.look == LinkColumns::Look::BlueText)
        look.foreColor = LinkBlue;
    else
        LinkLook(look);
}

void LinkLooks(SheetTable &t, int row, const LinkColumns::View &view, bool hasAddress)
{
    // With Rows::WithAddress, a row without a link address keeps its plain look.
    if (!hasAddress && view.rows == LinkColumns::Rows::WithAddress)
        return;
    for (int c = 0; c < t.Cols(); ++c)
        LinkLook(t, row, c, view);
}

void ChangePictures(SheetTable &t, int first, int changeCol)
{
    for (int r = first; r < t.Rows(); ++r) {
        const QByteArray change = t.Text(r, changeCol);
        // Only a change text starting with '-' or '+' gets a picture, and it goes in column 0 of
        // that row, not in the change column.
        const char *picture = change.startsWith('-') ? "DN" : change.startsWith('+') ? "UP" : nullptr;
        if (!picture)
            continue;
        CellLook &look = t.Look(r, 0);
        look.picture = picture;
        look.pictureAlignment = 4;
    }
}

void ChangeColors(SheetTable &t, int first, int col)
{
    for (int r = first; r < t.Rows(); ++r) {
        const QByteArray change = t.Text(r, col);
        // Colours the change cell itself: red for '-' and link blue for '+'. Any other text keeps
        // its colour.
        if (change.startsWith('-'))
            t.Look(r, col).foreColor = Red;
        else if (change.startsWith('+'))
            t.Look(r, col).foreColor = LinkBlue;
    }
}

// The failure message of a sheet: always in the main grid, also while a
// sheet was being drawn into a Zoom window. Each step stands alone.
void ShowGridMessage(MainView &main, const QString &message)
{
    FlexGrid *const fg = main.FG;
    if (!fg)
        return;
    using Utilities::Skip;
    Skip([&] { fg->SetRedraw(false); });
    Skip([&] { fg->Clear(); });
    Skip([&] { fg->SetRows(1); });
    // The message alone: no empty column of the sheet before beside it.
    Skip([&] { fg->SetCols(1); });
    Skip([&] { fg->SetTextMatrix(0, 0, message); });
    // The row is three base rows tall.
    Skip([&] { fg->SetRowHeight(0, 3 * main.BaseRowHeight); });
    Skip([&] { fg->SetColWidthPercent(0, 100); }); // the whole grid, as wide as it grows
    Skip([&] { fg->SetCellAlignment(0, 0, FlexGrid::flexAlignCenterCenter); });
    Skip([&] { fg->SetBackColor(VbColor::Window); });
    Skip([&] { fg->SetGridLines(FlexGrid::flexGridNone); });
    Skip([&] { fg->SetRedraw(true); });
}

} // namespace SheetFrame
