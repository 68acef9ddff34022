/*
 * Serves the sample site's requests and keeps the counts that the stats control request reports.
 * Accept hands each new socket to a Connection built with a reference to this server. Connections
 * then call back into Control, Ordinary, Log and the Count methods, which all share the counters
 * here.
 */
#include "SampleServer.h"

#include "Connection.h"
#include "Pages.h"
#include "Protocol.h"
#include "Routes.h"

#include <QFile>
#include <QTcpSocket>

SampleServer::SampleServer(const QString &logFile, QObject *parent) : QObject(parent), logFile_(logFile)
{
    connect(&server_, &QTcpServer::newConnection, this, &SampleServer::Accept);
}

bool SampleServer::Listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

void SampleServer::Accept()
{
    // Drains every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket *socket = server_.nextPendingConnection())
        new Connection(socket, *this);
}

Reply SampleServer::Control(const Request &r)
{
    // Only the stats path is answered here; every other control path goes to the faults.
    if (r.path != QByteArray(SampleSiteProtocol::ControlPrefix) + "stats")
        return faults_.Control(r);
    const QByteArray zero = r.Query("zero");
    if (zero != "" && zero != "0" && zero != "1")
        return Reply::Status(400);
    // Built before any zeroing, so the reply shows the values from before the reset.
    const Reply counts = Reply::Text("connections " + QByteArray::number(connections_) + "\nrequests "
                                     + QByteArray::number(requests_) + "\nmost-open " + QByteArray::number(mostOpen_)
                                     + "\nopen " + QByteArray::number(open_) + '\n');
    if (zero == "1") {
        connections_ = 0;
        requests_ = 0;
        // The peak restarts at the number open now, not at 0, so it never falls below open.
        mostOpen_ = open_;
    }
    return counts;
}

Reply SampleServer::Ordinary(Request &r) const
{
    if (r.method != "GET")
        return Reply::Status(501);
    Reply reply = Routes::Answer(r).value_or(Reply::Status(404));
    // Only successful HTML replies are padded, so errors and other content types keep their size.
    if (pageSize_ > 0 && reply.status == 200 && reply.contentType == "text/html")
        reply.body = Pages::Enlarged(reply.body, pageSize_);
    return reply;
}

void SampleServer::CountOpened()
{
    ++connections_;
    // Increments open before comparing: with 2 open and a peak of 2, both become 3.
    mostOpen_ = qMax(mostOpen_, ++open_);
}

void SampleServer::CountClosed(bool wasOpen)
{
    // A connection closed before any counted request was never opened, so it is counted as a
    // connection now and open stays unchanged.
    if (wasOpen)
        --open_;
    else
        ++connections_;
}

void SampleServer::Log(const QByteArray &head) const
{
    if (logFile_.isEmpty())
        return;
    // The file is reopened in append mode on each call.
    QFile f(logFile_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning("samplesite: cannot write the request log %s", qPrintable(logFile_));
        return;
    }
    f.write(head + SampleSiteProtocol::RequestLogSeparator);
}
