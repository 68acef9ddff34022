// The option chain sheets: calls, puts and both side by side, from the
// comma-separated option quote table, in the main grid or a Zoom window.
#include "SheetFixture.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "platform/Shell.h"
#include "shell/MouseEvents.h"
#include "shell/Zoom.h"
#include "sheets/GridInteraction.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using tw::test::CellCenter;
using tw::test::SheetFixture;

using Filler = void (frmMain::*)();
Q_DECLARE_METATYPE(Filler)

namespace {

// The cache file name that Show hands to FillOverOther with each row's page bytes, so every case
// fills from the same file name.
const QString kFile = QStringLiteral("ZETA_op.Sh");
// The exact text that an absent or empty page leaves as the sheet's only cell. The comparisons
// below match it to the character, including the blank before the final period.
const QString kNoData = QStringLiteral("Data is not available, connect to Internet, and update again .");

// Reads the Options.page fixture again on each call. Several rows below build variants of it by
// byte replacement, so they rely on its ",\r\n" line ends and on its header ending in "Open
// Int,\r\n".
QByteArray Page() { return SheetFixture::Fixture(QStringLiteral("Options.page")); }

// Thirteen commas: the last field has none after it.
const QByteArray kShortLine =
    "ZETA Mar 100 (ZTC CT),7.00,+0.40,6.90,7.10,30,600,ZETA Mar 100 (ZTC OT),3.90,-0.30,3.80,4.00,20,400\r\n";
// Well formed but for the line break it lacks, which a browser does not show.
const QByteArray kLastLine =
    "ZETA Apr 100 (ZTD DT),8.00,+0.50,7.90,8.10,10,300,ZETA Apr 100 (ZTD PT),4.50,-0.40,4.40,4.60,5,200,";

// Expected rows are the grid's cells joined by '|', as SheetFixture::Cells returns them. The
// combined view adds an empty first column before the call fields; it is the 180-twip column in
// layout.
const QString kCallHeads = QStringLiteral("Calls|Last Sale|Net|Bid|Ask|Vol|Open Int");
const QString kPutHeads = QStringLiteral("Puts|Last Sale|Net|Bid|Ask|Vol|Open Int");
const QString kBothHeads =
    QStringLiteral("|Calls|Last Sale|Net|Bid|Ask|Vol|Open Int|Puts|Last Sale|Net|Bid|Ask|Vol|Open Int");
// Expected calls sheet: the headings, the title row, the row that layout shows has zero height,
// then one row per option. Call descriptions begin with a blank and put descriptions do not.
const QStringList kCalls{
    kCallHeads,
    QStringLiteral("ZETA Calls||||||"),
    QStringLiteral("||||||"),
    QStringLiteral(" ZETA Jan 100 (ZTA AT)|5.10|+0.20|5.00|5.20|120|3400"),
    QStringLiteral(" ZETA Jan 105 (ZTA AA)|2.60|+0.15|2.50|2.70|95|2800"),
    QStringLiteral(" ZETA Feb 100 (ZTB BT)|6.20|+0.30|6.10|6.30|40|1200"),
};
const QStringList kPuts{
    kPutHeads,
    QStringLiteral("ZETA Puts||||||"),
    QStringLiteral("||||||"),
    QStringLiteral("ZETA Jan 100 (ZTA MT)|2.10|-0.10|2.00|2.20|80|1500"),
    QStringLiteral("ZETA Jan 105 (ZTA MA)|4.70|-0.20|4.60|4.80|60|900"),
    QStringLiteral("ZETA Feb 100 (ZTB NT)|3.10|-0.05|3.00|3.20|25|700"),
};
// In the combined sheet each description carries "\r\n" before its option code. That puts the code
// on the second line that the two-line option rows of layout leave room for.
const QStringList kBoth{
    kBothHeads,
    QStringLiteral("|ZETA Options|||||||||||||"),
    QStringLiteral("||||||||||||||"),
    QStringLiteral("| ZETA Jan 100 \r\n(ZTA AT)|5.10|+0.20|5.00|5.20|120|3400|ZETA Jan 100 \r\n(ZTA MT)|2.10|-0.10|2.00|2.20|80|1500"),
    QStringLiteral("| ZETA Jan 105 \r\n(ZTA AA)|2.60|+0.15|2.50|2.70|95|2800|ZETA Jan 105 \r\n(ZTA MA)|4.70|-0.20|4.60|4.80|60|900"),
    QStringLiteral("| ZETA Feb 100 \r\n(ZTB BT)|6.20|+0.30|6.10|6.30|40|1200|ZETA Feb 100 \r\n(ZTB NT)|3.10|-0.05|3.00|3.20|25|700"),
};

} // namespace

// Each case fills a chain sheet over whatever the fixture showed before, then checks cells,
// layout, the no-data message, zooming or sorting.
class tst_optionchain : public QObject {
    Q_OBJECT
    SheetFixture f;

    // Every fill must leave ZoomMode at 0, whether or not a zoom was requested or a window opened.
    void Show(Filler fill, const QByteArray &page)
    {
        f.FillOverOther(fill, kFile, page);
        QCOMPARE(ZoomMode, int16_t(0));
    }

private Q_SLOTS:
    void init() { f.Start(); }
    // Closes any Zoom windows a case opened before the fixture stops, so none carries over into
    // the next case.
    void cleanup()
    {
        // The windows are collected first and deleted afterwards, so the loop never walks
        // topLevelWidgets while deleting from it. QPointer becomes null if a window is gone before
        // its turn, and deleting null does nothing.
        QList<QPointer<Zoom>> zooms;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *z = qobject_cast<Zoom *>(w))
                zooms << z;
        for (const QPointer<Zoom> &z : zooms)
            delete z.data();
        f.Stop();
    }

    void cells_data()
    {
        // Each row gives the filler to run, the CurrentView name it must set, the page bytes and
        // the expected cells.
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("calls") << &frmMain::FG_Call << "Call" << Page() << kCalls;
        QTest::newRow("puts") << &frmMain::FG_Put << "Put" << Page() << kPuts;
        QTest::newRow("options") << &frmMain::FG_Options << "Options" << Page() << kBoth;
        // The lines of a page that shows them run together (a rewriter's
        // wrap, an HTML view) are read by their fields.
        const QByteArray together = QByteArray(Page()).replace(",\r\n", ", ");
        QTest::newRow("calls, lines run together") << &frmMain::FG_Call << "Call" << together << kCalls;
        QTest::newRow("puts, lines run together") << &frmMain::FG_Put << "Put" << together << kPuts;
        QTest::newRow("options, lines run together") << &frmMain::FG_Options << "Options" << together << kBoth;
        // Adds a bare "\n" before every "(" option code and after the headings. The combined sheet
        // must still come out as kBoth.
        const QByteArray wrapped = QByteArray(Page()).replace(" (", "\n(").replace("Open Int,\r\n", "Open Int,\n");
        QTest::newRow("options, lines wrapped elsewhere") << &frmMain::FG_Options << "Options" << wrapped << kBoth;
        // A last line of thirteen commas is enough for either half, not for
        // both.
        const QByteArray shortLast = Page() + kShortLine;
        QTest::newRow("calls, a short last line")
            << &frmMain::FG_Call << "Call" << shortLast
            << kCalls + QStringList{QStringLiteral(" ZETA Mar 100 (ZTC CT)|7.00|+0.40|6.90|7.10|30|600")};
        QTest::newRow("puts, a short last line")
            << &frmMain::FG_Put << "Put" << shortLast
            << kPuts + QStringList{QStringLiteral("ZETA Mar 100 (ZTC OT)|3.90|-0.30|3.80|4.00|20|400")};
        QTest::newRow("options, a short last line") << &frmMain::FG_Options << "Options" << shortLast << kBoth;
        // A last line without its line break is a line.
        const QByteArray unended = Page() + kLastLine;
        QTest::newRow("calls, a last line without its line break")
            << &frmMain::FG_Call << "Call" << unended
            << kCalls + QStringList{QStringLiteral(" ZETA Apr 100 (ZTD DT)|8.00|+0.50|7.90|8.10|10|300")};
        QTest::newRow("options, a last line without its line break")
            << &frmMain::FG_Options << "Options" << unended
            << kBoth + QStringList{QStringLiteral("| ZETA Apr 100 \r\n(ZTD DT)|8.00|+0.50|7.90|8.10|10|300|ZETA Apr 100 "
                                                  "\r\n(ZTD PT)|4.50|-0.40|4.40|4.60|5|200")};
        // A line break without a comma before it parts no lines: the page
        // shows "3400 ZETA Jan 100 (ZTA MT)" as one field, and the lines
        // after it are read as they are.
        const QByteArray split = QByteArray(Page()).replace("3400,ZETA", "3400\r\nZETA");
        // The call's last field swallows the put description, with the break shown as a blank:
        // "3400 ZETA Jan 100 (ZTA MT)".
        QTest::newRow("calls, a line split in two")
            << &frmMain::FG_Call << "Call" << split
            << QStringList(kCalls.mid(0, 3)
                           + QStringList{QStringLiteral(" ZETA Jan 100 (ZTA AT)|5.10|+0.20|5.00|5.20|120|3400 ZETA Jan 100 (ZTA MT)")}
                           + kCalls.mid(4));
        // Without the description, that put's fields move one place left: the row starts at 2.10
        // and its last cell is empty.
        QTest::newRow("puts, a line split in two")
            << &frmMain::FG_Put << "Put" << split
            << QStringList(kPuts.mid(0, 3) + QStringList{QStringLiteral("2.10|-0.10|2.00|2.20|80|1500|")} + kPuts.mid(4));
        // The combined sheet leaves out the broken row completely and keeps the rows after it.
        QTest::newRow("options, a line split in two")
            << &frmMain::FG_Options << "Options" << split << QStringList(kBoth.mid(0, 3) + kBoth.mid(4));
        // No header line: the data is the page past its reply's head.
        const QByteArray bare = tw::test::HttpHead + Page().mid(Page().indexOf("Open Int,\r\n") + 11);
        QTest::newRow("options, no header line") << &frmMain::FG_Options << "Options" << bare << kBoth;
        // Keeps the page only up to and including its heading line. The puts sheet then shows only
        // its headings, title and hidden row.
        QTest::newRow("puts, only the header line")
            << &frmMain::FG_Put << "Put" << Page().left(Page().indexOf("Open Int,\r\n") + 11) << kPuts.mid(0, 3);
    }
    void cells()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, view);
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        // Show also checks that ZoomMode is back to 0 before the view and cells are compared.
        Show(fill, page);
        QCOMPARE(CurrentView, view);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
    }

    void layout_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<int>("titleCol");
        QTest::addColumn<QList<int>>("links");
        // Twips: 600 pixels at 15 twips each, the size set at the top of layout.
        QTest::addColumn<QList<int>>("widths"); // twips of a 9000-twip grid
        QTest::addColumn<QList<int>>("alignments");
        QTest::addColumn<int>("lines"); // of an option row
        // Calls widths sum to 2430 + 6×1080 = 8910 and puts widths to 2160 + 6×1080 = 8640. Both
        // fit inside 9000.
        QTest::newRow("calls") << &frmMain::FG_Call << 0 << QList<int>{0}
                               << QList<int>{2430, 1080, 810, 1080, 1080, 1080, 1080} << QList<int>{1, 7, 7, 7, 7, 7, 7} << 1;
        QTest::newRow("puts") << &frmMain::FG_Put << 0 << QList<int>{0}
                              << QList<int>{2160, 1080, 1080, 1080, 1080, 1080, 1080} << QList<int>{1, 7, 7, 7, 7, 7, 7} << 1;
        // The descriptions show their option code on a second line, which
        // the row is tall enough to show.
        QTest::newRow("options") << &frmMain::FG_Options << 1 << QList<int>{1, 8}
                                 << QList<int>{180, 1080, 720, 720, 720, 720, 720, 720, 1080, 720, 720, 720, 720, 720, 720}
                                 << QList<int>{1, 1, 7, 4, 7, 7, 7, 7, 1, 7, 4, 7, 7, 7, 7} << 2;
    }
    void layout()
    {
        QFETCH(Filler, fill);
        QFETCH(int, titleCol);
        QFETCH(QList<int>, links);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, alignments);
        QFETCH(int, lines);
        // After this resize the grid reports 9000 twips, which the expected widths rely on.
        f.fg()->resize(9000 / 15, f.fg()->height());
        QCOMPARE(f.fg()->Width(), 9000);
        Show(fill, Page());
        FlexGrid *g = f.fg();
        // Heading row one base height, title row two, the row below it zero, and each option row
        // `lines` bases.
        QCOMPARE(g->RowHeight(0), f.base());
        QCOMPARE(g->RowHeight(1), 2 * f.base());
        QCOMPARE(g->RowHeight(2), 0);
        for (int r = 3; r < g->Rows(); ++r)
            QCOMPARE(g->RowHeight(r), lines * f.base());
        // One base height, in twips, holds at least one line of the grid's font at 15 twips per
        // pixel.
        QVERIFY(QFontMetrics(g->font()).lineSpacing() * 15 <= f.base());
        QVERIFY(g->CellFontBold(1, titleCol));
        QCOMPARE(g->CellTextStyle(1, titleCol), int(FlexGrid::flexTextRaisedLight));
        QCOMPARE(g->CellBackColor(1, titleCol), 0xFFFFFFu);
        int sum = 0;
        for (int c = 0; c < g->Cols(); ++c) {
            QCOMPARE(g->ColWidth(c), widths[c]);
            sum += g->ColWidth(c);
            QCOMPARE(g->ColAlignment(c), alignments[c]);
            QCOMPARE(g->CellAlignment(0, c), int(FlexGrid::flexAlignCenterCenter));
            for (int r = 1; r < g->Rows(); ++r) {
                // A link is any row from 2 down in one of the listed columns. Only link cells are
                // underlined and use fore colour 0xFF0000; the title row never does.
                const bool link = r >= 2 && links.contains(c);
                QVERIFY2(g->CellFontUnderline(r, c) == link, qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
                QCOMPARE(g->CellForeColor(r, c) == 0xFF0000u, link);
            }
        }
        // Only the combined view has two link columns. Its 10980 twips exceed the 9000-twip grid.
        if (links.size() == 2)
            QCOMPARE(sum, 10980); // wider than the grid: the chain scrolls sideways
    }

    void messages_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QByteArray>("page"); // null: none
        QTest::newRow("calls, no page") << &frmMain::FG_Call << QByteArray();
        QTest::newRow("puts, no page") << &frmMain::FG_Put << QByteArray();
        QTest::newRow("options, no page") << &frmMain::FG_Options << QByteArray();
        // An empty page, which is not null, gives the same message as a missing one.
        QTest::newRow("options, empty page") << &frmMain::FG_Options << QByteArray("");
    }
    void messages()
    {
        QFETCH(Filler, fill);
        QFETCH(QByteArray, page);
        Show(fill, page);
        // The sheet shrinks to a single row that holds only the message.
        QCOMPARE(f.fg()->Rows(), 1);
        QCOMPARE(f.fg()->TextMatrix(0, 0), kNoData);
    }

    void refusedSymbol()
    {
        // A symbol with a slash, added to the stocks and made current, shows the no-data message.
        // No page is passed for it.
        SheetFixture::AddStock("ZE/TA", "Zeta Slash");
        CurrentSymbol = "ZE/TA";
        Show(&frmMain::FG_Call, QByteArray());
        QCOMPARE(f.fg()->TextMatrix(0, 0), kNoData);
    }

    // A zoom request without a page: the message in the main grid, no
    // window, the request gone.
    void zoomWithoutPage()
    {
        f.ShowMain();
        f.main->WireZoom();
        // -1 requests a zoom. With no page, Show still finds ZoomMode back at 0, and no Zoom
        // window may exist afterwards.
        ZoomMode = -1;
        Show(&frmMain::FG_Options, QByteArray());
        QCOMPARE(f.fg()->TextMatrix(0, 0), kNoData);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Zoom *>(w));
    }

    // The Zoom button on the chain opens a window of the same cells, whose
    // option cells open the option's quote page.
    void zoomButton()
    {
        f.ShowMain();
        f.main->WireZoom();
        // The cells are captured before the click so the zoomed window can be compared with them.
        Show(&frmMain::FG_Options, Page());
        const QStringList cells = SheetFixture::Cells(f.fg());
        // Clicking Picture1[3] of the main window opens the Zoom window. The last one found is the
        // window just opened.
        QTest::mouseClick(f.main->Picture1[3], Qt::LeftButton);
        const QList<Zoom *> zooms = SheetFixture::ZoomWindows();
        Zoom *z = zooms.isEmpty() ? nullptr : zooms.last();
        QVERIFY(z);
        QVERIFY(QTest::qWaitForWindowExposed(z));
        // After the click, TargetGrid is the window's grid. The main grid keeps its own copy of
        // the same cells.
        QCOMPARE(TargetGrid.data(), z->FG);
        QCOMPARE(SheetFixture::Cells(z->FG), cells);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
        QCOMPARE(ZoomMode, int16_t(0));
        // Cell (3,8) is the first option row's put description, one of the link columns of the
        // combined layout.
        QVERIFY(z->FG->CellFontUnderline(3, 8));

        // Clears Shell's record of opened addresses, so only the click's address is compared.
        Shell::Reset();
        tw::test::ClickCell(z->FG, 3, 8);
        QString root = Hosts::Url(QStringLiteral("OptionQuoteHost"), QStringLiteral("/"));
        // Hosts::Url was given "/" as the path. Dropping that trailing slash lets the CGI path be
        // appended.
        root.chop(1);
        // The ticker is the clicked cell's option code "(ZTA MT)" with its blank and brackets
        // removed: ZTAMT.
        QCOMPARE(Shell::Opened(), QStringList{root + QStringLiteral("/cgi-bin/cboeget.exe?TICKER=ZTAMT")});
    }

    // A sort moves the option rows only: the title and the hidden row stay.
    void sortMovesOptionRows()
    {
        f.ShowMain();
        // With SortOrder 0, double-clicking the Vol column (5) sorts ascending. Volumes 40, 95 and
        // 120 put kCalls[5], [4] and [3] in that order.
        GridInteraction::SortOrder = 0;
        Show(&frmMain::FG_Call, Page());
        tw::test::DoubleClick(f.fg()->viewport(), CellCenter(f.fg(), 3, 5));
        const QStringList cells = SheetFixture::Cells(f.fg());
        QCOMPARE(cells.mid(0, 3), kCalls.mid(0, 3));
        QCOMPARE(cells.mid(3), (QStringList{kCalls[5], kCalls[4], kCalls[3]}));
        // The sort leaves the hidden row at zero height and the title row at two base heights.
        QCOMPARE(f.fg()->RowHeight(2), 0);
        QCOMPARE(f.fg()->RowHeight(1), 2 * f.base());
    }
};

TW_TEST(tst_optionchain)
#include "tst_optionchain.moc"
