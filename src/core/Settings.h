#pragma once
// The program's own key and its Groups subkey.
#include "core/RegVariant.h"

#include <QString>

namespace Settings {

inline const QString KeyPath = QStringLiteral("Software\\Zandor\\Tickerwatch5");
inline const QString GroupsPath = QStringLiteral("Software\\Zandor\\Tickerwatch5\\Groups");
inline const QString HostsPath = QStringLiteral("Software\\Zandor\\Tickerwatch5\\Hosts");

RegVariant Get(const QString &name);
// A text value; the key must exist. Answers whether it is stored: a text
// the store refuses is told and kept out, and the value before stays.
bool Set(const QString &name, const QString &value);
RegVariant GetGroup(const QString &name);
bool SetGroup(const QString &name, const QString &value);

} // namespace Settings
