#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

/// The player's saved values, under case-sensitive keys, in one JSON file in the run's data folder. The file is
/// replaced whole within a second of a change and when the run ends. A damaged file is set aside and a failed write is
/// tried again; both are reported as warnings.
namespace engine::prefs {

/// Each gives `fallback` when the key is absent, and also, with a warning, when its value is of another type.
/// A whole number serves as a float too.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// For coins, days and places in a list. A negative one reads as 0, with a warning, and one near the top of the type's
/// range as a little less, so that adding to it cannot overflow.
int GetCount(std::string_view key);

void SetInt(std::string_view key, int value);
/// A value that is not finite is refused with a warning.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Whatever is stored, or null. Setting null deletes the key.
Value GetRaw(std::string_view key);
void SetRaw(std::string_view key, Value value);
/// Every key that has been read or written in this run, saved or not, sorted.
std::vector<std::string> KeysInUse();

/// Writes pending changes now; false when that failed.
bool Save();
/// For the runtime, once a frame: writes changes that have waited long enough.
void SaveWhenDue();

}  // namespace engine::prefs
