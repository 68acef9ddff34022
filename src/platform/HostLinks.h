#pragma once
// The connections that carry a page transport's requests: a pool for each
// (the transfer control's, the socket's), as each control it stands in for
// held its own. A pool's requests go out in the order they were queued,
// over at most MaxPerHost connections to one host at once, and a connection
// whose request and reply both allow it is kept for that host's next
// request. A
// caller queues the pages it will ask for next and then takes them one by
// one, in its own order, however their replies came.
//
// How a host asks for fewer connections: one that refuses a new connection,
// or answers "503 Service Unavailable" or "429 Too Many Requests", while the
// pool holds other connections to it has shown how many it takes; from
// then on no pool opens more to it than those others, for as long as the
// program holds connections to it, and that page is asked for once more
// within them. A host that closes after every reply
// (Connection: close, HTTP/1.0) asks for no kept connection, not for fewer:
// each of its pages goes on a connection of its own, as the socket's always
// do. A reset or a close before any byte of reply is a failure of that
// page, as it always was, but on a kept connection (below).
#include "platform/HttpPage.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class QTimer;
class Winsock;

class HostLinks : public QObject {
    Q_OBJECT
public:
    // As many as browsers open to a host.
    static constexpr int MaxPerHost = 6;
    // Pages a pool fetches ahead and not yet taken, as many as keep two
    // rounds of its connections busy while the callers read.
    static constexpr int Depth = 2 * MaxPerHost;
    // A kept connection with nothing to carry for this long is closed.
    static constexpr int IdleMs = 60000;

    struct Request {
        QString host; // where the connection goes: the site, or a proxy
        int port = 80;
        QByteArray bytes; // as sent
        bool keep = false; // the request lets the connection stay open
        friend bool operator==(const Request &, const Request &) = default;
    };

    // How far a transfer got, in the transfer control's states.
    enum Stage : int { Waiting = 0, Resolving = 1, Connecting = 3, Connected = 4, Sent = 6, Receiving = 7 };

    struct Transfer {
        QString address;
        Request request;
        Stage stage = Waiting;
        HttpPage::Incoming in;
        bool finished = false;
        bool complete = false;  // a whole reply, any status
        bool tooBig = false;
        bool timedOut = false;
        bool reset = false;     // the peer reset the connection
        bool peerEnded = false; // the peer closed or reset the connection
        bool connected = false; // the connection it went on was made
        bool cancelled = false;
        int errorNumber = 0;    // the socket's error (Winsock's numbers), a reset too
        QString error;          // why it failed, in the transfer control's words
        QString errorDescription; // the socket's own words for errorNumber
        // Internal to the pool.
        bool reused = false;  // went on a connection that carried a request before
        bool retried = false; // asked once more after a connection broke before any reply
        bool freshLink = false; // its next try goes on a new connection
        bool awaited = false;   // a caller waits on it
        quint64 order = 0;      // its place among the requests of every pool
        int holders = 0;        // callers that queued it and did not forget it
        std::unique_ptr<QTimer> silence;
        std::unique_ptr<QTimer> overall;
        ~Transfer();
    };
    using Ticket = std::shared_ptr<Transfer>;
    using Tickets = std::vector<Ticket>;

    explicit HostLinks(QObject *parent = nullptr);
    ~HostLinks() override;
    HostLinks(const HostLinks &) = delete;
    HostLinks &operator=(const HostLinks &) = delete;

    // Pages a caller will ask for, queued behind the others and fetched
    // while there is room: the transfers that stand for them, new ones or
    // those queued for the same pages already and not yet taken (a page
    // asked for twice stands twice).
    Tickets Queue(const QList<std::pair<QString, Request>> &pages);
    // Of these, the pages not taken are given up, once no other caller
    // that queued them holds them.
    void Forget(const Tickets &pages);
    // The page for address: the first one queued with this request, the
    // pages queued before it given up (the caller went past them); else a
    // new one, ahead of every queued page. The caller waits on it until it
    // is finished (Moved tells each step) and then Releases it. Its bounds
    // run from now if it has not started.
    Ticket Take(const QString &address, const Request &request);
    // Done with a taken page; one not finished is given up.
    void Release(const Ticket &t);
    // Every page queued or on its way given up, a taken one too: their
    // connections close, the kept ones with nothing on them stay.
    void DropAll();
    // The same for the pages queued ahead, not for a taken one.
    void DropAhead();
    // Pages queued or on their way, not finished.
    bool Busy() const;
    // How long a transfer may make no progress, and take as a whole.
    void SetSilenceMs(int ms);

    // Connections the pools made since the program started (for the tests).
    static int Opened();
    // Bytes of replies received by every pool so far.
    static qint64 BytesReceived();

signals:
    // A transfer went a step further or ended.
    void Moved(HostLinks::Transfer *t);

private:
    struct Link;
    static void Pump();
    bool StartOn(const Ticket &t);
    Link *NewLink(const QString &key, const Request &r, QString &error);
    void Send(Link *l);
    void Arrived(Link *l);
    void Ended(Link *l, bool reset, int number, const QString &description);
    void Finish(const Ticket &t);
    void Judge(const Ticket &t);
    bool AskAgain(const Ticket &t, const QString &key, int others, bool refused);
    void CloseLink(Link *l);
    void CloseLinkOf(const Ticket &t);
    void Idle(Link *l);
    void Bound(const Ticket &t);
    void Drop(const Ticket &t);
    void Tell(const Ticket &t);
    int Limit(const QString &key) const;
    int OpenTo(const QString &key) const;
    static int OpenAnywhereTo(const QString &key);
    bool MakeRoom(const QString &key);
    static QString Key(const Request &r);

    std::deque<Ticket> queue_;
    std::vector<std::unique_ptr<Link>> links_;
    int silenceMs_ = 90000;
};
