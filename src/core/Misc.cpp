#include "core/Misc.h"

#include "core/AppFolder.h"
#include "core/Settings.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QThread>
#include <QTime>

namespace Misc {

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
std::function<void(int)> &SleepHook()
{
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void Sleep(int ms)
{
    if (SleepHook())
        SleepHook()(ms);
    else if (ms > 0)
        QThread::msleep(ulong(ms));
}

void SetSleepHook(std::function<void(int)> hook) { SleepHook() = std::move(hook); }

QString ErrorLogPath()
{
    return AppFolder + QStringLiteral("/ErrorLog.txt");
}

namespace {

// Appends one block to the error log; why it could not, when it could not.
std::optional<QString> LogBlock(const QString &block, const QString &place)
{
    const QByteArray bytes = Text::ToCp1252(block + QStringLiteral("\r\nWhere: ") + place + QStringLiteral("\r\n"));
    QFile f(ErrorLogPath());
    if (!f.open(QIODevice::Append))
        return f.errorString();
    if (f.write(bytes) != bytes.size() || !f.flush())
        return f.errorString();
    f.close();
    if (f.error() != QFileDevice::NoError)
        return f.errorString();
    return std::nullopt;
}

QString Block(const QString &description, float number, const QString &source)
{
    return QStringLiteral("--------------\r\n")
           + QStringLiteral("Time: ") + QTime::currentTime().toString(QStringLiteral("h:mm:ss AP")) + QStringLiteral("\r\n")
           + QStringLiteral("Description:   ") + description + QStringLiteral("\r\n")
           + QStringLiteral("Number:        ") + Vb::SingleToString(number) + QStringLiteral("\r\n")
           + QStringLiteral("Source:         ") + source;
}

// The sources told since the run began.
QSet<QString> &ToldThisRun()
{
    static QSet<QString> told;
    return told;
}

// Among them, an error the log could not keep.
const QString kUnlogged = QStringLiteral("\x01unlogged");

void TellUnlogged(const QString &description, const QString &why)
{
    Dialogs::MsgBox(description + QStringLiteral("\r\nThe error log could not be written either: ") + why,
                    Dialogs::vbExclamation);
}

} // namespace

bool ErrorTraping(const QString &description, float number, const QString &source, const QString &place, bool show)
{
    const QString block = Block(description, number, source);
    const std::optional<QString> why = LogBlock(block, place);
    DoEvents();
    if (!Settings::Get(QStringLiteral("ErrorTraping")).IsEmptyText() || !show) {
        // No box was asked for, but an error the log cannot keep would go
        // nowhere: told once a run.
        if (why && !ToldThisRun().contains(kUnlogged)) {
            ToldThisRun().insert(kUnlogged);
            TellUnlogged(description, *why);
        }
        return !why;
    }
    // The box says the error is in the log only when it is.
    const QString told = why ? QStringLiteral("Error occur and could not be logged into a log file: ")
                                   + *why + QStringLiteral("\r\n")
                             : QStringLiteral("Error occur and logged successfully into a log file\r\n");
    const int answer = Dialogs::MsgBox(told + QStringLiteral("If you don't want to see this messages anymore, Click Cancel\r\n")
                                           + block,
                                       Dialogs::vbInformation | Dialogs::vbOKCancel, QStringLiteral("Error occur"));
    if (answer == Dialogs::vbCancel)
        Settings::Set(QStringLiteral("ErrorTraping"), QStringLiteral("1"));
    return !why;
}

bool ErrorTraping(const VbError &e, const QString &place, bool show)
{
    return ErrorTraping(e.description, e.number, e.source, place, show);
}

void TellFailure(const QString &description, float number, const QString &source, const QString &place)
{
    if (const std::optional<QString> why = LogBlock(Block(description, number, source), place))
        TellUnlogged(description, *why);
}

void TellOncePerRun(const QString &description, float number, const QString &source, const QString &place)
{
    if (ToldThisRun().contains(source))
        return;
    // Marked first: the box of a log that cannot be written turns the event
    // loop, and a failure meanwhile is the same one.
    ToldThisRun().insert(source);
    TellFailure(description, number, source, place);
}

void NewRun() { ToldThisRun().clear(); }

} // namespace Misc
