/*
 * Sizes a window to what its layout asks for, with the height recomputed for wrapped texts at that
 * width, bounded only by the window's own least and most sizes.
 */
#include "platform/WindowSize.h"

#include <QLayout>
#include <QWidget>

namespace WindowSize {

void Natural(QWidget *window)
{
    window->ensurePolished();
    QLayout *layout = window->layout();
    if (layout)
        layout->activate();
    QSize size = window->sizeHint();
    if (!size.isValid())
        return;
    // A label with word wrap needs more height at a narrow width than sizeHint alone gives, so the
    // layout is asked again for the exact width chosen.
    if (layout && layout->hasHeightForWidth())
        size.setHeight(layout->totalHeightForWidth(size.width()));
    window->resize(size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
}

} // namespace WindowSize
