#include "common/WebFront.h"

#include "common/ChildServer.h"

#include <QFile>

namespace tw::test {

namespace {

const QString kDaemon = QStringLiteral("/usr/sbin/nginx");

// One process in the foreground, everything it writes below folder.
QByteArray Configuration(const QString &folder, quint16 port, quint16 upstreamPort, WebFront::Length length)
{
    const QByteArray at = folder.toLocal8Bit() + '/';
    QByteArray location = "      proxy_pass http://127.0.0.1:" + QByteArray::number(upstreamPort) + ";\n"
                          "      proxy_http_version 1.0;\n";
    // A substitution of a text no page holds: the bodies stay as they are,
    // but the front can no longer pass the upstream's length on.
    if (length == WebFront::Length::Dropped)
        location += "      sub_filter_types *;\n"
                    "      sub_filter '<!-- no page holds this -->' '<!-- nor this -->';\n"
                    "      sub_filter_once off;\n";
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
           "  server {\n"
           "    listen 127.0.0.1:" + QByteArray::number(port) + ";\n"
           "    location / {\n"
           + location +
           "    }\n"
           "  }\n"
           "}\n";
}

} // namespace

bool WebFront::Missing()
{
    return !QFile::exists(kDaemon);
}

WebFront::WebFront(quint16 upstreamPort, Length length)
{
    if (Missing() || !dir_.isValid()) {
        error_ = QStringLiteral("nginx is not installed, or no temporary folder for it");
        return;
    }
    for (int attempt = 0; attempt < 3 && !port_; ++attempt)
        StartOn(ChildServer::FreePort(), upstreamPort, length);
    if (port_)
        return;
    QFile log(dir_.filePath(QStringLiteral("error.log")));
    error_ = QStringLiteral("nginx did not come up: ")
           + QString::fromLocal8Bit(log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray());
}

bool WebFront::StartOn(quint16 port, quint16 upstreamPort, Length length)
{
    const QString config = dir_.filePath(QStringLiteral("nginx.conf"));
    QFile f(config);
    const QByteArray text = Configuration(dir_.path(), port, upstreamPort, length);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    ChildServer::DiesWithParent(process_);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -e: the log of its start, before it has read where the configuration
    // puts it, goes there too and not to a system folder.
    process_.start(kDaemon, {QStringLiteral("-p"), dir_.path(), QStringLiteral("-c"), config, QStringLiteral("-e"),
                             dir_.filePath(QStringLiteral("error.log"))});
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
