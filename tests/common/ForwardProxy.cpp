/*
 * Runs forwardproxy.py under python3 for one test, with its logs in a temporary folder. The
 * constructor tries up to three free ports through StartOn, and port_ stays 0 unless the child
 * takes connections on one of them. requests() turns the script's log, one JSON object per line,
 * back into request heads.
 */
#include "common/ForwardProxy.h"

#include "common/ChildServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tw::test {

ForwardProxy::ForwardProxy(const QByteArray &login, const QList<QPair<int, QByteArray>> &faults)
{
    // A port picked free can be taken by someone else before the proxy
    // binds it; then another one is tried.
    for (int attempt = 0; attempt < 3 && !port_; ++attempt)
        StartOn(ChildServer::FreePort(), login, faults);
}

bool ForwardProxy::StartOn(quint16 port, const QByteArray &login, const QList<QPair<int, QByteArray>> &faults)
{
    // An earlier attempt that failed may still be running. The default truncating mode starts its
    // log files over.
    ChildServer::Stop(process_);
    process_.setStandardOutputFile(dir_.filePath(QStringLiteral("stdout.log")));
    process_.setStandardErrorFile(dir_.filePath(QStringLiteral("stderr.log")));
    ChildServer::DiesWithParent(process_);
    QStringList args{QStringLiteral(TW_TESTDATA "/common/forwardproxy.py"), QString::number(port),
                     QString::fromUtf8(login), dir_.filePath(QStringLiteral("requests.log"))};
    // Each fault becomes one argument: the status, "=", then the address text.
    for (const auto &[status, text] : faults)
        args << QString::number(status) + u'=' + QString::fromUtf8(text);
    process_.start(QStringLiteral("/usr/bin/python3"), args);
    if (!ChildServer::AwaitListening(process_, port))
        return false;
    port_ = port;
    return true;
}

ForwardProxy::~ForwardProxy()
{
    ChildServer::Stop(process_);
}

QList<QByteArray> ForwardProxy::requests() const
{
    QFile f(dir_.filePath(QStringLiteral("requests.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        // Blank lines, such as the one after the last newline, parse to no object and are skipped.
        if (o.isEmpty())
            continue;
        QByteArray head = o.value(QLatin1String("line")).toString().toUtf8() + "\r\n";
        for (const QJsonValue &h : o.value(QLatin1String("headers")).toArray())
            head += h[0].toString().toUtf8() + ": " + h[1].toString().toUtf8() + "\r\n";
        out.append(head);
    }
    return out;
}

} // namespace tw::test
