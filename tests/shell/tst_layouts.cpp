// Every view of a full Update reads the same from pages as a site's
// template makes them (the body in a layout table, in two nested ones, or
// in one beside a column of links; a <template> before the body holding a
// copy of it with other figures; every comment dropped; a <base href> that
// the page's relative links are made relative to) as from the plain pages;
// and each of those rewrites does what it says on a small page. Then the
// same over a site's templates drawn at random (PageRewrites::Template):
// layout, banner, navigation and tab tables, summary boxes and jump tables,
// cells holding tables, heads in <th>, in two rows or in a table of their
// own, <thead>, <tfoot> before the bodies, <tbody> and <caption>, spacer
// rows, labels broken by <br>, a label cell above its table three layouts
// deep, a quote page without its news, comments between rows.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"

#include <QSet>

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
    // template's own besides. Four functions share the seeds.
    void templates_data() { RewriteCheck::AddSeedRows(1); }
    void templates() { Templates(); }
    void templatesFrom11_data() { RewriteCheck::AddSeedRows(11); }
    void templatesFrom11() { Templates(); }
    void templatesFrom21_data() { RewriteCheck::AddSeedRows(21); }
    void templatesFrom21() { Templates(); }
    void templatesFrom31_data() { RewriteCheck::AddSeedRows(31); }
    void templatesFrom31() { Templates(); }

    // Over the seeds, each form of the template is drawn on the site's
    // pages, and each newer one on a page together with each older one: a
    // form whose draw never comes checks nothing.
    void everyForm()
    {
        RewriteCheck::Views plain;
        RewriteCheck::Pages pages;
        c.PlainRun(plain, pages);
        if (QTest::currentTestFailed())
            return;
        const QList<QByteArray> older = {"banner", "caption", "th heads", "cell tables", "thead", "tbody groups",
                                         "comments between rows", "layout tables", "navigation table"};
        const QList<QByteArray> newer = {"summary box", "jump table", "tabs", "labels broken by br",
                                         "two-level head", "spacer rows", "heads in a table of their own",
                                         "tfoot before the bodies", "label cell three layouts deep",
                                         "no news section"};
        QSet<QByteArray> drawn, together;
        for (int seed = 1; seed <= kSeeds; ++seed)
            for (const auto &[address, reply] : std::as_const(pages)) {
                const QList<QByteArray> forms = PageRewrites::TemplateForms(quint32(seed), SampleSite::Body(reply));
                for (const QByteArray &form : forms) {
                    drawn.insert(form);
                    for (const QByteArray &other : forms)
                        together.insert(form + " with " + other);
                }
            }
        QStringList missing;
        for (const QByteArray &form : older + newer)
            if (!drawn.contains(form))
                missing << QString::fromLatin1(form);
        // The news section is on two pages only: alone with each older
        // form is too rare a draw to ask for.
        for (const QByteArray &form : newer.mid(0, newer.size() - 1))
            for (const QByteArray &other : older)
                if (!together.contains(form + " with " + other))
                    missing << QString::fromLatin1(form + " with " + other);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

private:
    static constexpr int kSeeds = RewriteCheck::kTemplateSeeds, kSeedsPerRow = RewriteCheck::kSeedsPerRow;
    static_assert(4 * RewriteCheck::kSeedsPerFunction == kSeeds);

    void Templates()
    {
        QFETCH(int, first);
        RewriteCheck::Plain plain;
        c.PlainForTemplates(plain);
        if (QTest::currentTestFailed())
            return;
        QStringList failed;
        for (int seed = first; seed < first + kSeedsPerRow; ++seed) {
            QStringList differing;
            RewriteCheck::Views rewritten;
            c.TemplateRun(quint32(seed), plain, differing, rewritten);
            if (QTest::currentTestFailed())
                return;
            if (!differing.isEmpty())
                failed << QStringLiteral("seed %1: %2 of %3 views (%4)")
                              .arg(seed)
                              .arg(differing.size())
                              .arg(plain.views.size())
                              .arg(differing.join(QStringLiteral(", ")));
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral("; "))));
    }
};

TW_TEST(tst_layouts)
#include "tst_layouts.moc"
