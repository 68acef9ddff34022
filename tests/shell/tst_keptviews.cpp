// Nothing the readers read right before reads wrong after: every view of a
// full Update of the plain site reads as it did with the readers of an
// earlier commit, and every view that the site's templates
// (PageRewrites::Template, over the seeds of tst_layouts) read as the plain
// pages' with those readers still reads so.
//
// What the earlier readers read is kept as data (golden/keptviews.txt),
// written by this class itself when built over that commit's readers
// (tools/keptviews.sh builds it in a worktree of the commit, with this
// checkout's site, template and check). Building and running the earlier
// commit in every run would double the build for an answer that never
// changes. The data names the pages it was read from (a hash of each
// seed's pages and of the plain ones, the site's port left out): a site or
// template that makes other pages fails here as data to read again, rather
// than comparing views of other pages.
#include "RewriteCheck.h"
#include "common/DesktopLocale.h"
#include "common/TestRegistry.h"

#include <QFile>
#include <QSet>

using namespace tw::test;

class tst_keptviews : public QObject {
    Q_OBJECT
    RewriteCheck c;

private Q_SLOTS:
    void init() { QVERIFY(c.Init()); }
    void cleanup() { c.Cleanup(); }

    // The plain site's views, each as the earlier readers read it. Views
    // write dates in the desktop's form, so the run is on the desktop the
    // data was read on.
    void plainSite()
    {
        TW_DESKTOP_LOCALE(desktop, "C");
        RewriteCheck::Plain plain;
        c.PlainForTemplates(plain);
        if (QTest::currentTestFailed())
            return;
        QMap<QString, QString> views;
        for (auto it = plain.views.begin(); it != plain.views.end(); ++it)
            views.insert(it.key(), WithoutPort(it.value()));
        if (!Recording().isEmpty()) {
            QStringList lines{Line({"plain", "pages", Fingerprint(plain.pages)})};
            for (auto it = views.begin(); it != views.end(); ++it)
                lines << Line({"plain", "view", it.key(), Escaped(it.value())});
            Record(lines);
            return;
        }
        const Before before = Read();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(before.plainPages == Fingerprint(plain.pages), qPrintable(Stale(QStringLiteral("the plain site"))));
        QStringList differing;
        for (const QString &name : RewriteCheck::Differing(before.plainViews, views))
            differing << name + QStringLiteral(": ")
                             + RewriteCheck::Why(before.plainViews.value(name, QStringLiteral("(none)")),
                                                 views.value(name, QStringLiteral("(none)")));
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1 views of the plain site read otherwise than with "
                                                                "the readers of %2: %3")
                                                     .arg(differing.size())
                                                     .arg(before.readers, differing.join(QStringLiteral("; ")))));
    }

    // Each view a template's pages read as the plain pages' with the
    // earlier readers still reads so. Four functions share the seeds.
    void seeds_data() { RewriteCheck::AddSeedRows(1); }
    void seeds() { Seeds(); }
    void seedsFrom11_data() { RewriteCheck::AddSeedRows(11); }
    void seedsFrom11() { Seeds(); }
    void seedsFrom21_data() { RewriteCheck::AddSeedRows(21); }
    void seedsFrom21() { Seeds(); }
    void seedsFrom31_data() { RewriteCheck::AddSeedRows(31); }
    void seedsFrom31() { Seeds(); }

private:
    static constexpr int kSeedsPerRow = RewriteCheck::kSeedsPerRow;
    static_assert(4 * RewriteCheck::kSeedsPerFunction == RewriteCheck::kTemplateSeeds);

    // What the earlier readers read, as the data holds it.
    struct Before {
        QString readers; // their commit
        QByteArray plainPages;
        QMap<QString, QString> plainViews;
        QHash<int, QByteArray> pages;       // by seed
        QHash<int, QSet<QString>> differs; // the views that differed, by seed
    };

    static QString DataPath() { return QStringLiteral(TW_TESTDATA "/shell/golden/keptviews.txt"); }

    // Where the data is written instead of checked (tools/keptviews.sh).
    static QString Recording() { return qEnvironmentVariable("TW_KEPTVIEWS_RECORD"); }
    static void Record(const QStringList &lines)
    {
        QFile out(Recording());
        QVERIFY2(out.open(QIODevice::Append), qPrintable(out.errorString()));
        QVERIFY(out.write((lines.join(u'\n') + u'\n').toUtf8()) >= 0);
    }

    static QString Line(const QStringList &fields) { return fields.join(u'\t'); }
    // A text on one line of the data.
    static QString Escaped(QString text)
    {
        return text.replace(u'\\', QStringLiteral("\\\\"))
            .replace(u'\n', QStringLiteral("\\n"))
            .replace(u'\r', QStringLiteral("\\r"))
            .replace(u'\t', QStringLiteral("\\t"));
    }
    static QString Unescaped(const QString &text)
    {
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'\\' || i + 1 == text.size()) {
                out += text[i];
                continue;
            }
            const QChar next = text[++i];
            out += next == u'n' ? u'\n' : next == u'r' ? u'\r' : next == u't' ? u'\t' : next;
        }
        return out;
    }

    static QString WithoutPort(const QString &view)
    {
        return QString::fromUtf8(PageRewrites::WithoutPort(view.toUtf8()));
    }

    static QByteArray Fingerprint(const RewriteCheck::Pages &pages)
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const auto &[address, reply] : pages)
            RewriteCheck::AddPage(hash, address, reply);
        return hash.result().toHex();
    }

    static QString Stale(const QString &what)
    {
        return QStringLiteral("the pages of %1 are not those %2 was read from (the site or the template changed): "
                              "read it again with bash tools/keptviews.sh")
            .arg(what, DataPath());
    }

    static Before Read()
    {
        Before b;
        QFile file(DataPath());
        if (!file.open(QIODevice::ReadOnly)) {
            QTest::qFail(qPrintable(DataPath() + QStringLiteral(": ") + file.errorString()), __FILE__, __LINE__);
            return b;
        }
        for (const QByteArray &bytes : file.readAll().split('\n')) {
            const QStringList f = QString::fromUtf8(bytes).split(u'\t');
            if (f.size() == 2 && f[0] == QLatin1String("readers"))
                b.readers = f[1];
            else if (f.size() == 3 && f[0] == QLatin1String("plain") && f[1] == QLatin1String("pages"))
                b.plainPages = f[2].toLatin1();
            else if (f.size() == 4 && f[0] == QLatin1String("plain") && f[1] == QLatin1String("view"))
                b.plainViews.insert(f[2], Unescaped(f[3]));
            else if (f.size() == 4 && f[0] == QLatin1String("seed") && f[2] == QLatin1String("pages"))
                b.pages.insert(f[1].toInt(), f[3].toLatin1());
            else if (f.size() == 4 && f[0] == QLatin1String("seed") && f[2] == QLatin1String("differs"))
                b.differs[f[1].toInt()].insert(f[3]);
        }
        return b;
    }

    void Seeds()
    {
        QFETCH(int, first);
        const Before before = Recording().isEmpty() ? Read() : Before{};
        if (QTest::currentTestFailed())
            return;
        RewriteCheck::Plain plain;
        c.PlainForTemplates(plain);
        if (QTest::currentTestFailed())
            return;
        QStringList lost, lines;
        for (int seed = first; seed < first + kSeedsPerRow; ++seed) {
            QStringList differing;
            RewriteCheck::Views rewritten;
            QByteArray pages;
            c.TemplateRun(quint32(seed), plain, differing, rewritten, &pages);
            if (QTest::currentTestFailed())
                return;
            const QString n = QString::number(seed);
            if (!Recording().isEmpty()) {
                lines << Line({"seed", n, "pages", QString::fromLatin1(pages)});
                for (const QString &name : std::as_const(differing))
                    lines << Line({"seed", n, "differs", name});
                continue;
            }
            QVERIFY2(before.pages.value(seed) == pages, qPrintable(Stale(QStringLiteral("seed ") + n)));
            // Read right before: a view of the plain run then that did not
            // differ.
            for (const QString &name : std::as_const(differing))
                if (before.plainViews.contains(name) && !before.differs.value(seed).contains(name))
                    lost << QStringLiteral("seed %1, %2: %3")
                                .arg(n, name,
                                     RewriteCheck::Why(plain.views.value(name, QStringLiteral("(none)")),
                                                       rewritten.value(name, QStringLiteral("(none)"))));
        }
        if (!Recording().isEmpty()) {
            Record(lines);
            return;
        }
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 views read right with the readers of %2 read wrong now: %3")
                                                .arg(lost.size())
                                                .arg(before.readers, lost.join(QStringLiteral("; ")))));
    }
};

TW_TEST(tst_keptviews)
#include "tst_keptviews.moc"
