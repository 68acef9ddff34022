// A page read as a browser reads it: its characters found as a browser
// finds them, its tree as the HTML5 parsing algorithm builds it, its shown
// text as a browser shows it, and labels found in that text.
#include "common/HeapInUse.h"
#include "common/LargePage.h"
#include "common/TestRegistry.h"
#include "core/PageCharset.h"
#include "core/PageMemory.h"
#include "core/PageTree.h"
#include "core/ReadAhead.h"
#include "common/ThreadUsage.h"
#include "platform/Wait.h"

#include <QScopeGuard>
#include <optional>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <QTest>

class tst_pagetree : public QObject {
    Q_OBJECT

    // The shown text of the first element so named.
    static QByteArray TextOf(const QByteArray &page, const char *name, int nth = 0)
    {
        const PageTree t(page);
        const QList<int> all = t.All(name);
        return nth < all.size() ? t.Text(all[nth]) : QByteArray("(none)");
    }

    // The text of the last row's first cell.
    static QByteArray LastRow(const PageTree &t)
    {
        const QList<int> rows = t.Rows(t.Next("table", 0));
        return rows.isEmpty() ? QByteArray("(none)") : t.Text(t.Cells(rows.last())[0]);
    }
    static constexpr qsizetype kMb = 1024 * 1024;
    // No bound on the parse's time until the guard goes, so a slow machine
    // parses a large page as far as a fast one.
    [[nodiscard]] static auto Unbounded()
    {
        PageTree::SetTimeBound(24 * 3600 * 1000);
        return qScopeGuard([] { PageTree::SetTimeBound(0); });
    }
    // How long a wait for work on workers may last before the case fails:
    // far beyond what any machine takes, only so that a wait has an end.
    static constexpr int kWorkMs = 10 * 60 * 1000;
    // Waits for the parses started aside to end, and for what was handed to
    // workers to free to be freed.
    [[nodiscard]] static bool AsideDone()
    {
        return WaitUntil([] { return PageTree::AsideUnderWay() == 0; }, kWorkMs)
               && QThreadPool::globalInstance()->waitForDone(kWorkMs);
    }

private Q_SLOTS:
    void charset_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("shown");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html";
        QTest::newRow("no charset: Windows-1252") << QByteArray("<p>Caf\xE9 \x80 \x96") << QStringLiteral(u"Café € –");
        QTest::newRow("UTF-8 bytes without a charset are Windows-1252")
            << QByteArray("<p>B\xC3\xB6rse") << QStringLiteral(u"BÃ¶rse");
        QTest::newRow("a header's charset") << head + "; charset=UTF-8\r\n\r\n<p>B\xC3\xB6rse \xC5\x81\xC3\xB3" "d\xC5\xBA"
                                            << QStringLiteral(u"Börse Łódź");
        QTest::newRow("a quoted header charset, in capitals")
            << head + ";Charset=\"utf-8\"\r\n\r\n<p>B\xC3\xB6rse" << QStringLiteral(u"Börse");
        QTest::newRow("ISO-8859-1 is read as Windows-1252")
            << head + "; charset=iso-8859-1\r\n\r\n<p>\x80" "5" << QStringLiteral(u"€5");
        QTest::newRow("a meta charset") << QByteArray("<html><head><meta charset=\"utf-8\"></head><p>B\xC3\xB6rse")
                                        << QStringLiteral(u"Börse");
        QTest::newRow("the http-equiv form")
            << QByteArray("<META HTTP-EQUIV=Content-Type CONTENT='text/html; charset=UTF-8'><p>B\xC3\xB6rse")
            << QStringLiteral(u"Börse");
        QTest::newRow("content without http-equiv does not count")
            << QByteArray("<meta content='text/html; charset=UTF-8'><p>B\xC3\xB6rse") << QStringLiteral(u"BÃ¶rse");
        QTest::newRow("a meta charset in a comment does not count")
            << QByteArray("<!-- <meta charset=utf-8> --><p>B\xC3\xB6rse") << QStringLiteral(u"BÃ¶rse");
        // Past the 1024 bytes the prescan reads, the parser meets the meta
        // and the page is read again in its encoding, as a browser does.
        const QByteArray longHead = "<head><script>var a = '" + QByteArray(400, 'a') + "';</script><style>p {}"
                                    + QByteArray(400, ' ') + "</style><!-- " + QByteArray(400, '-') + " -->";
        QTest::newRow("a meta charset after a long head")
            << longHead + "<meta charset=utf-8></head><p>B\xC3\xB6rse" << QStringLiteral(u"Börse");
        QTest::newRow("the http-equiv form after a long head")
            << longHead + "<meta http-equiv=content-type content='text/html;charset=utf-8'><p>B\xC3\xB6rse"
            << QStringLiteral(u"Börse");
        QTest::newRow("a meta charset in the body after 1024 bytes")
            << QByteArray("<p>") + QByteArray(1030, ' ') + "<meta charset=utf-8>B\xC3\xB6rse" << QStringLiteral(u"Börse");
        QTest::newRow("a late meta naming UTF-16 means UTF-8")
            << longHead + "<meta charset=utf-16><p>B\xC3\xB6rse" << QStringLiteral(u"Börse");
        QTest::newRow("a late meta in another code page")
            << longHead + "<meta charset=iso-8859-2><p>\xA3\xF3" "d\xBC" << QStringLiteral(u"Łódź");
        QTest::newRow("the first meta the parser meets counts, not where the tree puts it")
            << QByteArray(1030, ' ') + "<table><tr><td><meta charset=utf-8></td></tr><meta charset=iso-8859-2></table>"
                   "<p>B\xC3\xB6rse"
            << QStringLiteral(u"Börse");
        QTest::newRow("a late meta after one naming the encoding in use")
            << "<meta charset=windows-1252>" + longHead + "<meta charset=utf-8><p>B\xC3\xB6rse"
            << QStringLiteral(u"BÃ¶rse");
        QTest::newRow("a late meta does not overrule the header")
            << head + "; charset=windows-1252\r\n\r\n" + longHead + "<meta charset=utf-8><p>B\xC3\xB6rse"
            << QStringLiteral(u"BÃ¶rse");
        QTest::newRow("a late meta in a script or noscript is no meta")
            << longHead + "<script>document.write('<meta charset=utf-8>')</script><noscript><meta charset=utf-8>"
                          "</noscript><p>B\xC3\xB6rse"
            << QStringLiteral(u"BÃ¶rse");
        QTest::newRow("the header wins over the meta")
            << head + "; charset=windows-1252\r\n\r\n<meta charset=utf-8><p>B\xC3\xB6rse" << QStringLiteral(u"BÃ¶rse");
        QTest::newRow("a byte outside UTF-8 spoils only itself")
            << QByteArray("<meta charset=utf-8><p>Caf\xE9 B\xC3\xB6rse") << QStringLiteral(u"Caf\uFFFD Börse");
        QTest::newRow("a UTF-8 byte order mark wins")
            << head + "; charset=windows-1252\r\n\r\n\xEF\xBB\xBF<p>B\xC3\xB6rse" << QStringLiteral(u"Börse");
        QTest::newRow("UTF-16 with its byte order mark")
            << QByteArray("\xFF\xFE<\0p\0>\0\xD6\0z\0", 12) << QStringLiteral(u"Öz");
        QTest::newRow("a meta naming UTF-16 means UTF-8")
            << QByteArray("<meta charset=utf-16><p>B\xC3\xB6rse") << QStringLiteral(u"Börse");
        QTest::newRow("another code page by name")
            << QByteArray("<meta charset=iso-8859-2><p>\xA3\xF3" "d\xBC") << QStringLiteral(u"Łódź");
        QTest::newRow("an unknown name: Windows-1252")
            << QByteArray("<meta charset=x-nonesuch><p>Caf\xE9") << QStringLiteral(u"Café");
        QTest::newRow("interim replies before the final head")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") + head + "; charset=utf-8\r\n\r\n<p>B\xC3\xB6rse"
            << QStringLiteral(u"Börse");
    }
    void charset()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, shown);
        const PageTree t(page);
        QCOMPARE(t.Shown(t.Next("p", 0)), shown);
    }

    // What a browser shows of an element.
    void shown_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("references of every spelling")
            << QByteArray("<td>A&amp;B &AMP; &#38;&#x26; &ampx &nbsp;&nbsp(1)&lt;&#150;&#128;</td>")
            << QByteArray("A&B & && &x (1)<\x96\x80");
        QTest::newRow("blanks of every kind one blank, none at the ends")
            << QByteArray("<td> \t30\r\n\xA0&nbsp;&#8239;Industrials </td>") << QByteArray("30 Industrials");
        QTest::newRow("soft hyphens, <wbr> and zero-width spaces show nothing")
            << QByteArray("<td>Earn&shy;ings His<wbr>tory Rev&#8203;enue</td>") << QByteArray("Earnings History Revenue");
        QTest::newRow("inline tags do not part words") << QByteArray("<td>Earn<b>ings</b> <font>His</font>tory</td>")
                                                       << QByteArray("Earnings History");
        QTest::newRow("a line break is a blank") << QByteArray("<td>a<br>b<BR/>c</td>") << QByteArray("a b c");
        QTest::newRow("blocks inside part with a blank") << QByteArray("<td><p>a</p><p>b</td>") << QByteArray("a b");
        QTest::newRow("script, style, noscript, template and comments show nothing")
            << QByteArray("<td>a<script>var x='b';</script><style>p{}</style><noscript>c</noscript>"
                          "<template>d</template><!-- e -->f</td>")
            << QByteArray("af");
        QTest::newRow("a character outside the code page") << QByteArray("<td>&#321;&oacute;d&#378;</td>")
                                                          << QByteArray("?\xF3" "d?");
    }
    void shown()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, text);
        QCOMPARE(TextOf("<table><tr>" + page, "td"), text);
    }

    // An article read as text: a block a line, and preformatted text with
    // its lines and blanks as a browser shows them; the readers' text of
    // the same page stays one blank between words, so labels are found in
    // it as before.
    void shownByLines_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QByteArray>("text");  // a reader's
        QTest::addColumn<QByteArray>("label"); // a reader finds
        QTest::newRow("a price table")
            << QByteArray("<p>Kurse:</p><pre>\nSymbol  Kurs\nZETA   12.50\n\n  BETA    8.10\n</pre><p>Gruss</p>")
            << QStringLiteral("Kurse:\nSymbol  Kurs\nZETA   12.50\n\n  BETA    8.10\nGruss")
            << QByteArray("Kurse: Symbol Kurs ZETA 12.50 BETA 8.10 Gruss") << QByteArray("Symbol Kurs ZETA 12.50");
        QTest::newRow("first on the page, its first blanks kept")
            << QByteArray("<pre>   a  b\n c</pre>") << QStringLiteral("   a  b\n c") << QByteArray("a b c")
            << QByteArray("a b c");
        QTest::newRow("tags, a line break, a block and a script inside")
            << QByteArray("<pre><b>a</b>  <a href=x>b</a><br>c<div>d</div>e<script>x()</script>  f</pre>")
            << QStringLiteral("a  b\nc\nd\ne  f") << QByteArray("a b c d e f") << QByteArray("a b<br>c");
        QTest::newRow("xmp, textarea and listing alike")
            << QByteArray("<xmp><b>a</b>  b</xmp><textarea>\n c\n  d</textarea><listing>e  f</listing>")
            << QStringLiteral("<b>a</b>  b\n c\n  d\ne  f") << QByteArray("<b>a</b> b c d e f") << QByteArray("<b>a</b> b");
        QTest::newRow("its last blanks and lines show nothing")
            << QByteArray("<pre>a  \n\n</pre>b <pre>  </pre> c") << QStringLiteral("a\nb\nc") << QByteArray("a b c")
            << QByteArray("b");
        QTest::newRow("in a cell") << QByteArray("<table><tr><td>x<td><pre>1  2\n3  4</pre></table>")
                                   << QStringLiteral("x\n1  2\n3  4") << QByteArray("x 1 2 3 4") << QByteArray("1 2 3 4");
    }
    void shownByLines()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, label);
        const PageTree t(page);
        QTEST(t.ShownByLines(0), "lines");
        QTEST(t.Text(0), "text");
        QVERIFY(!t.Shown(0).contains(u"  "));
        QVERIFY(t.Find(label));
    }

    // The tree a browser builds, whatever end tags the page leaves out.
    void tree()
    {
        const QByteArray page = "<table><tr><td>a<td>b<table><tr><td>inner</table><tr><th>c<td>d</table>"
                                "<ul><li>x<li>y</ul>";
        const PageTree t(page);
        const int table = t.Next("table", 0);
        const QList<int> rows = t.Rows(table);
        QCOMPARE(rows.size(), 2); // not the inner table's row
        QCOMPARE(t.Cells(rows[0]).size(), 2);
        QCOMPARE(t.Text(t.Cells(rows[0])[1]), QByteArray("b inner"));
        QCOMPARE(t.Text(t.Cells(rows[1])[0]), QByteArray("c"));
        QCOMPARE(t.Cells(rows[1]).size(), 2); // th and td alike
        QCOMPARE(t.Parent(rows[0]), t.Next("tbody", table)); // the implied tbody
        QCOMPARE(t.All("li").size(), 2);
        QCOMPARE(t.Text(t.All("li")[1]), QByteArray("y"));
        QVERIFY(t.Within(t.Next("td", rows[1]), table));
        QCOMPARE(t.Enclosing(t.Next("td", t.Next("table", table + 1)), "table"), t.Next("table", table + 1));
    }

    // A reader's table is the one whose own rows show its label as a whole
    // cell, td or th alike, whatever stands before or around it: a banner
    // or a menu shows none of its labels, a layout table's cell shows a
    // whole page, and a cell's small table is that cell's content.
    void heads_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("rows"); // the found table's rows' texts; empty: no table
        const QByteArray data = "<table><tr><td>Date</td><td>Shares</td></tr><tr><td>Jan 5</td><td>10</td></tr></table>";
        const QByteArray rows = "Date Shares|Jan 5 10";
        QTest::newRow("alone") << data << rows;
        QTest::newRow("after a banner and a menu")
            << "<table><tr><td><img src=a.gif><br>Dates</td></tr></table><table><tr><td><a href=/>Home</a></td></tr>"
               "<tr><td><a href=/h>Help</a></td></tr></table>" + data
            << rows;
        QTest::newRow("in a layout table beside a column")
            << "<table><tr><td>Menu</td><td>" + data + "</td></tr></table>" << rows;
        QTest::newRow("every cell a table of one cell")
            << QByteArray("<table><tr><td><table><tr><td>Date</td></tr></table></td><td><table><tr><td>Shares</td></tr>"
                          "</table></td></tr><tr><td><table><tr><td>Jan 5</td></tr></table></td><td>10</td></tr></table>")
            << rows;
        QTest::newRow("the head in th, thead and a caption")
            << QByteArray("<table><caption>Trades</caption><thead><tr><th>Date<th>Shares</thead><tbody><!-- a -->"
                          "<tr><td>Jan 5<td>10</tbody></table>")
            << rows;
        QTest::newRow("the label inside longer text") << QByteArray(data).replace(">Date<", ">Date of trade<")
                                                     << QByteArray();
        QTest::newRow("the label split by inline tags")
            << QByteArray(data).replace(">Date<", "><b>Da</b>&shy;te<") << rows;
        QTest::newRow("the label only in a template")
            << "<template>" + data + "</template>" + QByteArray(data).replace("Date", "Day") << QByteArray();
    }
    void heads()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, rows);
        const PageTree t(page);
        const PageTree::Table table = t.Heads({"Date", "Ticker"});
        QByteArrayList texts;
        for (int row : table.rows)
            texts << t.Text(row);
        QCOMPARE(texts.join('|'), rows);
    }

    // Under a label that stands outside every table, the list's table is
    // the first after it that shows data (two fields in a row), or, for a
    // list of one column, the first after it.
    void after_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("first"); // the found table's first row's text; empty: no table
        QTest::newRow("a banner between")
            << QByteArray("<h2>List</h2><table><tr><td><a href=/ad><img src=a.gif></a><br>advertisement</td></tr></table>"
                          "<table><tr><td>a</td><td>1</td></tr></table>")
            << QByteArray("a 1");
        QTest::newRow("a frame around the list")
            << QByteArray("<h2>List</h2><table><tr><td><table><tr><td>a</td><td>1</td></tr></table></td></tr></table>")
            << QByteArray("a 1");
        QTest::newRow("a list of one column") << QByteArray("<h2>List</h2><table><tr><td>a</td></tr></table>")
                                              << QByteArray("a");
        QTest::newRow("a table before the label is none")
            << QByteArray("<table><tr><td>a</td><td>1</td></tr></table><h2>List</h2>") << QByteArray();
    }
    void after()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, first);
        const PageTree t(page);
        const PageTree::Table table = t.After(t.Need(t.Find("List")).last);
        QCOMPARE(table.rows.isEmpty() ? QByteArray() : t.Text(table.rows.value(0)), first);
    }

    // A table's grid as a browser draws it: its own rows in drawn order,
    // the rows that show no text and the footnote under it left out, each
    // cell at its column as drawn
    // (a cell a rowspan carries down stands in each row it spans; a column
    // a colspan covers is "^"), td and th alike, a table in a cell that
    // cell's content.
    void grid_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("rows"); // each row's columns joined by "|", rows by "/"
        QTest::newRow("plain") << QByteArray("<tr><td>a<td>b<tr><th>c<td>d") << QByteArray("a|b/c|d");
        QTest::newRow("colspan") << QByteArray("<tr><td colspan=2>a<td>b<tr><td>c<td>d<td>e")
                                 << QByteArray("a|^|b/c|d|e");
        QTest::newRow("a trailing colspan lists no columns")
            << QByteArray("<tr><td>a<td colspan=5>b<tr><td>c") << QByteArray("a|b/c");
        QTest::newRow("rowspan carries the cell down")
            << QByteArray("<tr><td rowspan=2>a<td>b<tr><td>c<tr><td>d<td>e") << QByteArray("a|b/a|c/d|e");
        QTest::newRow("rowspan 0 runs to the group's end")
            << QByteArray("<tbody><tr><td rowspan=0>a<td>b<tr><td>c</tbody><tbody><tr><td>d<td>e</tbody>")
            << QByteArray("a|b/a|c/d|e");
        QTest::newRow("a rowspan past the group ends with it")
            << QByteArray("<tbody><tr><td rowspan=9>a<td>b</tbody><tbody><tr><td>d<td>e</tbody>")
            << QByteArray("a|b/d|e");
        QTest::newRow("a head of two levels")
            << QByteArray("<tr><th rowspan=2>Date<th colspan=2>Trade<tr><th>Shares<th>Price<tr><td>Jan 5<td>10<td>3")
            << QByteArray("Date|Trade/Date|Shares|Price/Jan 5|10|3");
        QTest::newRow("head group first, the foot group (a footnote) none, wherever written")
            << QByteArray("<tfoot><tr><td>foot</tfoot><tbody><tr><td>body</tbody><thead><tr><td>head</thead>")
            << QByteArray("head/body");
        QTest::newRow("rows that show no text are none")
            << QByteArray("<tr><td>a<tr><td colspan=2><img src=s.gif><tr></tr><tr><td>&nbsp;<td> <tr><td>b")
            << QByteArray("a/b");
        QTest::newRow("a table in a cell is its content")
            << QByteArray("<tr><td><table><tr><td>x<tr><td>y</table><td>b") << QByteArray("x y|b");
        QTest::newRow("spans as HTML reads them")
            << QByteArray("<tr><td colspan=\" 2px\">a<td colspan=0>b<td colspan=x>c") << QByteArray("a|^|b|c");
    }
    void grid()
    {
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, rows);
        const PageTree t("<table>" + table + "</table>");
        QByteArrayList shown;
        for (const int row : t.Rows(t.Next("table", 0))) {
            QByteArrayList columns;
            for (const int cell : t.Columns(row))
                columns << (cell == PageTree::None ? QByteArray("^") : t.Text(cell));
            shown << columns.join('|');
        }
        QCOMPARE(shown.join('/'), rows);
    }

    // A grid grows with its cells, whatever spans the page writes.
    void gridGrowsWithTheCells()
    {
        QByteArray rows;
        for (int i = 0; i < 2000; ++i)
            rows += "<tr><td colspan=1000>a<td rowspan=65534>b";
        const PageTree t("<table>" + rows + "</table><table><tr><td>x</table>");
        QVERIFY(t.HeapBytes() < PageTree(QByteArray("<table>") + rows.replace("span", "x") + "</table>").HeapBytes() * 3);
        QCOMPARE(t.Rows(t.Next("table", 0)).size(), 2000);
    }

    // A reader's table is the one whose head shows the most of its heads
    // with data under it: a summary box of one row before the full table
    // is not it, a head row in a table of its own is read with the table
    // of as many columns below it (not one of other columns, not under a
    // row of links), and the head of two levels is one head.
    void headsAndData_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("head");  // the head row's text
        QTest::addColumn<QByteArray>("under"); // the rows under it
        const QByteArray full = "<table><tr><td>Date<td>Insider<td>Shares<tr><td>Jan 5<td>Roe<td>10<tr><td>Jan 6<td>Doe"
                                "<td>20</table>";
        QTest::newRow("a summary box first")
            << "<table><tr><td>Date<td>Insider<tr><td>Jan 6<td>Doe</table>" + full << QByteArray("Date Insider Shares")
            << QByteArray("Jan 5 Roe 10|Jan 6 Doe 20");
        QTest::newRow("the head in a table of its own")
            << QByteArray("<table><tr><th>Date<th>Insider<th>Shares</table><table><tr><td>Jan 5<td>Roe<td>10</table>")
            << QByteArray("Date Insider Shares") << QByteArray("Jan 5 Roe 10");
        QTest::newRow("a head table over a table of other columns reads alone")
            << QByteArray("<table><tr><th>Date<th>Insider<th>Shares</table><table><tr><td>Jan 5<td>Roe</table>")
            << QByteArray("Date Insider Shares") << QByteArray();
        QTest::newRow("tabs of links over a table are no head")
            << QByteArray("<table><tr><td><a href=#d>Date</a><td><a href=#i>Insider</a><td><a href=#s>Shares</a></table>"
                          "<table><tr><td>Jan 5<td>Roe<td>10</table>")
            << QByteArray("Date Insider Shares") << QByteArray();
        QTest::newRow("a head of two levels")
            << QByteArray("<table><tr><th rowspan=2>Date<th colspan=2>Trade<tr><th>Insider<th>Shares<tr><td>Jan 5<td>Roe"
                          "<td>10</table>")
            << QByteArray("Date Insider Shares") << QByteArray("Jan 5 Roe 10");
    }
    void headsAndData()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, under);
        const PageTree t(page);
        const PageTree::Table table = t.Heads({"Date", "Insider", "Shares"});
        QByteArrayList shown, heads;
        for (const int row : table.Under())
            shown << t.Text(row);
        for (const int cell : t.Cells(t.Need(table.Head())))
            heads << t.Text(cell);
        QCOMPARE(heads.join(' '), head);
        QCOMPARE(shown.join('|'), under);
    }

    // A section's label: the table under its heading, not tabs or jump
    // links of the page's section names that stand before it, nor the
    // table after such a link; a page that does not show it reads nothing.
    void under_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("first"); // the first row read; empty: none
        const QByteArray sections = "<h3>Option Leaders</h3><table><tr><td>AAA<td>1</table>"
                                    "<h3>Option Gainers</h3><table><tr><td>GGG<td>2</table>";
        const QByteArray g = "Gainers";
        QTest::newRow("a heading") << sections << g << QByteArray("GGG 2");
        QTest::newRow("tabs of the section names")
            << "<table><tr><td>Leaders<td>Gainers</table>" + sections << g << QByteArray("GGG 2");
        QTest::newRow("jump links to the headings")
            << "<table><tr><td><a href=#l>Option Leaders</a><td><a href=#g>Option Gainers</a></table>" + sections << g
            << QByteArray("GGG 2");
        QTest::newRow("a label cell over its list in the next row, deep in layout tables")
            << QByteArray("<table><tr><td>Gainers<tr><td><table><tr><td><table><tr><td><table><tr><td>GGG<td>2</table>"
                          "</table></table></table>")
            << g << QByteArray("GGG 2");
        QTest::newRow("the label only in a link: the table after it")
            << QByteArray("<p><a href=#g>Gainers</a></p><table><tr><td>GGG<td>2</table>") << g << QByteArray("GGG 2");
        QTest::newRow("a head broken by a line break")
            << QByteArray("<table><tr><td>Top<br>Gainers<td>x<tr><td>GGG<td>2</table>") << QByteArray("Top Gainers")
            << QByteArray("GGG 2");
        QTest::newRow("a heading broken by a line break")
            << QByteArray("<p>Top<br>Gainers</p><table><tr><td>GGG<td>2</table>") << QByteArray("Top Gainers")
            << QByteArray("GGG 2");
        QTest::newRow("no label") << QByteArray("<table><tr><td>GGG<td>2</table>") << g << QByteArray();
    }
    void under()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, first);
        const PageTree t(page);
        const PageTree::Table table = t.Under(label);
        const QList<int> rows = table.Following();
        QCOMPARE(rows.isEmpty() ? QByteArray() : t.Text(rows.first()), first);
    }

    // The cell that holds a label is the one a browser shows it in: a cell
    // whose content is a table of one cell is that cell; the rows below it
    // are its table's.
    void cellAt()
    {
        const PageTree t("<table><tr><td><table><tr><td><b>Days to Cover</b></td></tr></table></td><td>x</td></tr>"
                         "<tr><td>a</td><td>1</td></tr><tr><td>b</td><td>2</td></tr></table>");
        const int outer = t.Next("table", 0);
        const int label = t.Find("Cover").last;
        QCOMPARE(t.CellAt(label), t.Cells(t.Rows(outer)[0])[0]);
        QCOMPARE(t.Below(label).Under(), t.Rows(outer).mid(1));
        const PageTree more("<table><tr><td>Days to Cover<table><tr><td>Cover</td></tr></table></td></tr></table>");
        const int inner = more.Next("table", more.Next("table", 0) + 1);
        QCOMPARE(more.CellAt(more.Find("Cover", more.Find("Cover").end).last), more.Next("td", inner));
        QCOMPARE(t.CellAt(0), PageTree::None);
    }

    void attributes()
    {
        const PageTree t("<A CLASS=k HREF = ' /q?s=IBM&amp;d=1 ' rel=nofollow>x</a><a href=\"/q?s=\xC5\xBB\">y</a>"
                         "<a name=z>z</a>");
        const QList<int> links = t.All("a");
        QCOMPARE(t.Attribute(links[0], "class"), std::optional<QString>(QStringLiteral("k")));
        QCOMPARE(t.Attribute(links[0], "REL"), std::optional<QString>(QStringLiteral("nofollow")));
        QCOMPARE(t.Href(links[0]), QByteArray("/q?s=IBM&d=1"));
        QCOMPARE(t.Href(links[1]), QByteArray("/q?s=%C3%85%C2%BB")); // the page is Windows-1252
        QCOMPARE(t.Href(links[2]), QByteArray());
        QVERIFY(!t.Attribute(links[2], "href"));
    }

    // A label is found in the shown text, whatever splits it inline; the
    // edges of blocks part it; script text is not shown.
    void find_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("in"); // the name of the element that holds the label's end; empty: none
        QTest::newRow("plain") << QByteArray("<td>a</td><td>Earnings History</td>") << QByteArray("Earnings History")
                               << QByteArray("td");
        QTest::newRow("a tag around a word") << QByteArray("<td>Earnings <b>History</b></td>")
                                             << QByteArray("Earnings History") << QByteArray("b");
        QTest::newRow("a soft hyphen") << QByteArray("<td>Earn&shy;ings</td>") << QByteArray("Earnings")
                                       << QByteArray("td");
        QTest::newRow("inside longer text") << QByteArray("<td>Days to Cover</td>") << QByteArray("Cover")
                                            << QByteArray("td");
        QTest::newRow("not across cells") << QByteArray("<td>Earnings<td>History") << QByteArray("Earnings History")
                                          << QByteArray();
        QTest::newRow("not in a script") << QByteArray("<script>var s='Earnings History';</script><p>x")
                                         << QByteArray("Earnings History") << QByteArray();
        QTest::newRow("not in the title") << QByteArray("<title>Earnings History</title><p>x")
                                          << QByteArray("Earnings History") << QByteArray();
        QTest::newRow("a line break in a label") << QByteArray("<td>Mkt Cap<br>12B<td>Cap x")
                                                 << QByteArray("Cap<br>") << QByteArray("br");
        QTest::newRow("a line break not met by a blank") << QByteArray("<td>Cap 12B</td>")
                                                         << QByteArray("Cap<br>") << QByteArray();
        QTest::newRow("an ampersand as shown") << QByteArray("<td>Earnings Estimates &amp; Trend")
                                               << QByteArray("Earnings Estimates &") << QByteArray("td");
        QTest::newRow("case counts") << QByteArray("<td>earnings") << QByteArray("Earnings") << QByteArray();
    }
    void find()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, in);
        const PageTree t("<table><tr>" + page);
        const PageTree::Hit h = t.Find(label);
        QCOMPARE(h ? t.Name(t.KindOf(h.last) == PageTree::Kind::Text ? t.Parent(h.last) : h.last).toByteArray()
                   : QByteArray(),
                 in);
        if (h)
            QVERIFY(!t.Find(label, h.at + 1)); // once only
    }

    // The text between two elements, wherever in the tree each stands.
    void textBetweenRules_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("between two rules") << QByteArray("<p>x</p><hr>A <b>B</b><br>C\r\n<hr>y") << QByteArray("A B C");
        QTest::newRow("rules at other depths") << QByteArray("<div><hr>a</div>b<p>c<hr>") << QByteArray("a b c");
        QTest::newRow("script and comments show nothing")
            << QByteArray("<hr><script>s()</script><!-- c -->d<hr>") << QByteArray("d");
        QTest::newRow("nothing between") << QByteArray("<hr><hr>") << QByteArray();
    }
    void textBetweenRules()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, text);
        const PageTree t(page);
        const QList<int> rules = t.All("hr");
        QCOMPARE(rules.size(), 2);
        QCOMPARE(t.TextSpan(t.ShownEnd(rules[0]), t.ShownBegin(rules[1])), text);
        QCOMPARE(t.TextSpan(t.ShownEnd(rules[1]), t.ShownBegin(rules[0])), QByteArray());
    }

    // The title a browser shows in its tab, though never in the page.
    void titleText_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("plain") << QByteArray("<title>ZETA Insider Trades</title><p>x") << QByteArray("ZETA Insider Trades");
        QTest::newRow("references, blanks and soft hyphens")
            << QByteArray("<TITLE>\r\n A&amp;B&nbsp; In&shy;sider\tTrades </TITLE>") << QByteArray("A&B Insider Trades");
        QTest::newRow("a title in the body") << QByteArray("<p>x</p><title>Late</title>") << QByteArray("Late");
        QTest::newRow("none") << QByteArray("<p>Insider Trades") << QByteArray();
    }
    void titleText()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, title);
        const PageTree t(page);
        QCOMPARE(t.TitleText(), title);
    }

    // Nesting far deeper than a browser follows reads whole, the text
    // before, inside and after it, in about the time a page of its size
    // takes: its parse's processor time is a small multiple of that of a
    // page as long that nests nowhere (measured here, so a slow machine
    // does not change the outcome), where the time of a parse grows with
    // the square of the depth.
    void deepNesting_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("flat"); // as long, nesting nowhere
        QTest::addColumn<QString>("shown");
        constexpr int kDepth = 50000;
        const QByteArray before = "<p>Vorher</p>", after = "<p>Nachher</p>";
        QTest::newRow("closed again") << before + QByteArray("<div>").repeated(kDepth) + "tief"
                                             + QByteArray("</div>").repeated(kDepth) + after
                                      << before + QByteArray("<div></div>").repeated(kDepth) + "tief" + after
                                      << QStringLiteral("Vorher\ntief\nNachher");
        QTest::newRow("left open") << before + QByteArray("<div>").repeated(kDepth) + "tief" + after
                                   << before + QByteArray("<br>a").repeated(kDepth) + "tief" + after
                                   << QStringLiteral("Vorher\ntief\nNachher");
        QTest::newRow("quoted replies, a table inside")
            << before + QByteArray("<blockquote>").repeated(kDepth) + "<table><tr><td>tief</table>"
                   + QByteArray("</blockquote>").repeated(kDepth) + after
            << before + QByteArray("<blockquote></blockquote>").repeated(kDepth) + "<table><tr><td>tief</table>" + after
            << QStringLiteral("Vorher\ntief\nNachher");
    }
    void deepNesting()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, flat);
        QFETCH(QString, shown);
        const auto bound = Unbounded();
        const auto cpuUs = [](const QByteArray &bytes, std::optional<PageTree> &tree) {
            const tw::test::ThreadUsage before = tw::test::ThreadUsage::Now();
            tree.emplace(bytes);
            return (tw::test::ThreadUsage::Now() - before).cpuUs;
        };
        std::optional<PageTree> t, reference;
        const qint64 flatUs = cpuUs(flat, reference);
        const qint64 deepUs = cpuUs(page, t);
        QCOMPARE(t->ShownByLines(0), shown);
        QCOMPARE(t->Find("Nachher").at, t->Text(0).size() - 7);
        QVERIFY2(deepUs < 4 * flatUs, qPrintable(QStringLiteral("%1 us, as long a page nesting nowhere %2 us")
                                                     .arg(deepUs)
                                                     .arg(flatUs)));
    }

    // A page whose parse would take hours (the time of a tag's attributes
    // grows with the square of their count) gives up at the parse's bound
    // and reads as empty.
    void parseBound()
    {
        QByteArray tag = "<p";
        for (int i = 0; i < 200000; ++i)
            tag += " a" + QByteArray::number(i);
        PageTree::SetTimeBound(300);
        const PageTree t("<p>before</p>" + tag + ">after");
        PageTree::SetTimeBound(0);
        QCOMPARE(t.Count(), 1);
        QCOMPARE(t.Text(0), QByteArray());
    }

    // A marker the site writes into an attribute is found by its value,
    // whatever the attribute's name, not in the shown text.
    void findInAttribute()
    {
        const PageTree t("<p>/Breadcrumb</p><span CLASS='x /Breadcrumb'>a</span><a href=\"/Breadcrumb/r\">b</a>");
        const QList<int> span = t.All("span"), links = t.All("a");
        QCOMPARE(t.FindInAttribute("/Breadcrumb"), span[0]);
        QCOMPARE(t.FindInAttribute("/Breadcrumb", span[0] + 1), links[0]);
        QCOMPARE(t.FindInAttribute("/Breadcrumb", links[0] + 1), PageTree::None);
        QCOMPARE(t.FindInAttribute("Reports"), PageTree::None);
    }

    // What a browser does not show is not searched: the tables, rows,
    // links, comments and attributes of a copy of the page's rows in a
    // template (or noscript) before them are passed over, and the page's
    // own are found.
    void notShownNotSearched_data()
    {
        QTest::addColumn<QByteArray>("wrapper");
        QTest::newRow("template") << QByteArray("template");
        QTest::newRow("noscript") << QByteArray("noscript");
        QTest::newRow("template in the head") << QByteArray("head");
    }
    void notShownNotSearched()
    {
        QFETCH(QByteArray, wrapper);
        const QByteArray rows = "<!-- begin 1 --><table><tr><td><a class=\"/Breadcrumb\" href=\"q?s=1\">1</a>"
                                "<base href=\"/t/1/\"></td></tr></table>";
        const QByteArray copy = QByteArray(rows).replace('1', '9');
        const PageTree t(wrapper == "head"
                             ? "<html><head><template>" + copy + "</template></head><body>" + rows
                             : "<html><body><" + wrapper + ">" + copy + "</" + wrapper + ">" + rows);
        const int table = t.Next("table", 0);
        QCOMPARE(t.Text(table), QByteArray("1"));
        QCOMPARE(t.All("table"), QList<int>{table});
        QCOMPARE(t.All("tr").size(), 1);
        QVERIFY(t.Within(t.Next("a", 0), table));
        QCOMPARE(t.FindInAttribute("/Breadcrumb"), t.Next("a", 0));
        QCOMPARE(t.Data(t.FindComment("begin")), QStringLiteral(" begin 1 "));
        QCOMPARE(t.Href(t.Next("a", 0)), QByteArray("/t/1/q?s=1"));
    }

    // A link resolves against the page's base as a browser resolves it; a
    // base that is relative itself gives an address relative to the page;
    // without a base the address stays as the page writes it.
    void linksAgainstBase_data()
    {
        QTest::addColumn<QByteArray>("base"); // the base element, before or after the link
        QTest::addColumn<QByteArray>("href");
        QTest::addColumn<QByteArray>("address");
        const QByteArray site = "<base href=\"http://h.example/t/i/\">";
        QTest::newRow("no base") << QByteArray() << QByteArray("insider/x-1.html") << QByteArray("insider/x-1.html");
        QTest::newRow("no base: dots stay") << QByteArray() << QByteArray("../a/./b.html") << QByteArray("../a/./b.html");
        QTest::newRow("a base on the site") << site << QByteArray(" insider/x-1.html ")
                                            << QByteArray("http://h.example/t/i/insider/x-1.html");
        QTest::newRow("a base after the link") << "<p>x</p>" + site << QByteArray("insider/x-1.html")
                                               << QByteArray("http://h.example/t/i/insider/x-1.html");
        QTest::newRow("a folder up") << site << QByteArray("../x.html") << QByteArray("http://h.example/t/x.html");
        QTest::newRow("from the site's root") << site << QByteArray("/q?s=1") << QByteArray("http://h.example/q?s=1");
        QTest::newRow("a query alone")
            << QByteArray("<base href=\"http://h.example/t/p.asp?a=1\">") << QByteArray("?s=2")
            << QByteArray("http://h.example/t/p.asp?s=2");
        QTest::newRow("a whole address stays") << site << QByteArray("http://o.example/a") << QByteArray("http://o.example/a");
        QTest::newRow("a mail address stays") << site << QByteArray("mailto:a@b.example") << QByteArray("mailto:a@b.example");
        QTest::newRow("a character outside ASCII") << site << QByteArray("B\xF6rse.html")
                                                   << QByteArray("http://h.example/t/i/B%C3%B6rse.html");
        QTest::newRow("a relative base") << QByteArray("<base href=\"pages/2001/\">") << QByteArray("../../insider/x.html")
                                         << QByteArray("insider/x.html");
        QTest::newRow("a base without an address is none")
            << QByteArray("<base target=\"_top\">") << QByteArray("insider/x.html") << QByteArray("insider/x.html");
        QTest::newRow("the first base with an address counts")
            << "<base target=_top>" + site + "<base href=\"http://o.example/\">" << QByteArray("x.html")
            << QByteArray("http://h.example/t/i/x.html");
    }
    void linksAgainstBase()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, href);
        QFETCH(QByteArray, address);
        const QByteArray link = "<a href=\"" + href + "\">l</a>";
        const PageTree t(base.startsWith("<p>") ? link + base : "<head>" + base + "</head><body>" + link);
        QCOMPARE(t.Href(t.Next("a", 0)), address);
    }

    // A reader's tree is parsed once for the same bytes.
    void oneParse()
    {
        const QByteArray page = "<p>x";
        const auto a = PageTree::Of(page), b = PageTree::Of(QByteArray("<p>") + 'x');
        QCOMPARE(a.get(), b.get());
        QVERIFY(PageTree::Of("<p>y").get() != a.get());
    }

    // A page the Update run reads is parsed on a worker while the event
    // loop turns: the window's thread spends a small part of what the parse
    // costs, its timers go on firing, and the reader then finds the tree
    // parsed. Processor time, not the clock, so a busy machine does not
    // change the outcome. A tree too large to keep is its reader's all the
    // same, and goes when the loop turns again. The large page is about the
    // smallest whose tree is too large to keep, and its parse has no bound
    // in time, so a slow machine (a sanitizer's) reads it whole.
    void parseAside_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a page kept") << 1 * kMb << true;
        QTest::newRow("a page too large to keep") << 2 * kMb << false;
    }
    void parseAside()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, kept);
        const auto unbounded = Unbounded();
        const QByteArray page = tw::test::TablePage(size, "Row");
        const auto cost = [](const std::function<void()> &run) {
            const tw::test::ThreadUsage before = tw::test::ThreadUsage::Now();
            run();
            return (tw::test::ThreadUsage::Now() - before).cpuUs;
        };
        const qint64 inlineParse = cost([&] { PageTree tree(page + "<p>inline"); });
        int ticks = 0;
        QTimer beat;
        // One beat is enough to show the loop turned; more would cost the
        // window's thread time that grows with how busy the machine is.
        connect(&beat, &QTimer::timeout, [&ticks, &beat] {
            ++ticks;
            beat.stop();
        });
        beat.start(1);
        const qint64 aside = cost([&] { PageTree::ParseAside(page); });
        beat.stop();
        QVERIFY(ticks > 0);
        QVERIFY2(aside < inlineParse / 4, qPrintable(QStringLiteral("%1 of %2 us").arg(aside).arg(inlineParse)));
        std::shared_ptr<const PageTree> tree;
        QVERIFY(cost([&] { tree = PageTree::Of(page); }) < inlineParse / 4);
        // A parse cut off reads as an empty page: this case fails, the
        // others go on.
        const int first = tree->Next("td", 0);
        QVERIFY(first != PageTree::None);
        QCOMPARE(tree->Text(first), QByteArray("Row 0"));
        const std::weak_ptr<const PageTree> read = std::exchange(tree, nullptr);
        QCoreApplication::processEvents();
        if (kept) {
            QVERIFY(!read.expired());
        } else { // freed on a worker
            QVERIFY(QThreadPool::globalInstance()->waitForDone(kWorkMs));
            QVERIFY(read.expired());
        }
    }

    // Pages started aside while the job fetches the next ones: each reader
    // gets the tree parsed on the worker, not a second parse on the
    // window's thread, in the job's order, the last ones at the job's end;
    // pages started and never read are let go beyond the count held.
    void pagesReadAhead()
    {
        // Enough turns that some are read while the job still fetches.
        const int turns = int(ReadAhead<int>::Depth) + 2;
        QList<QByteArray> pages;
        for (int i = 0; i < turns; ++i)
            pages << tw::test::TablePage(256 * 1024, "Ahead" + QByteArray::number(i));
        const auto cpuUs = [](const std::function<void()> &run) {
            const tw::test::ThreadUsage before = tw::test::ThreadUsage::Now();
            run();
            return (tw::test::ThreadUsage::Now() - before).cpuUs;
        };
        const qint64 inlineParse = cpuUs([&] { PageTree tree(pages[0] + "<p>inline"); });

        struct Turn {
            int n;
            QByteArray page;
        };
        QList<int> read;
        qint64 readingUs = 0;
        {
            ReadAhead<Turn> ahead([&](const Turn &t) {
                if (t.page.isEmpty()) { // a page that did not come
                    read << t.n;
                    return;
                }
                std::shared_ptr<const PageTree> tree;
                readingUs += cpuUs([&] { tree = PageTree::Of(t.page); });
                const int first = tree->Next("td", 0);
                QVERIFY(first != PageTree::None);
                QCOMPARE(tree->Text(first), "Ahead" + QByteArray::number(t.n) + " 0");
                read << t.n;
            });
            for (int i = 0; i < turns; ++i) {
                ahead.Add(Turn{i, pages[i]}, pages[i]);
                // at most Depth turns wait for their pages' parse
                QCOMPARE(read.size(), qMax(0, i + 1 - int(ReadAhead<Turn>::Depth)));
            }
            ahead.Add(Turn{turns, {}}, {});
            ahead.Finish();
        }
        QList<int> order;
        for (int i = 0; i <= turns; ++i)
            order << i;
        QCOMPARE(read, order);
        QVERIFY2(readingUs < inlineParse, qPrintable(QStringLiteral("%1 of %2 us").arg(readingUs).arg(inlineParse)));

        // Started and never read: no more than the count are held. Within a
        // run, so that no idle moment lets them go meanwhile; once their
        // parses are done, what they hold changes only as they are read.
        const PageMemory::Busy run;
        for (int i = 0; i < int(PageTree::AsideCount) + 2; ++i)
            PageTree::StartAside(tw::test::TablePage(64 * 1024, "Unread" + QByteArray::number(i)));
        QVERIFY(AsideDone());
        const qint64 held = PageTree::AsideBytes();
        // the first two were dropped: read now, they are parsed again here
        const QByteArray first = tw::test::TablePage(64 * 1024, "Unread0");
        const QByteArray last = tw::test::TablePage(64 * 1024, "Unread" + QByteArray::number(PageTree::AsideCount + 1));
        const auto firstTree = PageTree::Of(first);
        QCOMPARE(firstTree->Text(firstTree->Next("td", 0)), QByteArray("Unread0 0"));
        QCOMPARE(PageTree::AsideBytes(), held);
        // the last one's reader takes the tree parsed for it
        QVERIFY(PageTree::Of(last)->Count() > 1);
        QVERIFY2(PageTree::AsideBytes() <= held - last.size(),
                 qPrintable(QStringLiteral("%1 of %2 bytes held").arg(PageTree::AsideBytes()).arg(held)));
        PageTree::LetGoUnread();
    }

    // The kept trees with their pages stay within the cache's bound, as
    // the cache counts them and as the allocator does: a tree holds many
    // times its page. A tree larger than the bound is not kept, and its
    // reader has it whole all the same. Once the readers are done and the
    // program is idle, the process holds no more than the cache does and
    // a few MB: a large parse's and tree's memory goes back to the system,
    // not only to the process's own heap (whose own count the sanitizer
    // keeps, so there the system's is not checked).
    void treeCache_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QByteArray>("cell");
        const QByteArray price = "<a href=/q?s=X>12 3/8</a>";
        QTest::newRow("pages of 1 MB") << 4 << 1 * kMb << price;
        QTest::newRow("pages of 2 MB") << 4 << 2 * kMb << price;
        // A news list: the sanitizer build parses it within the test's time.
        QTest::newRow("a page of 30 MB")
            << 1 << 30 * kMb << "<a href=/n/1.html>" + QByteArray("Zeta Corp. raises its dividend ").repeated(6) + "</a>";
    }
    void treeCache()
    {
        QFETCH(int, pages);
        QFETCH(qsizetype, size);
        QFETCH(QByteArray, cell);
        QList<QByteArray> page;
        for (int i = 0; i < pages; ++i)
            page << tw::test::TablePage(size, QByteArray(QTest::currentDataTag()) + ' ' + QByteArray::number(i), cell);
        const qint64 heap = tw::test::HeapInUse();
        [[maybe_unused]] const qint64 resident = tw::test::ProcessBytes("VmRSS");
        {
            const auto bound = Unbounded();
            for (const QByteArray &p : std::as_const(page)) {
                const auto tree = PageTree::Of(p);
                QVERIFY(LastRow(*tree).startsWith(QTest::currentDataTag()));
            }
        }
        QCoreApplication::processEvents();
        PageMemory::GiveBackNow(); // the program idle
        const qint64 held = tw::test::HeapInUse() - heap;
        const QString figures = QStringLiteral("the cache counts %1 MB; the kept trees hold %2 MB of the heap")
                                    .arg(PageTree::KeptBytes() / kMb)
                                    .arg(held / kMb);
        QVERIFY2(PageTree::KeptBytes() <= PageTree::KeptBound(), qPrintable(figures));
        // The pages' own bytes are the test's; a little more for the
        // cache's own records.
        QVERIFY2(held <= PageTree::KeptBound() + kMb, qPrintable(figures));
#ifndef TW_HEAP_SANITIZED
        const qint64 grown = tw::test::ProcessBytes("VmRSS") - resident;
        QVERIFY2(grown <= PageTree::KeptBytes() + 8 * kMb,
                 qPrintable(figures + QStringLiteral("; the process holds %1 MB more").arg(grown / kMb)));
#endif
    }

    // Memory a large parse or tree freed goes back to the system once the
    // program is idle, off the window's thread: never between the pages of
    // a job reading ahead, where the window would wait for each walk over
    // the heap and the next page take the memory again; after it.
    void memoryGoesBackWhenIdle()
    {
        struct Trims {
            std::atomic<int> all = 0, here = 0;
        };
        auto trims = std::make_shared<Trims>();
        PageMemory::SetTrim([trims] {
            ++trims->all;
            if (QThread::currentThread() == qApp->thread())
                ++trims->here;
            // Wakes the case waiting for it.
            QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
        });
        PageMemory::SetIdleMs(1);
        const auto restore = qScopeGuard([] {
            PageMemory::SetTrim(nullptr);
            PageMemory::SetIdleMs(0);
        });
        const auto bound = Unbounded();
        QCoreApplication::processEvents();
        PageMemory::GiveBackNow();
        trims->all = 0;
        trims->here = 0;

        // Pages whose parse takes more memory than a give-back is worth.
        QList<QByteArray> pages;
        for (int i = 0; i < 3; ++i)
            pages << tw::test::TablePage(768 * 1024, "Idle" + QByteArray::number(i));
        QList<int> during;
        {
            ReadAhead<int> ahead([&](int n) {
                const auto tree = PageTree::Of(pages[n]);
                QCOMPARE(tree->Text(tree->Next("td", 0)), "Idle" + QByteArray::number(n) + " 0");
                // the job turns the loop between its pages
                for (int turn = 0; turn < 3; ++turn)
                    QCoreApplication::processEvents();
                during << trims->all;
            });
            for (int i = 0; i < pages.size(); ++i)
                ahead.Add(i, pages[i]);
            ahead.Finish();
        }
        QCOMPARE(during, QList<int>({0, 0, 0}));
        QVERIFY(WaitUntil([&trims] { return trims->all > 0; }, kWorkMs));
        QCOMPARE(trims->here.load(), 0);
    }

    // Parses started aside that no reader takes are let go: those of a job
    // that stops half way at once, any other once the program is idle, so
    // their trees (many times their pages) are not held on.
    void unreadParsesLetGo_data()
    {
        QTest::addColumn<bool>("job");
        QTest::newRow("a job stopped half way") << true;
        QTest::newRow("started and never read") << false;
    }
    void unreadParsesLetGo()
    {
        QFETCH(bool, job);
        const auto bound = Unbounded();
        QCoreApplication::processEvents();
        PageMemory::GiveBackNow();
        QList<QByteArray> pages;
        for (int i = 0; i < 3; ++i)
            pages << tw::test::TablePage(512 * 1024, "Unread" + QByteArray::number(i) + QTest::currentDataTag());
        qint64 onlyPages = 0;
        for (const QByteArray &p : std::as_const(pages))
            onlyPages += p.size();
        const qint64 heap = tw::test::HeapInUse();
        if (job) {
            ReadAhead<int> ahead([](int) { QFAIL("no page is read"); });
            for (int i = 0; i < pages.size(); ++i)
                ahead.Add(i, pages[i]);
            QVERIFY(PageTree::AsideBytes() >= onlyPages);
        } else {
            for (const QByteArray &p : std::as_const(pages))
                PageTree::StartAside(p);
            // once parsed, the trees are counted with their pages
            QVERIFY(AsideDone());
            QVERIFY(PageTree::AsideBytes() > 2 * onlyPages);
            PageMemory::GiveBackNow();
        }
        QCOMPARE(PageTree::AsideBytes(), 0);
        // Freed on workers, as each parse ends; the address sanitizer's
        // count of the heap has what another thread freed a little later.
        QVERIFY(AsideDone());
        QTRY_VERIFY2_WITH_TIMEOUT(tw::test::HeapInUse() - heap < 2 * kMb,
                                  qPrintable(QStringLiteral("%1 MB held").arg((tw::test::HeapInUse() - heap) / kMb)),
                                  kWorkMs);
    }

    // A stretch of the shown text between two places: what follows a label
    // in its cell, what stands before it; places outside the page are its
    // ends.
    void textSpan()
    {
        const PageTree t("<table><tr><td>Mkt&nbsp;Cap <br><b>1.5</b>\r\n B<script>x</script></td><td>next</td></table>");
        const int cell = t.Next("td", 0);
        const PageTree::Hit h = t.Find("Cap<br>");
        QVERIFY(h);
        QCOMPARE(t.TextSpan(h.end, t.ShownEnd(cell)), QByteArray("1.5 B"));
        QCOMPARE(t.TextSpan(t.ShownBegin(cell), h.at), QByteArray("Mkt"));
        QCOMPARE(t.TextSpan(h.at, t.ShownEnd(cell)), t.Text(cell).mid(4));
        QCOMPARE(t.TextSpan(-5, 1 << 30), t.Text(0));
        QCOMPARE(t.TextSpan(h.end, h.at), QByteArray());
    }
};

TW_TEST(tst_pagetree)
#include "tst_pagetree.moc"
