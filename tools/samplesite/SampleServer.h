#pragma once
// The sample site's HTTP server: loopback only, one event loop. A connection
// is kept between requests when the request allows it (Protocol.h), as a
// real site keeps it, unless the site closes every connection after its
// reply; an idle kept connection is closed after a while.
#include "Faults.h"

#include <QObject>
#include <QString>
#include <QTcpServer>

class SampleServer : public QObject {
    Q_OBJECT
public:
    explicit SampleServer(const QString &logFile, QObject *parent = nullptr);
    // Every HTML page made at least this long (Pages::Enlarged); 0: as
    // written.
    void SetPageSize(qsizetype bytes) { pageSize_ = bytes; }
    // false: every connection closed after its first reply, whatever the
    // request asks.
    void SetKeepAlive(bool keep) { keepAlive_ = keep; }
    bool KeepsAlive() const { return keepAlive_; }
    // A kept connection that waits this long for its next request is closed;
    // 0: never.
    void SetIdleMs(int ms) { idleMs_ = ms; }
    int IdleMs() const { return idleMs_; }
    // Listens on 127.0.0.1; port 0 takes any free port.
    bool Listen(quint16 port);
    quint16 Port() const { return server_.serverPort(); }
    QString ErrorString() const { return server_.errorString(); }

    // What the connections ask of the site.
    Faults &TheFaults() { return faults_; }
    // The reply to a control request (Protocol.h).
    Reply Control(const Request &r);
    // The page a request asks for, as the site serves it without a fault.
    Reply Ordinary(Request &r) const;
    void Log(const QByteArray &head) const;

    // The counts /_ctl/stats tells. A connection counts from its first
    // request that is not a control request, or from its close when it
    // carried none at all.
    void CountOpened();
    void CountClosed(bool wasOpen);
    void CountRequest() { ++requests_; }

private:
    void Accept();

    QTcpServer server_;
    QString logFile_;
    Faults faults_;
    qsizetype pageSize_ = 0;
    bool keepAlive_ = true;
    int idleMs_ = 5000;
    qint64 connections_ = 0;
    qint64 requests_ = 0;
    qint64 open_ = 0;
    qint64 mostOpen_ = 0;
};
