#pragma once
// The object name of a control of a control array, as tests find it:
// the array's name, an underscore and the index ("Panel1_6", "chkUpdate_19").
#include <QString>

class QAction;
class QMenu;

namespace ControlNames {

inline QString Indexed(const char *name, int i) { return QString::fromLatin1(name) + u'_' + QString::number(i); }

// A menu item from its caption, named objectName. The caption "-" is the
// menus' separator: a real separator line, not an item reading "-", which
// some styles draw beside the line.
QAction *MenuItem(QMenu *menu, const QString &objectName, const QString &caption);

} // namespace ControlNames
