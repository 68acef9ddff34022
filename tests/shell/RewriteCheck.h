#pragma once
// A page reads as a browser shows it, checked for every reader at once: a
// new user's full Update of the sample site, then every view the pages give
// drawn (every market list and sheet of the tree, every sheet of each stock,
// the prices grid, every report and summary section, every export, the
// quote records, the headlines and the profile tip, and the addresses the
// run asked for). Then a second new user's full Update against the same
// site, which now answers every HTML page of the first run rewritten one
// way (the pages read once and deleted during a run too), and the same
// views drawn again: each must equal the plain pages' view. Grid cells are
// compared with their blanks collapsed, reports and summary sections by
// their visible text, exports and quote fields as written.
#include "collect/UpdateFixture.h"
#include "common/PageRewrites.h"
#include "core/AppFolder.h"
#include "core/PageTree.h"
#include "navtree/TreeEvents.h"
#include "navtree/TreeTables.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "reports/QuoteExport.h"
#include "reports/ReportFixture.h"
#include "reports/ReportPage.h"
#include "reports/Reports.h"
#include "reports/Summery.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <array>
#include <functional>
#include <utility>

namespace tw::test {

class RewriteCheck {
public:
    // View name -> what it shows, as compared.
    using Views = QMap<QString, QString>;

    UpdateFixture f;

    bool Init() { return f.Init(); }
    void Cleanup()
    {
        CurrentSymbol.clear();
        f.Cleanup();
    }

    // Each HTML page of a plain run: its address and the reply the site
    // gives for it.
    using Pages = QList<std::pair<QByteArray, QByteArray>>;

    // A page in a hash naming the pages a check read: its address and its
    // body, the site's port left out.
    static void AddPage(QCryptographicHash &hash, const QByteArray &address, const QByteArray &reply)
    {
        hash.addData(address + '\n' + PageRewrites::WithoutPort(SampleSite::Body(reply)));
    }
    // A look at a page the rewrite made (its address, plain reply,
    // rewritten reply).
    using PageCheck = std::function<void(const QByteArray &, const QByteArray &, const QByteArray &)>;

    // The views from the plain pages and from the pages rewritten so; the
    // differing views' names in `differing`. Fails when a page could not be
    // rewritten or served, or when the rewrite changed no page at all.
    void Run(const PageRewrites::Rewrite &rewrite, QStringList &differing, Views &plain, Views &rewritten)
    {
        Pages pages;
        PlainRun(plain, pages);
        if (!QTest::currentTestFailed())
            RewrittenRun(rewrite, pages, plain, differing, rewritten);
    }

    // The views of a plain run, and the HTML pages it asked for.
    void PlainRun(Views &plain, Pages &pages)
    {
        QElapsedTimer clock;
        clock.start();
        const qsizetype before = f.site->requests().size();
        plain = UpdateAndDraw(before);
        plainMs_ = clock.elapsed();
        // Every page came and every view drew something to compare.
        QCOMPARE(plain.value(QStringLiteral("update")), QStringLiteral("0 pages failed; "));
        for (auto it = plain.begin(); it != plain.end(); ++it)
            QVERIFY2(!it.value().startsWith(u'('), qPrintable(it.key() + QStringLiteral(": ") + it.value()));
        // Every address asked once.
        pages.clear();
        for (const QString &path : plain.value(QStringLiteral("requests")).split(u'\n')) {
            const QByteArray address = path.toLatin1();
            const QByteArray reply = f.site->get(address);
            if (PageRewrites::IsHtml(reply))
                pages.append({address, reply});
        }
    }

    // A new user's run over the pages rewritten so, compared with the plain
    // run's views; `check` looks at each page and its rewrite, and
    // `prepare` at the new user's folder before the run.
    void RewrittenRun(const PageRewrites::Rewrite &rewrite, const Pages &pages, const Views &plain,
                      QStringList &differing, Views &rewritten, const PageCheck &check = nullptr,
                      const std::function<void()> &prepare = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        // Each HTML page answers rewritten from now on.
        int changed = 0;
        const PageRewrites::Rewrite padded = Padded(rewrite);
        for (const auto &[address, reply] : pages) {
            QString error;
            const std::optional<QByteArray> page = PageRewrites::RewriteReply(padded, reply, error);
            QVERIFY2(page, qPrintable(QString::fromLatin1(address) + QStringLiteral(": ") + error));
            if (check) {
                check(address, reply, *page);
                if (QTest::currentTestFailed())
                    return;
            }
            changed += *page != reply;
            QVERIFY2(f.site->setReply(address, *page, 0), address.constData());
        }
        // A rewrite that changes no page checks nothing.
        QVERIFY2(changed > 0, rewrite.name);
        const qint64 rewriteMs = clock.restart();

        QVERIFY(f.NewUser());
        if (prepare)
            prepare();
        rewritten = UpdateAndDraw(f.site->requests().size());
        QVERIFY(f.site->clearFaults());
        differing = Differing(plain, rewritten);
        qInfo("%s: %lld of %lld views differ (%d pages rewritten; %lld ms plain, %lld ms rewriting, %lld ms rewritten)",
              rewrite.name, qlonglong(differing.size()), qlonglong(plain.size()), changed, plainMs_, rewriteMs,
              qlonglong(clock.elapsed()));
        for (const QString &name : std::as_const(differing))
            qInfo("  %s: %s", qPrintable(name), qPrintable(Why(plain.value(name), rewritten.value(name))));
    }

    // The seeds a site's template is drawn from in the page checks
    // (PageRewrites::Template).
    static constexpr int kTemplateSeeds = 40, kSeedsPerFunction = 10, kSeedsPerRow = 5;
    // Data rows ("first") of kSeedsPerRow seeds each over the
    // kSeedsPerFunction seeds from `from`: the seeds are parted between
    // functions, so a class runs as tests side by side
    // (tests/CMakeLists.txt).
    static void AddSeedRows(int from)
    {
        QTest::addColumn<int>("first");
        for (int first = from; first < from + kSeedsPerFunction; first += kSeedsPerRow)
            QTest::newRow(qPrintable(QStringLiteral("seeds %1 to %2").arg(first).arg(first + kSeedsPerRow - 1)))
                << first;
    }
    // What the template runs compare with: the plain run's views and
    // pages, the words each page shows, and the headline files the plain
    // run left.
    struct Plain {
        Views views;
        Pages pages;
        QHash<QByteArray, QList<QByteArray>> words;       // by reply
        QHash<QByteArray, QList<QByteArray>> withoutNews; // a quote page's words without its news
        QHash<QString, QByteArray> news;                  // headline files, by name
    };
    void PlainForTemplates(Plain &p)
    {
        PlainRun(p.views, p.pages);
        if (QTest::currentTestFailed())
            return;
        for (const auto &[address, reply] : std::as_const(p.pages)) {
            const QList<QByteArray> words = Words(reply);
            // The template's own words are none of the page's.
            for (const QByteArray &word : PageRewrites::TemplateWords())
                QVERIFY2(!words.contains(word), qPrintable(address + ": " + word));
            p.words.insert(reply, words);
            if (const std::optional<QByteArray> without = PageRewrites::WithoutNews(reply))
                p.withoutNews.insert(reply, Words(*without));
        }
        const QDir news(AppPaths::NewsFolder());
        for (const QString &name : news.entryList(QDir::Files))
            p.news.insert(name, TestEnv::ReadAll(news.filePath(name)));
    }

    // A new user's run over the pages in the template drawn from the seed,
    // compared with the plain run; every page the template made shows the
    // plain page's words and none but the template's own besides.
    // `fingerprint` tells the pages made, the site's port left out.
    //
    // A quote page without its news section leaves the stock's older
    // headlines as they were: this user's run starts with the plain run's
    // headline file of that stock, which it must keep, so the expected
    // view is the plain run's there too.
    void TemplateRun(quint32 seed, const Plain &p, QStringList &differing, Views &rewritten,
                     QByteArray *fingerprint = nullptr)
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QStringList kept; // the stocks whose quote page shows no news
        const PageCheck check = [&](const QByteArray &address, const QByteArray &reply, const QByteArray &made) {
            AddPage(hash, address, made);
            const QList<QByteArray> words = TemplatePageWords(made);
            const auto without = p.withoutNews.constFind(reply);
            const bool news = without == p.withoutNews.cend() || ShowsNews(words);
            SameWords(news ? p.words.value(reply) : *without, words);
            if (!news)
                kept << QUrlQuery(QUrl(QString::fromLatin1(address)).query()).queryItemValue(QStringLiteral("s"));
        };
        const auto keep = [&] {
            for (auto it = p.news.begin(); it != p.news.end(); ++it)
                if (kept.contains(QFileInfo(it.key()).completeBaseName(), Qt::CaseInsensitive))
                    TestEnv::WriteAll(AppPaths::NewsFolder() + u'/' + it.key(), it.value());
        };
        RewrittenRun(PageRewrites::Template(seed), p.pages, p.views, differing, rewritten, check, keep);
        if (fingerprint)
            *fingerprint = hash.result().toHex();
    }

    // The words a page shows, in order.
    static QList<QByteArray> Words(const QByteArray &page)
    {
        QList<QByteArray> words = PageTree(page).Text(0).split(' ');
        words.removeAll(QByteArray());
        return words;
    }
    // The words a page the template made shows, but the template's own.
    static QList<QByteArray> TemplatePageWords(const QByteArray &made)
    {
        const QList<QByteArray> &added = PageRewrites::TemplateWords();
        QList<QByteArray> words = Words(PageRewrites::WithoutRepeats(made));
        words.removeIf([&added](const QByteArray &word) { return added.contains(word); });
        return words;
    }
    static bool ShowsNews(const QList<QByteArray> &words)
    {
        for (qsizetype i = 0; i + 1 < words.size(); ++i)
            if (words[i] == "Recent" && words[i + 1] == "News")
                return true;
        return false;
    }
    // A page the template made shows the plain page's words (`shown`) in
    // their order, and but the template's own besides (`made`).
    static void SameWords(const QList<QByteArray> &shown, const QList<QByteArray> &made)
    {
        if (made == shown)
            return;
        qsizetype at = 0;
        while (at < shown.size() && at < made.size() && shown[at] == made[at])
            ++at;
        QFAIL(qPrintable(QStringLiteral("the page shows other words from word %1 on: [%2] for [%3]")
                             .arg(at)
                             .arg(QString::fromLatin1(made.mid(at, 8).join(' ')),
                                  QString::fromLatin1(shown.mid(at, 8).join(' ')))));
    }

    // One data row per rewrite, by its name.
    static void AddRows(const QList<PageRewrites::Rewrite> &rewrites)
    {
        QTest::addColumn<int>("rewrite");
        for (qsizetype i = 0; i < rewrites.size(); ++i)
            QTest::newRow(rewrites[i].name) << int(i);
    }
    // Every view from the pages rewritten so equals the plain pages' view.
    void SameViews(const PageRewrites::Rewrite &rewrite)
    {
        QStringList differing;
        Views plain, rewritten;
        Run(rewrite, differing, plain, rewritten);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1 views differ: %2")
                                                     .arg(differing.size())
                                                     .arg(differing.join(QStringLiteral(", ")))));
    }

    // Each view whose text differs, and each view that only one side has.
    static QStringList Differing(const Views &plain, const Views &rewritten)
    {
        QStringList out;
        for (auto it = plain.begin(); it != plain.end(); ++it)
            if (!rewritten.contains(it.key()) || rewritten.value(it.key()) != it.value())
                out << it.key();
        for (auto it = rewritten.begin(); it != rewritten.end(); ++it)
            if (!plain.contains(it.key()))
                out << it.key();
        return out;
    }

    // Where two texts of a view part: their line counts, and the first few
    // lines that differ (line ends and tabs shown), both sides shortened.
    static QString Why(const QString &plain, const QString &rewritten)
    {
        const QStringList a = plain.split(u'\n'), b = rewritten.split(u'\n');
        // A long line is shown from a little before where the two part.
        const auto shown = [](const QStringList &lines, const QStringList &other, qsizetype at) {
            if (at >= lines.size())
                return QStringLiteral("(none)");
            const QString l = lines[at], o = at < other.size() ? other[at] : QString();
            qsizetype same = 0;
            while (same < l.size() && same < o.size() && l[same] == o[same])
                ++same;
            const qsizetype from = qMax<qsizetype>(0, same - 40);
            QString part = l.mid(from, 120);
            part.replace(u'\r', QStringLiteral("\\r")).replace(u'\t', QStringLiteral("\\t"));
            return (from ? QStringLiteral("...") : QString()) + part
                   + (from + 120 < l.size() ? QStringLiteral("...") : QString());
        };
        QStringList parts{QStringLiteral("%1/%2 lines").arg(a.size()).arg(b.size())};
        for (qsizetype line = 0; line < qMax(a.size(), b.size()) && parts.size() < 4; ++line) {
            if (line < a.size() && line < b.size() && a[line] == b[line])
                continue;
            parts << QStringLiteral("line %1 plain [%2] rewritten [%3]")
                         .arg(line + 1)
                         .arg(shown(a, b, line), shown(b, a, line));
            if (a.size() != b.size())
                break; // the rest is shifted
        }
        return parts.join(QStringLiteral("; "));
    }

    // A full Update for the stocks of the whole-Update fixture, and every
    // view drawn from what it fetched. firstRequest: the site's count of
    // requests before the run.
    Views UpdateAndDraw(qsizetype firstRequest)
    {
        // The folders a started program has, the report folders among them.
        for (const QString &folder : AppPaths::CacheFolders())
            QDir().mkpath(folder);
        f.FullUpdate();
        Views v;
        QStringList asked;
        for (const QByteArray &line : f.RequestLines().mid(firstRequest))
            asked << QString::fromLatin1(line.mid(line.indexOf(' ') + 1));
        asked.removeDuplicates();
        asked.sort();
        v.insert(QStringLiteral("requests"), asked.join(u'\n'));
        v.insert(QStringLiteral("update"),
                 QStringLiteral("%1 pages failed; %2").arg(f.m->PagesFailed).arg(f.m->Panel1[6]->text()));
        f.m->initTree();
        DrawMarket(v);
        for (int slot = 0; slot < StockCount; ++slot)
            DrawStock(v, slot);
        DrawSet(v);
        return v;
    }

private:
    qint64 plainMs_ = 0;

    // The rewrite, and a page it made shorter made up to its old length
    // with a comment at its end. The sample site pads its pages to pass the
    // jobs' minimum sizes, which a real site's pages pass by their content:
    // a rewrite that takes bytes off (tags left out, a minifier) would
    // otherwise turn a page into a short answer, which no browser sees.
    static PageRewrites::Rewrite Padded(const PageRewrites::Rewrite &rewrite)
    {
        PageRewrites::Rewrite padded = rewrite;
        padded.apply = [apply = rewrite.apply](const QByteArray &body, QString &error) {
            std::optional<QByteArray> page = apply(body, error);
            constexpr qsizetype kComment = sizeof "<!--  -->" - 1;
            if (page && page->size() < body.size())
                *page += "<!-- " + QByteArray(qMax<qsizetype>(0, body.size() - page->size() - kComment), '.') + " -->";
            return page;
        };
        return padded;
    }

    // A grid as shown: each shown row's cells, blanks collapsed.
    static QString Grid(const FlexGrid *grid)
    {
        QStringList rows;
        for (int r = 0; r < grid->Rows(); ++r) {
            if (grid->RowHeight(r) == 0)
                continue;
            QStringList cells;
            for (int c = 0; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c).simplified();
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows.join(u'\n');
    }

    // A page as a browser shows it (core/PageTree): its title, then its
    // text, cells and blocks parted; a report's time stamp masked.
    static QString Visible(const QByteArray &page)
    {
        const PageTree tree(ReportFixture::MaskStamp(page));
        return Text::FromCp1252(tree.TitleText() + '\n' + tree.Text(0));
    }

    QString Click(const QString &key) const
    {
        TreeNode *node = f.m->TreeView1->Find(key);
        if (!node)
            return QStringLiteral("(no node)");
        f.m->TreeView1_NodeClick(node);
        return Grid(f.m->FG);
    }

    // The page a writer published (and opened), as a browser shows it.
    static QString Published(const std::function<void()> &write)
    {
        const qsizetype opened = Shell::Opened().size();
        try {
            write();
        } catch (const VbError &e) {
            return QStringLiteral("(error %1)").arg(e.number);
        }
        if (Shell::Opened().size() == opened)
            return QStringLiteral("(nothing opened)");
        return Visible(TestEnv::ReadAll(Shell::Opened().last()));
    }

    // Every node of the market branch that draws a list or a sheet in the
    // grid; an index section is its index's grid scrolled, so only the
    // index itself is drawn.
    void DrawMarket(Views &v) const
    {
        for (const NavTree::FixedNode &node : NavTree::HeadNodes()) {
            const NavTree::Action a = node.action;
            if (a.kind == NavTree::Kind::None || !NavTree::DrawsInGrid(a.kind)
                || (a.kind == NavTree::Kind::Index && a.title))
                continue;
            const QString key = QString::fromLatin1(node.key);
            v.insert(QStringLiteral("list ") + key, Click(key));
        }
    }

    // Every sheet under the stock in the tree and each one's report, the
    // stock's quote record, headlines, profile tip and summary sections.
    void DrawStock(Views &v, int slot) const
    {
        const QByteArray symbol = Stocks[size_t(slot)].Symbol;
        const QString sym = QString::fromLatin1(symbol);
        for (const NavTree::StockLeaf &leaf : NavTree::StockLeaves()) {
            if (leaf.action.kind != NavTree::Kind::Sheet)
                continue;
            const QString code = QString::fromLatin1(leaf.code);
            v.insert(QStringLiteral("sheet %1 %2").arg(code, sym), Click(code + QString::number(slot)));
            const QString view = CurrentView;
            if (const frmMain::ReportWriter writer = frmMain::HtmlReportOf(view)) {
                v.insert(QStringLiteral("report %1 %2").arg(view, sym), Published([&] {
                             Reports r;
                             writer(r, symbol);
                         }));
            }
        }

        const StockRecord &s = Stocks[size_t(slot)];
        QStringList fields{QStringLiteral("Recommendation=%1").arg(s.Recommendation)};
        const std::pair<const char *, QByteArray StockRecord::*> named[] = {
            {"Name", &StockRecord::Name},         {"LastSale", &StockRecord::LastSale},
            {"PChange", &StockRecord::PChange},   {"DChange", &StockRecord::DChange},
            {"TodayHigh", &StockRecord::TodayHigh}, {"TodayLow", &StockRecord::TodayLow},
            {"Volume", &StockRecord::Volume},     {"Ask", &StockRecord::Ask},
            {"Bid", &StockRecord::Bid},           {"LTS", &StockRecord::LTS},
            {"pe", &StockRecord::pe},             {"DPS", &StockRecord::DPS},
            {"Opens", &StockRecord::Opens},       {"PreClose", &StockRecord::PreClose},
            {"High52", &StockRecord::High52},     {"Low52", &StockRecord::Low52},
            {"EPS", &StockRecord::EPS},           {"Exchange", &StockRecord::Exchange},
            {"industry", &StockRecord::industry}, {"LastUpdate", &StockRecord::LastUpdate},
            {"MarketCap", &StockRecord::MarketCap}, {"AvgVolume", &StockRecord::AvgVolume},
            {"Div", &StockRecord::Div},           {"Yield", &StockRecord::Yield},
        };
        for (const auto &[name, field] : named)
            fields << QLatin1String(name) + u'=' + Text::FromCp1252(s.*field);
        v.insert(QStringLiteral("quote ") + sym, fields.join(u'\n'));

        v.insert(QStringLiteral("headlines ") + sym,
                 Text::FromCp1252(f.m->ReadNewsHeadlines(symbol)).simplified().replace(u';', u'\n'));
        CurrentSymbol = symbol;
        v.insert(QStringLiteral("profile tip ") + sym, Text::FromCp1252(NavTree::GetProfileText()).simplified());

        static const char *const sections[] = {
            "profile",       "analyst",      "latest prices",     "balance sheet",  "income statement",
            "earnings growth", "earnings history", "earnings estimates", "consensus EPS trend", "insider trades",
            "split history", "upgrades",     "downgrades",        "momentum",       "broker reports",
            "calls",         "puts",         "quarterly reports", "short interest"};
        std::array<uint8_t, 19> flags;
        static_assert(std::size(sections) == flags.size());
        for (size_t i = 0; i < flags.size(); ++i) {
            flags.fill(0);
            flags[i] = 1;
            CurrentSymbol = symbol;
            v.insert(QStringLiteral("summary %1 %2").arg(QLatin1String(sections[i]), sym),
                     Published([&] { Summery().GanarateHTML(flags); }));
        }
    }

    // What the open set's quotes give: the prices grid, the price list
    // report and every export.
    void DrawSet(Views &v) const
    {
        CurrentView = QStringLiteral("Current");
        f.m->FG_Current();
        v.insert(QStringLiteral("prices grid"), Grid(f.m->FG));
        v.insert(QStringLiteral("report price list"), Published([] { Reports().H_Current(); }));
        for (int item = 1; item <= 16; ++item) {
            const int16_t kind = frmMain::ReportExportKind(item);
            const QByteArray text = QuoteExport::Text(kind, ReportPage::Today());
            if (!text.isEmpty())
                v.insert(QStringLiteral("export %1").arg(kind), QString::fromLatin1(text));
        }
    }
};

} // namespace tw::test
