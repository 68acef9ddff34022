#pragma once
// The one way into the settings store.
#include "core/RegVariant.h"

#include <QString>
#include <cstdint>

namespace mdlRegistry {

constexpr int32_t HKEY_CURRENT_USER = int32_t(0x80000001u);
constexpr int32_t REG_SZ = 1;
constexpr int32_t REG_DWORD = 4;

// An open key: the root and the path it was opened under.
struct KeyHandle {
    int32_t root = 0;
    QString path;
    bool open = false;
};

void CreateNewKey(int32_t root, const QString &path);
// 0 when the value is stored; else the registry's error (the key is missing,
// or the store refused the value).
int32_t SetKeyValue(int32_t root, const QString &path, const QString &name, const RegVariant &value, int32_t type);
int32_t SetKeyValue(int32_t root, const QString &path, const QString &name, const QString &value,
                    int32_t type = REG_SZ);
RegVariant QueryValue(int32_t root, const QString &path, const QString &name);
// A text the store's code page cannot hold is refused (87) and told
// (Misc::TellFailure), naming the value and the characters.
int32_t SetValueEx(const KeyHandle &key, const QString &name, int32_t type, const RegVariant &value);
int32_t QueryValueEx(const KeyHandle &key, const QString &name, RegVariant &value);

} // namespace mdlRegistry
