// What parsed pages hold in memory. A page tree's own size against its
// page's (and the tree's own count of it against the allocator's); what
// the process keeps resident once a 30 MB page's tree is let go and the
// event loop has turned, against the page's own bytes, next to Gumbo's
// bare parse of the same page freed (what the allocator keeps of a parse
// when nothing gives it back; glibc's heap makes that figure vary from run
// to run); and what the tree cache holds after that page and after pages
// of 1 and 2 MB, as the allocator counts it, against the cache's bound.
//
// What the process keeps resident is taken twice: once the event loop has
// turned, and after an idle while (TW_BENCH_IDLE_S seconds, 10 unless
// named), as a program between runs. And what 4 pages of 2 MB started aside
// and never read hold after that while.
//
// The code before the cache counted its trees compiles here too: the
// figures it cannot give read -1.
#include "Bench.h"

#include "common/HeapInUse.h"
#include "common/LargePage.h"
#include "core/PageTree.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QList>

#include <gumbo.h>
#include <malloc.h>

namespace {

constexpr qsizetype kMb = 1024 * 1024;
constexpr double kBoundMb = 32; // the cache's bound

template <class Tree>
qint64 OwnCount(const Tree &tree)
{
    if constexpr (requires { tree.HeapBytes(); })
        return tree.HeapBytes();
    else
        return -1;
}
template <class Tree>
qint64 KeptCount()
{
    if constexpr (requires { Tree::KeptBytes(); })
        return Tree::KeptBytes();
    else
        return -1;
}

template <class Tree>
qint64 AsideCount()
{
    if constexpr (requires { Tree::AsideBytes(); })
        return Tree::AsideBytes();
    else
        return -1;
}

double InMb(qint64 bytes) { return double(bytes) / double(kMb); }

// The event loop left to turn with nothing to do for a while.
void Idle()
{
    const int seconds = qEnvironmentVariableIsSet("TW_BENCH_IDLE_S") ? qEnvironmentVariableIntValue("TW_BENCH_IDLE_S") : 10;
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// What the cache holds: all the heap holds beyond where the benchmark
// began, when no page is alive.
void ReportCache(const QString &name, qint64 held)
{
    const qint64 counted = KeptCount<PageTree>();
    bench::report(name, InMb(held) / kBoundMb,
                  QStringLiteral("x the bound (%1 MB held, counted %2 MB; at most 1)")
                      .arg(InMb(held), 0, 'f', 1)
                      .arg(counted < 0 ? QStringLiteral("-1") : QString::number(InMb(counted), 'f', 1)));
}

} // namespace

TW_BENCH(pagememory)
{
    using tw::test::HeapInUse;
    using tw::test::ProcessBytes;
    using tw::test::TablePage;
    const qint64 start = HeapInUse();
    PageTree::SetTimeBound(24 * 3600 * 1000);

    {
        const QByteArray page = TablePage(2 * kMb, "Row");
        const qint64 before = HeapInUse();
        const PageTree tree(page);
        const qint64 held = HeapInUse() - before, own = OwnCount(tree);
        bench::report(QStringLiteral("pagememory.tree_of_2mb_page"), double(held) / double(page.size()),
                      QStringLiteral("x its page's bytes (%1 MB)").arg(InMb(held), 0, 'f', 1));
        bench::report(QStringLiteral("pagememory.tree_own_count"), own < 0 ? -1 : double(own) / double(held),
                      QStringLiteral("x what the allocator holds for it (1: exact)"));
    }
    QCoreApplication::processEvents();

    // The plain reference, from a heap given back whole (by the benchmark
    // itself, before and after, so both sides start alike).
    malloc_trim(0);
    const qint64 plainBefore = ProcessBytes("VmRSS");
    {
        const QByteArray page = TablePage(30 * kMb, "Row");
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        GumboOutput *out = gumbo_parse_with_options(&options, page.constData(), size_t(page.size()));
        gumbo_destroy_output(&options, out);
    }
    const qint64 plain = ProcessBytes("VmRSS") - plainBefore;
    malloc_trim(0);

    // One page of 30 MB, read once and let go; the loop turns once, as it
    // does when the program is idle again.
    const qint64 rssBefore = ProcessBytes("VmRSS");
    {
        const QByteArray page = TablePage(30 * kMb, "Row");
        const auto tree = PageTree::Of(page);
        const qint64 own = OwnCount(*tree);
        bench::report(QStringLiteral("pagememory.tree_of_30mb_page"), own < 0 ? -1 : double(own) / double(page.size()),
                      QStringLiteral("x its page's bytes, as the tree counts it"));
    }
    QCoreApplication::processEvents();
    bench::report(QStringLiteral("pagememory.resident_after_30mb_page_one_turn"),
                  InMb(ProcessBytes("VmRSS") - rssBefore), QStringLiteral("MB more than before"));
    Idle();
    const qint64 kept = ProcessBytes("VmRSS") - rssBefore;
    bench::report(QStringLiteral("pagememory.resident_after_30mb_page"), InMb(kept),
                  QStringLiteral("MB more than before, after an idle while"));
    bench::report(QStringLiteral("pagememory.resident_after_bare_parse"), InMb(plain),
                  QStringLiteral("MB more than before (the plain reference)"));
    bench::report(QStringLiteral("pagememory.resident_over_page"), double(kept) / double(30 * kMb),
                  QStringLiteral("x the page's bytes (lower is better)"));
    ReportCache(QStringLiteral("pagememory.cache_after_30mb_page"), HeapInUse() - start);

    // Pages of 1 MB and of 2 MB, each read once and let go.
    for (const int mb : {1, 2}) {
        {
            QList<QByteArray> pages;
            for (int i = 0; i < 8; ++i)
                pages << TablePage(mb * kMb, "Page " + QByteArray::number(i));
            for (const QByteArray &page : std::as_const(pages))
                PageTree::Of(page);
        }
        QCoreApplication::processEvents();
        ReportCache(QStringLiteral("pagememory.cache_after_%1mb_pages").arg(mb), HeapInUse() - start);
    }

    // Pages started aside and never read, as a job stopped half way leaves
    // them, then an idle while.
    {
        Idle();
        const qint64 resident = ProcessBytes("VmRSS");
        for (int i = 0; i < 4; ++i)
            PageTree::StartAside(TablePage(2 * kMb, "Unread " + QByteArray::number(i)));
        Idle();
        const qint64 counted = AsideCount<PageTree>();
        bench::report(QStringLiteral("pagememory.unread_aside_after_idle"), InMb(ProcessBytes("VmRSS") - resident),
                      QStringLiteral("MB more resident than before 4 pages of 2 MB were started aside (counted %1 MB)")
                          .arg(counted < 0 ? QStringLiteral("-1") : QString::number(InMb(counted), 'f', 1)));
    }
    PageTree::SetTimeBound(0);
}
