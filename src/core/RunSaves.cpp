// The saves of the tables an Update run changes stock by stock (Stock.h,
// "saves during an Update run").
#include "core/Stock.h"

#include <QElapsedTimer>

namespace Stock {

namespace {

struct Unsaved {
    bool set = false;
    int16_t setNumber = 0; // the open set when the run changed it
    bool portfolio = false;
    std::optional<qint64> since; // the oldest change not saved yet
};

Unsaved &Pending()
{
    static Unsaved pending;
    return pending;
}

std::function<qint64()> &Clock()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 NowMs()
{
    if (Clock())
        return Clock()();
    static const QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}

} // namespace

void RunChanged(RunFile file)
{
    Unsaved &p = Pending();
    // Changes of a set that is no longer open are saved before the open
    // one's are counted.
    if (file == RunFile::Set && p.set && p.setNumber != CurrentSet)
        SaveRunChanges();
    if (file == RunFile::Set) {
        p.set = true;
        p.setNumber = CurrentSet;
    } else {
        p.portfolio = true;
    }
    const qint64 now = NowMs();
    if (!p.since)
        p.since = now;
    else if (now - *p.since >= RunSaveMs)
        SaveRunChanges();
}

bool SaveRunChanges()
{
    const Unsaved p = std::exchange(Pending(), Unsaved{});
    bool saved = true;
    // The table in memory is another set's once the open set changed: the
    // older set's file is never written with it.
    if (p.set && p.setNumber == CurrentSet)
        saved = SaveStocks();
    if (p.portfolio)
        saved = SavePortfolio() && saved;
    return saved;
}

void SetRunClock(std::function<qint64()> clock) { Clock() = std::move(clock); }

} // namespace Stock
