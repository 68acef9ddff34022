/*
 * Reads and writes text values under the program's key and its Groups subkey in the current user's
 * hive through mdlRegistry; a zero result from SetKeyValue counts as stored.
 */
#include "core/Settings.h"

#include "core/mdlRegistry.h"

namespace Settings {

RegVariant Get(const QString &name)
{
    return mdlRegistry::QueryValue(mdlRegistry::HKEY_CURRENT_USER, KeyPath, name);
}

bool Set(const QString &name, const QString &value)
{
    return mdlRegistry::SetKeyValue(mdlRegistry::HKEY_CURRENT_USER, KeyPath, name, value, mdlRegistry::REG_SZ) == 0;
}

RegVariant GetGroup(const QString &name)
{
    return mdlRegistry::QueryValue(mdlRegistry::HKEY_CURRENT_USER, GroupsPath, name);
}

bool SetGroup(const QString &name, const QString &value)
{
    return mdlRegistry::SetKeyValue(mdlRegistry::HKEY_CURRENT_USER, GroupsPath, name, value, mdlRegistry::REG_SZ) == 0;
}

} // namespace Settings
