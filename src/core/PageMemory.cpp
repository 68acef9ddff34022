#include "core/PageMemory.h"

#include "core/PageTree.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <ctime>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace PageMemory {

namespace {

constexpr int kIdleMs = 3000;
std::atomic<int> g_idleMs = kIdleMs;
// Something large was freed and has not gone back yet; when the last of it
// was (monotonic ms).
std::atomic<bool> g_pending = false;
std::atomic<qint64> g_lastMs = 0;
// A look at the idle moment is on its way (a timer, or the call that
// starts one).
std::atomic<bool> g_armed = false;
std::atomic<int> g_busy = 0;

QMutex g_trimMutex;
std::function<void()> g_trim;

qint64 NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void Trim()
{
    std::function<void()> trim;
    {
        QMutexLocker lock(&g_trimMutex);
        trim = g_trim;
    }
    if (trim)
        trim();
#if defined(__GLIBC__)
    else
        malloc_trim(0);
#endif
}

// One give-back at a time, on a thread of its own. Made after the trees
// (at the first give-back), so at exit it waits for a give-back under way
// before they go.
QThreadPool &Worker()
{
    static QThreadPool worker;
    static const bool sized = (worker.setMaxThreadCount(1), true);
    Q_UNUSED(sized);
    return worker;
}

// On the worker: a run that began meanwhile has it wait for the run's end.
void GiveBackAside()
{
    if (g_busy > 0) {
        g_pending = true;
        return;
    }
    PageTree::LetGoUnread();
    Trim();
}

void Look();

// A look at the idle moment ms from now, unless one is on its way; from
// any thread.
void Arm(int ms)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || g_armed.exchange(true))
        return;
    QMetaObject::invokeMethod(app, [app, ms] { QTimer::singleShot(ms, app, &Look); }, Qt::QueuedConnection);
}

// On the window's thread. A Busy ending, or something large freed later,
// arms the next look.
void Look()
{
    g_armed = false;
    if (g_busy > 0 || !g_pending)
        return;
    if (const qint64 left = g_lastMs + g_idleMs - NowMs(); left > 0) {
        Arm(int(left));
        return;
    }
    g_pending = false;
    Worker().start(&GiveBackAside);
}

} // namespace

void GiveBack(qint64 freed)
{
    // Without an event loop there is no idle moment: the memory stays the
    // process's for its next page (and at exit, the trees the cache lets
    // go need no walk over a heap about to go).
    if (freed < kLargeBytes || !QCoreApplication::instance())
        return;
    g_lastMs = NowMs();
    g_pending = true;
    Arm(g_idleMs);
}

Busy::Busy() { ++g_busy; }

Busy::~Busy()
{
    if (--g_busy == 0 && g_pending)
        Arm(g_idleMs);
}

int IdleMs() { return g_idleMs; }

void GiveBackNow()
{
    g_pending = false;
    Worker().start([] {
        PageTree::LetGoUnread();
        Trim();
    });
    Worker().waitForDone();
}

void SetTrim(std::function<void()> trim)
{
    QMutexLocker lock(&g_trimMutex);
    g_trim = std::move(trim);
}

void SetIdleMs(int ms) { g_idleMs = ms > 0 ? ms : kIdleMs; }

} // namespace PageMemory
