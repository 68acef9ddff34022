/*
 * Runs the sample site as a child process for one test and talks to it over HTTP on localhost. The
 * constructor starts it on port 0 and learns the real port from the first line it prints; port()
 * stays 0 if that line never comes. Every control call (faults, given replies, counts) is a plain
 * GET to a /_ctl/ path, sent on a fresh connection through Send. requests() reads the request log
 * the site writes into the fixture's temporary folder.
 */
#include "common/SampleSite.h"

#include "../../tools/samplesite/Protocol.h"
#include "common/ChildServer.h"
#include "core/Hosts.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QUrl>

namespace tw::test {

namespace {

// How long the constructor waits for the site's first line before giving up with port 0.
constexpr int kStartMs = 10000;

QByteArray ModeName(SampleSite::Fault mode)
{
    switch (mode) {
    case SampleSite::Fault::Status: return "status";
    case SampleSite::Fault::Bytes: return "bytes";
    case SampleSite::Fault::Delay: return "delay";
    case SampleSite::Fault::Reset: return "reset";
    case SampleSite::Fault::Silence: return "silence";
    case SampleSite::Fault::Cut: return "cut";
    case SampleSite::Fault::Garbage: return "garbage";
    case SampleSite::Fault::Drip: return "drip";
    case SampleSite::Fault::NoClose: return "noclose";
    case SampleSite::Fault::ErrorPage: return "errorpage";
    case SampleSite::Fault::Unframed: return "unframed";
    case SampleSite::Fault::ThenClose: return "thenclose";
    case SampleSite::Fault::ThenReset: return "thenreset";
    }
    return QByteArray();
}

// Only ReusedConnection adds a query flag; AnyConnection adds nothing.
QByteArray OnReused(SampleSite::On on) { return on == SampleSite::On::ReusedConnection ? "&reused=1" : ""; }

SampleSite::Counts ParseCounts(const QByteArray &reply)
{
    SampleSite::Counts c;
    // Any reply other than a 200 leaves every count at -1, which is how a site that did not answer
    // shows.
    if (!reply.startsWith("HTTP/1.0 200 "))
        return c;
    for (const QByteArray &line : SampleSite::Body(reply).split('\n')) {
        // For the line "requests 7", blank is 8, name is "requests" and n is 7; lines with names
        // not listed below, such as the empty one after the last newline, are skipped.
        const qsizetype blank = line.indexOf(' ');
        const QByteArray name = line.left(blank);
        const qint64 n = line.mid(blank + 1).toLongLong();
        if (name == "connections")
            c.connections = n;
        else if (name == "requests")
            c.requests = n;
        else if (name == "most-open")
            c.mostOpen = n;
        else if (name == "open")
            c.open = n;
    }
    return c;
}

} // namespace

// The switch goes ahead of extraArgs, so a test's own arguments come after it.
SampleSite::SampleSite(Connections connections, const QStringList &extraArgs)
    : SampleSite(connections == Connections::ClosedAfterEachReply ? QStringList{QStringLiteral("--no-keep-alive")} + extraArgs
                                                                  : extraArgs)
{
}

SampleSite::SampleSite(const QStringList &extraArgs, const QProcessEnvironment &env)
{
    process_.setProcessEnvironment(env);
    // Its stderr stays off the test's own, and it dies with the test even
    // when the test crashes, so no stray site outlives a run.
    process_.setStandardErrorFile(dir_.filePath(QStringLiteral("stderr.log")));
    ChildServer::DiesWithParent(process_);
    // Port 0 lets the system pick a free port, which the site then prints.
    process_.start(QStringLiteral(TW_SAMPLESITE),
                   QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"),
                               dir_.filePath(QStringLiteral("requests.log"))}
                       + extraArgs);
    const QDeadlineTimer deadline(kStartMs);
    // Waits until a whole line is there, the process has ended, or the deadline passes; qMax keeps
    // each wait at least 1 ms.
    while (!process_.canReadLine() && process_.state() != QProcess::NotRunning && !deadline.hasExpired())
        process_.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    const QByteArray line = process_.readLine().trimmed();
    if (line.startsWith(SampleSiteProtocol::ListeningPrefix))
        port_ = quint16(line.mid(qsizetype(sizeof(SampleSiteProtocol::ListeningPrefix)) - 1).toUInt());
}

SampleSite::~SampleSite()
{
    ChildServer::Stop(process_);
}

QString SampleSite::hostPort() const { return QStringLiteral("127.0.0.1:") + QString::number(port_); }

QList<QByteArray> SampleSite::requests() const
{
    QFile f(dir_.filePath(QStringLiteral("requests.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    QList<QByteArray> out;
    const QByteArray sep = SampleSiteProtocol::RequestLogSeparator;
    // Only entries closed by a separator are returned: "A<sep>B<sep>C" gives A and B.
    for (qsizetype at = 0, next; (next = all.indexOf(sep, at)) >= 0; at = next + sep.size())
        out.append(all.mid(at, next - at));
    return out;
}

bool SampleSite::setFault(const QByteArray &path, Fault mode, qint64 value, int times, On on)
{
    // The path goes through QString as Latin-1, so QUrl writes its bytes above 127 in UTF-8 form.
    const QByteArray q = "/_ctl/fault?path=" + QUrl::toPercentEncoding(QString::fromLatin1(path)) + "&mode="
                         + ModeName(mode) + "&value=" + QByteArray::number(value) + "&times="
                         + QByteArray::number(times) + OnReused(on);
    return get(q).startsWith("HTTP/1.0 200 ");
}

bool SampleSite::setReply(const QByteArray &path, const QByteArray &bytes, int times, On on, After after)
{
    // Byte for byte: 8-bit bytes are encoded as they are, not as UTF-8.
    const QByteArray q = "/_ctl/reply?path=" + path.toPercentEncoding() + "&bytes=" + bytes.toPercentEncoding()
                         + "&times=" + QByteArray::number(times) + OnReused(on)
                         + (after == After::KeepIfAsked ? "&keep=1" : "");
    return get(q).startsWith("HTTP/1.0 200 ");
}

SampleSite::Counts SampleSite::counts() const { return ParseCounts(get("/_ctl/stats")); }

SampleSite::Counts SampleSite::takeCounts() const { return ParseCounts(get("/_ctl/stats?zero=1")); }

bool SampleSite::clearFault(const QByteArray &path)
{
    return get("/_ctl/fault?path=" + QUrl::toPercentEncoding(QString::fromLatin1(path)) + "&mode=none")
        .startsWith("HTTP/1.0 200 ");
}

bool SampleSite::clearFaults() { return get("/_ctl/clear").startsWith("HTTP/1.0 200 "); }

// Without a port, no override is written.
bool SampleSite::pointSettingsHere() const { return port_ && Hosts::SetOverride(Hosts::AllSites, hostPort()); }

SampleSite::Exchange SampleSite::send(const QByteArray &request, int timeoutMs) const
{
    return Send(port_, request, timeoutMs);
}

SampleSite::Exchange SampleSite::Send(quint16 port, const QByteArray &request, int timeoutMs)
{
    Exchange x;
    // The deadline starts before connecting, so the time spent connecting counts against the
    // reading too.
    const QDeadlineTimer deadline(timeoutMs);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    x.connected = socket.waitForConnected(timeoutMs);
    if (!x.connected) {
        x.error = socket.error();
        return x;
    }
    socket.write(request);
    // Reads until the site closes or breaks the connection or the deadline passes; the readAll
    // after the loop takes bytes that came in with the close.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        x.reply += socket.readAll();
    }
    x.reply += socket.readAll();
    // timedOut is true only when the connection was still open at the end.
    x.ended = socket.state() != QAbstractSocket::ConnectedState;
    x.timedOut = !x.ended;
    x.error = socket.error();
    return x;
}

QByteArray SampleSite::get(const QByteArray &pathAndQuery) const
{
    // An HTTP/1.0 request without keep-alive, so the site's close ends Send's wait as soon as the
    // reply is sent.
    return send("GET " + pathAndQuery + " HTTP/1.0\r\nHost: " + hostPort().toLatin1() + "\r\n\r\n").reply;
}

} // namespace tw::test
