/*
 * Writes a file the user asked for in one atomic replace through RecordIO::SaveAtomicWhy and
 * reports any failure in one message box.
 */
#include "reports/FileOut.h"

#include "core/RecordIO.h"
#include "platform/Dialogs.h"

#include <QDir>

namespace FileOut {

bool Replace(const QString &path, const QByteArray &bytes)
{
    // An empty answer means the write succeeded; otherwise it holds the reason that the message
    // shows.
    const std::optional<QString> why = RecordIO::SaveAtomicWhy(path, bytes);
    if (!why)
        return true;
    Dialogs::MsgBox(QStringLiteral("The file could not be written:\r\n") + QDir::toNativeSeparators(path)
                        + QStringLiteral("\r\n") + *why,
                    Dialogs::vbExclamation);
    return false;
}

} // namespace FileOut
