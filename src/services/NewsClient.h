#pragma once
// The program's NNTP client: one connection to a news server and the
// requests a reader makes of it (the group list, a group's header walk, an
// article's text). It holds no widget and no text of the program: it talks,
// waits and reports what happened in signals; the newsgroup window words
// and shows it, and a test drives it alone:
//
//   NewsClient client;
//   QObject::connect(&client, &NewsClient::HeaderRead, &client, [&](const Nntp::Header &h) { rows << h; });
//   if (client.Connect(ServerAddress::Parse(text, Nntp::DefaultPort)))
//       client.OpenGroup("misc.invest.stocks"); // returns when the walk is over
//
// Each command waits for its own reply (Nntp::ReplyReader matches replies
// to the commands sent), at most a minute without data arriving and five
// minutes in all; a close or socket error, or a reply past the reader's
// size bounds, ends the wait at once and the connection with it. One
// request talks to the server at a time: an article asked for during a
// header walk is fetched between two of its steps, another group asked for
// ends the walk first. A request made while another runs returns at once;
// the one running takes it up. A walk passes over the articles a group
// no longer holds (cancelled or expired, however the server keeps its
// place among them) and ends whole after the last; a step the server
// refuses ends it, told with the server's line.
#include "services/Nntp.h"
#include "services/ServerAddress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <optional>

class Winsock;

class NewsClient : public QObject {
    Q_OBJECT
public:
    // socket: the socket control of the window that drives the client, or
    // nullptr for one of the client's own.
    explicit NewsClient(Winsock *socket = nullptr, QObject *parent = nullptr);

    Winsock *Socket() const { return socket_; }
    // The server has greeted and the connection still holds.
    bool Connected() const { return connected_; }

    // Connects and waits for the greeting, then says MODE READER and waits
    // for its answer: true when the server greeted with 200 or 201 and
    // answered with anything but 400 or 502, the refusals after which it
    // closes. A fresh start: whatever was asked of an earlier connection is
    // dropped.
    bool Connect(const ServerAddress &server);
    // Says QUIT when connected and ends the connection at once, without
    // waiting for the answer; gives up an attempt still under way.
    void Disconnect();

    // The requests; each is dropped when the connection ends.
    void ListGroups();
    void OpenGroup(const QByteArray &name);
    void OpenArticle(const QByteArray &number);

    // How long a reply may keep silent; tests shorten it (0: the default).
    static void SetReplyTimeoutMs(int ms);
    // How long a reply may take in all, however it keeps coming; tests
    // shorten it (0: the default, 5 minutes).
    static void SetExchangeLimitMs(int ms);
    // The most the reply reader held at once since the client was made.
    qsizetype MostBuffered() const { return mostBuffered_; }

    enum class Link { Down, Connecting, Up };
    // Why a connection ended that nobody asked to end.
    enum class Failure { Closed, TooMuch, Unfinished, Silent };

signals:
    // Down: the connection is over (also at a fresh start, before
    // Connecting). Up: the server has greeted.
    void LinkChanged(NewsClient::Link link);
    // The command under way, by its state word: "LIST", "GROUP", "STAT",
    // "HEAD", "BODY"; "None" once a group list is in.
    void Asking(const QString &word);
    // The connection ends next: a close by the server, a reply past the
    // reader's bounds, past the exchange's time, or none in time.
    void Failed(NewsClient::Failure why);
    void SocketError(int number, const QString &description);
    // The greeting was not 200 or 201, or MODE READER was refused (400,
    // 502); the connection ends next.
    void Refused(const QByteArray &status);
    // The whole group list, a group a line (Nntp::GroupName reads its name).
    void GroupsListed(const Nntp::Lines &list);
    // The server answered the list with anything but 215.
    void ListRefused(const QByteArray &status);
    // A group's walk begins (its article rows start afresh) and ends
    // (however it ended: whole when the server said there is no next
    // article, or no article is left up to the group's last number), with
    // what the server said in between. refusal: the server's line when it
    // refused a step of the walk.
    void WalkStarted();
    void GroupEntered(const Nntp::GroupRange &range);
    void GroupRefused(const QByteArray &name, const QByteArray &status);
    void HeaderRead(const Nntp::Header &header);
    void WalkEnded(bool whole, const QByteArray &refusal);
    // The reply to BODY: the text, or the refusal in its status.
    void ArticleRead(const Nntp::Reply &reply);

private:
    // The socket's events.
    void Winsock1_DataArrival(int bytesTotal);
    void Winsock1_Close();
    void Winsock1_Error(int number, const QString &description);

    // One command and its reply; nullopt when the connection ended, the
    // wait timed out or the client went (a signal said which).
    std::optional<Nntp::Reply> Exchange(const QByteArray &command);
    void WaitOnSocket(quint64 link);
    // The connection is over: socket closed, nothing more awaited.
    void Drop();

    // Runs the requests made, one at a time.
    void Drive();
    bool FetchList();
    void WalkGroup(const QByteArray &name);
    // Where a step of the walk leads: an article there (the server's current
    // one), the walk's whole end, a refusal, or nowhere (the connection
    // ended, or another group was asked for).
    struct Step {
        enum Kind { Article, End, Refused, Stopped } kind;
        QByteArray status; // Refused: the server's line
    };
    // Where the answer to STAT or NEXT leads.
    static Step Answered(const std::optional<Nntp::Reply> &reply);
    // The first article there, from the answer to "STAT <first>".
    Step FirstArticle(const Nntp::GroupRange &range, const Nntp::Reply &first);
    // One command of the walk: nullopt when the connection ended.
    std::optional<Nntp::Reply> Ask(const QByteArray &command);
    void FetchArticle(const QByteArray &number);
    // An article asked for meanwhile, fetched between two steps of a walk.
    void RunPendingArticle();

    Winsock *socket_ = nullptr;
    bool connected_ = false;
    Nntp::ReplyReader replies_;
    qint64 received_ = 0;
    qsizetype mostBuffered_ = 0;
    // Waiting on the socket between turns of the event loop.
    QElapsedTimer turn_;
    int skip_ = 0;
    int backoff_ = 1;
    quint64 link_ = 0; // bumped whenever a connection ends
    bool driving_ = false;
    std::optional<QByteArray> pendingGroup_;
    std::optional<QByteArray> pendingArticle_;
    bool pendingList_ = false;
};
