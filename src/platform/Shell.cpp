#include "platform/Shell.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {
struct OpenerState {
    bool recording = false;
    bool failing = false;
    QStringList opened;
    int bound = Shell::OpenerBoundMs;
    int watching = 0;
    QList<QProcess *> running;
};
// Never destroyed: an opener still running when the program ends is left
// alone (a QProcess would kill it on deletion) and stays reachable.
OpenerState &openers()
{
    static OpenerState *s = new OpenerState;
    return *s;
}

// Mail programs take other parameters of a mailto: address as orders, some
// of them to attach a file they name ("attach", "attachment", ...). Only the
// fields of a mail are kept; the address stands as written when all of its
// parameters are such fields.
QString MailFieldsOnly(const QString &address)
{
    static const QLatin1String scheme("mailto:");
    const qsizetype query = address.indexOf(u'?');
    if (!address.startsWith(scheme, Qt::CaseInsensitive) || query < 0)
        return address;
    static const QStringList fields = {QStringLiteral("to"),      QStringLiteral("cc"),   QStringLiteral("bcc"),
                                       QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("in-reply-to")};
    const QStringList parameters = address.mid(query + 1).split(u'&');
    QStringList kept;
    for (const QString &p : parameters) {
        const QString name = QUrl::fromPercentEncoding(p.left(p.indexOf(u'=')).toUtf8()).trimmed().toLower();
        if (fields.contains(name))
            kept << p;
    }
    if (kept.size() == parameters.size())
        return address;
    return address.left(query) + (kept.isEmpty() ? QString() : u'?' + kept.join(u'&'));
}

// What a failure names: the address, or of a mail address only its
// recipient as typed; the fields after "?" (a whole letter, encoded) would
// make one unbroken line far wider than the screen.
QString Named(const QString &handed)
{
    if (!handed.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return handed;
    return QUrl::fromPercentEncoding(handed.left(handed.indexOf(u'?')).toUtf8());
}

// What xdg-open gets: a local file as its path, anything else as an
// encoded address.
QString Argument(const QString &address)
{
    if (address.startsWith(u'/') || QFileInfo(address).isAbsolute())
        return address;
    return QString::fromLatin1(QUrl(address, QUrl::TolerantMode).toEncoded());
}

// Queued, so a box never runs inside the opener's own signal; the hand-over
// counts as settled once the user has been told.
void Tell(const QString &message)
{
    QMetaObject::invokeMethod(
        qApp,
        [message] {
            Dialogs::MsgBox(message, Dialogs::vbExclamation);
            --openers().watching;
        },
        Qt::QueuedConnection);
}

void Drop(QProcess *opener)
{
    openers().running.removeOne(opener);
    opener->deleteLater();
}

// Starts the opener and learns its outcome without waiting for it. The first
// of start failure, exit and bound decides, and only it.
void Hand(const QString &address, const QString &message)
{
    ++openers().watching;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        Tell(message);
        return;
    }
    auto *opener = new QProcess; // no parent: see openers()
    opener->setProgram(program);
    opener->setArguments({Argument(address)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    auto *bound = new QTimer(opener);
    bound->setSingleShot(true);
    const auto settled = std::make_shared<bool>(false);
    const auto settle = [bound, settled, message](bool opened) {
        if (*settled)
            return;
        *settled = true;
        bound->stop();
        if (opened)
            --openers().watching;
        else
            Tell(message);
    };
    QObject::connect(bound, &QTimer::timeout, opener, [settle] { settle(true); });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, settle](QProcess::ProcessError error) {
        // A crash is settled by the finished signal that follows it.
        if (error != QProcess::FailedToStart)
            return;
        settle(false);
        Drop(opener);
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, settle](int code, QProcess::ExitStatus status) {
        settle(status == QProcess::NormalExit && code == 0);
        Drop(opener);
    });
    openers().running.append(opener);
    bound->start(openers().bound);
    opener->start();
}

} // namespace

namespace Shell {

void Open(const QString &address, const QString &failure)
{
    const QString handed = MailFieldsOnly(address);
    const QString message =
        failure.isEmpty() ? QStringLiteral("The address could not be opened:\r\n") + Named(handed) : failure;
    if (!openers().recording) {
        Hand(handed, message);
        return;
    }
    openers().opened.append(handed);
    if (openers().failing)
        Dialogs::MsgBox(message, Dialogs::vbExclamation);
}

void SetRecording(bool on) { openers().recording = on; }
void SetFailing(bool on) { openers().failing = on; }
QStringList &Opened() { return openers().opened; }
void Reset()
{
    openers().opened.clear();
    openers().failing = false;
    openers().bound = OpenerBoundMs;
}
void SetBound(int ms) { openers().bound = ms; }
int Watching() { return openers().watching; }
int Running() { return int(openers().running.size()); }

} // namespace Shell
