/*
 * Adds a menu entry named so tests can find it, with a real separator for "-".
 */
#include "platform/ControlNames.h"

#include <QAction>
#include <QMenu>

namespace ControlNames {

QAction *MenuItem(QMenu *menu, const QString &objectName, const QString &caption)
{
    // Separators get the object name too.
    QAction *a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    a->setObjectName(objectName);
    return a;
}

} // namespace ControlNames
