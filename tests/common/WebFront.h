#pragma once
// A real web front for one test: nginx or lighttpd from the distribution as
// a reverse proxy in front of a server on loopback, with its own
// configuration, logs and temporary folders, on a free loopback port,
// started and stopped by its process.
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
                 // an HTTP/1.1 one (nginx only)
    };
    enum class Server {
        Nginx,
        // mod_proxy: a reply the upstream sends without a length is read
        // to its end and sent on with the length of what came, also when
        // the upstream broke it off with a reset.
        Lighttpd,
    };
    enum class Coding {
        AsAsked, // the pages go on as the upstream sends them
        // nginx only: a cache that asks its server for gzip and hands every
        // page on as it came, to clients that asked for no coding too (it
        // was meant to unpack them for such clients, and does not).
        GzipUnasked,
    };
    WebFront(quint16 upstreamPort, Length length) : WebFront(upstreamPort, Server::Nginx, length) {}
    WebFront(quint16 upstreamPort, Server server, Length length = Length::Passed, Coding coding = Coding::AsAsked);
    ~WebFront();
    WebFront(const WebFront &) = delete;
    WebFront &operator=(const WebFront &) = delete;

    // The server is not installed: the cases that need it are skipped.
    static bool Missing(Server server = Server::Nginx);
    // 0 when the front did not come up; error() then says why.
    quint16 port() const { return port_; }
    QString error() const { return error_; }
    QString hostPort() const { return QStringLiteral("127.0.0.1:") + QString::number(port_); }

private:
    bool StartOn(quint16 port, quint16 upstreamPort, Server server, Length length, Coding coding);

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    QString error_;
};

} // namespace tw::test
