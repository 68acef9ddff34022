// Every view of a full Update reads the same from pages whose markup is
// rewritten the ways a browser shows alike (tag case, attribute quotes, line
// breaks and comments between tags, empty tags as "<br />") as from the
// plain pages; and the rewrites themselves do what they say. The spellings
// of characters are tst_spellings, the forms only a browser's parser reads
// alike tst_parsed, other encodings tst_encodings, the real rewriters
// tst_rewriters.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"

using namespace tw::test;

class tst_rewrites : public QObject {
    Q_OBJECT
    RewriteCheck c;

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    // Each rewrite of a page holding what the scanner must get right: a
    // quoted ">" inside a tag, a "<" that is text, a comment, an unquoted and
    // a quoted value, references of each kind and characters that have one.
    // The row is the rewrite's name.
    void rewrites_data()
    {
        QTest::addColumn<QByteArray>("page");
        const QByteArray text = "x&#183;y &amp; &nbsp;(1) a < b";
        // The page with its tags, its text and what stands between tags.
        const auto page = [](const char *html, const char *td, const char *tdEnd, const char *br, const char *img,
                             const QByteArray &shown, const char *between = "") {
            return QByteArray("<") + html + '>' + between + td + shown + "</" + tdEnd + '>' + between + br
                   + "<!-- c --><" + img + '>' + between + "</" + html + '>';
        };
        const char *td = "<Td ALIGN=right title=\"a>b\">";
        QTest::newRow("tag names in lower case")
            << page("html", "<td ALIGN=right title=\"a>b\">", "td", "<br>", "img src='p.gif'", text);
        QTest::newRow("tag names in upper case")
            << page("HTML", "<TD ALIGN=right title=\"a>b\">", "TD", "<BR>", "IMG src='p.gif'", text);
        QTest::newRow("tag names in mixed case")
            << page("HtMl", "<Td ALIGN=right title=\"a>b\">", "Td", "<Br>", "ImG src='p.gif'", text);
        QTest::newRow("attribute values in double quotes")
            << page("HTML", "<Td ALIGN=\"right\" title=\"a>b\">", "td", "<br>", "IMG src=\"p.gif\"", text);
        QTest::newRow("attribute values in single quotes")
            << page("HTML", "<Td ALIGN='right' title='a>b'>", "td", "<br>", "IMG src='p.gif'", text);
        QTest::newRow("a line break and indentation between tags")
            << page("HTML", td, "td", "<br>", "IMG src='p.gif'", text, "\n    ");
        QTest::newRow("empty tags written <br />") << page("HTML", td, "td", "<br />", "IMG src='p.gif' /", text);
        QTest::newRow("characters as named references")
            << page("HTML", td, "td", "<br>", "IMG src='p.gif'", "x&middot;y &amp; &nbsp;(1) a &lt; b");
        QTest::newRow("characters as decimal references")
            << page("HTML", td, "td", "<br>", "IMG src='p.gif'", "x&#183;y &#38; &#160;&#40;1&#41; a &#60; b");
        QTest::newRow("characters as hex references")
            << page("HTML", td, "td", "<br>", "IMG src='p.gif'", "x&#xB7;y &#x26; &#xA0;&#x28;1&#x29; a &#x3C; b");
        QTest::newRow("references as the characters")
            << page("HTML", td, "td", "<br>", "IMG src='p.gif'", "x\xB7y &amp; \xA0(1) a < b");
        QTest::newRow("a comment between tags")
            << page("HTML", td, "td", "<br>", "IMG src='p.gif'", text, "<!-- x -->");
    }
    void rewrites()
    {
        QFETCH(QByteArray, page);
        const QByteArray plain = "<HTML><Td ALIGN=right title=\"a>b\">x&#183;y &amp; &nbsp;(1) a < b</td><br>"
                                 "<!-- c --><IMG src='p.gif'></HTML>";
        QString error;
        QCOMPARE(PageRewrites::Named(QTest::currentDataTag()).apply(plain, error).value_or("(none)"), page);
    }

    // A reply keeps its head; its length tells the rewritten body's.
    void replyHead()
    {
        const QByteArray reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 17\r\n\r\n<B><I>x</I></B>\r\n";
        QVERIFY(PageRewrites::IsHtml(reply));
        QString error;
        QCOMPARE(PageRewrites::RewriteReply(PageRewrites::Named("a comment between tags"), reply, error).value_or("(none)"),
                 QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 37\r\n\r\n"
                            "<B><!-- x --><I>x</I><!-- x --></B>\r\n"));
        QCOMPARE(PageRewrites::RewriteReply(PageRewrites::Named("tag names in lower case"), reply, error).value_or("(none)"),
                 QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 17\r\n\r\n<b><i>x</i></b>\r\n"));
        QVERIFY(!PageRewrites::IsHtml("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n<b>x</b>"));
    }

    void sameViews_data() { RewriteCheck::AddRows(PageRewrites::Markup()); }
    void sameViews()
    {
        QFETCH(int, rewrite);
        c.SameViews(PageRewrites::Markup()[rewrite]);
    }
};

TW_TEST(tst_rewrites)
#include "tst_rewrites.moc"
