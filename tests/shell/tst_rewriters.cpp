// Every view of a full Update reads the same from pages passed through a
// real HTML rewriter (HTML Tidy, xmllint, the html5lib serializer,
// html-minifier-terser, a browser's DOM written back by parse5) as from the
// plain pages; and the rewriters this
// check brings (tools/rewriters) write what their makers' defaults and
// options say on a small page. The rewrites made here are tst_rewrites,
// tst_spellings, tst_parsed and tst_encodings.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"

using namespace tw::test;

class tst_rewriters : public QObject {
    Q_OBJECT
    RewriteCheck c;

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    // A page in the code page with a table, references, a comment and
    // optional end tags, as each rewriter writes it: the html5lib serializer
    // leaves out the tags it may and says its charset, the minifier takes
    // off blanks, comments, quotes and tags, sorts classes and writes
    // characters for references; the DOM written back has every element
    // the parser implied (tbody, each end tag), quotes every attribute and
    // writes "&nbsp;" and "&amp;" for those characters alone. All keep the
    // code page's bytes.
    void rewriters_data()
    {
        QTest::addColumn<QByteArray>("rewriter");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::newRow("html5lib serializer")
            << QByteArray("html5lib serializer")
            << QByteArray("<meta charset=windows-1252><title>T</title><body>\n"
                          "<table border=1><tr><td>a\xA0&amp;\xA0\xB7<td align=right class=\"b a\">"
                          "Last <b>Trade</b></tr>\n"
                          "</table><!-- c -->\n<p>x<p><a href=\"/q?s=1\">l</a></p>\n\n");
        QTest::newRow("html-minifier-terser")
            << QByteArray("html-minifier-terser")
            << QByteArray("<title>T</title><table border=1><tr><td>a\xA0&\xA0\xB7<td align=right class=\"a b\">"
                          "Last <b>Trade</b></table><p>x<p><a href=\"/q?s=1\">l</a>");
        QTest::newRow("DOM written back")
            << QByteArray("a browser's DOM written back (parse5)")
            << QByteArray("<html><head><title>T</title></head><body>\n"
                          "<table border=\"1\"><tbody><tr><td>a&nbsp;&amp;&nbsp;\xB7</td>"
                          "<td align=\"right\" class=\"b a\">Last <b>Trade</b></td></tr>\n"
                          "</tbody></table><!-- c -->\n<p>x</p><p><a href=\"/q?s=1\">l</a></p>\n\n</body></html>");
    }
    void rewriters()
    {
        QFETCH(QByteArray, rewriter);
        QFETCH(QByteArray, rewritten);
        const QByteArray plain = "<html><head><title>T</title></head><body>\r\n<table border=\"1\"><tr>"
                                 "<td>a&nbsp;&amp;&nbsp;\xB7</td><TD align=\"right\" class=\"b a\">Last <b>Trade</b>"
                                 "</TD></tr>\r\n</table><!-- c -->\r\n<p>x</p><p><a href=\"/q?s=1\">l</a></p>\r\n"
                                 "</body></html>\r\n";
        QString error;
        const std::optional<QByteArray> page = PageRewrites::Named(rewriter).apply(plain, error);
        QVERIFY2(page, qPrintable(error));
        QCOMPARE(*page, rewritten);
    }

    void sameViews_data() { RewriteCheck::AddRows(PageRewrites::Rewriters()); }
    void sameViews()
    {
        QFETCH(int, rewrite);
        c.SameViews(PageRewrites::Rewriters()[rewrite]);
    }
};

TW_TEST(tst_rewriters)
#include "tst_rewriters.moc"
