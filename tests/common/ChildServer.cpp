/*
 * Helpers for tests that run a server as a child process. The child gets SIGTERM when the test
 * process ends, and Stop ends it. FreePort picks a loopback port to hand the child. AwaitGreeting
 * and AwaitListening poll that port every 50 ms until the server answers, the child exits, or 15 s
 * pass.
 */
#include "common/ChildServer.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <functional>
#include <sys/prctl.h>

namespace tw::test::ChildServer {

void DiesWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void Stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // The child gets up to 3 s after SIGTERM, then SIGKILL and up to 3 s more.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

quint16 FreePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    // The server closes as it goes out of scope, so the port is free but not reserved, and another
    // process may take it first.
    return s.serverPort();
}

bool Greets(quint16 port, const QByteArray &code, const QByteArray &quit)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(500))
        return false;
    QByteArray got;
    // Reads until a whole line has come or 2 s pass with no data, so a greeting split over packets
    // still matches.
    while (!got.contains('\n') && s.waitForReadyRead(2000))
        got += s.readAll();
    s.write(quit + "\r\n");
    s.waitForBytesWritten(500);
    return got.startsWith(code);
}

namespace {

// After process.start: true once ready() holds, false when the process does
// not start, ends first, or is not ready within 15 s.
bool Await(QProcess &process, const std::function<bool()> &ready)
{
    constexpr int kStartMs = 15000;
    if (!process.waitForStarted(kStartMs))
        return false;
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        if (ready())
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

bool AwaitGreeting(QProcess &process, quint16 port, const QByteArray &code, const QByteArray &quit)
{
    return Await(process, [&] { return Greets(port, code, quit); });
}

bool AwaitListening(QProcess &process, quint16 port)
{
    return Await(process, [port] {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        return s.waitForConnected(500);
    });
}

} // namespace tw::test::ChildServer
