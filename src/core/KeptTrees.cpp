#include "core/PageTree.h"

#include "platform/Wait.h"

#include <QCoreApplication>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <utility>

namespace {

// Lets go of what it is handed on a worker: freeing a large tree takes a
// while, and the window's thread has better to do.
template <class T>
void LetGoOnWorker(T what)
{
    auto held = std::make_shared<std::optional<T>>(std::move(what));
    QThreadPool::globalInstance()->start([held] { held->reset(); });
}

// The trees parsed lately, for the next readers of the same bytes: a sheet,
// its report and the summary read one page each. Bounded by what the trees
// and their pages hold in memory (a tree holds many times its page), and by
// their number.
class Trees {
public:
    static constexpr qint64 kBytes = 32 * 1024 * 1024;

    std::shared_ptr<const PageTree> Find(const QByteArray &page)
    {
        QMutexLocker lock(&mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->page.size() != page.size() || it->page != page)
                continue;
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().tree;
        }
        if (held_.tree && held_.page == page)
            return held_.tree;
        return nullptr;
    }
    // A tree parsed aside that is too large to keep: its reader, who asks
    // before the event loop turns again, has it all the same; then it goes.
    void Hold(const QByteArray &page, std::shared_ptr<const PageTree> tree)
    {
        Entry gone;
        {
            QMutexLocker lock(&mutex_);
            gone = std::exchange(held_, Entry{page, std::move(tree), 0});
        }
        if (gone.tree)
            LetGoOnWorker(std::move(gone.tree));
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [this] {
                    Entry turned;
                    {
                        QMutexLocker lock(&mutex_);
                        turned = std::exchange(held_, Entry{});
                    }
                    if (turned.tree)
                        LetGoOnWorker(std::move(turned.tree));
                },
                Qt::QueuedConnection);
    }
    // Whether the tree is kept. A job reading ahead has the trees it puts
    // out freed on a worker (by the next parse aside, or at once once they
    // hold a few MB): freeing a tree takes longer than reading it.
    enum class Out { Here, Aside };
    bool Keep(const QByteArray &page, std::shared_ptr<const PageTree> tree, Out put = Out::Here)
    {
        const qint64 bytes = page.size() + tree->HeapBytes();
        if (bytes > kBytes)
            return false;
        // Trees put out are freed after the lock: freeing a large one
        // takes a while.
        std::list<Entry> out;
        QMutexLocker lock(&mutex_);
        entries_.push_front({page, std::move(tree), bytes});
        bytes_ += bytes;
        while (entries_.size() > kCount || bytes_ > kBytes) {
            bytes_ -= entries_.back().bytes;
            out.splice(out.begin(), entries_, std::prev(entries_.end()));
        }
        if (put == Out::Here || out.empty())
            return true;
        for (const Entry &e : out)
            outBytes_ += e.bytes;
        out_.splice(out_.end(), out);
        if (outBytes_ < kOutBytes)
            return true;
        auto all = std::make_shared<std::list<Entry>>();
        all->swap(out_);
        outBytes_ = 0;
        lock.unlock();
        QThreadPool::globalInstance()->start([all] { all->clear(); });
        return true;
    }
    // Frees the trees put out for a worker to free; on a worker.
    void FreeOut()
    {
        std::list<Entry> out; // freed after the lock
        QMutexLocker lock(&mutex_);
        out.swap(out_);
        outBytes_ = 0;
    }
    qint64 Bytes()
    {
        QMutexLocker lock(&mutex_);
        return bytes_;
    }

    // A parse started on a worker and not yet asked for.
    struct Aside {
        QByteArray page;
        std::atomic<bool> done = false;
        std::shared_ptr<const PageTree> tree;
    };
    // Whether the parse of these bytes was started aside or its tree is
    // kept; else starts it.
    bool Started(const std::shared_ptr<Aside> &job)
    {
        std::shared_ptr<Aside> dropped;
        const auto letGo = qScopeGuard([&dropped] {
            if (dropped)
                LetGoOnWorker(std::move(dropped));
        });
        QMutexLocker lock(&mutex_);
        for (const auto &a : aside_)
            if (a->page == job->page)
                return true;
        for (const Entry &e : entries_)
            if (e.page == job->page)
                return true;
        if (held_.tree && held_.page == job->page)
            return true;
        aside_.push_back(job);
        // A job that stops reading half way leaves its last pages unread.
        if (aside_.size() > PageTree::AsideCount) {
            dropped = std::move(aside_.front());
            aside_.pop_front();
        }
        return false;
    }
    // The parses started aside that `gone` names, no longer listed.
    std::deque<std::shared_ptr<Aside>> LetGo(const std::function<bool(const QByteArray &)> &gone)
    {
        std::deque<std::shared_ptr<Aside>> out;
        QMutexLocker lock(&mutex_);
        for (auto it = aside_.begin(); it != aside_.end();) {
            if (gone((*it)->page)) {
                out.push_back(std::move(*it));
                it = aside_.erase(it);
            } else {
                ++it;
            }
        }
        return out;
    }
    qint64 AsideBytes()
    {
        QMutexLocker lock(&mutex_);
        qint64 bytes = 0;
        for (const auto &a : aside_)
            bytes += a->page.size() + (a->done && a->tree ? a->tree->HeapBytes() : 0);
        return bytes;
    }
    // The parse started aside for these bytes, no longer listed; nullptr
    // when none was.
    std::shared_ptr<Aside> TakeAside(const QByteArray &page)
    {
        QMutexLocker lock(&mutex_);
        for (auto it = aside_.begin(); it != aside_.end(); ++it) {
            if ((*it)->page.size() != page.size() || (*it)->page != page)
                continue;
            std::shared_ptr<Aside> job = std::move(*it);
            aside_.erase(it);
            return job;
        }
        return nullptr;
    }

private:
    static constexpr size_t kCount = 24;
    struct Entry {
        QByteArray page;
        std::shared_ptr<const PageTree> tree;
        qint64 bytes = 0; // the page's and the tree's
    };
    QMutex mutex_;
    std::list<Entry> entries_;
    qint64 bytes_ = 0;
    Entry held_;
    std::deque<std::shared_ptr<Aside>> aside_;
    static constexpr qint64 kOutBytes = 2 * 1024 * 1024;
    std::list<Entry> out_;
    qint64 outBytes_ = 0;
};

Trees &Kept()
{
    static Trees trees;
    return trees;
}

std::atomic<int> g_underWay = 0;

} // namespace

qint64 PageTree::KeptBytes() { return Kept().Bytes(); }
qint64 PageTree::KeptBound() { return Trees::kBytes; }

std::shared_ptr<const PageTree> PageTree::Of(const QByteArray &page)
{
    if (auto tree = Kept().Find(page))
        return tree;
    if (const std::shared_ptr<Trees::Aside> job = Kept().TakeAside(page)) {
        // A parse always ends; the bound only keeps the wait from being
        // endless.
        constexpr int kBoundMs = 10 * 60 * 1000;
        if (WaitUntil([&job] { return job->done.load(); }, kBoundMs)) {
            // Taken from the job, which its worker may still hold a while.
            std::shared_ptr<const PageTree> tree = std::move(job->tree);
            if (!Kept().Keep(page, tree, Trees::Out::Aside))
                Kept().Hold(page, tree);
            return tree;
        }
    }
    auto tree = std::make_shared<const PageTree>(page);
    Kept().Keep(page, tree);
    return tree;
}

void PageTree::LetGoAside(const QList<QByteArray> &pages)
{
    auto gone = Kept().LetGo([&pages](const QByteArray &page) { return pages.contains(page); });
    if (!gone.empty())
        LetGoOnWorker(std::move(gone));
}

void PageTree::LetGoUnread()
{
    Kept().LetGo([](const QByteArray &) { return true; });
}

qint64 PageTree::AsideBytes() { return Kept().AsideBytes(); }

int PageTree::AsideUnderWay() { return g_underWay; }

int PageTree::AsideWorkers() { return std::clamp(QThread::idealThreadCount() - 2, 1, 2); }

void PageTree::StartAside(const QByteArray &page)
{
    auto job = std::make_shared<Trees::Aside>();
    job->page = page;
    if (Kept().Started(job))
        return;
    // Made after the trees (Kept above), so at exit it waits for its
    // parses before they go.
    static QThreadPool workers;
    static const bool sized = (workers.setMaxThreadCount(AsideWorkers()), true);
    Q_UNUSED(sized);
    ++g_underWay;
    workers.start([job]() mutable {
        job->tree = std::make_shared<const PageTree>(job->page);
        job->done = true;
        Kept().FreeOut();
        // A job no reader holds any more goes here, with its tree.
        job.reset();
        --g_underWay;
        // Wakes the waiting event loop.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
    });
}

void PageTree::ParseAside(const QByteArray &page)
{
    StartAside(page);
    Of(page);
}
