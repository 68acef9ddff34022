#pragma once
// Acting at the moment a test means (the peer has the request, a row is on
// show, a box is up) instead of after a guessed delay, which a busy machine
// overruns or a fast one never reaches.
#include <QObject>
#include <QTimer>
#include <functional>

namespace tw::test {

// How long a case waits for work it started to be done (a peer's end, a
// window's close, a reply, a parse on a worker): far beyond what any
// machine takes, however busy, only so that every wait has an end.
constexpr int kWorkMs = 5 * 60 * 1000;
// A bound no case reaches: a wait that should never end holds the case
// until the test's own limit fails it.
constexpr int kNoEndMs = 24 * 3600 * 1000;

// Calls action once, from the event loop, as soon as ready() holds; checks
// every 10 ms while context lives.
inline void WhenReady(QObject *context, const std::function<bool()> &ready, const std::function<void()> &action)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, ready, action] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(10);
}

} // namespace tw::test
