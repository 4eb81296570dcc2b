#include "engine/storage/preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/storage/regular_file.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

constexpr double kSaveDelaySeconds = 0.5;
constexpr double kRetrySeconds = 1;

/// Moves what stands at `entry`, whatever it is, to the first free name beside it, so that nothing is written through
/// it and what it was stays to be looked at. Gives the new name. Throws on failure.
fs::path SetAside(const fs::path& entry) {
  // Names are looked at themselves, not followed: a link that leads nowhere, or round in a loop, still stands there.
  const auto taken = [](const fs::path& name) { return fs::symlink_status(name).type() != fs::file_type::not_found; };
  fs::path aside;
  for (int number = 1; aside.empty() || taken(aside); ++number)
    aside = fs::path(entry) += fmt::format(".damaged-{}", number);
  fs::rename(entry, aside);
  return aside;
}

/// Replaces `file` in one step, so that a reader finds either its old or its new contents. Throws on failure.
void ReplaceFile(const fs::path& file, const std::string& contents) {
  fs::create_directories(file.parent_path());
  const fs::path draft = fs::path(file) += ".new";
  if (IsOddEntry(draft)) {
    const fs::path aside = SetAside(draft);
    LogWarning(
        fmt::format("The save's draft {} is not a regular file; set aside as {}", draft.string(), aside.string()));
  }
  RegularFile written = RegularFile::ForWriting(draft, RegularFile::Writing::kReplace);
  written.Write(contents);
  written.Sync();
  fs::rename(draft, file);
}

/// Lets a map of texts be searched by a view, without a copy.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

class Store {
 public:
  Store() : file_(fs::absolute(Options().dataFolder / "preferences.json")) { Load(); }
  ~Store() { Save(); }

  const Value* Find(std::string_view key) {
    if (!inUse_.contains(key)) inUse_.emplace(key);
    const auto slot = slots_.find(key);
    return slot == slots_.end() ? nullptr : &values_.AsMap()[slot->second].second;
  }
  std::vector<std::string> KeysInUse() const { return {inUse_.begin(), inUse_.end()}; }

  /// The value when `fits` accepts it.
  const Value* Find(std::string_view key, bool (*fits)(const Value&), std::string_view wanted) {
    const Value* value = Find(key);
    if (value == nullptr || fits(*value)) return value;
    if (misread_.emplace(key).second) {
      LogWarning(fmt::format("The saved value \"{}\" is not {}; using the default", key, wanted));
    }
    return nullptr;
  }

  void Set(std::string_view key, Value value) {
    const Value* old = Find(key);
    if (old != nullptr ? *old == value : value.IsNull()) return;
    Value::Map& entries = values_.AsMap();
    if (value.IsNull()) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(slots_.find(key)->second));
      IndexSlots();
    } else if (old != nullptr) {
      entries[slots_.find(key)->second].second = std::move(value);
    } else {
      slots_.emplace(key, entries.size());
      entries.emplace_back(key, std::move(value));
    }
    NoteChange();
  }

  void Clear() {
    values_ = Value::Map();
    IndexSlots();
    NoteChange();
  }

  bool Save() {
    if (!saveAt_) return true;
    try {
      if (damagedInPlace_) SetDamagedAside();
      ReplaceFile(file_, values_.ToJson(2) + "\n");
    } catch (const std::exception& failure) {
      if (!std::exchange(failing_, true)) LogWarning(fmt::format("Could not save, will try again: {}", failure.what()));
      return false;
    }
    failing_ = false;
    saveAt_.reset();
    return true;
  }

  void SaveWhenDue() {
    if (saveAt_ && UnscaledNow() >= *saveAt_ && !Save()) saveAt_ = UnscaledNow() + kRetrySeconds;
  }

 private:
  void Load() {
    // The save's own name is looked at, not followed: it is replaced by a plain file at each save, so a link there,
    // even one that leads nowhere, would be lost without a word, or the save written through it.
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(file_, ignored).type();
    if (type == fs::file_type::not_found) return;
    try {
      if (type == fs::file_type::symlink) throw DataError(file_.string() + ": a link, not a regular file");
      // A number too large to hold is a bad value of its key alone, not a fault of the whole file.
      values_ = Value::ParseFile(file_, bounds::kSave, Value::Quote::kNothing, Value::Overflow::kOutOfRange).AsMap();
      IndexSlots();
      return;
    } catch (const std::exception& damage) {
      LogWarning(fmt::format("The save file is damaged, starting with defaults: {}", damage.what()));
    }
    damagedInPlace_ = true;
    try {
      SetDamagedAside();
    } catch (const fs::filesystem_error& failure) {
      LogWarning(fmt::format("Could not set the damaged save file aside: {}", failure.what()));
    }
  }

  void SetDamagedAside() {
    if (fs::symlink_status(file_).type() != fs::file_type::not_found) SetAside(file_);
    damagedInPlace_ = false;
  }

  /// Where each key stands in `values_`, so that a save of many keys is not searched from the start at each look-up.
  void IndexSlots() {
    slots_.clear();
    for (size_t slot = 0; const auto& [key, value] : values_.AsMap()) slots_.emplace(key, slot++);
  }

  void NoteChange() {
    if (!saveAt_) saveAt_ = UnscaledNow() + kSaveDelaySeconds;
  }

  fs::path file_;
  Value values_ = Value::Map();
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> slots_;
  std::set<std::string, std::less<>> inUse_;
  std::set<std::string> misread_;
  std::optional<double> saveAt_;  // set while there are unsaved changes
  bool damagedInPlace_ = false;
  bool failing_ = false;
};

bool IsInt(const Value& value) {
  if (!value.IsNumber() || value.IsTooLarge()) return false;
  const double number = value.AsDouble();
  return number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
         number <= std::numeric_limits<int>::max();
}

bool IsCount(const Value& value) { return IsInt(value) && value.AsInt() >= 0; }

bool IsFloat(const Value& value) {
  return value.IsNumber() && !value.IsTooLarge() && std::abs(value.AsDouble()) <= std::numeric_limits<float>::max();
}

bool IsText(const Value& value) { return value.IsText(); }

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const Value* value = PerRun<Store>().Find(key, IsInt, "a whole number");
  return value != nullptr ? value->AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Value* value = PerRun<Store>().Find(key, IsFloat, "a number");
  return value != nullptr ? value->AsFloat() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Value* value = PerRun<Store>().Find(key, IsText, "a text");
  return value != nullptr ? value->AsText() : std::string(fallback);
}

int GetCount(std::string_view key) {
  constexpr int kLargest = 2'000'000'000;
  const Value* value = PerRun<Store>().Find(key, IsCount, "a whole number from 0 up");
  return value != nullptr ? std::min(value->AsInt(), kLargest) : 0;
}

void SetInt(std::string_view key, int value) { SetRaw(key, value); }

void SetFloat(std::string_view key, float value) {
  if (std::isfinite(value)) {
    SetRaw(key, static_cast<double>(value));
  } else {
    LogWarning(fmt::format("Not saving {} as \"{}\"", value, key));
  }
}

void SetString(std::string_view key, std::string value) { SetRaw(key, std::move(value)); }

bool Has(std::string_view key) { return PerRun<Store>().Find(key) != nullptr; }
void Delete(std::string_view key) { SetRaw(key, {}); }
void DeleteAll() { PerRun<Store>().Clear(); }

Value GetRaw(std::string_view key) {
  const Value* value = PerRun<Store>().Find(key);
  return value != nullptr ? *value : Value();
}

void SetRaw(std::string_view key, Value value) { PerRun<Store>().Set(key, std::move(value)); }

std::vector<std::string> KeysInUse() { return PerRun<Store>().KeysInUse(); }

bool Save() { return PerRun<Store>().Save(); }
void SaveWhenDue() { PerRun<Store>().SaveWhenDue(); }

}  // namespace engine::prefs
