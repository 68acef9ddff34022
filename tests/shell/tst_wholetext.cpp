// Texts read whole: every figure, heading and title of every grid, and its
// texts wherever the view has room for them, the rows of the lists, the
// questionnaire's comments, the speech window's reason and the buttons over
// its strip, the symbol bar's symbols, the titles and texts of message boxes,
// the main window's caption, which ends with what it told, and its status
// line, which tells what a run left undone to its last word; and every
// window shows all its buttons on the screen. Each is measured against its
// font, at the screen the case runs on (offscreen 800 x 600; on the X
// display at 800 x 600 and 1280 x 1024).
#include "collect/UpdateFixture.h"
#include "common/DesktopWord.h"
#include "common/SheetWalk.h"
#include "common/TestRegistry.h"
#include "core/Misc.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Geometry.h"
#include "platform/Speech.h"
#include "platform/TreeView.h"
#include "platform/Twips.h"
#include "platform/Winsock.h"
#include "portfolio/PortfolioFixture.h"
#include "services/Thanks.h"
#include "services/frmAdviser.h"
#include "sheets/SheetFixture.h"
#include "shell/MainFixture.h"
#include "shell/MouseEvents.h"
#include "shell/UserWindows.h"
#include "shell/Zoom.h"
#include "shell/frmSpeech.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QWindow>

using namespace tw::test;

namespace {

// A text of digits and marks, perhaps with a short unit after it: one that
// a cut would turn into another figure ("13,921,727", "-1.25%", "12.3B").
bool FigureLike(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^[^A-Za-z]*[0-9][^A-Za-z]*[A-Za-z]{0,3}$"));
    return figure.match(text.trimmed()).hasMatch();
}

// The room a cell gives its text: two pixels either side and the grid line.
int TextRoom(const FlexGrid *g, int row, int col, const QRect &cell)
{
    int room = cell.width() - 2 * 2 - 1;
    if (const QPixmap picture = g->CellPicture(row, col); !picture.isNull())
        room -= picture.deviceIndependentSize().toSize().width() + 2;
    return room;
}

QFont CellFont(const FlexGrid *g, int row, int col)
{
    QFont font = g->font();
    font.setBold(g->CellFontBold(row, col));
    font.setUnderline(g->CellFontUnderline(row, col));
    return font;
}

// Every shown figure of the grid that is wider, in its cell's font, than its
// cell's room.
QStringList CutFigures(const FlexGrid *g, const QString &where)
{
    QStringList cut;
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            const QString text = g->TextMatrix(r, c);
            if (!FigureLike(text) || g->CellFontWidth(r, c) != 0)
                continue;
            const QRect cell = g->visualRect(g->model()->index(r, c));
            if (cell.width() <= 0 || cell.height() <= 0)
                continue;
            const int need = QFontMetrics(CellFont(g, r, c)).horizontalAdvance(text.trimmed());
            const int room = TextRoom(g, r, c, cell);
            if (need > room)
                cut << QStringLiteral("%1 (%2, %3) \"%4\" needs %5 px, has %6")
                           .arg(where).arg(r).arg(c).arg(text).arg(need).arg(room);
        }
    return cut;
}

// The cell's text as the grid draws it, its line breaks as one.
QString ShownText(const FlexGrid *g, int row, int col)
{
    QString text = g->TextMatrix(row, col);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Whether a cell's text reads whole in a cell `width` pixels wide at its row's
// shown height, laid out as the grid lays it out: on one line as it stands,
// or wrapped in a row two lines tall or for its line breaks, every line
// inside the cell.
bool Whole(const FlexGrid *g, int row, int col, int width)
{
    const QString text = ShownText(g, row, col);
    const QRect cell = g->visualRect(g->model()->index(row, col));
    const QPixmap picture = g->CellPicture(row, col);
    if (text.isEmpty()) // a picture alone, with a text's margins either side and the line
        return picture.isNull() || width >= picture.deviceIndependentSize().toSize().width() + 2 * 2 + 1;
    const QFontMetrics fm(CellFont(g, row, col));
    const int across = TextRoom(g, row, col, QRect(0, 0, width, cell.height()));
    const int down = cell.height() - 1;
    if (!text.contains(u'\n') && down < 2 * fm.lineSpacing())
        return fm.horizontalAdvance(text) <= across;
    const QRect need = fm.boundingRect(QRect(0, 0, std::max(across, 1), 100000), int(Qt::TextWordWrap), text);
    return need.width() <= across && need.height() <= down;
}

// The narrowest cell in which the text reads whole; -1 when no width
// shows it whole (a row too low for its own line breaks).
int LeastWidth(const FlexGrid *g, int row, int col)
{
    constexpr int Widest = 4000;
    if (!Whole(g, row, col, Widest))
        return -1;
    int low = 1, high = Widest;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (Whole(g, row, col, mid))
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

bool ShownCell(const FlexGrid *g, int row, int col)
{
    const QRect cell = g->visualRect(g->model()->index(row, col));
    return cell.width() > 0 && cell.height() > 0;
}

int ShownWidth(const FlexGrid *g, int col) { return g->visualRect(g->model()->index(0, col)).width(); }

// The room a column could give without cutting any of its texts, less a
// pixel: the grid weighs a column of figures by their characters' advances,
// which may stand a pixel above the shaped figure.
int Spare(const FlexGrid *g, int col)
{
    int least = 0;
    for (int r = 0; r < g->Rows(); ++r)
        if (ShownCell(g, r, col) && (!g->TextMatrix(r, col).isEmpty() || !g->CellPicture(r, col).isNull()))
            least = std::max(least, LeastWidth(g, r, col));
    return std::max(0, ShownWidth(g, col) - least - 1);
}

// A heading: a text of a fixed row, or of a title row.
bool Heading(const FlexGrid *g, int row) { return row < g->FixedRows() || g->RowFitsText(row); }

// Every heading of the grid, and every title, that does not read whole.
QStringList CutHeadings(const FlexGrid *g, const QString &where)
{
    QStringList cut;
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
            if (Heading(g, r) && ShownCell(g, r, c) && !Whole(g, r, c, ShownWidth(g, c)))
                cut << QStringLiteral("%1 (%2, %3) \"%4\" needs %5 px, has %6 x %7")
                           .arg(where).arg(r).arg(c).arg(ShownText(g, r, c)).arg(LeastWidth(g, r, c))
                           .arg(ShownWidth(g, c)).arg(g->visualRect(g->model()->index(r, c)).height());
    return cut;
}

// Every text of the grid's body that is cut although there was room for it:
// in a grid that scrolls sideways anyway, any text up to the view's width;
// in one that fits its view, a text the view's spare room and the room other
// columns leave unused could have shown whole. And a grid that scrolls
// sideways has no unused room that could have brought it into its view.
QStringList CutTexts(const FlexGrid *g, const QString &where)
{
    QStringList cut;
    const int view = g->viewport()->width();
    int shown = 0;
    for (int c = 0; c < g->Cols(); ++c)
        shown += ShownWidth(g, c);
    const bool scrolls = shown > view;
    std::vector<int> spare(size_t(g->Cols()), -1);
    const auto spareOf = [&](int c) {
        if (spare[size_t(c)] < 0)
            spare[size_t(c)] = Spare(g, c);
        return spare[size_t(c)];
    };
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            if (Heading(g, r) || !ShownCell(g, r, c) || FigureLike(g->TextMatrix(r, c))
                || Whole(g, r, c, ShownWidth(g, c)))
                continue;
            const int least = LeastWidth(g, r, c);
            if (least < 0)
                continue; // no width would do: its row is too low
            int room = std::max(0, view - shown);
            for (int d = 0; d < g->Cols(); ++d)
                if (d != c && !scrolls)
                    room += spareOf(d);
            const int missing = least - ShownWidth(g, c);
            if (scrolls ? least <= view : room >= missing)
                cut << QStringLiteral("%1 (%2, %3) \"%4\" needs %5 px, has %6; %7 px to spare")
                           .arg(where).arg(r).arg(c).arg(ShownText(g, r, c)).arg(least).arg(ShownWidth(g, c))
                           .arg(scrolls ? shown - view : room);
        }
    if (scrolls) {
        int unused = 0;
        for (int c = 0; c < g->Cols(); ++c)
            if (ShownWidth(g, c) > 0)
                unused += spareOf(c);
        if (unused >= shown - view)
            cut << QStringLiteral("%1 reaches %2 px past its view, with %3 px unused").arg(where).arg(shown - view).arg(unused);
    }
    return cut;
}

// How far a grid's columns as shown reach past the room they were set to
// fill (their set widths together, or its view where that is wider).
int Overreach(const FlexGrid *g)
{
    int set = 0, shown = 0;
    for (int c = 0; c < g->Cols(); ++c) {
        set += Twips::ToPixels(g->ColWidth(c));
        shown += g->visualRect(g->model()->index(0, c)).width();
    }
    return shown - std::max(set, g->viewport()->width());
}

// A button of a window: a push or tool button, or a label the window
// makes a button of (Exit, Submit, Close, its picture buttons).
bool IsButton(const QWidget *w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w))
        return true;
    static const QRegularExpression named(QStringLiteral("^(Panel1|lblNav|lblAction|Picture1)_\\d+$|^cmd"));
    const auto *label = qobject_cast<const QLabel *>(w);
    return label && named.match(w->objectName()).hasMatch() && (!label->text().isEmpty() || !label->pixmap().isNull());
}

// The part of a control its window shows: what the window's edges and the
// view of an area that scrolls do not cut.
QRect ShownPart(const QWidget *c, const QWidget *window)
{
    QRect shown(c->mapTo(window, QPoint()), c->size());
    for (const QWidget *p = c->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
            shown &= QRect(p->mapTo(window, QPoint()), p->size());
    return shown & window->rect();
}

// A window's frame where the desktop has it, or its own rectangle where
// there is no desktop to frame it.
QRect FrameOf(const QWidget *w)
{
    return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry();
}

QRect FreeAreaOf(const QWidget *w)
{
    const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s->availableGeometry();
}

// Every shown button of the window that is cut by its window, by the area
// it stands in, or by the screen's free area.
QStringList CutButtons(const QWidget *window)
{
    QStringList cut;
    const QRect area = FreeAreaOf(window);
    for (const QWidget *b : window->findChildren<QWidget *>()) {
        if (b->window() != window || !b->isVisibleTo(window) || !IsButton(b))
            continue;
        const QRect whole(b->mapTo(window, QPoint()), b->size());
        const QRect onScreen(b->mapToGlobal(QPoint()), b->size());
        if (ShownPart(b, window) != whole || !area.contains(onScreen))
            cut << QStringLiteral("%1 at %2, %3 (%4 x %5 on the screen at %6, %7) shows %8 x %9 of it")
                       .arg(b->objectName()).arg(whole.x()).arg(whole.y()).arg(whole.width()).arg(whole.height())
                       .arg(onScreen.x()).arg(onScreen.y()).arg(ShownPart(b, window).width())
                       .arg(ShownPart(b, window).height());
    }
    return cut;
}

// The sheet on show zoomed, as the Zoom button does: the new window.
Zoom *PressZoom(frmMain *m)
{
    const QList<Zoom *> before = SheetFixture::ZoomWindows();
    QTest::mouseClick(m->Picture1[3], Qt::LeftButton);
    for (Zoom *z : SheetFixture::ZoomWindows())
        if (!before.contains(z))
            return QTest::qWaitForWindowExposed(z, DesktopMs) ? z : nullptr;
    return nullptr;
}

// What is wrong with the main window's status line as it stands: its text
// wider than its room, a part of it outside the window or under another
// control, or the line over a part of the grid.
QString StatusFault(const frmMain *m)
{
    const QLabel *l = m->Panel1[6];
    const QFontMetrics fm(l->font());
    const int need = fm.horizontalAdvance(l->text()) + std::max(0, l->indent());
    const QRect at(l->mapTo(m, QPoint()), l->size());
    if (need > l->contentsRect().width() || fm.height() > l->contentsRect().height())
        return QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
            .arg(l->text()).arg(need).arg(fm.height()).arg(l->contentsRect().width()).arg(l->contentsRect().height());
    if (!m->rect().contains(at))
        return QStringLiteral("the line at %1, %2 (%3 x %4) reaches out of the window")
            .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
    // The window's later children lie over its earlier ones.
    const QObjectList &stack = l->parentWidget()->children();
    for (qsizetype i = stack.indexOf(l) + 1; i < stack.size(); ++i)
        if (const auto *w = qobject_cast<const QWidget *>(stack[i]); w && w->isVisible() && w->geometry().intersects(l->geometry()))
            return QStringLiteral("%1 lies over the line").arg(w->objectName());
    const QRect grid(m->FG->mapTo(m, QPoint()), m->FG->size());
    if (grid.intersects(at))
        return QStringLiteral("the line lies over the grid's foot (%1 px)").arg(grid.bottom() - at.top() + 1);
    return QString();
}

} // namespace

class tst_wholetext : public QObject {
    Q_OBJECT
    std::unique_ptr<SheetFixture> sheets;
    std::unique_ptr<UpdateFixture> site;
    std::unique_ptr<MainFixture> shell;
    std::unique_ptr<UserWindows> windows;

    // The main window of a fresh user on show.
    frmMain *ShownMain()
    {
        shell = std::make_unique<MainFixture>();
        shell->Start();
        shell->main->ShowWindow();
        return QTest::qWaitForWindowExposed(shell->main, DesktopMs) ? shell->main : nullptr;
    }

    // A stock's price spoken from the ticker menu: the speech window on
    // show.
    static frmSpeech *SpokenPrices(frmMain *m)
    {
        StockRecord &s = Stocks[size_t(StockCount++)];
        s.Symbol = "IBM";
        s.Name = "International Business Machines";
        s.LastSale = "188.25";
        m->mnuTicker_Click(12);
        frmSpeech *w = frmSpeech::Loaded();
        return w && QTest::qWaitForWindowExposed(w, DesktopMs) ? w : nullptr;
    }

    // The sample site's main window, with the tip window opened as the
    // command bar opens it, shown without blocking.
    frmAdviser *TipWindow()
    {
        site = std::make_unique<UpdateFixture>();
        if (!site->Init(4000))
            return nullptr;
        frmAdviser *w = frmAdviser::Load();
        if (!w)
            return nullptr;
        w->show();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w, DesktopMs) ? w : nullptr;
    }

    // The insider page of the cache with a trade of a nine-digit value.
    void InsiderSheet()
    {
        QByteArray page = SheetFixture::Fixture(QStringLiteral("ZETA_it.Sh"));
        QVERIFY(page.contains("<td>14,982,849</td>"));
        page.replace("<td>14,982,849</td>", "<td>149,828,490</td>");
        sheets->Fill(&frmMain::FG_IT, QStringLiteral("ZETA_it.Sh"), page, 8, QStringLiteral("IT"));
    }

    // Shares and prices that make nine-digit costs and values.
    static void LargeHoldings()
    {
        PortfolioFixture::WritePortfolio({{0, {"ZETA", "Buy", 32000, 4102.12f, 19.95f, 1, 0, "9414.88"}},
                                          {1, {"IBM", "Buy", 32000, 9150.5f, 19.95f, 2, 0, "9414.88"}},
                                          {2, {"IBM", "Buy", 32000, 8161.75f, 19.95f, 3, 0, "9414.88"}}});
    }

private Q_SLOTS:
    void cleanup()
    {
        for (Zoom *z : SheetFixture::ZoomWindows())
            delete z;
        delete Thanks::Loaded();
        delete frmAdviser::Loaded();
        Dialogs::SetScripted(true);
        if (windows)
            windows->CloseAll();
        windows.reset();
        if (shell)
            shell->Stop();
        shell.reset();
        if (sheets)
            sheets->Stop();
        sheets.reset();
        if (site)
            site->Cleanup();
        site.reset();
        CurrentSymbol.clear();
    }

    // A long figure in the insider view shows whole in the main grid at the
    // design size and larger, and in the Zoom window.
    void insiderFigures_data()
    {
        QTest::addColumn<QSize>("mainSize"); // empty: maximized
        QTest::addColumn<bool>("zoomed");
        QTest::newRow("main window 632 x 425") << QSize(632, 425) << false;
        QTest::newRow("main window 1024 x 768") << QSize(1024, 768) << false;
        QTest::newRow("main window maximized") << QSize() << false;
        QTest::newRow("zoomed") << QSize(632, 425) << true;
    }
    void insiderFigures()
    {
        QFETCH(QSize, mainSize);
        QFETCH(bool, zoomed);
        sheets = std::make_unique<SheetFixture>();
        sheets->Start();
        frmMain *m = sheets->main;
        m->ShowWindow();
        // A size asked for while the window manager is still mapping the
        // window can be answered with the size it was mapped at.
        QVERIFY(QTest::qWaitForWindowExposed(m, DesktopMs));
        if (mainSize.isEmpty()) {
            QVERIFY(ShowMaximized(m));
        } else {
            m->resize(mainSize);
            QTRY_COMPARE_WITH_TIMEOUT(m->size(), mainSize, DesktopMs);
        }
        // The loaded window read the user's empty set.
        StockCount = 0;
        SheetFixture::AddStock("ZETA", "Zeta Corp");
        CurrentSymbol = "ZETA";
        InsiderSheet();
        const FlexGrid *g = m->FG;
        if (zoomed) {
            const Zoom *z = PressZoom(m);
            QVERIFY(z);
            g = z->FG;
        }
        bool shown = false;
        for (int r = 0; r < g->Rows(); ++r)
            shown = shown || g->TextMatrix(r, 7) == QLatin1String("149,828,490");
        QVERIFY(shown);
        const QStringList cut = CutFigures(g, CurrentView);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // The room the figures took came from the other columns: the grid
        // reaches no further than its columns were set to.
        QVERIFY2(Overreach(g) <= 0, qPrintable(QString::number(Overreach(g))));
    }

    // A grid of its own: a long figure widens its column as it comes, also
    // while the grid is drawn, taking the room from the columns beside it;
    // the column is back at its width once the figure is gone or its row
    // hidden; the width the program set stays what it reads.
    void gridFollowsItsFigures_data()
    {
        QTest::addColumn<bool>("drawnAtOnce");
        QTest::addColumn<QString>("then"); // "replaced" or "hidden"
        QTest::newRow("while drawn, then replaced") << false << QStringLiteral("replaced");
        QTest::newRow("while drawn, then its row hidden") << false << QStringLiteral("hidden");
        QTest::newRow("at once, then replaced") << true << QStringLiteral("replaced");
    }
    void gridFollowsItsFigures()
    {
        QFETCH(bool, drawnAtOnce);
        QFETCH(QString, then);
        FlexGrid g;
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g, DesktopMs));
        g.SetRows(4);
        g.SetCols(3);
        const int widths[] = {1800, 600, 1800}; // 120, 40 and 120 pixels
        for (int c = 0; c < 3; ++c)
            g.SetColWidth(c, widths[c]);
        g.SetTextMatrix(0, 0, QStringLiteral("Name"));
        g.SetTextMatrix(0, 1, QStringLiteral("Value"));
        g.SetTextMatrix(0, 2, QStringLiteral("Note"));
        g.SetRedraw(!drawnAtOnce);
        g.SetTextMatrix(1, 0, QStringLiteral("Acme"));
        g.SetTextMatrix(1, 1, QStringLiteral("12"));
        g.SetTextMatrix(2, 1, QStringLiteral("123,456,789"));
        g.SetRedraw(true);
        const auto width = [&g](int col) { return g.visualRect(g.model()->index(1, col)).width(); };
        QVERIFY2(CutFigures(&g, QStringLiteral("grid")).isEmpty(), qPrintable(CutFigures(&g, QStringLiteral("grid")).join(u';')));
        QVERIFY(width(1) > Twips::ToPixels(600));
        QVERIFY2(Overreach(&g) <= 0, qPrintable(QString::number(Overreach(&g))));
        QCOMPARE(g.ColWidth(1), 600);
        if (then == QLatin1String("replaced"))
            g.SetTextMatrix(2, 1, QStringLiteral("7"));
        else
            g.SetRowHeight(2, 0);
        QCOMPARE(width(1), Twips::ToPixels(600));
        QCOMPARE(width(0), Twips::ToPixels(1800));
        QCOMPARE(width(2), Twips::ToPixels(1800));
    }

    // Every sheet and list the sample site fills, and the portfolio's, keep
    // their figures whole in the main grid and in the Zoom window, at the
    // design size and maximized; their headings and titles read whole too,
    // and a text is cut only where the view has no room to spare (a grid
    // that scrolls sideways anyway cuts none). Each opens at its first
    // column.
    void everyGridKeepsItsFigures_data()
    {
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("main window") << false << false;
        QTest::newRow("main window maximized") << false << true;
        QTest::newRow("zoomed") << true << false;
        QTest::newRow("zoomed maximized") << true << true;
    }
    void everyGridKeepsItsFigures()
    {
        QFETCH(bool, zoomed);
        QFETCH(bool, maximized);
        site = std::make_unique<UpdateFixture>();
        QVERIFY(site->Init(4000));
        for (const QString &folder : AppPaths::CacheFolders())
            QDir().mkpath(folder);
        frmMain *m = site->m;
        m->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m, DesktopMs));
        if (maximized && !zoomed)
            QVERIFY(ShowMaximized(m));
        site->FullUpdate();
        QCOMPARE(m->PagesFailed, 0);
        LargeHoldings();
        // A company whose name is longer than its column's share.
        Stocks[size_t(Stock::FindStock("IBM"))].Name = "Bluewater Chemical Industries Corporation";
        m->initTree();

        QStringList cut;
        int grids = 0;
        const auto measure = [&](const FlexGrid *g, const QString &where) {
            cut << CutFigures(g, where) << CutHeadings(g, where) << CutTexts(g, where);
            if (g->horizontalScrollBar()->value() != 0)
                cut << where + QStringLiteral(" opens scrolled sideways");
            ++grids;
        };
        const auto look = [&] {
            if (!zoomed) {
                measure(m->FG, CurrentView);
                return;
            }
            const QString view = CurrentView;
            if (Zoom *z = PressZoom(m)) {
                if (maximized) {
                    QVERIFY2(ShowMaximized(z), qPrintable(view));
                    QTRY_VERIFY_WITH_TIMEOUT(z->FG->width() > Twips::ToPixels(8775), DesktopMs);
                }
                measure(z->FG, view + QStringLiteral(" zoomed"));
                delete z;
            }
        };
        for (const char *key : kMarketKeys) {
            site->Open(QString::fromLatin1(key));
            look();
        }
        CurrentSymbol = "ZETA";
        for (Filler fill : kStockSheets) {
            (m->*fill)();
            look();
        }
        m->FG_Current();
        look();
        m->FG_Portfolio_All();
        look();
        m->FG_PortfolioLog();
        look();
        m->FG_Portfolio_Selected("IBM");
        look();
        QVERIFY2(grids >= 25, qPrintable(QString::number(grids)));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    // Every page row of the IPO calendars stands as tall as the others, the
    // first one too, so a company's name that takes two lines shows both.
    void ipoRowsAlike_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"ipo_price", "ipo_gain", "ipo_Loss", "ipo_reg", "ipo_with"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void ipoRowsAlike()
    {
        QFETCH(QString, key);
        site = std::make_unique<UpdateFixture>();
        QVERIFY(site->Init(4000));
        frmMain *m = site->m;
        m->resize(632, 425);
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m, DesktopMs));
        site->TickOnly({52, 53, 54, 55, 56, 57, 58}); // the IPO center's pages
        m->RunUpdate();
        QCOMPARE(m->PagesFailed, 0);
        m->initTree();
        site->Open(key);
        const FlexGrid *g = m->FG;
        QStringList heights;
        for (int r = 2; r < g->Rows(); ++r)
            if (g->RowHeight(r) > 0)
                heights << QString::number(g->RowHeight(r));
        QVERIFY(heights.size() >= 3);
        QVERIFY2(heights.count(heights.last()) == heights.size(), qPrintable(heights.join(u' ')));
    }

    // The questionnaire's comments box shows the lines typed into it, on a
    // small screen too, where the window gives up its room elsewhere.
    void questionnaireComments()
    {
        frmMain *m = ShownMain();
        QVERIFY(m);
        m->mnuEmail_Click(4);
        Thanks *t = Thanks::Loaded();
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowExposed(t, DesktopMs));
        QApplication::setActiveWindow(t);
        QVERIFY(QTest::qWaitForWindowActive(t, DesktopMs));
        const QStringList lines{QStringLiteral("Please add the Nikkei 225 and the DAX 40."),
                                QStringLiteral("Prices at 4:00pm, every day."), QStringLiteral("Thank you!")};
        QPlainTextEdit *box = t->txtComments;
        box->setFocus();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
        QCOMPARE(box->toPlainText(), lines.join(u'\n'));
        const QFontMetrics fm(box->font());
        const int margin = int(box->document()->documentMargin());
        int wide = 0;
        for (const QString &line : lines)
            wide = std::max(wide, fm.horizontalAdvance(line));
        const auto room = [box] { return box->viewport()->contentsRect().size(); };
        const QSize need(wide + 2 * margin + 1, int(lines.size()) * fm.lineSpacing() + 2 * margin);
        const auto told = [&] {
            return QStringLiteral("the box shows %1 x %2 px, its lines need %3 x %4")
                .arg(room().width()).arg(room().height()).arg(need.width()).arg(need.height());
        };
        // Once the desktop has framed and placed the window.
        QTRY_VERIFY2_WITH_TIMEOUT(room().width() >= need.width() && room().height() >= need.height(), qPrintable(told()),
                                  DesktopMs);
        const QRect shown(box->viewport()->mapToGlobal(QPoint()), room());
        QVERIFY(t->screen()->availableGeometry().contains(shown));
        // Nor does any other control of the window lie over it.
        const QRect at(box->mapTo(t, QPoint()), box->size());
        for (const QWidget *c : t->findChildren<QWidget *>())
            if (c->isVisibleTo(t) && c != box && !c->isAncestorOf(box) && !box->isAncestorOf(c))
                QVERIFY2(!QRect(c->mapTo(t, QPoint()), c->size()).intersects(at), qPrintable(c->objectName() + u' '
                                                                                          + c->metaObject()->className()));
    }

    // An engine that cannot sound gives its reason in the speech window, and
    // the window shows all of it, above the buttons.
    void speechReason_data()
    {
        QTest::addColumn<QString>("reason"); // empty: no engine at all
        QTest::newRow("no engine") << QString();
        QTest::newRow("short") << QStringLiteral("Audio device error");
        QTest::newRow("long") << QStringLiteral("Audio device does not support the requested audio format "
                                                "(48000 Hz, 16 bit, mono)");
    }
    void speechReason()
    {
        QFETCH(QString, reason);
        frmMain *m = ShownMain();
        QVERIFY(m);
        Speech::Recorded().unavailable = reason.isEmpty();
        frmSpeech *w = SpokenPrices(m);
        QVERIFY(w);
        if (reason.isEmpty())
            reason = QStringLiteral("No speech engine is installed.");
        else
            Speech::Recorded().Break(reason);
        QLabel *l = w->lblError;
        QVERIFY(l->isVisible());
        QCOMPARE(l->text(), QStringLiteral("Speech is not available: ") + reason);
        const QRect inside = l->contentsRect();
        const QFontMetrics fm(l->font());
        const QRect need = fm.boundingRect(QRect(0, 0, inside.width(), 100000), int(Qt::TextWordWrap), l->text());
        QVERIFY2(need.width() <= inside.width() && need.height() <= inside.height(),
                 qPrintable(QStringLiteral("the reason needs %1 x %2 px, has %3 x %4")
                                .arg(need.width()).arg(need.height()).arg(inside.width()).arg(inside.height())));
        QVERIFY(w->rect().contains(l->geometry()));
        for (const QLabel *button : w->lblNav) {
            QVERIFY(w->rect().contains(button->geometry()));
            QVERIFY2(button->geometry().top() > l->geometry().bottom(), qPrintable(button->objectName()));
        }
    }

    // A message or input box is as wide as the desktop's title bar needs to
    // show its whole title: the title in the program's bold font or a bold
    // font that fills the bar, centred on the bar (as the desktop draws it),
    // the room of the bar's three buttons on both sides of it, each as wide
    // as the bar is high. A box that a window of the program opens is asked
    // there, as the user asks it.
    void boxTitles_data()
    {
        QTest::addColumn<QString>("route"); // "message" ("message away"), "input" or the window's command
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // A box that comes while the user is in another program has no
        // window of ours to stand over; the desktop frames it as any other.
        QTest::newRow("while another program is active") << "message away"
                                                         << QStringLiteral("You have to select one stock.")
                                                         << QStringLiteral("Select stock and try again");
        QTest::newRow("no stock for the update") << "message" << QStringLiteral("You have to select one stock.")
                                                 << QStringLiteral("Select stock and try again");
        QTest::newRow("no stock for a graph") << "message" << QStringLiteral("Select any stock graph.")
                                              << QStringLiteral("No stock symbol selected");
        QTest::newRow("input box") << "input" << QStringLiteral("Type Stock Symbol")
                                   << QStringLiteral("Type the symbol of the stock to add to this group");
        QTest::newRow("new set name") << "stock set editor" << QStringLiteral("Enter New Name For This Set")
                                      << QStringLiteral("New Set Name");
    }
    void boxTitles()
    {
        QFETCH(QString, route);
        QFETCH(QString, text);
        QFETCH(QString, title);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the desktop draws the title bars");
        frmMain *m = ShownMain();
        QVERIFY(m);
        QTRY_VERIFY_WITH_TIMEOUT(m->windowHandle()->frameMargins().top() > 0, DesktopMs);
        QWidget *window = nullptr;
        if (!route.startsWith(QLatin1String("message")) && route != QLatin1String("input")) {
            windows = std::make_unique<UserWindows>(*shell);
            window = windows->OpenExposed(route);
            QVERIFY(window);
        }
        Dialogs::SetScripted(false);
        QString measured;
        QTimer look;
        QElapsedTimer waited;
        waited.start();
        connect(&look, &QTimer::timeout, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible() || box->windowTitle() != title || !box->windowHandle()
                || box->windowHandle()->frameMargins().top() <= 0) {
                // The box is ended all the same, so the case goes on to fail.
                if (waited.hasExpired(DesktopMs) && box) {
                    measured = QStringLiteral("the box was not framed");
                    look.stop();
                    box->close();
                }
                return;
            }
            const QRect frame = box->windowHandle()->frameGeometry();
            const int bar = box->windowHandle()->frameMargins().top();
            QFont font = QApplication::font(), barFont = QApplication::font();
            font.setBold(true);
            barFont.setBold(true);
            barFont.setPixelSize(std::max(1, bar - 8));
            const int need = std::max(QFontMetrics(font).horizontalAdvance(title),
                                      QFontMetrics(barFont).horizontalAdvance(title))
                             + 2 * 3 * bar;
            measured = frame.width() >= need ? QStringLiteral("whole")
                                             : QStringLiteral("the frame is %1 px wide, the title bar needs %2")
                                                   .arg(frame.width()).arg(need);
            look.stop();
            box->close();
        });
        look.start(50);
        if (auto *editor = qobject_cast<StkSet *>(window)) {
            // A double click on a set renames it.
            QListWidget *sets = editor->lstSets;
            const QPoint at = sets->visualItemRect(sets->item(0)).center();
            QTest::mouseClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (route == QLatin1String("input")) {
            Dialogs::InputBox(text, title);
        } else {
            if (route == QLatin1String("message away"))
                QApplication::setActiveWindow(nullptr);
            Dialogs::MsgBox(text, Dialogs::vbInformation, title);
        }
        QCOMPARE(measured, QStringLiteral("whole"));
    }

    // After "Get Free Tip" the main window's caption tells of the fetch while
    // it goes on, and no longer once it has ended, whichever way it ended.
    void tipStatusEnds_data()
    {
        QTest::addColumn<int>("fault"); // -1: none
        QTest::newRow("tip fetched") << -1;
        QTest::newRow("site answers with an error") << int(SampleSite::Fault::Status);
        QTest::newRow("site breaks the connection") << int(SampleSite::Fault::Reset);
        QTest::newRow("site stays silent") << int(SampleSite::Fault::Silence);
    }
    void tipStatusEnds()
    {
        QFETCH(int, fault);
        frmAdviser *w = TipWindow();
        QVERIFY(w);
        frmMain *m = site->m;
        if (fault >= 0)
            QVERIFY(site->site->setFault("/zandor/tip.txt", SampleSite::Fault(fault), fault == int(SampleSite::Fault::Status) ? 500 : 0));
        QStringList captions;
        QTimer look;
        const auto record = [&] {
            if (captions.isEmpty() || captions.last() != m->windowTitle())
                captions << m->windowTitle();
        };
        connect(&look, &QTimer::timeout, this, record);
        look.start(0);
        QTest::mouseClick(w->cmdUpdate, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(site->site->requests().size() == 1, DesktopMs);
        QTRY_COMPARE_WITH_TIMEOUT(m->windowTitle(), m->BaseCaption, DesktopMs);
        record();
        QVERIFY2(captions.contains(m->BaseCaption + QStringLiteral("    Updating Tickerwatch Advice")),
                 qPrintable(captions.join(QStringLiteral(" | "))));
        QCOMPARE(m->Winsock1->State(), int(Winsock::sckClosed));
    }

    // The status line says a mail is on its way only while it is.
    void mailStatusEnds()
    {
        site = std::make_unique<UpdateFixture>();
        QVERIFY(site->Init(4000));
        frmMain *m = site->m;
        // Queued answers of the questionnaire, and a mail server that is
        // not there: the run's first page finds the line told the outcome.
        site->env->Set(QStringLiteral("Q_Message"), QStringLiteral("5.70|12/9/2026|ann@example.test|||||||"));
        site->env->Set(QStringLiteral("Email"), QStringLiteral("ann@example.test"));
        site->env->Set(QStringLiteral("EmailServer"), QStringLiteral("127.0.0.1:1"));
        site->TickOnly({18});
        QString atFirstPage;
        site->OnceRequested(1, [&] { atFirstPage = m->Panel1[6]->text(); });
        m->RunUpdate();
        QVERIFY(site->site->requests().size() >= 1);
        QVERIFY2(atFirstPage != QStringLiteral("Sending Email.."), qPrintable(atFirstPage));

        // The error log sent when there is none.
        QFile::remove(Misc::ErrorLogPath());
        m->SendErrorLog();
        QCOMPARE(Dialogs::Log().last().title, QStringLiteral("Empty Error Log"));
        QCOMPARE(m->Panel1[6]->text(), QString());
    }



    // The status line tells what a run left undone whole, the word that
    // tells the pages not fetched from those not stored too, at the design
    // size and maximized, and so the longest other texts it shows; nothing
    // lies over it, and it lies over no part of the grid, also once the
    // grid's splitter has moved.
    void statusLineWhole_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("design size") << false;
        QTest::newRow("maximized") << true;
    }
    void statusLineWhole()
    {
        QFETCH(bool, maximized);
        site = std::make_unique<UpdateFixture>();
        QVERIFY(site->Init(4000));
        frmMain *m = site->m;
        m->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m, DesktopMs));
        if (maximized)
            QVERIFY(ShowMaximized(m));
        // ZETA's page is refused; IBM's comes, but where the page cache
        // should be lies a file.
        site->SetStocks({"ZETA", "IBM"});
        site->TickOnly({7});
        QVERIFY(site->site->setFault("/t/z/ZETA.html", SampleSite::Fault::Status, 500, 0));
        const QString cache = AppFolder + QStringLiteral("/Cache");
        QVERIFY(QDir(cache).removeRecursively());
        TestEnv::WriteAll(cache, "not a folder");
        m->RunUpdate();
        QCOMPARE(m->Panel1[6]->text(), QStringLiteral("1 of 2 pages could not be fetched; 1 could not be stored"));
        QString fault = StatusFault(m);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // A run of thousands of pages, and the longest texts of a transfer
        // and of the ticker.
        for (const char *text : {"1024 of 1024 pages could not be fetched; 1024 could not be stored",
                                 "The request has completed and all data has been received.",
                                 "Wrong web address, Try updating ugain and click for full story.."}) {
            m->Panel1[6]->setText(QString::fromLatin1(text));
            fault = StatusFault(m);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // The grid's splitter 40 pixels down, by the mouse.
        SendMouse(m->Splitter, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(100, 1));
        SendMouse(m->Splitter, QEvent::MouseMove, Qt::LeftButton, QPointF(100, 41));
        SendMouse(m->Splitter, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(100, 41));
        fault = StatusFault(m);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Every window fits the screen with all its buttons on it: its frame
    // inside the screen's free area, every button whole inside the window
    // and on the screen (a window too tall scrolls its other controls).
    void everyWindowShowsItsButtons_data()
    {
        QTest::addColumn<QString>("which"); // empty: the main window
        QTest::newRow("main window") << QString();
        for (const char *w : UserWindows::Names)
            QTest::newRow(w) << QString::fromLatin1(w);
        for (const char *w : UserWindows::MoreNames)
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void everyWindowShowsItsButtons()
    {
        QFETCH(QString, which);
        shell = std::make_unique<MainFixture>();
        shell->Start();
        windows = std::make_unique<UserWindows>(*shell);
        windows->TypicalUser();
        if (QTest::currentTestFailed())
            return;
        QWidget *w = which.isEmpty() ? shell->main : windows->OpenExposed(which);
        QVERIFY(w);
        const auto where = [w] {
            const QRect r = FrameOf(w);
            return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(FreeAreaOf(w).contains(FrameOf(w)), qPrintable(where()), DesktopMs);
        const QStringList cut = CutButtons(w);
        QVERIFY2(cut.isEmpty(), qPrintable(where() + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
    }

    // The symbol bar shows every symbol whole, a six-character one and the
    // current one in bold too, beside its bar and not under it, at the
    // design size and maximized.
    void symbolBarLabels_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("design size") << false;
        QTest::newRow("maximized") << true;
    }
    void symbolBarLabels()
    {
        QFETCH(bool, maximized);
        frmMain *m = ShownMain();
        QVERIFY(m);
        if (maximized)
            QVERIFY(ShowMaximized(m));
        const QList<QByteArray> symbols{"^GSPC", "7203.T", "BRK-B", "IBM", "^N225", "0700.HK", "MSFT"};
        Stock::StockTable t{};
        for (qsizetype i = 0; i < symbols.size(); ++i) {
            t[size_t(i)].Symbol = symbols[i];
            t[size_t(i)].Name = symbols[i];
        }
        QVERIFY(Stock::SaveStocks(0, t));
        m->mnuSet_Click(0);
        QByteArray first = symbols.first();
        m->SelectSymbol(first);
        QStringList cut;
        for (int i = 0; i < 7; ++i) {
            const QLabel *l = m->lblSbl[i];
            if (!l->isVisibleTo(m) || l->text().isEmpty())
                continue;
            const int need = QFontMetrics(l->font()).horizontalAdvance(l->text());
            const int room = std::min(l->contentsRect().width(), m->img[i]->x() - l->x());
            if (need > room)
                cut << QStringLiteral("\"%1\"%2 needs %3 px, has %4")
                           .arg(l->text(), l->font().bold() ? QStringLiteral(" in bold") : QString())
                           .arg(need).arg(room);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QVERIFY(m->lblSbl[0]->font().bold());
        // The bars still reach the right edge, the legend under them.
        QCOMPARE(m->img[0]->x() + m->img[0]->width(), m->PicCont->width());
        QCOMPARE(m->lblDsc[4]->x() + m->lblDsc[4]->width(), m->img[0]->x() + m->img[0]->width());
    }

    // The speech window wears the tinted screen behind it; the strip under
    // its buttons is a plain surface, so no word of the window below (the
    // recommendation strip's headings) stands under the buttons' words; a
    // reason told after it put the screen on (the window grows) leaves no
    // part of it repeated below.
    void speechButtonsOnPlainStrip_data()
    {
        QTest::addColumn<QString>("reason"); // empty: it speaks
        QTest::newRow("speaking") << QString();
        QTest::newRow("reason after the tint") << QStringLiteral("Audio device does not support the requested audio "
                                                                "format (48000 Hz, 16 bit, mono)");
    }
    void speechButtonsOnPlainStrip()
    {
        QFETCH(QString, reason);
        // The main window where the speech window's buttons open over its
        // strip's headings: the speech window opens below the ticker's place
        // on the screen, whatever the main window's own.
        frmMain *m = ShownMain();
        QVERIFY(m);
        const int buttons = int(Twips::ToPixels(Geometry::Top(m->NewsTicker1) + 700 + 240));
        const int frameTop = m->geometry().y() - FrameOf(m).y();
        const QRect area = FreeAreaOf(m);
        const QPoint at(area.left(), std::max(area.top(), buttons - m->lblDsc[0]->mapTo(m, QPoint()).y() - frameTop));
        Geometry::MoveFrame(m, at);
        QTRY_COMPARE_WITH_TIMEOUT(FrameOf(m).topLeft(), at, DesktopMs);
        frmSpeech *w = SpokenPrices(m);
        QVERIFY(w);
        // Once the window has put on the tinted screen, all of it.
        const auto tint = [w] { return w->palette().brush(w->backgroundRole()).texture(); };
        QTRY_VERIFY_WITH_TIMEOUT(!tint().isNull(), DesktopMs);
        if (!reason.isEmpty()) {
            const int before = w->height();
            Speech::Recorded().Break(reason);
            QVERIFY(w->height() > before);
        }
        QTRY_COMPARE_WITH_TIMEOUT(tint().deviceIndependentSize().toSize(), w->size(), DesktopMs);
        // The window lies over headings of the strip below it.
        const QRect over(w->mapToGlobal(QPoint()), w->size());
        QVERIFY(std::any_of(std::begin(m->lblDsc), std::end(m->lblDsc), [&over](const QLabel *heading) {
            return over.intersects(QRect(heading->mapToGlobal(QPoint()), heading->size()));
        }));
        // Each button's words stand on the strip, the strip in the window.
        const QRect strip = w->Picture1->geometry().marginsRemoved(QMargins(1, 1, 1, 1) * w->Picture1->frameWidth());
        QVERIFY(w->rect().contains(w->Picture1->geometry()));
        for (const QLabel *button : w->lblNav) {
            const QFontMetrics fm(button->font());
            const QRect words = QStyle::alignedRect(Qt::LeftToRight, button->alignment(),
                                                    QSize(fm.horizontalAdvance(button->text()), fm.height()),
                                                    button->geometry());
            QVERIFY2(words.top() >= strip.top() && words.bottom() <= strip.bottom() && words.left() >= strip.left()
                         && words.right() <= w->Picture1->geometry().right(),
                     qPrintable(button->text()));
        }
        // What lies under them is the strip alone: one colour.
        for (QLabel *button : w->lblNav)
            button->hide();
        const QImage shot = w->grab().toImage();
        for (QLabel *button : w->lblNav)
            button->show();
        QSet<QRgb> colours;
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            for (int x = strip.left(); x <= strip.right(); ++x)
                colours.insert(shot.pixel(x, y));
        QVERIFY2(colours.size() == 1, qPrintable(QStringLiteral("%1 colours under the buttons").arg(colours.size())));
    }

    // Every caption of the navigation tree is whole in its column, the tree
    // scrolling sideways to the longest, as the control did (none cut to
    // "Business N...").
    void treeCaptions()
    {
        frmMain *m = ShownMain();
        QVERIFY(m);
        TreeView *tree = m->TreeView1;
        tree->expandAll();
        QStringList cut;
        const int column = tree->header()->sectionSize(0);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QTreeWidgetItem *item = *it;
            if (item->isHidden() || (item->parent() && !item->parent()->isExpanded()))
                continue;
            int depth = 0;
            for (const QTreeWidgetItem *p = item->parent(); p; p = p->parent())
                ++depth;
            const int need = (depth + (tree->rootIsDecorated() ? 1 : 0)) * tree->indentation()
                             + tree->iconSize().width() + tree->fontMetrics().horizontalAdvance(item->text(0));
            if (need > column)
                cut << QStringLiteral("\"%1\" needs %2 px, has %3").arg(item->text(0)).arg(need).arg(column);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

TW_TEST(tst_wholetext)
#include "tst_wholetext.moc"
