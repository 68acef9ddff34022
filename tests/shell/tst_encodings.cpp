// Every view of a full Update reads the same from pages in another encoding
// (UTF-8 declared by the reply's head, once with a byte UTF-8 cannot read in
// a comment, or by a <meta charset>, once after a long head; UTF-16 with a
// byte order mark), their characters outside ASCII written as themselves,
// as from the plain pages in the code page; and each of those rewrites does
// what it says on a small page.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"

using namespace tw::test;

class tst_encodings : public QObject {
    Q_OBJECT
    RewriteCheck c;

    static QByteArray Utf16(const char16_t *text)
    {
        QByteArray out("\xFF\xFE", 2);
        for (; *text; ++text)
            out += QByteArray(1, char(*text & 0xFF)) + char(*text >> 8);
        return out;
    }

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    // A reply and a stored page without a head, each rewritten: references
    // to characters outside ASCII become the characters ("&amp;" and "&lt;"
    // stay markup, a tag's bytes stay), then the whole page is encoded.
    void rewrites_data()
    {
        QTest::addColumn<QByteArray>("rewrite");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("rewritten");
        const QByteArray page = "<html><head><title>T</title></head><body title=\"&#183;\">"
                                "a&nbsp;b&#183;c &amp; \xE9&lt;&#8364;&#150;</body></html>";
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                + QByteArray::number(page.size()) + "\r\n\r\n";
        const QByteArray utf8 = "<html><head><title>T</title></head><body title=\"&#183;\">a\xC2\xA0"
                                "b\xC2\xB7"
                                "c &amp; \xC3\xA9&lt;\xE2\x82\xAC\xE2\x80\x93</body></html>";
        QTest::newRow("header charset")
            << QByteArray("UTF-8 with a header charset") << head + page
            << "HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                   + QByteArray::number(utf8.size()) + "\r\n\r\n" + utf8;
        QTest::newRow("header charset added")
            << QByteArray("UTF-8 with a header charset") << QByteArray("HTTP/1.0 200 OK\r\n\r\n<b>\xB7</b>")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<b>\xC2\xB7</b>");
        QTest::newRow("header charset, a byte outside UTF-8")
            << QByteArray("UTF-8 with a header charset and a byte outside UTF-8 in a comment")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-type: text/html\r\n\r\n<b>&#183;</b>")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-type: text/html; charset=utf-8\r\n\r\n"
                          "<!-- \xA9 --><b>\xC2\xB7</b>");
        // A stored page without its head has nowhere to say its charset.
        QTest::newRow("header charset, no head") << QByteArray("UTF-8 with a header charset") << page << page;
        QTest::newRow("meta charset")
            << QByteArray("UTF-8 with a meta charset") << head + page
            << "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(utf8.size() + 22)
                   + "\r\n\r\n" + QByteArray(utf8).insert(12, "<meta charset=\"utf-8\">");
        QTest::newRow("meta charset, no head")
            << QByteArray("UTF-8 with a meta charset") << QByteArray("<p>&nbsp;</p>")
            << QByteArray("<meta charset=\"utf-8\"><p>\xC2\xA0</p>");
        // After a script, a style and a comment that take it past the
        // first 1024 bytes, at the head's end.
        QTest::newRow("meta charset after a long head")
            << QByteArray("UTF-8 with a meta charset after a long head")
            << QByteArray("<html><head><title>T</title></head><body>&#183;</body></html>")
            << "<html><head><title>T</title><script>var twPage = {sections: \"" + QByteArray(400, 'x')
                   + "\"};</script>\n<style>.tw-unused { margin: 0 }\n" + QByteArray(400, ' ') + "</style>\n<!-- "
                   + QByteArray(400, '.') + " -->\n<meta charset=\"utf-8\"></head><body>\xC2\xB7</body></html>";
        // The forms are an HTML page's: a plain text reply stays.
        QTest::newRow("UTF-16, plain text")
            << QByteArray("UTF-16LE with a byte order mark")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\na&nbsp;\xE9")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\na&nbsp;\xE9");
        QTest::newRow("UTF-16") << QByteArray("UTF-16LE with a byte order mark")
                                << QByteArray("<p>a&nbsp;\xE9&#8364;</p>") << Utf16(u"<p>a\u00A0\u00E9\u20AC</p>");
    }
    void rewrites()
    {
        QFETCH(QByteArray, rewrite);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, rewritten);
        QString error;
        QCOMPARE(PageRewrites::RewriteReply(PageRewrites::Named(rewrite), plain, error).value_or("(none)"), rewritten);
    }

    void sameViews_data() { RewriteCheck::AddRows(PageRewrites::Encodings()); }
    void sameViews()
    {
        QFETCH(int, rewrite);
        c.SameViews(PageRewrites::Encodings()[rewrite]);
    }
};

TW_TEST(tst_encodings)
#include "tst_encodings.moc"
