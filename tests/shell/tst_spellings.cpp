// Every view of a full Update reads the same from pages whose characters are
// spelled another way a browser shows alike (as named, decimal or hex
// references, or as the characters themselves) as from the plain pages. The
// check itself is sound: two Updates of plain pages draw the same views, and
// a page that really changed (a label gone, a label in another word, a label
// that stands only inside a script, which a browser does not show) shows as
// changed.
#include "RewriteCheck.h"
#include "common/TestRegistry.h"
#include "sheets/SheetFrame.h"

using namespace tw::test;

class tst_spellings : public QObject {
    Q_OBJECT
    RewriteCheck c;

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    void sameViews_data() { RewriteCheck::AddRows(PageRewrites::Spellings()); }
    void sameViews()
    {
        QFETCH(int, rewrite);
        c.SameViews(PageRewrites::Spellings()[rewrite]);
    }

    // The second Update's pages end in one more line end: every view is
    // the same, so a view that differs in the other cases is the rewrite's
    // doing.
    void sameRun()
    {
        const PageRewrites::Rewrite rewrite{"a line end after the page", [](const QByteArray &body, QString &) {
                                                return std::optional<QByteArray>(body + "\r\n");
                                            }};
        QStringList differing;
        RewriteCheck::Views plain, rewritten;
        c.Run(rewrite, differing, plain, rewritten);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(plain.size() > 150);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral(", "))));
    }

    // Pages that a browser shows otherwise: the check tells them. A label
    // that stands only inside a script (its title keeps none of it) is as
    // good as gone: the sheet gives its message, the quote no price.
    void realChanges_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("script"); // from only inside a script where it stood
        QTest::addColumn<QString>("view");  // a view that differs
        QTest::addColumn<QString>("shows"); // and what it shows then; "" for anything
        QTest::newRow("a page that lacks its label")
            << QByteArray("Annual Balance Sheet") << QByteArray() << false << QStringLiteral("sheet ABS ZETA")
            << QString::fromLatin1(SheetFrame::NoDataMessage("")); // and the stock's name
        QTest::newRow("a label in another word")
            << QByteArray("Last Trade") << QByteArray("Final Trade") << false << QStringLiteral("quote ZETA")
            << QString();
        QTest::newRow("a sheet's label only in a script")
            << QByteArray("Annual Balance Sheet") << QByteArray() << true << QStringLiteral("sheet ABS ZETA")
            << QString::fromLatin1(SheetFrame::NoDataMessage(""));
        QTest::newRow("a price's label only in a script")
            << QByteArray("Last Trade") << QByteArray() << true << QStringLiteral("quote ZETA")
            << QStringLiteral("\nLastSale=\n");
    }
    void realChanges()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, script);
        QFETCH(QString, view);
        QFETCH(QString, shows);
        const auto change = [from, to, script](const QByteArray &body) {
            if (!script)
                return QByteArray(body).replace(from, to);
            const qsizetype title = body.toLower().indexOf("</title>");
            return body.left(title + 1).replace(from, "")
                   + body.sliced(title + 1).replace(from, "<script>var label = \"" + from + "\";</script>");
        };
        const PageRewrites::Rewrite rewrite{"a real change", [change](const QByteArray &body, QString &) {
                                                return std::optional<QByteArray>(change(body));
                                            }};
        QStringList differing;
        RewriteCheck::Views plain, rewritten;
        c.Run(rewrite, differing, plain, rewritten);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(differing.contains(view), qPrintable(differing.join(QStringLiteral(", "))));
        if (!shows.isEmpty())
            QVERIFY2(rewritten.value(view).contains(shows), qPrintable(rewritten.value(view)));
    }
};

TW_TEST(tst_spellings)
#include "tst_spellings.moc"
