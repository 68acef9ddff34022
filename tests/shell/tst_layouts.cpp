// Every view of a full Update reads the same from pages as a site's
// template makes them (the body in a layout table, in two nested ones, or
// in one beside a column of links; a <template> before the body holding a
// copy of it with other figures; every comment dropped; a <base href> that
// the page's relative links are made relative to) as from the plain pages;
// and each of those rewrites does what it says on a small page. Then the
// same over a site's templates drawn at random (PageRewrites::Template):
// layout, banner and navigation tables, cells holding tables, header rows
// in <th>, <thead>, <tbody> and <caption>, comments between rows.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"

#include <QHash>

using namespace tw::test;

class tst_layouts : public QObject {
    Q_OBJECT
    RewriteCheck c;

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    // Each rewrite of a small page holding what it must get right; the
    // row's name is the rewrite's.
    void rewrites_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("rewritten");
        const QByteArray page = "<html><head><title>T 1</title></head><body>\r\n<!-- begin 2 -->"
                                "<table><tr><td>a 10&#183;9</td><td><a href=\"insider/x-1.html\">l</a></td></tr>"
                                "</table>\r\n<script>var n = 3;</script></body></html>\r\n";
        const QByteArray layout = "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>";
        const QByteArray content = "<td valign=\"top\">";
        const QByteArray body = "\r\n<!-- begin 2 --><table><tr><td>a 10&#183;9</td><td>"
                                "<a href=\"insider/x-1.html\">l</a></td></tr></table>\r\n<script>var n = 3;</script>";
        const auto whole = [](const QByteArray &inside) {
            return "<html><head><title>T 1</title></head><body>" + inside + "</body></html>\r\n";
        };
        QTest::newRow("the body in a layout table") << page << whole(layout + content + body + "</td></tr></table>");
        QTest::newRow("the body in two nested layout tables")
            << page
            << whole(layout + content + "<table width=\"100%\" border=\"0\" cellpadding=\"4\"><tr><td>" + body
                     + "</td></tr></table></td></tr></table>");
        QTest::newRow("the body in a layout table beside a column of links")
            << page
            << whole(layout
                     + "<td valign=\"top\" width=\"140\" class=\"nav\"><a href=\"/\">Home</a><br>"
                       "<a href=\"/markets/\">Markets</a><br><a href=\"/quotes/\">Quotes</a><br>"
                       "<a href=\"/news/\">News</a><br><a href=\"/portfolio/\">Portfolio</a><br>"
                       "<a href=\"/help/\">Help</a></td>"
                     + content + body + "</td></tr></table>");
        // Figures of texts only: tags, comments, references, the script and
        // the title stay.
        QTest::newRow("a template holding the body with other figures before it")
            << page
            << whole("<template id=\"tw-rows\">\r\n<!-- begin 2 --><table><tr><td>a 21&#183;0</td><td>"
                     "<a href=\"insider/x-1.html\">l</a></td></tr></table>\r\n<script>var n = 3;</script></template>"
                     + body);
        QTest::newRow("every comment dropped")
            << page + "<!-- end -->"
            << QByteArray("<html><head><title>T 1</title></head><body>\r\n<table><tr><td>a 10&#183;9</td><td>"
                          "<a href=\"insider/x-1.html\">l</a></td></tr></table>\r\n<script>var n = 3;</script>"
                          "</body></html>\r\n");
        // Only links relative to the page's folder change: not one from the
        // site's root, a query or place on the page, nor a whole address.
        QTest::newRow("a base href with the links made relative to it")
            << QByteArray("<html><head><title>T</title></head><body><a href=\"insider/x.html\">1</a>"
                          "<A HREF=x.html?a=b:c>2</A><a href=\"/q?s=1\">3</a><a href=\"?s=2\">4</a><a href=#top>5</a>"
                          "<a href=\"http://h/x\">6</a><a href=\"mailto:a@b\">7</a><img src=\"p.gif\"></body></html>")
            << QByteArray("<html><head><title>T</title><base href=\"pages/2001/\"></head><body>"
                          "<a href=\"../../insider/x.html\">1</a><A HREF=../../x.html?a=b:c>2</A><a href=\"/q?s=1\">3</a>"
                          "<a href=\"?s=2\">4</a><a href=#top>5</a><a href=\"http://h/x\">6</a>"
                          "<a href=\"mailto:a@b\">7</a><img src=\"p.gif\"></body></html>");
    }
    void rewrites()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, rewritten);
        QString error;
        QCOMPARE(PageRewrites::Named(QTest::currentDataTag()).apply(plain, error).value_or("(none)"), rewritten);
    }

    void sameViews_data() { RewriteCheck::AddRows(PageRewrites::Layouts()); }
    void sameViews()
    {
        QFETCH(int, rewrite);
        c.SameViews(PageRewrites::Layouts()[rewrite]);
    }

    // Every view of the Update reads from pages in a template drawn at
    // random as from the plain pages, for each seed of the row; and every
    // page the template made shows the plain page's words and none but the
    // template's own besides. The seeds are shared by two functions, so the
    // class runs as tests side by side (tests/CMakeLists.txt).
    void templates_data() { SeedRows(0); }
    void templates() { Templates(); }
    void moreTemplates_data() { SeedRows(kSeeds / 2); }
    void moreTemplates() { Templates(); }

private:
    static constexpr int kSeeds = 40, kSeedsPerRow = 10;

    // Rows of kSeedsPerRow seeds each, half the seeds from seed after + 1.
    static void SeedRows(int after)
    {
        QTest::addColumn<int>("first");
        for (int first = after + 1; first <= after + kSeeds / 2; first += kSeedsPerRow)
            QTest::newRow(qPrintable(QStringLiteral("seeds %1 to %2").arg(first).arg(first + kSeedsPerRow - 1)))
                << first;
    }

    void Templates()
    {
        QFETCH(int, first);
        RewriteCheck::Views plain, rewritten;
        RewriteCheck::Pages pages;
        c.PlainRun(plain, pages);
        if (QTest::currentTestFailed())
            return;
        // The plain pages' words, read once for every seed.
        QHash<QByteArray, QList<QByteArray>> plainWords;
        for (const auto &[address, reply] : pages)
            plainWords.insert(reply, Words(reply));
        const auto sameWords = [&plainWords](const QByteArray &reply, const QByteArray &made) {
            SameWords(plainWords.value(reply), made);
        };
        QStringList failed;
        for (int seed = first; seed < first + kSeedsPerRow; ++seed) {
            QStringList differing;
            c.RewrittenRun(PageRewrites::Template(quint32(seed)), pages, plain, differing, rewritten, sameWords);
            if (QTest::currentTestFailed())
                return;
            if (!differing.isEmpty())
                failed << QStringLiteral("seed %1: %2 of %3 views (%4)")
                              .arg(seed)
                              .arg(differing.size())
                              .arg(plain.size())
                              .arg(differing.join(QStringLiteral(", ")));
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral("; "))));
    }

    // The words a page shows, in order.
    static QList<QByteArray> Words(const QByteArray &page)
    {
        QList<QByteArray> words = PageTree(page).Text(0).split(' ');
        words.removeAll(QByteArray());
        return words;
    }
    // The page made shows the plain page's words (`shown`) in their order,
    // and the template's words besides, which the plain page does not show.
    static void SameWords(const QList<QByteArray> &shown, const QByteArray &made)
    {
        const QList<QByteArray> &added = PageRewrites::TemplateWords();
        for (const QByteArray &word : added)
            QVERIFY2(!shown.contains(word), word.constData());
        QList<QByteArray> others = Words(made);
        others.removeIf([&added](const QByteArray &word) { return added.contains(word); });
        if (others == shown)
            return;
        qsizetype at = 0;
        while (at < shown.size() && at < others.size() && shown[at] == others[at])
            ++at;
        QFAIL(qPrintable(QStringLiteral("the page shows other words from word %1 on: [%2] for [%3]")
                             .arg(at)
                             .arg(QString::fromLatin1(others.mid(at, 8).join(' ')),
                                  QString::fromLatin1(shown.mid(at, 8).join(' ')))));
    }
};

TW_TEST(tst_layouts)
#include "tst_layouts.moc"
