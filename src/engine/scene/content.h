#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/value.h"

// Content files are named by their path below their kind's folder, without the ending: "weapons/sword".
namespace engine {

/// The file of that name in a kind's folder ("sprites", ".svg"). Throws `DataError` at `name` when there is none.
std::filesystem::path ContentFile(std::string_view kind, const Value& name, std::string_view ending);
/// Every name of a kind, sorted.
std::vector<std::string> ContentNames(std::string_view kind, std::string_view ending);
/// A JSON content file, read once, with each {"include": "NAME"} replaced by the file data/NAME.json (spliced in, when
/// a list is included in a list). Throws `DataError`.
const Value& ContentJson(std::string_view kind, const Value& name);

}  // namespace engine
