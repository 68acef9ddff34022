// Texts read whole: every figure of every grid, the rows of the lists, the
// questionnaire's comments, the speech window's reason, the titles and texts
// of message boxes, and the main window's caption, which ends with what it
// told. Each is measured against its font, at the screen the case runs on
// (offscreen 800 x 600; on the X display at 800 x 600 and 1280 x 1024).
#include "collect/UpdateFixture.h"
#include "common/DesktopWord.h"
#include "common/SheetWalk.h"
#include "common/TestRegistry.h"
#include "core/Misc.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Speech.h"
#include "platform/TreeView.h"
#include "platform/Twips.h"
#include "platform/Winsock.h"
#include "portfolio/PortfolioFixture.h"
#include "services/Thanks.h"
#include "services/frmAdviser.h"
#include "sheets/SheetFixture.h"
#include "shell/MainFixture.h"
#include "shell/Zoom.h"
#include "shell/frmSpeech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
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

} // namespace

class tst_wholetext : public QObject {
    Q_OBJECT
    std::unique_ptr<SheetFixture> sheets;
    std::unique_ptr<UpdateFixture> site;
    std::unique_ptr<MainFixture> shell;

    // The main window of a fresh user on show.
    frmMain *ShownMain()
    {
        shell = std::make_unique<MainFixture>();
        shell->Start();
        shell->main->ShowWindow();
        return QTest::qWaitForWindowExposed(shell->main, DesktopMs) ? shell->main : nullptr;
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
        if (mainSize.isEmpty())
            m->showMaximized();
        else
            m->resize(mainSize);
        QVERIFY(QTest::qWaitForWindowExposed(m, DesktopMs));
        if (mainSize.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(m->width() > 632 && m->isMaximized(), DesktopMs);
        else
            QTRY_COMPARE_WITH_TIMEOUT(m->size(), mainSize, DesktopMs);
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
    // their figures whole in the main grid at the design size and in the
    // Zoom window.
    void everyGridKeepsItsFigures_data()
    {
        QTest::addColumn<bool>("zoomed");
        QTest::newRow("main window") << false;
        QTest::newRow("zoomed") << true;
    }
    void everyGridKeepsItsFigures()
    {
        QFETCH(bool, zoomed);
        site = std::make_unique<UpdateFixture>();
        QVERIFY(site->Init(4000));
        for (const QString &folder : AppPaths::CacheFolders())
            QDir().mkpath(folder);
        frmMain *m = site->m;
        m->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m, DesktopMs));
        site->FullUpdate();
        QCOMPARE(m->PagesFailed, 0);
        LargeHoldings();
        m->initTree();

        QStringList cut;
        int grids = 0;
        const auto look = [&] {
            if (!zoomed) {
                cut << CutFigures(m->FG, CurrentView);
                ++grids;
                return;
            }
            const QString view = CurrentView;
            if (Zoom *z = PressZoom(m)) {
                cut << CutFigures(z->FG, view + QStringLiteral(" zoomed"));
                ++grids;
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
        StockRecord &s = Stocks[size_t(StockCount++)];
        s.Symbol = "IBM";
        s.Name = "International Business Machines";
        s.LastSale = "188.25";
        m->mnuTicker_Click(12);
        frmSpeech *w = frmSpeech::Loaded();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, DesktopMs));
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
    // show its whole title: the title in the program's bold font, beside it
    // the bar's icon and three buttons, each as wide as the bar is high.
    void boxTitles_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no stock for the update") << false << QStringLiteral("You have to select one stock.")
                                                 << QStringLiteral("Select stock and try again");
        QTest::newRow("no stock for a graph") << false << QStringLiteral("Select any stock graph.")
                                              << QStringLiteral("No stock symbol selected");
        QTest::newRow("input box") << true << QStringLiteral("Type Stock Symbol")
                                   << QStringLiteral("Type the symbol of the stock to add to this group");
    }
    void boxTitles()
    {
        QFETCH(bool, input);
        QFETCH(QString, text);
        QFETCH(QString, title);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the desktop draws the title bars");
        frmMain *m = ShownMain();
        QVERIFY(m);
        QTRY_VERIFY_WITH_TIMEOUT(m->windowHandle()->frameMargins().top() > 0, DesktopMs);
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
            QFont font = QApplication::font();
            font.setBold(true);
            const int need = QFontMetrics(font).horizontalAdvance(title) + 4 * box->windowHandle()->frameMargins().top();
            measured = frame.width() >= need ? QStringLiteral("whole")
                                             : QStringLiteral("the frame is %1 px wide, the title bar needs %2")
                                                   .arg(frame.width()).arg(need);
            look.stop();
            box->close();
        });
        look.start(50);
        if (input)
            Dialogs::InputBox(text, title);
        else
            Dialogs::MsgBox(text, Dialogs::vbInformation, title);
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
