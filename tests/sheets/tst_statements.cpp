// Annual balance sheet and income statement: page bytes to grid cells.
#include "SheetFixture.h"
#include "common/TestRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/Twips.h"
#include "sheets/Utilities.h"

#include <QTest>

using tw::test::SheetFixture;

namespace {

QByteArray Row(const QList<QByteArray> &cells)
{
    QByteArray r = "<tr>";
    for (const QByteArray &c : cells)
        r += "<td>" + c + "</td>";
    return r + "</tr>\r\n";
}

QByteArray Line(const QByteArray &label, const QByteArray &figure = "1,000")
{
    return Row({label, figure, figure, figure, figure, figure});
}

const QByteArray kHead = Row({"In Millions", "FY23", "FY22", "FY21", "FY20", "FY19"});

// A statement page of the research site's shape: the name in the title and
// over the table.
QByteArray Page(const QByteArray &name, const QByteArray &rows, const QByteArray &before = {})
{
    return "<html><head><title>ZETA " + name + "</title></head><body>\r\n" + before + "<h2>ZETA " + name
           + "</h2>\r\n<table border=1>\r\n" + rows + "</table>\r\n</body></html>\r\n";
}
QByteArray Income(const QByteArray &rows, const QByteArray &before = {})
{
    return Page("Annual Income Statement", rows, before);
}
QByteArray Balance(const QByteArray &rows, const QByteArray &before = {})
{
    return Page("Annual Balance Sheet", rows, before);
}

const QString kNoData = tw::test::NoDataForZeta;
const QString kBad = QStringLiteral("The Zeta Corp\" annual income statement data is bad, connect to the Internet, "
                                    "and update again .");
const QString kEmptyRow = QStringLiteral("|||||");
const QString kFigures = QStringLiteral("|1,000|1,000|1,000|1,000|1,000");
const QString kHeadRow = QStringLiteral("Zeta Corp|FY23|FY22|FY21|FY20|FY19");

} // namespace

class tst_statements : public QObject {
    Q_OBJECT
    SheetFixture f;

    void Fill(bool balance, const QByteArray &page)
    {
        if (balance)
            f.Fill(&frmMain::FG_ABS, QStringLiteral("ZETA_ABS.Sh"), page, 6, QStringLiteral("ABS"));
        else
            f.Fill(&frmMain::FG_AIS, QStringLiteral("ZETA_AIS.Sh"), page, 6, QStringLiteral("AIS"));
    }

    // A column of that share of the main grid, as the grid keeps it.
    int ColWidth(double percent) const
    {
        return int(Twips::FromPixels(Twips::ToPixels(FlexGrid::PercentTwips(percent, f.fg()->Width()))));
    }

private Q_SLOTS:
    void init() { f.Start(); }
    void cleanup() { f.Stop(); }

    void income_data()
    {
        QTest::addColumn<QByteArray>("page"); // null: no page
        QTest::addColumn<QStringList>("cells");
        const QStringList three{kHeadRow, QStringLiteral("Annual Income Statement|||||"),
                                QStringLiteral("Revenue") + kFigures, QStringLiteral("Net Income") + kFigures,
                                kEmptyRow};
        QTest::newRow("three table rows") << Income(kHead + Line("Revenue") + Line("Net Income")) << three;
        QTest::newRow("40000 characters first") << Income(kHead + Line("Revenue") + Line("Net Income"), tw::test::LongLead)
                                                << three;
        QTest::newRow("spanning cell")
            << Income(kHead + "<tr><td>Per Share</td><td colspan=5>in dollars</td></tr>\r\n")
            << QStringList{kHeadRow, QStringLiteral("Annual Income Statement|||||"),
                           QStringLiteral("Per Share|||||in dollars"), kEmptyRow};
        // A header cell reads as a data cell, in the last of the five
        // columns it spans; each table row is a grid row of its own.
        QTest::newRow("a spanning header cell reads as a data cell")
            << Income(kHead + "<tr><th colspan=5>Notes</th></tr>\r\n" + Line("Revenue"))
            << QStringList{kHeadRow, QStringLiteral("Annual Income Statement|||||"), QStringLiteral("||||Notes|"),
                           QStringLiteral("Revenue") + kFigures, kEmptyRow};
        QTest::newRow("ii removed") << Income(kHead + Line("Skiing Revenue"))
                                    << QStringList{kHeadRow, QStringLiteral("Annual Income Statement|||||"),
                                                   QStringLiteral("Skng Revenue") + kFigures, kEmptyRow};
        // A short table row is a grid row of its own, as a browser draws
        // it: the next one never runs on in it.
        QTest::newRow("short rows")
            << Income(kHead + Row({"Revenue", "1", "2"}) + Row({"3", "4", "5"}))
            << QStringList{kHeadRow, QStringLiteral("Annual Income Statement|||||"), QStringLiteral("Revenue|1|2|||"),
                           QStringLiteral("3|4|5|||"), kEmptyRow};
        QTest::newRow("page missing") << QByteArray() << QStringList{
            QStringLiteral("Tickerwatch do not have additional information for Zeta Corp")};
        QTest::newRow("no anchor") << Page("Income", kHead) << QStringList{kBad};
        QTest::newRow("empty page") << QByteArray("") << QStringList{kBad};
        QTest::newRow("no table after the anchor")
            << QByteArray("<table><tr><td>x</td></tr></table>Annual Income Statement") << QStringList{kBad};
        QTest::newRow("the name only in a script")
            << Income(kHead + Line("Revenue"))
                   .replace("<title>ZETA Annual Income Statement</title>", "<title>ZETA</title>")
                   .replace("<h2>ZETA Annual Income Statement</h2>", "<script>var s = 'Annual Income Statement';</script>")
            << QStringList{kBad};
        QTest::newRow("the page ends before its table")
            << Income(kHead).left(Income(kHead).indexOf("<table")) << QStringList{kBad};
        // The end tags a browser implies: the table reads whole.
        QTest::newRow("no table end")
            << Income(kHead + Line("Revenue") + Line("Net Income")).replace("</table>", "") << three;
        QTest::newRow("rows and cells without their ends")
            << Income(kHead + Line("Revenue") + Line("Net Income")).replace("</td>", "").replace("</tr>", "") << three;
        QTest::newRow("a tbody and a repeat in a script")
            << Income(kHead + Line("Revenue") + Line("Net Income"),
                      "<script>var t = '<table><tr><td>Annual Income Statement</td></tr></table>';</script>")
                   .replace("<table border=1>", "<table border=1><tbody>")
            << three;
        // The table as a browser draws it: a spacer row of a picture is no
        // line, so every figure stays under its year; the head row in a
        // table of its own is the first row of the lines right below it; a
        // footnote (the foot group) written first is no line.
        const QByteArray spacer = "<tr><td colspan=6><img src=\"spacer.gif\" height=1></td></tr>\r\n";
        QTest::newRow("spacer rows between the lines")
            << Income(kHead + spacer + Line("Revenue") + spacer + Line("Net Income")) << three;
        QTest::newRow("the head row in a table of its own")
            << Income(kHead + Line("Revenue") + Line("Net Income")).replace("<table border=1>\r\n" + kHead,
                                                                           "<table>" + kHead + "</table>\r\n<table border=1>\r\n")
            << three;
        QTest::newRow("a footnote written first")
            << Income("<thead>" + kHead + "</thead><tfoot>" + Row({"Fiscal years end in June"}) + "</tfoot><tbody>"
                      + Line("Revenue") + Line("Net Income") + "</tbody>")
            << three;
        // A table row's cells after its sixth are dropped and take no
        // column, so the next table row keeps its place.
        QTest::newRow("table row of seven cells")
            << Income(kHead + Row({"Revenue", "1", "2", "3", "4", "5", "6"}) + Line("Net Income"))
            << QStringList{kHeadRow, QStringLiteral("Annual Income Statement|||||"), QStringLiteral("Revenue|1|2|3|4|5"),
                           QStringLiteral("Net Income") + kFigures, kEmptyRow};
    }
    void income()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        Fill(false, page);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
    }

    // Rows and looks of a statement read: header, title, lines, one hidden row.
    void incomeLayout()
    {
        Fill(false, Income(kHead + Line("Revenue") + Line("Net Income")));
        FlexGrid *g = f.fg();
        QCOMPARE(g->TopRow(), 1);
        QCOMPARE(g->RowHeight(0), f.base());
        QCOMPARE(g->RowHeight(1), 2 * f.base());
        QCOMPARE(g->RowHeight(3), f.base());
        QCOMPARE(g->RowHeight(4), 0);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(g->CellAlignment(0, c), 4);
        QVERIFY(g->CellFontBold(1, 0));
        QCOMPARE(g->CellTextStyle(1, 0), 3);
        QCOMPARE(g->CellBackColor(1, 0), 0xFFFFFFu);
        QCOMPARE(g->GridLines(), 1);
        QCOMPARE(g->ColWidth(0), ColWidth(31));
        QCOMPARE(g->ColWidth(5), ColWidth(13));
    }

    // The last column is right-aligned whatever the sheet before left there
    // (the insider sheet's column 5 is left-aligned).
    void incomeLastColumnAlignment()
    {
        f.fg()->SetCols(6);
        f.fg()->SetColAlignment(5, 1);
        Fill(false, Income(kHead + Line("Revenue")));
        QCOMPARE(f.fg()->ColAlignment(5), 7);
        QCOMPARE(f.fg()->ColAlignment(0), 1);
    }

    void balance_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("cells");
        const QStringList two{kHeadRow, QStringLiteral("Annual Balance Sheet|||||"),
                              QStringLiteral("Cash") + kFigures, kEmptyRow, kEmptyRow};
        QTest::newRow("named twice") << Balance(kHead + Line("Cash")) << two;
        QTest::newRow("a spacer row before the line")
            << Balance(kHead + "<tr><td colspan=6><img src=\"spacer.gif\"></td></tr>\r\n" + Line("Cash")) << two;
        QTest::newRow("40000 characters first") << Balance(kHead + Line("Cash"), tw::test::LongLead) << two;
        QTest::newRow("named once")
            << QByteArray("<html><body><p>Annual Balance Sheet</p><table>" + kHead + Line("Cash") + "</table>")
            << two;
        // The table after the second naming is the statement.
        QTest::newRow("table before the second naming")
            << Balance(kHead + Line("Cash"), "<table>" + Row({"Decoy"}) + "</table>") << two;
        QTest::newRow("section headings")
            << Balance(kHead + Row({"Assets", ""}) + Line("Cash") + Row({"Liabilities &amp; Shareholder's Equity", ""})
                       + Row({"Shareholders' Equity", ""}))
            << QStringList{kHeadRow, QStringLiteral("Annual Balance Sheet|||||"), QStringLiteral("Assets|||||"),
                           QStringLiteral("Cash") + kFigures,
                           QStringLiteral("Liabilities & Shareholder's Equity|||||"),
                           QStringLiteral("Shareholders' Equity|||||"), kEmptyRow, kEmptyRow};
        QTest::newRow("ii and doubled font ends")
            << Balance(kHead + Line("<font><font>Receivables from Hawaii</font></font>"))
            << QStringList{kHeadRow, QStringLiteral("Annual Balance Sheet|||||"),
                           QStringLiteral("Receivables from Hawa") + kFigures, kEmptyRow, kEmptyRow};
        QTest::newRow("page missing") << QByteArray() << QStringList{kNoData};
        QTest::newRow("not named") << Page("Balance", kHead) << QStringList{kNoData};
        QTest::newRow("the page ends before its table")
            << Balance(kHead).left(Balance(kHead).indexOf("<table")) << QStringList{kNoData};
        // The end tags a browser implies: the table reads whole.
        QTest::newRow("no table end") << Balance(kHead + Line("Cash")).replace("</table>", "") << two;
        QTest::newRow("rows without their ends") << Balance(kHead + Line("Cash")).replace("</tr>", "") << two;
        QTest::newRow("a soft hyphen and a tag in the name")
            << Balance(kHead + Line("Cash")).replace("<h2>ZETA Annual Balance Sheet", "<h2>ZETA Annual <b>Bal&shy;ance</b> Sheet")
            << two;
        // A heading alone in its row is a grid row of its own, and so is
        // the next line.
        QTest::newRow("heading alone in its row")
            << Balance(kHead + Row({"Assets"}) + Line("Cash") + Line("Debt"))
            << QStringList{kHeadRow, QStringLiteral("Annual Balance Sheet|||||"), QStringLiteral("Assets|||||"),
                           QStringLiteral("Cash") + kFigures, QStringLiteral("Debt") + kFigures, kEmptyRow, kEmptyRow};
        QTest::newRow("table row of seven cells")
            << Balance(kHead + Row({"Cash", "1", "2", "3", "4", "5", "6"}) + Line("Debt"))
            << QStringList{kHeadRow, QStringLiteral("Annual Balance Sheet|||||"), QStringLiteral("Cash|1|2|3|4|5"),
                           QStringLiteral("Debt") + kFigures, kEmptyRow, kEmptyRow};
    }
    void balance()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        Fill(true, page);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
    }

    void balanceLayout()
    {
        Fill(true, Balance(kHead + Row({"Assets", ""}) + Line("Cash")));
        FlexGrid *g = f.fg();
        QCOMPARE(g->TopRow(), 1);
        QCOMPARE(g->RowHeight(0), f.base());
        QCOMPARE(g->RowHeight(1), f.base());
        QCOMPARE(g->RowHeight(2), 2 * f.base());
        QCOMPARE(g->RowHeight(4), 0);
        QCOMPARE(g->RowHeight(5), 0);
        QCOMPARE(g->CellAlignment(2, 0), 2);
        QCOMPARE(g->CellTextStyle(2, 0), 4);
        QCOMPARE(g->CellFontWidth(2, 0), 4.0f);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(g->ColAlignment(c), c ? 7 : 1);
    }
};

TW_TEST(tst_statements)
#include "tst_statements.moc"
