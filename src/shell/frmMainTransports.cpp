// The two page transports of the main window: a whole page over the transfer
// control (DownloadURL) and a hand-made HTTP/1.1 request over the socket
// (SocketFetch, over connections of its own, one a page; the tip fetch over
// Winsock1 with its four event handlers). A job tells both the pages it
// will ask for next (FetchAhead); each call takes its page in the job's
// order, so it is stored, read and counted as if it had come then.
#include "shell/frmMain.h"

#include "collect/SheetCache.h"
#include "collect/UpdateJobs.h"
#include "core/Hosts.h"
#include "core/Misc.h"
#include "core/PageCharset.h"
#include "platform/Dialogs.h"
#include "platform/HostLinks.h"
#include "platform/HttpPage.h"
#include "platform/Inet.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QUrl>

namespace {

// The socket's request for an address, to its host: one page a connection.
// A page fetched ahead is taken only by an equal request, so both ways to it
// read the host from the address alike.
HostLinks::Request SocketRequest(const QString &url)
{
    const QUrl u(url);
    return {u.host(), u.port(80), HttpPage::GetRequest(url), false};
}

} // namespace

frmMain::Kept frmMain::KeepReply(const QString &file, const QByteArray &page, qsizetype bodyAt,
                                 const HttpPage::Reply &reply, qint64 minimum, HttpPage::ShortAnswer shortAnswer)
{
    if (HttpPage::IsPage(reply, minimum))
        return SheetCache::Store(file, page) ? Kept::Page : Kept::Unstored;
    if (shortAnswer != HttpPage::ShortAnswer::IsNoData
        || !HttpPage::IsNoData(reply, QByteArrayView(page).sliced(bodyAt), minimum))
        return Kept::Nothing;
    QFile::remove(file);
    return Kept::NoData;
}

void frmMain::PrepareInet()
{
    ActiveInet = Inet1;
    Misc::NewRun();
    Inet1->SetRequestTimeout(30);
    CancelPendingTransfer();
    Inet1->SetRequestTimeout(qMax(1, (UpdateJobs::SilenceMs() + 999) / 1000));
    SocketLinks->DropAll();
    SocketLinks->SetSilenceMs(UpdateJobs::SilenceMs());
}

std::shared_ptr<void> frmMain::FetchAhead(const Pages &pages)
{
    if (pages.transport == Transport::Inet) {
        const QPointer<Inet> inet = ActiveInet;
        if (!inet)
            return nullptr;
        auto held = std::make_shared<HostLinks::Tickets>(inet->FetchAhead(pages.urls));
        return {held.get(), [inet, held](void *) {
                    if (inet)
                        inet->DropAhead(*held);
                }};
    }
    SocketLinks->SetSilenceMs(UpdateJobs::SilenceMs());
    QList<std::pair<QString, HostLinks::Request>> requests;
    for (const QString &url : pages.urls) {
        const QUrl u(url);
        const HostLinks::Request request = SocketRequest(url);
        if (!request.bytes.isEmpty())
            requests.append({url, request});
    }
    const QPointer<HostLinks> links = SocketLinks;
    auto held = std::make_shared<HostLinks::Tickets>(links->Queue(requests));
    return {held.get(), [links, held](void *) {
                if (links)
                    links->Forget(*held);
            }};
}

void frmMain::DropAhead()
{
    Inet1->DropAhead();
    SocketLinks->DropAhead();
}

void frmMain::CancelPendingTransfer()
{
    if (!Inet1->StillExecuting())
        return;
    Inet1->Cancel();
    Panel1[6]->setText(QStringLiteral("Please Wait.."));
    Misc::DoEvents();
}

bool frmMain::DownloadURL(const QString &file, const QString &url, const QString &status, qint64 minimum,
                          HttpPage::ShortAnswer shortAnswer)
{
    setWindowTitle(status);
    if (AbortFlag == -1)
        return false;
    const QPointer<Inet> inet = ActiveInet;
    if (!inet || file.isEmpty())
        return false;
    const QByteArray body = inet->OpenURL(url);
    if (inet && !inet->ProxyRefusal().isEmpty())
        Misc::TellOncePerRun(inet->ProxyRefusal(), float(inet->ResponseCode()), QStringLiteral("Proxy server"),
                             QStringLiteral("DownloadURL"));
    // A cancelled, refused, cut, silent or error reply stores nothing, nor
    // does one under the job's minimum: the older page stays as it was.
    Kept kept = Kept::Nothing;
    StoredPage.clear();
    if (inet && inet->LastCompleted()) {
        // The reply as it was framed; its size is the body's, which is what
        // is stored and what the job's minimum is of.
        HttpPage::Reply reply = inet->LastReply();
        reply.size = body.size();
        // A reply that names its page's charset keeps its head before the
        // body, as a page the socket stores does, so the page's readers
        // decode it as a browser does; any other keeps the body alone.
        const QByteArray head = PageCharset::HeaderCharset(inet->LastHead()).isEmpty() ? QByteArray() : inet->LastHead();
        const QByteArray page = head + body;
        kept = KeepReply(file, page, head.size(), reply, minimum, shortAnswer);
        if (kept == Kept::Page)
            StoredPage = page;
    }
    CountPage(kept);
    Misc::DoEvents();
    return kept == Kept::Page;
}

bool frmMain::BeginSocketFetch(const QString &site, const QString &pathAndQuery, const QString &file,
                               const QString &status, qint64 minimum, HttpPage::ShortAnswer shortAnswer)
{
    // The tip's fetch on its way over Winsock1 ends first: one page over the
    // socket at a time for whoever asks now.
    WinsockWait();
    if (file.isEmpty())
        return false;
    TargetFile = file;
    TargetMinimum = minimum;
    TargetShortAnswer = shortAnswer;
    RequestURL = Hosts::Url(site, pathAndQuery);
    setWindowTitle(BaseCaption + QStringLiteral("    ") + status);
    socketKept_ = Kept::Nothing;
    ++socketFetches_;
    return true;
}

bool frmMain::StartSocketFetch(const QString &site, const QString &pathAndQuery, const QString &file,
                               const QString &status, qint64 minimum, HttpPage::ShortAnswer shortAnswer)
{
    if (!BeginSocketFetch(site, pathAndQuery, file, status, minimum, shortAnswer))
        return false;
    Winsock1->SetRemoteHost(Hosts::HostName(site));
    Winsock1->SetRemotePort(Hosts::Port(site));
    Winsock1->Connect();
    return true;
}

bool frmMain::SocketFetch(const QString &site, const QString &pathAndQuery, const QString &file, const QString &status,
                          qint64 minimum, HttpPage::ShortAnswer shortAnswer)
{
    if (!BeginSocketFetch(site, pathAndQuery, file, status, minimum, shortAnswer))
        return false;
    const int mine = socketFetches_;
    const HostLinks::Request request = SocketRequest(RequestURL);
    if (request.bytes.isEmpty()) {
        CountPage(Kept::Nothing);
        return false;
    }
    const QPointer<HostLinks> links = SocketLinks;
    links->SetSilenceMs(UpdateJobs::SilenceMs());
    const HostLinks::Ticket t = links->Take(RequestURL, request);
    SocketBusy = -1;
    // The transfer's own bounds end it; the tip window's fetch can cut it
    // and take the socket over, and a stop drops it.
    const int limit = UpdateJobs::SilenceMs();
    WaitUntil([&] { return !links || t->finished || socketFetches_ != mine; }, 2 * limit + 1000);
    if (!links)
        return false;
    links->Release(t);
    // The reply is this call's alone: the job's list of pages ahead keeps
    // no copy of it.
    const HttpPage::Incoming in = std::move(t->in);
    Kept kept = Kept::Nothing;
    if (socketFetches_ == mine) {
        SocketBusy = 0;
        if (t->errorNumber != 0)
            TellSocketError(t->errorDescription);
        else if (!t->cancelled && !t->timedOut)
            kept = KeepSocketPage(in.Page(), in.reply);
        // In a run the next page's status follows, and the run's end clears it.
        if (!UpdateRunning())
            setWindowTitle(BaseCaption);
    }
    CountPage(kept);
    return kept == Kept::Page;
}

void frmMain::CountPage(Kept kept)
{
    // A fetch cut by the user's Stop is no failure of the site.
    if (AbortFlag == -1)
        return;
    ++PagesTried;
    if (kept == Kept::Nothing)
        ++PagesFailed;
    else if (kept == Kept::Unstored)
        ++PagesUnstored;
}

void frmMain::WinsockWait()
{
    if (!Winsock1)
        return;
    const QPointer<Winsock> socket = Winsock1;
    const auto closed = [&socket] { return !socket || socket->State() == Winsock::sckClosed; };
    // Progress: every change of state and every byte that arrives.
    const auto progress = [this, &socket]() -> qint64 {
        if (!socket)
            return -1;
        return (qint64(socket->State()) << 40) + ResponseBuffer.size() + socket->BytesReceived();
    };
    // However it keeps moving, no fetch outlasts the same bound as a whole.
    QElapsedTimer overall;
    overall.start();
    const int limit = UpdateJobs::SilenceMs();
    const auto tooLong = [&overall, limit] { return overall.hasExpired(limit); };
    if (WaitUntil(closed, limit, tooLong, progress) || !socket)
        return;
    // Silent or too long: the fetch ends without a page.
    EndSocketFetch();
}

void frmMain::Winsock1_Connect()
{
    try {
        SocketBusy = -1;
        ResponseBuffer.clear();
        ResponseReader = HttpPage::Reader();
        const QByteArray request = HttpPage::GetRequest(RequestURL);
        if (request.isEmpty()) {
            Winsock1->Close();
            SocketBusy = 0;
            return;
        }
        Winsock1->SendData(request);
    } catch (...) {
    }
}

void frmMain::Winsock1_DataArrival(int)
{
    try {
        QByteArray part;
        Winsock1->GetData(part);
        ResponseBuffer.append(part);
        // A reply whose announced length or last chunk has come is whole,
        // whether or not the peer ever closes; one whose chunks cannot be
        // read, or whose page is too large, never will be.
        const HttpPage::Reply &reply = ResponseReader.Read(ResponseBuffer, false);
        if (HttpPage::Settled(reply))
            StoreSocketPage(reply);
    } catch (...) {
    }
}

void frmMain::Winsock1_Close()
{
    try {
        StoreSocketPage(ResponseReader.Read(ResponseBuffer, true));
    } catch (...) {
    }
}

void frmMain::StoreSocketPage(const HttpPage::Reply &reply)
{
    socketKept_ = KeepSocketPage(ResponseReader.Page(ResponseBuffer), reply);
    EndSocketFetch();
}

frmMain::Kept frmMain::KeepSocketPage(const QByteArray &page, const HttpPage::Reply &reply) const
{
    // Only a whole 200 reply of the job's size replaces the cached page,
    // and only the reply: bytes that came behind it in the same arrival
    // are not part of it. A chunked body, or one in a content coding, is
    // stored decoded, as the transfer control stores it, behind the head as
    // it came, its coding and length lines included: the sheets search the
    // text and never read the head's framing. The job's minimum is of what
    // is stored.
    HttpPage::Reply stored = reply;
    stored.size = page.size();
    // The head as it came stands before the body in the page.
    const qsizetype bodyAt = reply.headEnded ? reply.bodyStart - reply.start : page.size();
    return KeepReply(TargetFile, page, bodyAt, stored, TargetMinimum, TargetShortAnswer);
}

void frmMain::EndSocketFetch()
{
    if (Winsock1)
        Winsock1->Close();
    SocketBusy = 0;
    // In a run the next page's status follows, and the run's end clears it.
    if (!UpdateRunning())
        setWindowTitle(BaseCaption);
}

void frmMain::Winsock1_Error(int, const QString &description)
{
    try {
        // Closed first, so the fetch waiting on it ends and writes nothing.
        EndSocketFetch();
        TellSocketError(description);
    } catch (...) {
    }
}

void frmMain::TellSocketError(const QString &description)
{
    // A site that is down fails every page of a run: one box says so.
    if (SocketErrorShown)
        return;
    SocketErrorShown = true;
    Dialogs::MsgBox(QStringLiteral("Error ") + description, Dialogs::vbOKOnly);
}
