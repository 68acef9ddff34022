#pragma once
// A real web front for one test: nginx from the distribution as a reverse
// proxy in front of a server on loopback, with its own configuration, logs
// and temporary folders, on a free loopback port, started and stopped by its
// process.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tw::test {

class WebFront {
public:
    enum class Length {
        Passed,  // the upstream's Content-Length goes on to the client
        Dropped, // a body filter runs, so the front knows no length: it ends
                 // the body by closing for an HTTP/1.0 client, in chunks for
                 // an HTTP/1.1 one
    };
    WebFront(quint16 upstreamPort, Length length);
    ~WebFront();
    WebFront(const WebFront &) = delete;
    WebFront &operator=(const WebFront &) = delete;

    // nginx is not installed: the cases that need it are skipped.
    static bool Missing();
    // 0 when the front did not come up; error() then says why.
    quint16 port() const { return port_; }
    QString error() const { return error_; }
    QString hostPort() const { return QStringLiteral("127.0.0.1:") + QString::number(port_); }

private:
    bool StartOn(quint16 port, quint16 upstreamPort, Length length);

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    QString error_;
};

} // namespace tw::test
