/*
 * Asks for a save path, either through a Qt save dialog or, in scripted mode, from a queue of
 * answers, keeping each request shown. One static DialogScript holds the mode, the queued paths
 * and the requests.
 */
#include "platform/SaveDialog.h"

#include <QFileDialog>

namespace {
struct DialogScript {
    bool scripted = false;
    QStringList answers;
    QList<SaveDialog::Request> shown;
};
DialogScript &dialogScript()
{
    static DialogScript s;
    return s;
}
} // namespace

namespace SaveDialog {

Answer Show(const Request &request)
{
    if (dialogScript().scripted) {
        dialogScript().shown.append(request);
        // An empty queue and an empty queued path both give an answer whose flag is false, with an
        // empty path.
        const QString path = dialogScript().answers.isEmpty() ? QString() : dialogScript().answers.takeFirst();
        return {!path.isEmpty(), path};
    }
    QFileDialog dialog(nullptr, request.title, request.initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setNameFilters(request.filters);
    // filterIndex counts from 1; 0, or an index past the filters, leaves the dialog's own choice.
    if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
        dialog.selectNameFilter(request.filters[request.filterIndex - 1]);
    if (!request.defaultFileName.isEmpty())
        dialog.selectFile(request.defaultFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {true, dialog.selectedFiles().first()};
}

void SetScripted(bool on) { dialogScript().scripted = on; }
void QueueAnswer(const QString &path) { dialogScript().answers.append(path); }
QList<Request> &Shown() { return dialogScript().shown; }
// Clears the answers and the shown requests but keeps scripted mode as it was.
void Reset()
{
    dialogScript().answers.clear();
    dialogScript().shown.clear();
}

} // namespace SaveDialog
