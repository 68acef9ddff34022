#pragma once
// A relay on loopback that puts a network's latency between a client and the
// sample site: every chunk is held D ms in each direction before it is passed
// on, and a new connection carries the client's bytes only once a round trip
// (2 D) has passed since it opened, as a connect costs on a network. So a page
// on a new connection costs two round trips and one on a kept connection one.
// It runs on a thread of its own, so the window thread's busy spells never
// hold it up, and is bounded: at most kMaxConnections at once, at most
// kMaxHeld bytes held in each direction of a connection (the side that sends
// more waits), a connection whose one side has gone closed within a while.
// Everything stops and goes with the object. It counts the connections its
// clients open.
#include <QThread>

class RelayServer;

class DelayRelay {
public:
    DelayRelay(quint16 sitePort, int delayMs);
    ~DelayRelay();
    DelayRelay(const DelayRelay &) = delete;
    DelayRelay &operator=(const DelayRelay &) = delete;

    // Where clients connect, on 127.0.0.1; 0 when the relay did not start.
    quint16 Port() const { return port_; }

    struct Counts {
        int connections = 0; // opened by clients
        int mostOpen = 0;    // at once, each from its accept until either side closes
    };
    Counts Seen() const;

private:
    QThread thread_;
    RelayServer *server_ = nullptr; // lives on thread_
    quint16 port_ = 0;
};
