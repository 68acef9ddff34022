#pragma once
// A forward HTTP proxy for one test (tests/common/forwardproxy.py), on a
// free loopback port, started and stopped by its process: it asks for a
// Basic login (407) until the right one comes, answers the gateway errors it
// is given for the addresses that hold their text, and passes every other
// request on to the site, as a real proxy does.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>

namespace tw::test {

class ForwardProxy {
public:
    // login: "user:password"; faults: a status (0: a hang-up without an
    // answer) and a text of the address.
    explicit ForwardProxy(const QByteArray &login, const QList<QPair<int, QByteArray>> &faults = {});
    ~ForwardProxy();
    ForwardProxy(const ForwardProxy &) = delete;
    ForwardProxy &operator=(const ForwardProxy &) = delete;

    // 0 when the proxy did not come up.
    quint16 port() const { return port_; }
    // Each request the proxy received: its request line and header lines,
    // each ended by CR LF.
    QList<QByteArray> requests() const;

private:
    bool StartOn(quint16 port, const QByteArray &login, const QList<QPair<int, QByteArray>> &faults);

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace tw::test
