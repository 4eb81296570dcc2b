/*
 * Finds content files by kind and name, and loads JSON ones with their includes filled in.
 * ContentJson caches each parsed file for the run; ResolveIncludes calls it for every include, so
 * included files are cached and resolved in the same way.
 */
#include "engine/scene/content.h"

#include <fmt/core.h>

#include <map>

#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/storage/regular_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An entry is empty while its file is being read.
struct JsonFiles : std::map<std::string, std::optional<Value>> {};

bool IsInclude(const Value& value) { return value.IsMap() && value.AsMap().size() == 1 && value.Find("include"); }

void ResolveIncludes(Value& value) {
  if (IsInclude(value)) {
    // Copies the cached tree, so later changes to this value leave the cache alone.
    value = Value(ContentJson("data", value.At("include")));
  } else if (value.IsMap()) {
    for (auto& [key, entry] : value.AsMap()) ResolveIncludes(entry);
  } else if (value.IsList()) {
    Value::List& list = value.AsList();
    for (Value& entry : std::exchange(list, {})) {
      // Noted before resolving, which overwrites the entry. If x holds [2, 3], [1, {"include":
      // "x"}] becomes [1, 2, 3], while a list written in place, as in [1, [2, 3]], stays nested.
      const bool included = IsInclude(entry);
      ResolveIncludes(entry);
      if (included && entry.IsList()) {
        std::ranges::move(entry.AsList(), std::back_inserter(list));
      } else {
        list.push_back(std::move(entry));
      }
    }
  }
}

}  // namespace

fs::path ContentFile(std::string_view kind, const Value& name, std::string_view ending) {
  const std::string relative = fmt::format("{}/{}{}", kind, name.AsText(), ending);
  fs::path file = Options().contentFolder / relative;
  std::error_code unreadable;
  const fs::file_type type = fs::status(file, unreadable).type();
  // Tested before `unreadable`, which may be set for a missing file too and would give the vaguer
  // message.
  if (type == fs::file_type::not_found) name.Fail("there is no file " + relative);
  if (unreadable) name.Fail(fmt::format("{} cannot be read: {}", relative, unreadable.message()));
  if (type != fs::file_type::regular) name.Fail(relative + " is not a regular file");
  return file;
}

std::vector<std::string> ContentNames(std::string_view kind, std::string_view ending) {
  const fs::path folder = Options().contentFolder / kind;
  std::vector<std::string> names;
  std::error_code ignored;
  // A missing folder sets the error code and yields an empty range, hence no names.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.path().extension() == ending) {
      names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
  }
  std::ranges::sort(names);
  return names;
}

const Value& ContentJson(std::string_view kind, const Value& name) {
  JsonFiles& files = PerRun<JsonFiles>();
  const std::string key = fmt::format("{}/{}.json", kind, name.AsText());
  // The empty slot marks the file as in progress: if a includes b and b includes a, the second
  // request for a finds it empty and fails. Map references survive insertions, so nested loads
  // leave `slot` and returned values valid.
  const auto [slot, isNew] = files.try_emplace(key);
  if (!isNew) {
    if (!slot->second) name.Fail(key + " includes itself");
    return *slot->second;
  }
  try {
    Value value = Value::Parse(ReadRegularFile(ContentFile(kind, name, ".json"), bounds::kContent), key);
    ResolveIncludes(value);
    return slot->second.emplace(std::move(value));
  } catch (const DataError&) {
    // Left in place, the empty slot would make the next request report a false self-inclusion.
    files.erase(slot);
    throw;
  }
}

}  // namespace engine
