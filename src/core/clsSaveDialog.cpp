/*
 * Wraps the platform save dialog. Title, start folder, default file name and extension, and a list
 * of filters are kept until ShowSave. ShowSave turns them into one request and, if the user picks
 * a file, splits the returned path into folder, file name and extension. Filters are matched by
 * extension through Text::SameName, so an extension can appear only once. Set filters and defaults
 * before ShowSave; the path fields change only when a file is chosen.
 */
#include "core/clsSaveDialog.h"

#include "core/AppFolder.h"
#include "platform/SaveDialog.h"
#include "platform/Text.h"

clsSaveDialog::clsSaveDialog() : initialFolder_(AppFolder), dialogTitle_(QStringLiteral("Save As...")) {}

void clsSaveDialog::ClearAllFilters() { filters_.clear(); }

void clsSaveDialog::RemoveFilter(const QString &Extension)
{
    filters_.removeIf([&](const Filter &f) { return Text::SameName(f.extension, Extension); });
}

void clsSaveDialog::AddFilter(const QString &Description, const QString &Extension)
{
    for (const Filter &f : filters_)
        if (Text::SameName(f.extension, Extension))
            return;
    // Builds the shown item from the parts, e.g. "Text" and "txt" give "Text (*.txt)". An
    // extension already present returns early above, so the first description given for it stays.
    filters_.append({Extension, Description + QStringLiteral(" (*.") + Extension + u')'});
}

QStringList clsSaveDialog::BuildFilterList() const
{
    QStringList items;
    for (const Filter &f : filters_)
        items.append(f.item);
    return items;
}

int clsSaveDialog::FilterIndexOf() const
{
    for (qsizetype i = 0; i < filters_.size(); ++i)
        if (Text::SameName(filters_[i].extension, defaultExtension_))
            return int(i) + 1;
    return int(filters_.size()) + 1;
}

void clsSaveDialog::ShowSave()
{
    SaveDialog::Request request;
    request.title = dialogTitle_;
    request.initialFolder = initialFolder_;
    request.defaultFileName = defaultFileName_;
    request.defaultExtension = defaultExtension_;
    request.filters = BuildFilterList();
    request.filterIndex = FilterIndexOf();
    const SaveDialog::Answer answer = SaveDialog::Show(request);
    // A cancelled dialog leaves the earlier path fields as they were.
    if (!answer.chosen)
        return;

    // Qt hands back the bare path: the parts are clean strings, and the
    // whole path is PathFile alone.
    pathFile_ = answer.path;
    const qsizetype slash = pathFile_.lastIndexOf(u'/');
    // With no '/' the slash is -1, so path_ is empty and fileName_ is the whole answer. For
    // "/home/a/report.txt": path_ is "/home/a/", fileName_ "report.txt" and extension_ "txt".
    path_ = pathFile_.left(slash + 1);
    fileName_ = pathFile_.mid(slash + 1);
    const qsizetype dot = fileName_.lastIndexOf(u'.');
    // A name without a dot gets an empty extension, and so does one ending in a dot.
    extension_ = dot < 0 ? QString() : fileName_.mid(dot + 1);
    fileTitle_ = fileName_;
    shortFileTitle_.clear();
    shortFileName_.clear();
    readOnly_ = false;
}
