#include "common/WebFront.h"

#include "common/ChildServer.h"

#include <QFile>

namespace tw::test {

namespace {

QString Daemon(WebFront::Server server)
{
    return server == WebFront::Server::Lighttpd ? QStringLiteral("/usr/sbin/lighttpd")
                                                : QStringLiteral("/usr/sbin/nginx");
}

QString Name(WebFront::Server server)
{
    return server == WebFront::Server::Lighttpd ? QStringLiteral("lighttpd") : QStringLiteral("nginx");
}

// One process in the foreground, everything it writes below folder.
QByteArray NginxConfiguration(const QByteArray &at, quint16 port, quint16 upstreamPort, WebFront::Length length,
                              WebFront::Coding coding)
{
    const QByteArray upstream = "      proxy_pass http://127.0.0.1:" + QByteArray::number(upstreamPort) + ";\n"
                                "      proxy_http_version 1.0;\n";
    QByteArray location = upstream;
    // A substitution of a text no page holds: the bodies stay as they are,
    // but the front can no longer pass the upstream's length on.
    if (length == WebFront::Length::Dropped)
        location += "      sub_filter_types *;\n"
                    "      sub_filter '<!-- no page holds this -->' '<!-- nor this -->';\n"
                    "      sub_filter_once off;\n";
    // The cache asks a compressing server behind it for gzip; that server
    // asks the upstream for its own host, as a direct request does.
    QByteArray inner;
    if (coding == WebFront::Coding::GzipUnasked) {
        location = "      proxy_pass http://unix:" + at + "gzip.sock:;\n"
                   "      proxy_set_header Accept-Encoding gzip;\n";
        inner = "  server {\n"
                "    listen unix:" + at + "gzip.sock;\n"
                "    gzip on;\n"
                "    gzip_types *;\n"
                "    gzip_proxied any;\n"
                "    gzip_http_version 1.0;\n"
                "    gzip_min_length 1;\n"
                "    location / {\n"
                + upstream +
                "    }\n"
                "  }\n";
    }
    return "daemon off;\n"
           "master_process off;\n"
           "pid " + at + "nginx.pid;\n"
           "error_log " + at + "error.log notice;\n"
           "events { worker_connections 256; }\n"
           "http {\n"
           "  access_log " + at + "access.log;\n"
           "  client_body_temp_path " + at + "client_body;\n"
           "  proxy_temp_path " + at + "proxy;\n"
           "  fastcgi_temp_path " + at + "fastcgi;\n"
           "  uwsgi_temp_path " + at + "uwsgi;\n"
           "  scgi_temp_path " + at + "scgi;\n"
           + inner +
           "  server {\n"
           "    listen 127.0.0.1:" + QByteArray::number(port) + ";\n"
           "    location / {\n"
           + location +
           "    }\n"
           "  }\n"
           "}\n";
}

// Every request goes to the upstream; no other module, no document served.
QByteArray LighttpdConfiguration(const QByteArray &at, quint16 port, quint16 upstreamPort)
{
    return "server.modules = (\"mod_proxy\")\n"
           "server.document-root = \"" + at + "\"\n"
           "server.bind = \"127.0.0.1\"\n"
           "server.port = " + QByteArray::number(port) + "\n"
           "server.errorlog = \"" + at + "error.log\"\n"
           "server.upload-dirs = (\"" + at + "\")\n"
           "proxy.server = (\"\" => ((\"host\" => \"127.0.0.1\", \"port\" => "
           + QByteArray::number(upstreamPort) + ")))\n"
           // The upstream is asked for its own host, as nginx asks it, so
           // the pages it writes are the ones a direct request gets.
           "proxy.header = (\"map-host-request\" => (\"127.0.0.1:" + QByteArray::number(port) + "\" => \"127.0.0.1:"
           + QByteArray::number(upstreamPort) + "\"))\n";
}

} // namespace

bool WebFront::Missing(Server server)
{
    return !QFile::exists(Daemon(server));
}

WebFront::WebFront(quint16 upstreamPort, Server server, Length length, Coding coding)
{
    if (server == Server::Lighttpd && (length != Length::Passed || coding != Coding::AsAsked)) {
        error_ = QStringLiteral("lighttpd is set up with the upstream's length and coding passed on only");
        return;
    }
    if (coding != Coding::AsAsked && length != Length::Passed) {
        error_ = QStringLiteral("the compressing front is set up with the length passed on only");
        return;
    }
    if (Missing(server) || !dir_.isValid()) {
        error_ = Name(server) + QStringLiteral(" is not installed, or no temporary folder for it");
        return;
    }
    for (int attempt = 0; attempt < 3 && !port_; ++attempt)
        StartOn(ChildServer::FreePort(), upstreamPort, server, length, coding);
    if (port_)
        return;
    QFile log(dir_.filePath(QStringLiteral("error.log")));
    error_ = Name(server) + QStringLiteral(" did not come up: ")
           + QString::fromLocal8Bit(log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray());
}

bool WebFront::StartOn(quint16 port, quint16 upstreamPort, Server server, Length length, Coding coding)
{
    const QByteArray at = dir_.path().toLocal8Bit() + '/';
    const bool lighttpd = server == Server::Lighttpd;
    const QString config = dir_.filePath(lighttpd ? QStringLiteral("lighttpd.conf") : QStringLiteral("nginx.conf"));
    QFile f(config);
    const QByteArray text = lighttpd ? LighttpdConfiguration(at, port, upstreamPort)
                                     : NginxConfiguration(at, port, upstreamPort, length, coding);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    ChildServer::DiesWithParent(process_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (lighttpd) {
        // -D: in the foreground, so its process id is the one to stop.
        process_.start(Daemon(server), {QStringLiteral("-D"), QStringLiteral("-f"), config});
    } else {
        // -e: the log of its start, before it has read where the
        // configuration puts it, goes there too and not to a system folder.
        process_.start(Daemon(server), {QStringLiteral("-p"), dir_.path(), QStringLiteral("-c"), config,
                                        QStringLiteral("-e"), dir_.filePath(QStringLiteral("error.log"))});
    }
    if (ChildServer::AwaitListening(process_, port)) {
        port_ = port;
        return true;
    }
    ChildServer::Stop(process_);
    return false;
}

WebFront::~WebFront()
{
    ChildServer::Stop(process_);
}

} // namespace tw::test
