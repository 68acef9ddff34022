#pragma once
// A job that reads stock after stock fetches the next stocks' pages while
// the pages before them are parsed on workers (PageTree::StartAside): a
// turn is read Depth fetches after its page came, or when the job ends,
// always in the job's order. Parsing a page takes several times as long as
// fetching it on loopback, and two workers at most (AsideWorkers) parse at
// once: four fetches give the parses time to keep up.
#include "core/PageMemory.h"
#include "core/PageTree.h"

#include <QByteArray>
#include <QList>

#include <deque>
#include <functional>
#include <utility>

template <typename Turn> class ReadAhead {
public:
    static constexpr size_t Depth = 4;
    static_assert(Depth < PageTree::AsideCount, "the pages read ahead must stay held for their readers");

    explicit ReadAhead(std::function<void(const Turn &)> read) : read_(std::move(read)) {}
    // A job that stops half way (Finish not reached) reads the pages it
    // started no more: their parses are let go.
    ~ReadAhead()
    {
        QList<QByteArray> unread;
        for (const Waiting &w : waiting_)
            if (!w.page.isEmpty())
                unread.append(w.page);
        if (!unread.isEmpty())
            PageTree::LetGoAside(unread);
    }
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // A turn and the page that came for it (empty: none came).
    void Add(Turn turn, const QByteArray &page)
    {
        if (!page.isEmpty())
            PageTree::StartAside(page);
        waiting_.push_back({std::move(turn), page});
        while (waiting_.size() > Depth)
            ReadFirst();
    }
    // The turns left, at the job's end.
    void Finish()
    {
        while (!waiting_.empty())
            ReadFirst();
    }

private:
    void ReadFirst()
    {
        const Turn turn = std::move(waiting_.front().turn);
        waiting_.pop_front();
        read_(turn);
    }
    struct Waiting {
        Turn turn;
        QByteArray page;
    };
    // Memory goes back once the job is over, not between its pages.
    const PageMemory::Busy busy_;
    std::function<void(const Turn &)> read_;
    std::deque<Waiting> waiting_;
};
