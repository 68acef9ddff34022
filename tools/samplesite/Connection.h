#pragma once
// One client's connection to the sample site. Its requests are answered one
// after another in the order they came (a client may send the next before
// the last reply), each with the fault set for it, and after each reply the
// connection is kept or closed as the request and the site say. A fault
// that breaks the connection drops what was still to be answered on it.
#include <QByteArray>
#include <QObject>
#include <QTimer>

class QTcpSocket;
class SampleServer;
struct Request;

class Connection : public QObject {
    Q_OBJECT
public:
    // Takes the socket over; goes once the connection has.
    Connection(QTcpSocket *socket, SampleServer &server);

private:
    void Read();
    // Answers the requests that have come whole until one is still going
    // out or nothing more is answered here.
    void Next();
    void Answer(const QByteArray &head);
    void AnswerPage(Request &req, bool keep);
    // The reply handed to the socket; the connection then waits for the
    // next request, or is closed in order.
    void Finish(const QByteArray &bytes, bool keep);
    // A reply that went out over time (delay, drip) is done.
    void Resume(bool keep);
    void Close();
    // A reset, not an orderly close: the peer sees the connection broken.
    void Reset();
    // The bytes, then, once they have left this end and ms more have
    // passed, a reset.
    void SendThenReset(const QByteArray &bytes, int ms);
    void ArmIdle();
    void Gone();

    QTcpSocket *socket_;
    SampleServer &server_;
    QByteArray buffer_;
    QTimer idle_;
    int kept_ = 0;     // replies after which the connection stayed open
    int pages_ = 0;    // requests other than control requests
    int controls_ = 0; // control requests
    bool busy_ = false; // a reply still going out
    bool done_ = false; // nothing more is answered on this connection
    bool gone_ = false;
};
