// The Update run for a 201-stock set against the sample site on loopback,
// and for a 10-stock set of large pages, next to fetching the same requests
// one after another with curl (and with a plain socket client); the longest
// time the event loop went without a turn during the run, and what the
// process holds resident after it. The Update of 20 stocks through a relay
// that puts a network's latency before the site, next to curl on one kept
// connection and on six.
#include "Bench.h"
#include "SampleRun.h"

#include "DelayRelay.h"
#include "common/HeapInUse.h"

#include "collect/UpdateJobs.h"
#include "core/Hosts.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "platform/Inet.h"
#include "shell/Options.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// The sample site and the main window for a set of `stocks` stocks; 0 when
// the site did not start.
quint16 StartRun(const QTemporaryDir &dir, QProcess &site, const QString &log, int stocks,
                 const QStringList &siteArgs = {})
{
    QList<QByteArray> symbols;
    for (int i = 0; i < stocks; ++i)
        symbols << "S" + QByteArray::number(i);
    return bench::StartSampleRun(dir, site, log, symbols, siteArgs);
}

// Only these update boxes ticked, unless the variable named by env ("5,7,8")
// names others; answers the boxes ticked.
QList<int> TickOnly(QList<int> boxes, const char *env)
{
    Options *o = Options::Instance();
    for (int i = 0; i < UpdateJobs::BoxCount; ++i)
        o->chkUpdate[i]->setCheckState(Qt::Unchecked);
    if (const QByteArray only = env ? qgetenv(env) : QByteArray(); !only.isEmpty()) {
        boxes.clear();
        for (const QByteArray &b : only.split(','))
            boxes << b.toInt();
    }
    for (int box : boxes)
        o->chkUpdate[box]->setCheckState(Qt::Checked);
    return boxes;
}

// The run, timed, with the longest gap between two turns of the event loop.
struct TimedRun {
    double ms = 0;
    double cpuMs = 0; // the window's thread alone
    qint64 longestStall = 0;
    // The window thread's own CPU time in that longest gap: on a busy
    // machine a gap the thread spent waiting for a processor is the
    // machine's, not the program's.
    double stallCpuMs = 0;
};
double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
TimedRun Run()
{
    TimedRun r;
    QElapsedTimer gap;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    double beatCpu = ThreadCpuMs();
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 ms = gap.restart();
        const double cpu = ThreadCpuMs();
        if (ms > r.longestStall) {
            r.longestStall = ms;
            r.stallCpuMs = cpu - beatCpu;
        }
        beatCpu = cpu;
    });
    QElapsedTimer t;
    gap.start();
    beat.start(1);
    const double cpu = ThreadCpuMs();
    t.start();
    frmMain::Instance()->RunUpdate();
    r.ms = double(t.nsecsElapsed()) / 1e6;
    r.cpuMs = ThreadCpuMs() - cpu;
    return r;
}

// One curl process fetching the logged requests one after another on a
// connection it keeps (curlArgs may ask for more at once), each page to
// /dev/null or, with a folder, to a file of its own there; -1 when curl
// could not be run.
double CurlMs(const QString &curl, const QList<QByteArray> &requests, quint16 port, const QString &config,
              const QString &pages = QString(), const QStringList &curlArgs = {})
{
    QFile f(config);
    if (curl.isEmpty() || !f.open(QIODevice::WriteOnly))
        return -1;
    int n = 0;
    for (const QByteArray &r : requests) {
        // The same page from the site at port, whichever address the
        // request named it by.
        QByteArray target = r.mid(4, r.indexOf(" HTTP/") - 4);
        if (const QUrl u = QUrl::fromEncoded(target); !u.isRelative())
            target = u.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        target = "http://127.0.0.1:" + QByteArray::number(port) + (target.startsWith('/') ? "" : "/") + target;
        const QByteArray output = pages.isEmpty() ? QByteArray("/dev/null")
                                                  : QFile::encodeName(pages) + "/page" + QByteArray::number(n++);
        f.write("url = \"" + target + "\"\noutput = \"" + output + "\"\n");
    }
    f.close();
    QProcess c;
    QElapsedTimer t;
    t.start();
    c.start(curl, QStringList{QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*")} + curlArgs
                      + QStringList{QStringLiteral("-K"), config});
    c.waitForFinished(600000);
    return double(t.nsecsElapsed()) / 1e6;
}

// The boxes a new user finds ticked: the quote jobs, news and the per-stock
// pages (0 to 8).
const QList<int> kDefaultBoxes{0, 1, 2, 3, 4, 5, 6, 7, 8};

// A run of the ticked boxes beside curl fetching the requests it sent, one
// after another in one process, the two taking turns Repeats() times
// (TW_BENCH_REPEAT, 5 unless named): a machine's speed swings from one
// second to the next, and one pair tells little. Reported as name.run, name.window_thread_cpu (the
// window thread's own CPU time) and name.curl (medians), name.requests,
// name.ratio_run_to_curl (the median of the pairs' ratios, with the lowest
// and highest) and name.longest_event_loop_stall (the longest of all, with
// the window thread's CPU time in it). The
// requests are those the site logged from the entry `from` on, in the first
// turn.
struct Measured {
    double runMs = 0; // the median
    QList<QByteArray> requests;
};
int Repeats()
{
    return qEnvironmentVariableIsSet("TW_BENCH_REPEAT") ? qMax(1, qEnvironmentVariableIntValue("TW_BENCH_REPEAT")) : 5;
}
Measured RunBesideCurl(const QString &name, const QString &log, qsizetype from, quint16 port, const QString &dir)
{
    Measured m;
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    std::vector<double> runs, cpus, curls, ratios;
    qint64 stall = 0;
    double stallCpu = 0;
    for (int turn = 0; turn < Repeats(); ++turn) {
        const TimedRun r = Run();
        if (turn == 0)
            m.requests = bench::LoggedRequests(log).mid(from);
        runs.push_back(r.ms);
        cpus.push_back(r.cpuMs);
        if (r.longestStall > stall) {
            stall = r.longestStall;
            stallCpu = r.stallCpuMs;
        }
        if (const double curlMs = CurlMs(curl, m.requests, port, dir + QStringLiteral("/curl.cfg")); curlMs > 0) {
            curls.push_back(curlMs);
            ratios.push_back(r.ms / curlMs);
        }
    }
    m.runMs = bench::median(runs);
    bench::report(name + QStringLiteral(".requests"), double(m.requests.size()), QStringLiteral("requests"));
    bench::report(name + QStringLiteral(".run"), m.runMs,
                  QStringLiteral("ms (median of %1)").arg(runs.size()));
    bench::report(name + QStringLiteral(".window_thread_cpu"), bench::median(cpus),
                  QStringLiteral("ms (median of %1)").arg(cpus.size()));
    bench::report(name + QStringLiteral(".longest_event_loop_stall"), double(stall),
                  QStringLiteral("ms (target <= 50; %1 ms of it on the window's thread)").arg(stallCpu, 0, 'f', 0));
    if (!ratios.empty()) {
        bench::report(name + QStringLiteral(".curl"), bench::median(curls),
                      QStringLiteral("ms (median of %1)").arg(curls.size()));
        const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
        bench::report(name + QStringLiteral(".ratio_run_to_curl"), bench::median(ratios),
                      QStringLiteral("x (median; %1 to %2; target <= 1.5, goal 1.2)")
                          .arg(*low, 0, 'f', 2)
                          .arg(*high, 0, 'f', 2));
    }
    return m;
}

// "median (lowest to highest)" of values.
QString Spread(std::vector<double> values, int decimals)
{
    if (values.empty())
        return QStringLiteral("none");
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1 (%2 to %3)")
        .arg(bench::median(values), 0, 'f', decimals)
        .arg(*low, 0, 'f', decimals)
        .arg(*high, 0, 'f', decimals);
}

// What the process holds resident, in MB.
double ResidentMb() { return double(tw::test::ProcessBytes("VmRSS")) / (1024 * 1024); }

// The event loop left to turn with nothing to do for a while
// (TW_BENCH_IDLE_S seconds, 10 unless named), as a program between runs.
void Idle()
{
    const int seconds = qEnvironmentVariableIsSet("TW_BENCH_IDLE_S") ? qEnvironmentVariableIntValue("TW_BENCH_IDLE_S") : 10;
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// The Update of a set of `stocks` stocks (every default box ticked;
// TW_BENCH_BOXES names others) beside curl on the same addresses; what the
// process holds resident after the runs, and after an idle while, more than
// before the first; with perJob, then each of its jobs alone. Answers the
// whole run's requests and median time.
Measured UpdateBesideCurl(const QString &name, const QTemporaryDir &dir, const QString &log, quint16 port,
                          bool perJob)
{
    Settings::Set(QStringLiteral("US"), QStringLiteral("0"));
    const QList<int> boxes = TickOnly(kDefaultBoxes, "TW_BENCH_BOXES");

    const double resident = ResidentMb();
    const Measured whole = RunBesideCurl(name + QStringLiteral(".whole"), log, 0, port, dir.path());
    bench::report(name + QStringLiteral(".resident_after_runs"), ResidentMb() - resident,
                  QStringLiteral("MB more than before the first"));
    Idle();
    bench::report(name + QStringLiteral(".resident_after_idle"), ResidentMb() - resident,
                  QStringLiteral("MB more than before the first run"));

    // Each job alone, in the run's order.
    for (int box : perJob ? boxes : QList<int>{}) {
        TickOnly({box}, nullptr);
        RunBesideCurl(name + QStringLiteral(".box%1").arg(box), log, bench::LoggedRequests(log).size(), port,
                      dir.path());
    }
    return whole;
}

} // namespace

// The Update a new user starts for a 201-stock set (every box ticked by
// default; TW_BENCH_BOXES names others), then each of its jobs alone, each
// beside curl on the same addresses; the whole run also beside a plain
// socket client, the transfer control alone, and curl saving every page.
TW_BENCH(update)
{
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/requests.log");
    QProcess site;
    const quint16 port = StartRun(dir, site, log, Stock::StockSlots);
    if (!port) {
        std::printf("update: the sample site did not start\n");
        return;
    }
    const Measured whole = UpdateBesideCurl(QStringLiteral("update"), dir, log, port, false);
    const double runMs = whole.runMs;
    const QList<QByteArray> &requests = whole.requests;

    QElapsedTimer t;
    t.start();
    const qint64 bytes = bench::PlainClient(port, requests);
    const double plainMs = double(t.nsecsElapsed()) / 1e6;
    bench::report(QStringLiteral("update.plain_socket_client"), plainMs, QStringLiteral("ms"));
    bench::report(QStringLiteral("update.plain_socket_bytes"), double(bytes), QStringLiteral("bytes"));
    bench::report(QStringLiteral("update.ratio_run_to_plain"), runMs / plainMs, QStringLiteral("x"));
    const QString saved = dir.path() + QStringLiteral("/plain");
    QDir().mkpath(saved);
    t.restart();
    bench::PlainClient(port, requests, saved);
    const double savingMs = double(t.nsecsElapsed()) / 1e6;
    bench::report(QStringLiteral("update.plain_socket_client_saving_pages"), savingMs, QStringLiteral("ms"));
    bench::report(QStringLiteral("update.ratio_run_to_plain_saving"), runMs / savingMs, QStringLiteral("x"));

    // The transfer control alone over the same pages, nothing stored: the
    // floor under the jobs that use it.
    {
        Inet inet;
        inet.SetAccessType(Inet::icDirect);
        int pages = 0;
        t.restart();
        for (const QByteArray &r : requests) {
            const QByteArray target = r.mid(4, r.indexOf(" HTTP/") - 4);
            if (target.startsWith('/')) {
                inet.OpenURL(QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(target));
                ++pages;
            }
        }
        if (pages)
            bench::report(QStringLiteral("update.transfer_control_alone_%1_pages").arg(pages),
                          double(t.nsecsElapsed()) / 1e6, QStringLiteral("ms"));
    }

    // The same as curl, each page written to a file of its own as the run
    // does.
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    const QString pages = dir.path() + QStringLiteral("/curlpages");
    QDir().mkpath(pages);
    if (const double curlMs = CurlMs(curl, requests, port, dir.path() + QStringLiteral("/curl-saving.cfg"), pages);
        curlMs > 0) {
        bench::report(QStringLiteral("update.curl_saving_pages"), curlMs, QStringLiteral("ms"));
        bench::report(QStringLiteral("update.ratio_run_to_curl_saving"), runMs / curlMs, QStringLiteral("x"));
    }
    if (curl.isEmpty())
        std::printf("update: no curl to compare with\n");

    // Each job alone, in the run's order.
    for (int box : TickOnly(kDefaultBoxes, "TW_BENCH_BOXES")) {
        TickOnly({box}, nullptr);
        RunBesideCurl(QStringLiteral("update.box%1").arg(box), log, bench::LoggedRequests(log).size(), port,
                      dir.path());
    }
    bench::EndSampleRun(site);
}

// The Update of a 10-stock set whose pages are large (TW_BENCH_PAGE_BYTES,
// 1.3 MB unless named: a site whose every page carries a long footer), with
// every default box ticked, beside curl, then each job alone; and what the
// process holds resident after it.
TW_BENCH(update_large)
{
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/requests.log");
    QProcess site;
    const qint64 pageBytes = qEnvironmentVariableIsSet("TW_BENCH_PAGE_BYTES")
                                 ? qEnvironmentVariable("TW_BENCH_PAGE_BYTES").toLongLong()
                                 : 13 * 1024 * 1024 / 10;
    const quint16 port = StartRun(dir, site, log, 10, {QStringLiteral("--page-size"), QString::number(pageBytes)});
    if (!port) {
        std::printf("update_large: the sample site did not start\n");
        return;
    }
    UpdateBesideCurl(QStringLiteral("update_large"), dir, log, port, true);
    bench::EndSampleRun(site);
}

// The seven research jobs (splits, upgrades, downgrades, momentum, broker
// reports, profile, short interest) for a 201-stock set against the sample
// site, next to curl fetching the same addresses one after another in one
// process; and the longest time the event loop went without a turn.
TW_BENCH(update_research)
{
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/requests.log");
    QProcess site;
    const quint16 port = StartRun(dir, site, log, Stock::StockSlots);
    if (!port) {
        std::printf("update_research: the sample site did not start\n");
        return;
    }
    TickOnly({9, 10, 11, 12, 13, 14, 88}, "TW_BENCH_RESEARCH_BOXES");

    const TimedRun run = Run();
    const QList<QByteArray> requests = bench::LoggedRequests(log);
    bench::report(QStringLiteral("update_research.requests"), double(requests.size()), QStringLiteral("requests"));
    bench::report(QStringLiteral("update_research.run_seven_jobs_201"), run.ms, QStringLiteral("ms"));
    bench::report(QStringLiteral("update_research.longest_event_loop_stall"), double(run.longestStall),
                  QStringLiteral("ms (target <= 50)"));

    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (const double curlMs = CurlMs(curl, requests, port, dir.path() + QStringLiteral("/curl.cfg")); curlMs > 0) {
        bench::report(QStringLiteral("update_research.curl_same_addresses"), curlMs, QStringLiteral("ms"));
        bench::report(QStringLiteral("update_research.ratio_run_to_curl"), run.ms / curlMs,
                      QStringLiteral("x (target <= 1.5)"));
    } else {
        std::printf("update_research: no curl to compare with\n");
    }
    bench::EndSampleRun(site);
}

// The Update a new user starts for 20 stocks (every default box ticked;
// TW_BENCH_BOXES names others) through a relay that puts D ms of latency
// each way before the site (TW_BENCH_DELAYS, "0,20,50" unless named), beside
// curl fetching the same addresses through such a relay one after another on
// a connection it keeps, and on up to six at once as a browser opens to a
// host; the three take turns TW_BENCH_REPEAT times (unless named, 3, and 15
// without latency). Each
// fetch has a relay of its own, which counts the connections its client
// opened and the most it held open at once. Reported per D as medians with
// the lowest and highest, the ratios taken within each turn.
TW_BENCH(update_latency)
{
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/requests.log");
    QProcess site;
    const quint16 port = StartRun(dir, site, log, 20);
    if (!port) {
        std::printf("update_latency: the sample site did not start\n");
        return;
    }
    Settings::Set(QStringLiteral("US"), QStringLiteral("0"));
    TickOnly(kDefaultBoxes, "TW_BENCH_BOXES");
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty())
        std::printf("update_latency: no curl to compare with\n");
    const QByteArray delays = qEnvironmentVariableIsSet("TW_BENCH_DELAYS") ? qgetenv("TW_BENCH_DELAYS") : "0,20,50";
    const QStringList sixAtOnce{QStringLiteral("--parallel"), QStringLiteral("--parallel-max"), QStringLiteral("6")};

    for (const QByteArray &d : delays.split(',')) {
        const int delayMs = d.trimmed().toInt();
        // Without latency a turn takes a second and swings with the machine's
        // load: more of them.
        const int turns = qEnvironmentVariableIsSet("TW_BENCH_REPEAT") ? Repeats() : delayMs == 0 ? 15 : 3;
        const QString name = QStringLiteral("update_latency.d%1").arg(delayMs);
        struct Kind {
            std::vector<double> ms, connections, mostOpen;
            void Add(double t, const DelayRelay::Counts &c)
            {
                ms.push_back(t);
                connections.push_back(c.connections);
                mostOpen.push_back(c.mostOpen);
            }
        } update, serial, parallel;
        std::vector<double> toSerial, toParallel;
        qint64 gap = 0;
        double gapCpu = 0;
        qsizetype requests = 0;
        for (int turn = 0; turn < turns; ++turn) {
            const qsizetype from = bench::LoggedRequests(log).size();
            {
                DelayRelay relay(port, delayMs);
                Hosts::SetOverride(Hosts::AllSites, QStringLiteral("127.0.0.1:%1").arg(relay.Port()));
                const TimedRun r = Run();
                update.Add(r.ms, relay.Seen());
                if (r.longestStall > gap) {
                    gap = r.longestStall;
                    gapCpu = r.stallCpuMs;
                }
            }
            const QList<QByteArray> asked = bench::LoggedRequests(log).mid(from);
            requests = asked.size();
            const auto curlMs = [&](Kind &kind, const QStringList &args) {
                DelayRelay relay(port, delayMs);
                const double ms = CurlMs(curl, asked, relay.Port(), dir.path() + QStringLiteral("/curl.cfg"), QString(), args);
                if (ms > 0)
                    kind.Add(ms, relay.Seen());
                return ms;
            };
            if (const double ms = curlMs(serial, {}); ms > 0)
                toSerial.push_back(update.ms.back() / ms);
            if (const double ms = curlMs(parallel, sixAtOnce); ms > 0)
                toParallel.push_back(update.ms.back() / ms);
        }
        const auto line = [&name](const QString &what, const QString &text) {
            std::printf("%s.%s: %s\n", qPrintable(name), qPrintable(what), qPrintable(text));
            std::fflush(stdout);
        };
        const QString turnsText = QStringLiteral(" (median of %1, lowest to highest)").arg(turns);
        line(QStringLiteral("requests"), QString::number(requests));
        line(QStringLiteral("update"), Spread(update.ms, 0) + QStringLiteral(" ms") + turnsText);
        line(QStringLiteral("curl_one_kept_connection"), Spread(serial.ms, 0) + QStringLiteral(" ms"));
        line(QStringLiteral("curl_six_connections"), Spread(parallel.ms, 0) + QStringLiteral(" ms"));
        line(QStringLiteral("ratio_update_to_curl_one_connection"),
             Spread(toSerial, 2) + (delayMs == 0 ? QStringLiteral(" x (goal <= 1.2)") : QStringLiteral(" x")));
        line(QStringLiteral("ratio_update_to_curl_six_connections"),
             Spread(toParallel, 2) + (delayMs >= 50 ? QStringLiteral(" x (goal <= 1.2)") : QStringLiteral(" x")));
        line(QStringLiteral("update_longest_event_loop_gap"),
             QStringLiteral("%1 ms (goal <= 50; %2 ms of it on the window's thread)").arg(gap).arg(gapCpu, 0, 'f', 0));
        line(QStringLiteral("update_connections_opened"), Spread(update.connections, 0));
        line(QStringLiteral("update_most_open_at_once"), Spread(update.mostOpen, 0));
        line(QStringLiteral("curl_one_kept_connection_opened"), Spread(serial.connections, 0));
        line(QStringLiteral("curl_six_connections_opened"), Spread(parallel.connections, 0));
        line(QStringLiteral("curl_six_connections_most_open_at_once"), Spread(parallel.mostOpen, 0));
    }
    bench::EndSampleRun(site);
}
