// Insider trades and report filings: page bytes to grid cells.
#include "SheetFixture.h"
#include "common/TestRegistry.h"

#include <QTest>

using tw::test::SheetFixture;

namespace {

// --- insider pages: the fourth table after the first "Insider Trades" ---

QByteArray Trade(const QByteArray &link = "<a href=\"insider/zeta-1.html\">Doe, Jane</a>")
{
    return "<tr><td>2024-01-02</td><td>" + link
           + "</td><td>Sale</td><td>1,000</td><td>Direct</td><td>10.00</td><td>10,000</td></tr>\r\n";
}

const QByteArray kHeads = "<tr><th>Date</th><th>Insider</th><th>Transaction</th></tr>\r\n";

QByteArray Insider(const QByteArray &rows, int tablesBefore = 3, const QByteArray &lead = {})
{
    QByteArray page = "HTTP/1.0 200 OK\r\n\r\n<html><head><title>ZETA Insider Trades</title></head><body>\r\n" + lead;
    for (int i = 0; i < tablesBefore; ++i)
        page += "<table><tr><td>Summary " + QByteArray::number(i) + "</td></tr></table>\r\n";
    return page + "<table border=1>\r\n" + rows + "</table>\r\n</body></html>\r\n";
}

const QString kInsiderHeads = QStringLiteral("Date||Name|Action|Shares|Type|Price|Value");
const QString kInsiderTitle = QStringLiteral("||Zeta Corp\r\nInsider Trades|||||");
const QString kTradeRow = QStringLiteral("2024-01-02|insider/zeta-1.html|Doe, Jane|Sale|1,000|Direct|10.00|10,000");
const QString kEight = QStringLiteral("|||||||");

// --- filings pages: the table after the "Sort By" table, heads left out ---

QByteArray Filing(const QByteArray &form = "10-Q", const QByteArray &description = "Quarterly report",
                  const QByteArray &more = {})
{
    return "<tr><td>2024-01-02</td><td><A HREF=\"?id=ZETA-1\">" + form + "</A></td><td>" + description + "</td>"
           + more + "</tr>\r\n";
}

QByteArray Filings(const QByteArray &rows, const QByteArray &lead = {})
{
    return "<html><head><title>ZETA filings</title></head><body>\r\n" + lead
           + "<table><tr><td>Sort By <b>Date</b></td></tr></table>\r\n<table border=0 cellpadding=3>\r\n"
             "<tr><td>Date</td><td>Filing</td><td>Description</td></tr>\r\n"
           + rows + "</table>\r\n</body></html>\r\n";
}

const QString kFilingHeads = QStringLiteral("Date|Fillings|||||");
const QString kFilingTitle = QStringLiteral("||Zeta Corp Quarterly Reports||||");
const QString kSeven = QStringLiteral("||||||");

using tw::test::NoDataForZeta;

} // namespace

class tst_insiders : public QObject {
    Q_OBJECT
    SheetFixture f;

    void Fill(bool filings, const QByteArray &page)
    {
        if (filings)
            f.Fill(&frmMain::FG_QR, QStringLiteral("ZETA_qr.Sh"), page, 7, QStringLiteral("QR"));
        else
            f.Fill(&frmMain::FG_IT, QStringLiteral("ZETA_it.Sh"), page, 8, QStringLiteral("IT"));
    }

private Q_SLOTS:
    void init() { f.Start(); }
    void cleanup() { f.Stop(); }

    void insider_data()
    {
        QTest::addColumn<QByteArray>("page"); // null: no page
        QTest::addColumn<QStringList>("cells");
        const QStringList one{kInsiderHeads, kInsiderTitle, kTradeRow, kEight, kEight};
        QTest::newRow("one trade") << Insider(kHeads + Trade()) << one;
        QTest::newRow("40000 characters first") << Insider(kHeads + Trade(), 3, tw::test::LongLead) << one;
        QTest::newRow("tabs") << Insider(kHeads + Trade().replace("Sale", "\tSale\t")) << one;
        // The trades table is the one whose head shows the trades' columns,
        // wherever it stands among the page's tables.
        QTest::newRow("fewer tables before the trades") << Insider(kHeads + Trade(), 2) << one;
        QTest::newRow("more tables before the trades") << Insider(kHeads + Trade(), 6) << one;
        QTest::newRow("no table shows the trades' heads")
            << Insider("<tr><td>A</td><td>B</td><td>C</td><td>D</td></tr>")
            << QStringList{kInsiderHeads, kInsiderTitle, kEight};
        // The trades are the rows under the head row: a row drawn above the
        // heads is none.
        QTest::newRow("a row before the head row")
            << Insider("<tr><td>A</td><td>B</td><td>C</td><td>D</td></tr>" + kHeads)
            << QStringList{kInsiderHeads, kInsiderTitle, kEight, kEight};
        // The trades' table as a browser draws it: a summary box that
        // repeats two of its heads is not it; a head of two levels is one
        // head; a footnote (the foot group, whose rows a browser draws last
        // wherever written) is no trade; a head row in a table of its own is
        // the head of the rows right below it.
        const QByteArray sevenHeads = "<tr><th>Date</th><th>Insider</th><th>Transaction</th><th>Shares</th>"
                                      "<th>Ownership</th><th>Price</th><th>Value</th></tr>\r\n";
        QTest::newRow("a summary box before the trades")
            << Insider(kHeads + Trade(), 3,
                       "<table><tr><th>Date</th><th>Insider</th></tr><tr><td>2024-03-01</td><td>Roe, Ann</td></tr></table>")
            << one;
        QTest::newRow("a head of two levels")
            << Insider("<tr><th rowspan=2>Date</th><th colspan=6>Trade</th></tr><tr><th>Insider</th><th>Transaction</th>"
                       "<th>Shares</th><th>Ownership</th><th>Price</th><th>Value</th></tr>\r\n" + Trade())
            << one;
        QTest::newRow("a footnote written before the trades")
            << Insider("<thead>" + kHeads + "</thead><tfoot><tr><td colspan=7>Reported by officers</td></tr></tfoot><tbody>"
                       + Trade() + "</tbody>")
            << one;
        QTest::newRow("the head row in a table of its own")
            << Insider(Trade()).replace("<table border=1>\r\n", "<table>" + sevenHeads + "</table>\r\n<table border=1>\r\n")
            << one;
        // A link cell is two, the address and the name, whatever page the
        // link opens and whatever attributes stand around its address.
        QTest::newRow("link not to an html page")
            << Insider(kHeads + Trade("<a href=\"insider/zeta-1.htm\">Doe, Jane</a>"))
            << QStringList{kInsiderHeads, kInsiderTitle,
                           QStringLiteral("2024-01-02|insider/zeta-1.htm|Doe, Jane|Sale|1,000|Direct|10.00|10,000"),
                           kEight, kEight};
        QTest::newRow("link with more attributes")
            << Insider(kHeads + Trade("<a class=k href=insider/zeta-1.html rel=\"nofollow\">Doe, Jane</a>")) << one;
        // Whatever a browser shows as nothing may stand before the link.
        QTest::newRow("a line break before the link")
            << Insider(kHeads + Trade("\r\n  <a href=\"insider/zeta-1.html\">Doe, Jane</a>\r\n")) << one;
        QTest::newRow("a comment before the link")
            << Insider(kHeads + Trade("<!-- trade --><A HREF='insider/zeta-1.html'>Doe, Jane</A>")) << one;
        // A row wider than the sheet loses the cells past its last column.
        QTest::newRow("ninth cell") << Insider(kHeads + Trade().replace("</tr>", "<td>extra</td></tr>") + Trade())
                                    << QStringList{kInsiderHeads, kInsiderTitle, kTradeRow, kTradeRow, kEight, kEight};
        QTest::newRow("page missing") << QByteArray() << QStringList{NoDataForZeta};
        QTest::newRow("no anchor") << Insider(kHeads + Trade()).replace("Insider Trades", "Trades")
                                   << QStringList{NoDataForZeta};
        QTest::newRow("a soft hyphen in the title")
            << Insider(kHeads + Trade()).replace("Insider Trades</title>", "In&shy;sider  Trades</title>") << one;
        QTest::newRow("label only in a script")
            << Insider(kHeads + Trade()).replace("Insider Trades", "Trades").replace(
                   "<body>", "<body><script>document.title = 'Insider Trades';</script>")
            << QStringList{NoDataForZeta};
        // The end tags a browser implies: the page reads whole.
        QTest::newRow("no page end") << Insider(kHeads + Trade()).replace("</html>", "") << one;
        QTest::newRow("rows and cells without their ends")
            << Insider(kHeads + Trade()).replace("</td>", "").replace("</tr>", "").replace("</th>", "") << one;
        // A portal's layout tables around the body are no tables of the
        // page's own: the trades are the fourth that holds data.
        const auto inLayout = [](QByteArray page, const QByteArray &lead) {
            return page.replace("<body>\r\n", "<body>\r\n" + lead).replace("</body>", "</td></tr></table></body>");
        };
        QTest::newRow("the body in a layout table")
            << inLayout(Insider(kHeads + Trade()), "<table width=100%><tr><td valign=top>") << one;
        QTest::newRow("the body in a layout table beside a column of links")
            << inLayout(Insider(kHeads + Trade()), "<table><tr><td><a href=/>Home</a><br><a href=/q>Quotes</a></td><td>")
            << one;
        QTest::newRow("the label in a layout table's cell")
            << inLayout(Insider(kHeads + Trade()), "<table><tr><td><b>ZETA Insider Trades</b>")
                   .replace("<title>ZETA Insider Trades</title>", "")
            << one;
        // A copy of the tables with other figures, kept for a script, is
        // none of what a browser shows.
        QTest::newRow("a template with a copy of the tables first")
            << Insider(kHeads + Trade(), 3,
                       "<template>" + QByteArray("<table><tr><td>9</td></tr></table>").repeated(3) + "<table>" + kHeads
                           + Trade().replace("1,000", "9,999") + "</table></template>")
            << one;
        // The link's address as a browser resolves it.
        QTest::newRow("a base for the links")
            << Insider(kHeads + Trade()).replace("<head>", "<head><base href=\"http://zeta.example/t/z/\">")
            << QStringList{kInsiderHeads, kInsiderTitle,
                           QStringLiteral("2024-01-02|http://zeta.example/t/z/insider/zeta-1.html|Doe, Jane|Sale|1,000|"
                                          "Direct|10.00|10,000"),
                           kEight, kEight};
        QTest::newRow("the label in the page, not in its title")
            << Insider(kHeads + Trade(), 2, "<table><tr><td><b>ZETA Insider Trades</b></td></tr></table>\r\n")
                   .replace("<title>ZETA Insider Trades</title>", "")
            << one;
    }
    void insider()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        Fill(false, page);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
    }

    void insiderLayout()
    {
        Fill(false, Insider(kHeads + Trade() + Trade()));
        FlexGrid *g = f.fg();
        QCOMPARE(g->Rows(), 6);
        QCOMPARE(g->ColWidth(1), 0);
        QVERIFY(g->ColWidth(2) > 0);
        for (int r = 2; r < 4; ++r) {
            QCOMPARE(g->CellForeColor(r, 2), 0xFF0000u);
            QVERIFY(g->CellFontUnderline(r, 2));
            QVERIFY(!g->CellFontUnderline(r, 3));
        }
        QCOMPARE(g->RowHeight(0), f.base());
        QCOMPARE(g->RowHeight(1), 3 * f.base());
        QCOMPARE(g->RowHeight(2), f.base());
        QCOMPARE(g->RowHeight(4), 0);
        QCOMPARE(g->RowHeight(5), 0);
        QCOMPARE(g->TopRow(), 1);
        QVERIFY(g->CellFontBold(1, 2));
        QCOMPARE(g->CellAlignment(1, 2), 4);
        QCOMPARE(g->CellTextStyle(1, 2), 3);
        const QList<int> aligns{4, 1, 1, 1, 4, 1, 7, 7};
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(g->ColAlignment(c), aligns[c]);
            QCOMPARE(g->CellAlignment(0, c), 4);
        }
    }

    // A trade above the head row is none: the title's row takes neither
    // its link nor the link's look.
    void insiderTitleOverLink()
    {
        Fill(false, Insider(Trade() + kHeads));
        QCOMPARE(f.fg()->TextMatrix(1, 2), QStringLiteral("Zeta Corp\r\nInsider Trades"));
        QCOMPARE(f.fg()->TextMatrix(1, 1), QString());
        QVERIFY(!f.fg()->CellFontUnderline(1, 2));
    }

    void filings_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("cells");
        const QStringList one{kFilingHeads, kFilingTitle,
                              QStringLiteral("2024-01-02|10-Q|Quarterly report||?id=ZETA-1||"), kSeven};
        QTest::newRow("one filing") << Filings(Filing()) << one;
        QTest::newRow("40000 characters first") << Filings(Filing(), tw::test::LongLead) << one;
        QTest::newRow("link in small letters")
            << Filings(Filing().replace("<A HREF=", "<a href=").replace("</A>", "</a>")) << one;
        QTest::newRow("link with its address in single quotes, a line break in the tag")
            << Filings(Filing().replace("<A HREF=\"?id=ZETA-1\">", "<a\r\n href='?id=ZETA-1'>")) << one;
        // An amended form and an address holding "/A" or "/a" keep every
        // letter; only the closing anchor tag, in either case, goes.
        QTest::newRow("amended form") << Filings(Filing("10-Q/A", "Amended report"))
                                      << QStringList{kFilingHeads, kFilingTitle,
                                                     QStringLiteral("2024-01-02|10-Q/A|Amended report||?id=ZETA-1||"),
                                                     kSeven};
        QTest::newRow("/A in the address")
            << Filings(Filing("SC 13G/A", "Amended holder report").replace("?id=ZETA-1", "/doc/x/A1.txt"))
            << QStringList{kFilingHeads, kFilingTitle,
                           QStringLiteral("2024-01-02|SC 13G/A|Amended holder report||/doc/x/A1.txt||"), kSeven};
        QTest::newRow("/a in the address, closing tag in small letters")
            << Filings(Filing("10-K/A", "Amended annual report")
                           .replace("?id=ZETA-1", "/doc/a/A/a.txt")
                           .replace("</A>", "</a>"))
            << QStringList{kFilingHeads, kFilingTitle,
                           QStringLiteral("2024-01-02|10-K/A|Amended annual report||/doc/a/A/a.txt||"), kSeven};
        QTest::newRow("a time splits its cell")
            << Filings(Filing("8-K", "Filed 10:30")) << QStringList{kFilingHeads, kFilingTitle,
                                                                    QStringLiteral("2024-01-02|8-K|Filed 10|30|?id=ZETA-1||"),
                                                                    kSeven};
        QTest::newRow("tag words in texts")
            << Filings(Filing("S-8", "Trust N/A TABLE")) << QStringList{kFilingHeads, kFilingTitle,
                                                                       QStringLiteral("2024-01-02|S-8|Trust N/A TABLE||?id=ZETA-1||"),
                                                                       kSeven};
        QTest::newRow("empty and blank cells")
            << Filings("<tr><td>2024-01-02</td><td></td><td>&nbsp;</td><td>Note</td></tr>")
            << QStringList{kFilingHeads, kFilingTitle, QStringLiteral("2024-01-02||Note||||"), kSeven};
        // A fifth cell with text lands over the document address.
        QTest::newRow("fifth cell") << Filings(Filing("10-K", "Annual report", "<td>x</td><td>y</td>"))
                                    << QStringList{kFilingHeads, kFilingTitle,
                                                   QStringLiteral("2024-01-02|10-K|Annual report|x|y||"), kSeven};
        QTest::newRow("no filings") << Filings({}) << QStringList{kFilingHeads, kFilingTitle, kSeven};
        // "Sort By" on two lines is "Sort By" as a browser shows it; a
        // summary box that repeats two heads is not the filings' table.
        QTest::newRow("the anchor broken by a line break") << Filings(Filing()).replace("Sort By", "Sort<br>By") << one;
        QTest::newRow("a summary box before the filings")
            << Filings(Filing()).replace("<table border=0 cellpadding=3>",
                                         "<table><tr><td>Date</td><td>Filing</td></tr><tr><td>2024-05-05</td>"
                                         "<td>8-K</td></tr></table><table border=0 cellpadding=3>")
            << one;
        QTest::newRow("page missing") << QByteArray() << QStringList{NoDataForZeta};
        QTest::newRow("no anchor") << Filings(Filing()).replace("Sort By", "Order") << QStringList{NoDataForZeta};
        // A double quote is text like any other.
        QTest::newRow("a double quote in a text")
            << Filings(Filing("10-Q", "5\" drive"))
            << QStringList{kFilingHeads, kFilingTitle, QStringLiteral("2024-01-02|10-Q|5\" drive||?id=ZETA-1||"), kSeven};
        // The sample site's links carry an image caption: their forms show
        // after a blank, as they always have, wherever the caption stands.
        QTest::newRow("a link with its caption")
            << Filings(Filing().replace("<A HREF=\"?id=ZETA-1\">", "<A HREF=\"?id=ZETA-1\" ALT=\"Full Filing\">"))
            << QStringList{kFilingHeads, kFilingTitle, QStringLiteral("2024-01-02| 10-Q|Quarterly report||?id=ZETA-1||"),
                           kSeven};
        QTest::newRow("a link with its caption first")
            << Filings(Filing().replace("<A HREF=\"?id=ZETA-1\">", "<a alt='Full Filing' class=k href=?id=ZETA-1>"))
            << QStringList{kFilingHeads, kFilingTitle, QStringLiteral("2024-01-02| 10-Q|Quarterly report||?id=ZETA-1||"),
                           kSeven};
        // A colon in an address parts nothing.
        QTest::newRow("a full address")
            << Filings(Filing().replace("?id=ZETA-1", "http://filings.example/doc/1.txt"))
            << QStringList{kFilingHeads, kFilingTitle,
                           QStringLiteral("2024-01-02|10-Q|Quarterly report||http://filings.example/doc/1.txt||"), kSeven};
        QTest::newRow("rows and cells without their ends")
            << Filings(Filing() + Filing()).replace("</td>", "").replace("</tr>", "")
            << QStringList{kFilingHeads, kFilingTitle, QStringLiteral("2024-01-02|10-Q|Quarterly report||?id=ZETA-1||"),
                           QStringLiteral("2024-01-02|10-Q|Quarterly report||?id=ZETA-1||"), kSeven};
        QTest::newRow("the label only in a script")
            << Filings(Filing()).replace("Sort By", "Order").replace("<body>", "<body><script>var s = 'Sort By';</script>")
            << QStringList{NoDataForZeta};
        QTest::newRow("no table after the anchor")
            << QByteArray("<html>Sort By <table><tr><td>x</td></tr></table></html>") << QStringList{NoDataForZeta};
        // Past the last column: the fifth cell's address and an eighth cell
        // are dropped, the rest of the sheet is drawn.
        QTest::newRow("quoted part in the fifth cell")
            << Filings(Filing("10-K", "Annual report", "<td>x</td><td><A HREF=\"y\">z</A></td>") + Filing())
            << QStringList{kFilingHeads, kFilingTitle, QStringLiteral("2024-01-02|10-K|Annual report|x|z||"),
                           QStringLiteral("2024-01-02|10-Q|Quarterly report||?id=ZETA-1||"), kSeven};
        QTest::newRow("eighth cell") << Filings(Filing("10-K", "r", "<td>4</td><td>5</td><td>6</td><td>7</td><td>8</td>")
                                                + Filing())
                                     << QStringList{kFilingHeads, kFilingTitle, QStringLiteral("2024-01-02|10-K|r|4|5|6|7"),
                                                    QStringLiteral("2024-01-02|10-Q|Quarterly report||?id=ZETA-1||"),
                                                    kSeven};
    }
    void filings()
    {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        Fill(true, page);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
    }

    void filingsLayout()
    {
        Fill(true, Filings(Filing() + Filing()));
        FlexGrid *g = f.fg();
        QCOMPARE(g->Rows(), 5);
        for (int c = 3; c < 7; ++c)
            QCOMPARE(g->ColWidth(c), 0);
        for (int r = 2; r < 4; ++r) {
            QCOMPARE(g->CellForeColor(r, 1), 0xFF0000u);
            QVERIFY(g->CellFontUnderline(r, 1));
        }
        QCOMPARE(g->RowHeight(0), f.base());
        QCOMPARE(g->RowHeight(1), 2 * f.base());
        QCOMPARE(g->RowHeight(2), f.base());
        QCOMPARE(g->RowHeight(4), 0);
        QVERIFY(g->CellFontBold(1, 2));
        QVERIFY(!g->CellFontUnderline(1, 2));
        QCOMPARE(g->CellAlignment(1, 2), 4);
        QCOMPARE(g->CellFontWidth(1, 2), 4.0f);
        QCOMPARE(g->ColAlignment(0), 4);
        QCOMPARE(g->ColAlignment(1), 1);
        QCOMPARE(g->ColAlignment(2), 1);
    }
};

TW_TEST(tst_insiders)
#include "tst_insiders.moc"
