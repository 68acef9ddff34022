// Every view of a full Update reads the same from pages in the forms only a
// browser's parser reads as the plain page (optional tags left out, an
// implied <tbody> written, more attributes in another order or unquoted,
// the page's text repeated in a head script or style block, soft hyphens,
// <wbr> and zero-width spaces inside words, an inline tag around a word of
// every text) as from the plain pages; and each of those rewrites does what
// it says on a small page.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"

using namespace tw::test;

class tst_parsed : public QObject {
    Q_OBJECT
    RewriteCheck c;

    struct Row {
        const char *tag, *rewrite;
        QByteArray plain, rewritten;
    };

    // Each rewrite of a small page holding what it must get right, and what
    // it must leave as it is.
    static QList<Row> Rows()
    {
        QList<Row> rows;
        const auto row = [&rows](const char *tag, const char *rewrite, const QByteArray &plain,
                                 const QByteArray &rewritten) { rows.append({tag, rewrite, plain, rewritten}); };
        const QByteArray page = "<html><head><title>T</title></head><body>\r\n"
                                "<table border=1><tr><td>a</td><TD align=\"right\">b</TD></tr>\r\n"
                                "<tr><th>c</th></tr></table>\r\n"
                                "<p>x</p><p>y</p>\r\n<ul><li>one</li>\r\n<li>two</li></ul>\r\n"
                                "</body></html>\r\n";
        row("optional end tags", "optional end tags left out", page,
            "<html><head><title>T</title><body>\r\n"
            "<table border=1><tr><td>a<TD align=\"right\">b\r\n"
            "<tr><th>c</table>\r\n"
            "<p>x<p>y\r\n<ul><li>one\r\n<li>two</ul>\r\n"
            "\r\n");
        // Without a doctype a <table> does not end a paragraph; a comment or
        // text after an end tag keeps it, and so does an element that is
        // not the parent's last.
        row("optional end tags that stay", "optional end tags left out",
            "<p>z</p><table><tr><td>q</td>x</tr></table><div><p>w</p><!-- c --></div><p><a>v</p><b>u</b></a>",
            "<p>z</p><table><tr><td>q</td>x</table><div><p>w</p><!-- c --></div><p><a>v</p><b>u</b></a>");
        row("optional end tags in a page with a doctype", "optional end tags left out",
            "<!DOCTYPE html><p>z</p><table><tr><td>q</td></tr></table><select><option>1</option>"
            "<option>2</option></select>",
            "<!DOCTYPE html><p>z<table><tr><td>q</table><select><option>1<option>2</select>");
        row("document tags", "the html head and body tags left out", page,
            "<title>T</title>"
            "<table border=1><tr><td>a</td><TD align=\"right\">b</TD></tr>\r\n"
            "<tr><th>c</th></tr></table>\r\n"
            "<p>x</p><p>y</p>\r\n<ul><li>one</li>\r\n<li>two</li></ul>\r\n"
            "\r\n");
        // A start tag with attributes stays, and so does a body whose first
        // element would go into the head.
        row("document tags that stay", "the html head and body tags left out",
            "<html lang=en><head></head><body><script>x</script></body><!-- c --></html>",
            "<html lang=en><body><script>x</script></body><!-- c -->");
        row("tbody", "tbody around the rows of every table",
            "<table><tr><td><table><tr><td>n</td></tr></table></td></tr>\r\n<tr><td>m</td></tr></table>"
            "<TABLE><thead><tr><th>h</th></tr></thead>\r\n<tr><td>d</td></tr></TABLE>"
            "<table><tbody><tr><td>e</td></tr></tbody></table>",
            "<table><tbody><tr><td><table><tbody><tr><td>n</td></tr></tbody></table></td></tr>\r\n<tr><td>m</td></tr>"
            "</tbody></table>"
            "<TABLE><thead><tr><th>h</th></tr></thead>\r\n<tbody><tr><td>d</td></tr></tbody></TABLE>"
            "<table><tbody><tr><td>e</td></tr></tbody></table>");
        row("class and id", "class and id on every element",
            "<p>x<a href=/q.html>l</a><br/><td class=c></td></p>",
            "<p class=\"k\" id=\"e1\">x<a class=\"k\" href=/q.html id=\"e2\">l</a><br class=\"k\" id=\"e3\"/>"
            "<td class=c id=\"e4\"></td></p>");
        row("rel before href", "rel=nofollow before every href",
            "<a name=n><A target=_blank HREF=\"/q\">l</A><a rel=next href=x>",
            "<a name=n><A target=_blank rel=\"nofollow\" HREF=\"/q\">l</A><a rel=next href=x>");
        row("rel after href", "rel=nofollow after every href", "<a href=/q.html>l</a><a href='/r' title=t>",
            "<a href=/q.html rel=\"nofollow\">l</a><a href='/r' rel=\"nofollow\" title=t>");
        // A value that ran into the next attribute gets a blank; of two
        // attributes alike a browser takes the first, so those stay.
        row("attributes reversed", "attributes in reverse order",
            "<td align=right title=\"t u\" nowrap><a href=\"x\"class=y><td a=1 a=2></td>",
            "<td nowrap title=\"t u\" align=right><a class=y href=\"x\"><td a=1 a=2></td>");
        // Not a value with a blank, a quote or "=", nor one a "/" or the
        // next attribute would run into.
        row("unquoted", "attribute values unquoted",
            "<a href=\"/n/1.html#a&amp;b\" title=\"two words\" alt='it\"s' rel=\"q=1\" class=\"\"><br clear=\"all\"/>"
            "<img src='a.gif' width=\"1\"height=\"2\" />",
            "<a href=/n/1.html#a&amp;b title=\"two words\" alt='it\"s' rel=\"q=1\" class=\"\"><br clear=\"all\"/>"
            "<img src=a.gif width=\"1\"height=2 />");
        // The text as a browser shows it, references read, "<" escaped; the
        // title is no text of the page.
        row("text in a script", "the page's text in a head script",
            "<html><head><title>T</title></head><body><p>Earnings <b>History</b>\r\n\"q\" a&lt;b &#183;</p>"
            "</body></html>",
            "<html><head><title>T</title><script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", "
            "\"@type\": \"WebPage\", \"text\": \"Earnings History \\\"q\\\" a\\u003cb \xB7\"}</script></head>"
            "<body><p>Earnings <b>History</b>\r\n\"q\" a&lt;b &#183;</p></body></html>");
        row("text in a script, no head", "the page's text in a head script", "<p>Last Trade</p>",
            "<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", \"@type\": \"WebPage\", "
            "\"text\": \"Last Trade\"}</script><p>Last Trade</p>");
        row("text in a style", "the page's text in a head style",
            "<title>T</title><body><p>P/E <b>Ratio</b> *\"1\"</p></body>",
            "<title>T</title><style>/* P/E Ratio * \"1\" */\n.tw-unused::before { content: \"P/E Ratio *\\\"1\\\"\" }"
            "</style><body><p>P/E <b>Ratio</b> *\"1\"</p></body>");
        // Words of six letters or more; references, tags and the title stay.
        const QByteArray words = "<title>Balance Sheet</title><td title=Earnings>Earnings History&nbsp;Estimates "
                                 "&middot;Trades Split</td>";
        row("soft hyphens", "&shy; inside every long word", words,
            "<title>Balance Sheet</title><td title=Earnings>Earn&shy;ings His&shy;tory&nbsp;Esti&shy;mates "
            "&middot;Tra&shy;des Split</td>");
        row("wbr", "<wbr> inside every long word", words,
            "<title>Balance Sheet</title><td title=Earnings>Earn<wbr>ings His<wbr>tory&nbsp;Esti<wbr>mates "
            "&middot;Tra<wbr>des Split</td>");
        row("zero-width spaces", "&#8203; inside every long word", words,
            "<title>Balance Sheet</title><td title=Earnings>Earn&#8203;ings His&#8203;tory&nbsp;Esti&#8203;mates "
            "&middot;Tra&#8203;des Split</td>");
        const QByteArray cells = "<title>Balance Sheet</title><tr><td>Earnings History </td><td>x</td><td> </td>"
                                 "<td>a&nbsp;b\r\n</td></tr>";
        row("last word in b", "the last word of every text in <b>", cells,
            "<title>Balance Sheet</title><tr><td>Earnings <b>History</b> </td><td><b>x</b></td><td> </td>"
            "<td><b>a&nbsp;b</b>\r\n</td></tr>");
        row("first word in span", "the first word of every text in <span>", cells,
            "<title>Balance Sheet</title><tr><td><span>Earnings</span> History </td><td><span>x</span></td><td> </td>"
            "<td><span>a&nbsp;b</span>\r\n</td></tr>");
        return rows;
    }

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    void rewrites_data()
    {
        QTest::addColumn<QByteArray>("rewrite");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("rewritten");
        for (const Row &r : Rows())
            QTest::newRow(r.tag) << QByteArray(r.rewrite) << r.plain << r.rewritten;
    }
    void rewrites()
    {
        QFETCH(QByteArray, rewrite);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, rewritten);
        QString error;
        QCOMPARE(PageRewrites::Named(rewrite).apply(plain, error).value_or("(none)"), rewritten);
    }

    // Every rewrite of the list has its row above.
    void everyRewriteShown()
    {
        const QList<Row> rows = Rows();
        for (const PageRewrites::Rewrite &r : PageRewrites::Parsed())
            QVERIFY2(std::any_of(rows.begin(), rows.end(),
                                 [&r](const Row &row) { return qstrcmp(row.rewrite, r.name) == 0; }),
                     r.name);
    }

    void sameViews_data() { RewriteCheck::AddRows(PageRewrites::Parsed()); }
    void sameViews()
    {
        QFETCH(int, rewrite);
        c.SameViews(PageRewrites::Parsed()[rewrite]);
    }
};

TW_TEST(tst_parsed)
#include "tst_parsed.moc"
