#pragma once
// ACLs as the save checks set and read them: setfacl as a user types it, and
// a file's access ACL in its short text ("u::rw-,u:nobody:r--,g::r--,m::r--,
// o::---"), read with the system's library the program uses.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <acl/libacl.h>
#include <cerrno>
#include <cstring>
#include <sys/acl.h>

namespace tw::test {

// setfacl with these arguments: "" once it did, else why not.
inline QString SetFacl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("setfacl"), args);
    if (!p.waitForFinished(30000))
        return QStringLiteral("setfacl did not run: ") + p.errorString();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("setfacl ") + args.join(u' ') + QStringLiteral(": ")
               + QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return {};
}

// The file's access ACL as short text; the system's reason in angle
// brackets where it has none to give (a file system that holds no ACLs).
inline QByteArray AclText(const QString &path)
{
    const acl_t acl = ::acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return '<' + QByteArray(std::strerror(errno)) + '>';
    char *text = ::acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE);
    const QByteArray out(text ? text : "<no text>");
    ::acl_free(text);
    ::acl_free(acl);
    return out;
}

} // namespace tw::test
