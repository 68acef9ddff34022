/*
 * Sets up and tears down a benchmark's run against the sample site, and gives helpers that work
 * only from its port or its log. StartSampleRun comes first. It points the data folder and
 * settings store into the temporary dir, starts the site on port 0 and reads back the port it
 * chose. It then sends every host there and loads the stocks into the main window. EndSampleRun
 * closes the windows and stops the site.
 */
#include "SampleRun.h"

#include "../tools/samplesite/Protocol.h"
#include "core/AppFolder.h"
#include "core/Hosts.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "platform/Dialogs.h"
#include "platform/Inet.h"
#include "platform/Registry.h"
#include "shell/Options.h"
#include "shell/frmMain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpSocket>

namespace bench {

quint16 StartSampleRun(const QTemporaryDir &dir, QProcess &site, const QString &log, const QList<QByteArray> &symbols,
                       const QStringList &siteArgs)
{
    AppFolder = dir.path() + QStringLiteral("/data");
    QDir().mkpath(AppFolder + QStringLiteral("/Cache/DataSheet"));
    QDir().mkpath(AppFolder + QStringLiteral("/Cache/News"));
    Registry::instance().Open(dir.path() + QStringLiteral("/Tickerwatch.reg"));
    Registry::instance().CreateKey(QStringLiteral("HKEY_CURRENT_USER\\") + Settings::GroupsPath);
    Dialogs::SetScripted(true);

    const QString program = qEnvironmentVariableIsEmpty("TW_BENCH_SITE") ? QStringLiteral(TW_SAMPLESITE)
                                                                          : qEnvironmentVariable("TW_BENCH_SITE");
    site.start(program, QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"), log} + siteArgs);
    // Waits up to 10 s for the site's first line; with none, the empty line parses to port 0
    // below.
    QDeadlineTimer deadline(10000);
    while (!site.canReadLine() && !deadline.hasExpired())
        site.waitForReadyRead(100);
    const QByteArray line = site.readLine().trimmed();
    // sizeof counts the literal's closing null, hence the minus one. A 10-character prefix gives
    // sizeof 11, so the port starts at index 10.
    const quint16 port = quint16(line.mid(qsizetype(sizeof(SampleSiteProtocol::ListeningPrefix)) - 1).toUInt());
    if (!port)
        return 0;
    Hosts::SetOverride(Hosts::AllSites, QStringLiteral("127.0.0.1:%1").arg(port));

    Stocks.fill({});
    // Symbols past Stock::StockSlots are dropped, and StockCount below is clamped to the same
    // number.
    for (qsizetype i = 0; i < symbols.size() && i < Stock::StockSlots; ++i)
        Stocks[size_t(i)].Symbol = symbols[i];
    StockCount = int16_t(qMin<qsizetype>(symbols.size(), Stock::StockSlots));
    frmMain *m = frmMain::Instance();
    m->BaseCaption = m->windowTitle();
    m->Inet1->SetAccessType(Inet::icDirect); // as the start-up sets it without a proxy
    return port;
}

void EndSampleRun(QProcess &site)
{
    frmMain::Unload();
    Options::Unload();
    site.terminate();
    site.waitForFinished(3000);
}

qint64 PlainClient(quint16 port, const QList<QByteArray> &requests, const QString &folder)
{
    qint64 bytes = 0;
    int n = 0;
    // Taken by value, so the header inserted below leaves the caller's list untouched.
    for (QByteArray request : requests) {
        // A request that would keep the connection asks to close it, so the
        // close ends the reply as it does for the rest.
        if (!request.contains("\nConnection: close\r\n"))
            request.insert(request.indexOf('\n') + 1, "Connection: close\r\n");
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        if (!s.waitForConnected(5000))
            return -1;
        s.write(request);
        QByteArray reply;
        // Ends when the site closes or 5 s pass with nothing; the readAll after it takes what
        // arrived with the close.
        while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000))
            reply += s.readAll();
        reply += s.readAll();
        bytes += reply.size();
        if (!folder.isEmpty()) {
            QFile f(folder + QStringLiteral("/page%1").arg(n++));
            if (f.open(QIODevice::WriteOnly))
                f.write(reply);
        }
    }
    return bytes;
}

QList<QByteArray> LoggedRequests(const QString &log)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    const QByteArray sep = SampleSiteProtocol::RequestLogSeparator;
    QList<QByteArray> out;
    // Only text followed by a separator is kept: "aSEPbSEPc" gives a and b.
    for (qsizetype at = 0, next; (next = all.indexOf(sep, at)) >= 0; at = next + sep.size())
        out.append(all.mid(at, next - at));
    return out;
}

} // namespace bench
