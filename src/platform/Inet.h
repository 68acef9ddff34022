#pragma once
// The page transport the program asks for a whole page at a time: a blocking
// OpenURL that keeps the window alive, with the time-out, cancel, proxy and
// state events of the Internet Transfer control it stands in for.
#include "platform/HostLinks.h"
#include "platform/HttpPage.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkProxy;
class QUrl;

class Inet : public QObject {
    Q_OBJECT
public:
    enum AccessTypes : int { icUseDefault = 0, icDirect = 1, icNamedProxy = 2 };
    enum States : int {
        icNone = 0, icResolvingHost = 1, icHostResolved = 2, icConnecting = 3, icConnected = 4,
        icRequesting = 5, icRequestSent = 6, icReceivingResponse = 7, icResponseReceived = 8,
        icDisconnecting = 9, icDisconnected = 10, icError = 11, icResponseCompleted = 12,
    };
    // However long RequestTimeout is (0 = none), a transfer that has made no
    // progress for this long ends. No transfer lasts longer than that bound
    // as a whole either, and one whose page is past HttpPage::MaxBytes is
    // given up.
    static constexpr int MaxSilenceSeconds = 90;

    explicit Inet(QObject *parent = nullptr);
    ~Inet() override;

    // Fetches an http or https address and returns the body. Blocks while
    // the event loop runs, so StateChanged handlers, timers and the user's
    // clicks (Stop) go on meanwhile. The body of an HTTP error page is
    // returned like any other: the caller stores what the site sent.
    // "" when no whole reply came: unreachable or refused host, time-out,
    // Cancel, a connection cut or reset mid-reply, a reply with neither
    // length nor chunks that a reset ended, or a request already pending.
    // It asks for no content coding; a body sent in gzip or deflate anyway
    // is returned decoded, and one in any other coding, or that does not
    // decode whole, is no whole reply.
    // A plain page, straight or through an http proxy, goes over a
    // connection to its host kept from an earlier page where the host
    // allows (HostLinks), and a page fetched ahead (FetchAhead) is taken as
    // it came; its state events come all the same, in their order. A secure
    // page, or one through a tunnel, has a connection of its own.
    QByteArray OpenURL(const QString &url);

    // The addresses the next OpenURL calls will ask for, in their order:
    // their pages are fetched meanwhile, over at most HostLinks::MaxPerHost
    // connections to a host, each kept until OpenURL asks for it. Pages
    // asked for out of this order are fetched when asked. Answers the
    // transfers that stand for them (for DropAhead).
    HostLinks::Tickets FetchAhead(const QStringList &urls);
    // Of those pages, the ones not asked for are given up; without
    // argument, every page fetched ahead and not asked for.
    void DropAhead(const HostLinks::Tickets &pages);
    void DropAhead();

    // Seconds a transfer may go without progress; 0 or more than
    // MaxSilenceSeconds means MaxSilenceSeconds. Applies at once, also to a
    // pending request.
    int RequestTimeout() const { return requestTimeout_; }
    void SetRequestTimeout(int seconds);

    // A request is pending, or pages are on their way ahead.
    bool StillExecuting() const { return pending_ != nullptr || links_->Busy(); }
    // Ends a pending OpenURL, which returns "" as soon as control gets back
    // to it, and every page on its way ahead. No state event is raised for
    // a cancelled request.
    void Cancel();

    int AccessType() const { return accessType_; }
    void SetAccessType(int type) { accessType_ = type; }
    // "host", "host:port", "http://host:port" or "http=host:port ftp=..."
    // (ProxyText::Parse); used when AccessType is icNamedProxy.
    // "http://user:password@host:port" logs in to the proxy with Basic
    // authentication: the login goes to the proxy alone, never to a site. A
    // text that names no proxy fetches nothing, and ProxyRefusal says why.
    QString Proxy() const { return proxy_; }
    void SetProxy(const QString &proxy) { proxy_ = proxy; }

    // Outcome of the last OpenURL.
    // A whole reply arrived (any HTTP status): its body is what OpenURL gave.
    bool LastCompleted() const { return completed_; }
    // A whole reply with a 2xx status: the page is the one asked for.
    bool LastSucceeded() const { return completed_ && responseCode_ >= 200 && responseCode_ < 300; }
    // HTTP status of the last reply, 0 when none came.
    int ResponseCode() const { return responseCode_; }
    // Why the last OpenURL failed; "" after a whole reply.
    QString ResponseInfo() const { return responseInfo_; }
    // The last reply as read: how it was framed, and how much of it came.
    const HttpPage::Reply &LastReply() const { return lastReply_; }
    // The status line and headers of the last whole reply, as they came
    // (interim replies before it left out); "" when none came.
    const QByteArray &LastHead() const { return lastHead_; }
    // Why a proxy turned the last OpenURL away, for the user: it wants a
    // user name and password or did not take the ones given (407), its own
    // status line for a refused login (401), denied access (403) or a
    // gateway's failure (502, 503, 504), the socket's error for a proxy that
    // could not be reached (down, a name that does not resolve), a proxy
    // that took the request and hung up without a byte of answer, the
    // refused tunnel of a secure address, a proxy that closed or reset the
    // connection before the page's end, or a proxy text that names no
    // proxy. "" when the last request went through no proxy or the proxy
    // passed it on.
    QString ProxyRefusal() const { return proxyRefusal_; }

signals:
    void StateChanged(int state);

private:
    struct Pending;
    struct Route;
    int SilenceMs() const;
    bool RouteOf(const QUrl &u, Route &route) const;
    void Reach(Pending &p, int state);
    void Take(Pending &p, const QByteArray &bytes);
    void Judge(Pending &p);
    void Await(Pending &p, const QString &url, const Route &route);
    void Tunnel(Pending &p, const Route &route);
    QString Refusal(const Pending &p, const QNetworkProxy &proxy, bool askedProxy) const;

    Pending *pending_ = nullptr;
    std::unique_ptr<HostLinks> links_; // the connections of plain pages, kept between them
    int requestTimeout_ = 60;
    int accessType_ = icUseDefault;
    QString proxy_;
    bool completed_ = false;
    int responseCode_ = 0;
    QString responseInfo_;
    QString proxyRefusal_;
    HttpPage::Reply lastReply_;
    QByteArray lastHead_;
};
