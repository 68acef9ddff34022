// Every view of a full Update reads the same from pages passed through a
// real HTML rewriter (HTML Tidy, xmllint) as from the plain pages. The
// rewrites made here are tst_rewrites and tst_spellings.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"

using namespace tw::test;

class tst_rewriters : public QObject {
    Q_OBJECT
    RewriteCheck c;

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    void sameViews_data() { RewriteCheck::AddRows(PageRewrites::Rewriters()); }
    void sameViews()
    {
        QFETCH(int, rewrite);
        c.SameViews(PageRewrites::Rewriters()[rewrite]);
    }
};

TW_TEST(tst_rewriters)
#include "tst_rewriters.moc"
