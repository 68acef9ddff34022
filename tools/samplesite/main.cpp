// The sample site: serves pages of the shape the program reads, for any
// symbol, on 127.0.0.1. It runs in the foreground until it is stopped.
//   --port N           0 (the default) takes any free port
//   --log FILE         appends every request as received (Protocol.h)
//   --page-size BYTES  makes every HTML page at least that long (a footer
//                      no reader reads), for what large pages cost
//   --no-keep-alive    closes every connection after its first reply, as a
//                      server that serves one request per connection
//   --idle-ms MS       closes a kept connection that waits that long for its
//                      next request (5000; 0: never)
//   --point-user-here  points this user's Tickerwatch at the site
#include "Protocol.h"
#include "SampleServer.h"
#include "core/Hosts.h"
#include "platform/Registry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("samplesite"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Sample finance site for Tickerwatch, on 127.0.0.1."));
    cli.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Append each request as received to FILE."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption pageSize(QStringLiteral("page-size"),
                                      QStringLiteral("Make every HTML page at least BYTES long."),
                                      QStringLiteral("BYTES"), QStringLiteral("0"));
    const QCommandLineOption noKeepAlive(QStringLiteral("no-keep-alive"),
                                         QStringLiteral("Close every connection after its first reply."));
    const QCommandLineOption idle(QStringLiteral("idle-ms"),
                                  QStringLiteral("Close a kept connection idle for MS milliseconds (0: never)."),
                                  QStringLiteral("MS"), QStringLiteral("5000"));
    const QCommandLineOption pointUser(QStringLiteral("point-user-here"),
                                       QStringLiteral("Point this user's Tickerwatch settings at the site."));
    cli.addOptions({port, log, pageSize, noKeepAlive, idle, pointUser});
    cli.process(app);

    bool ok = false;
    const uint portNumber = cli.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535) {
        std::fprintf(stderr, "samplesite: bad port %s\n", qPrintable(cli.value(port)));
        return 2;
    }

    const qlonglong pageBytes = cli.value(pageSize).toLongLong(&ok);
    if (!ok || pageBytes < 0 || pageBytes > 64 * 1024 * 1024) {
        std::fprintf(stderr, "samplesite: bad page size %s\n", qPrintable(cli.value(pageSize)));
        return 2;
    }

    const int idleMs = cli.value(idle).toInt(&ok);
    if (!ok || idleMs < 0 || idleMs > 24 * 3600 * 1000) {
        std::fprintf(stderr, "samplesite: bad idle time %s\n", qPrintable(cli.value(idle)));
        return 2;
    }

    SampleServer server(cli.value(log));
    server.SetPageSize(qsizetype(pageBytes));
    server.SetKeepAlive(!cli.isSet(noKeepAlive));
    server.SetIdleMs(idleMs);
    if (!server.Listen(quint16(portNumber))) {
        std::fprintf(stderr, "samplesite: cannot listen on 127.0.0.1:%u: %s\n", portNumber,
                     qPrintable(server.ErrorString()));
        return 1;
    }
    if (cli.isSet(pointUser)) {
        const QString here = QStringLiteral("127.0.0.1:") + QString::number(server.Port());
        if (!Hosts::SetOverride(Hosts::AllSites, here) || !Registry::instance().Flush()) {
            std::fprintf(stderr, "samplesite: cannot write the Tickerwatch settings\n");
            return 1;
        }
        std::fprintf(stderr, "samplesite: Tickerwatch now fetches every site from %s\n", qPrintable(here));
    }
    std::printf("%s%u\n", SampleSiteProtocol::ListeningPrefix, unsigned(server.Port()));
    std::fflush(stdout);
    return app.exec();
}
