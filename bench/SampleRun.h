#pragma once
// An Update run against the sample site on loopback, for the benchmarks
// that time one: a data folder and settings store of their own, the site
// on a free port logging every request, every host pointed at it.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace bench {

// Starts the site (with siteArgs added to its command line) and the main
// window for these stocks; 0 when the site did not start. The site is the
// one TW_BENCH_SITE names when set, so a build before a change can be timed
// against the same site.
quint16 StartSampleRun(const QTemporaryDir &dir, QProcess &site, const QString &log, const QList<QByteArray> &symbols,
                       const QStringList &siteArgs = {});
// The windows closed and the site stopped.
void EndSampleRun(QProcess &site);
// Each request sent to the site on its own connection, one after another,
// asking the site to close it after the reply, each reply read to the close;
// answers the bytes received (-1 when a connection failed). With a folder,
// reply n is also written there as "page<n>".
qint64 PlainClient(quint16 port, const QList<QByteArray> &requests, const QString &folder = QString());
// Every request the site logged, bytes as sent.
QList<QByteArray> LoggedRequests(const QString &log);

} // namespace bench
