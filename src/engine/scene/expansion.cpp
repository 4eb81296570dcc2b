/*
 * Builds a plain tree by laying layers over an empty map: first the templates an object extends,
 * in the order listed, then what the object itself writes. `Apply` handles one layer and calls
 * `ApplyTemplate` for its bases, which fills in parameters and comes back to `Apply`; children go
 * through `Apply` in the same way. Later layers win, but components and children are merged with
 * what is there rather than replaced.
 */
#include "engine/scene/expansion.h"

#include <fmt/core.h>

#include "engine/scene/content.h"

namespace engine {
namespace {

// Counts templates within templates, not children within children. Depth starts at 0 and 40 still
// passes, so a chain of 41 templates loads and the next one fails.
constexpr int kDeepestNesting = 40;

const Value& Parameter(std::string_view name, const Value& params, const Value& user) {
  const Value* value = params.Find(name);
  if (value == nullptr) user.Fail(fmt::format("the parameter \"{}\" has no value", name));
  return *value;
}

std::string SubstituteText(std::string_view text, const Value& params, const Value& user) {
  std::string result;
  // Inserted values are not scanned again. With n = 3, "a${n}b" gives "a", then "3", and the
  // remaining "b" is appended after the loop.
  for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) user.Fail("\"${\" is not closed");
    const Value& value = Parameter(text.substr(open + 2, close - open - 2), params, user);
    result.append(text.substr(0, open)).append(value.IsText() ? value.AsText() : value.ToJson());
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

void Substitute(Value& value, const Value& params) {
  if (value.IsList()) {
    for (Value& entry : value.AsList()) Substitute(entry, params);
  } else if (value.IsMap()) {
    for (auto& [key, entry] : value.AsMap()) {
      key = SubstituteText(key, params, entry);
      Substitute(entry, params);
    }
  } else if (value.IsText() && value.AsText().find("${") != std::string::npos) {
    const std::string_view text = value.AsText();
    // True when the whole text is one parameter, which then keeps its type: "${speed}" becomes the
    // number 3, not the text "3". In "${a}${b}" the first brace closes at index 3 of 7, so the
    // values are joined as text.
    if (text.starts_with("${") && text.find('}') == text.size() - 1) {
      value = Parameter(text.substr(2, text.size() - 3), params, value);
    } else {
      Value replaced = SubstituteText(text, params, value);
      replaced.TakePlaceOf(value);
      value = std::move(replaced);
    }
  }
}

void Apply(Value& tree, const Value& written, int depth);

/// Lays the template of that name over `tree`. `given` overrides its parameters and may be none.
void ApplyTemplate(Value& tree, const Value& name, const Value* given, int depth) {
  if (depth > kDeepestNesting) name.Fail("this template extends or nests itself");
  Value written = ContentJson("templates", name);
  Value params = given != nullptr ? *given : Value::Map{};
  // Given values win over defaults. With speed 4 given, defaults of speed 2 and label "v${speed}"
  // end as speed 4 and label "v4".
  if (const Value* defaults = written.Find("params")) {
    // A default may use the given values and the defaults before it.
    for (auto [key, value] : defaults->AsMap()) {
      if (params.Find(key) != nullptr) continue;
      Substitute(value, params);
      params.Set(key, std::move(value));
    }
  }
  written.Erase("params");
  Substitute(written, params);
  // Put back after the substitution, so finished values are not expanded twice. `Apply` hands this
  // map to the templates that this one extends, where it overrides their defaults.
  written.Set("params", std::move(params));
  Apply(tree, written, depth + 1);
}

Value& EntryOf(Value& tree, std::string_view key, Value empty) {
  Value* entry = tree.Find(key);
  return entry != nullptr ? *entry : tree.Set(key, std::move(empty));
}

void ApplyComponents(Value& components, const Value& written) {
  for (const auto& [key, fields] : written.AsMap()) {
    Value* inherited = components.Find(key);
    if (fields.IsNull()) {
      components.Erase(key);
    } else if (inherited == nullptr) {
      components.Set(key, fields);
    } else {
      // Merges one level deep: {"speed": 5} over {"speed": 2, "size": 1} keeps size 1, but a field
      // that is itself a map or list is replaced whole.
      for (const auto& [field, value] : fields.AsMap()) inherited->Set(field, value);
    }
  }
}

void NameAfterTemplate(Value& tree, const Value& templateName) {
  if (tree.Find("name") != nullptr || !templateName.IsText()) return;
  const std::string& path = templateName.AsText();
  // "traps/saw" gives "saw". Without a slash `rfind` returns `npos`, which wraps to 0 when 1 is
  // added, so the whole path is the name.
  tree.Set("name", path.substr(path.rfind('/') + 1));
}

void ApplyChildren(Value::List& children, const Value& written, int depth) {
  // Matches are sought among the inherited children alone, so two new children of the same name
  // both stay. The end is recomputed for each child because adding and erasing invalidate
  // iterators.
  auto inheritedCount = std::ssize(children);
  for (const Value& child : written.AsList()) {
    const Value* name = child.Find("name");
    const auto inheritedEnd = children.begin() + inheritedCount;
    const auto match = std::find_if(children.begin(), inheritedEnd, [name](const Value& each) {
      return name != nullptr && each.Find("name") != nullptr && each.At("name") == *name;
    });
    if (const Value* remove = child.Find("remove"); remove != nullptr && remove->AsBool()) {
      if (match == inheritedEnd) child.Fail("there is no such child to remove");
      children.erase(match);
      --inheritedCount;
      continue;
    }
    Value& target = match != inheritedEnd ? *match : children.emplace_back(Value::Map{});
    Apply(target, child, depth);
    // Comes after `Apply`, so a name from the child or from its template takes precedence.
    if (const Value* base = child.Find("extends")) NameAfterTemplate(target, *base);
  }
}

void Apply(Value& tree, const Value& written, int depth) {
  written.AllowOnly({"extends", "params", "abstract", "remove", "name", "tag", "layer", "active", "position", "angle",
                     "scale", "components", "children"});
  if (const Value* bases = written.Find("extends")) {
    for (const Value& base : bases->IsList() ? bases->AsList() : Value::List{*bases}) {
      ApplyTemplate(tree, base, written.Find("params"), depth);
    }
  }
  for (const auto& [key, value] : written.AsMap()) {
    if (key == "components") {
      ApplyComponents(EntryOf(tree, key, Value::Map{}), value);
    } else if (key == "children") {
      ApplyChildren(EntryOf(tree, key, Value::List{}).AsList(), value, depth);
    } else if (key != "extends" && key != "params" && key != "abstract" && key != "remove") {
      tree.Set(key, value);
    }
  }
}

}  // namespace

Value ExpandObject(const Value& written) {
  Value tree = Value::Map{};
  Apply(tree, written, 0);
  return tree;
}

Value ExpandTemplate(const Value& name) {
  Value tree = Value::Map{};
  ApplyTemplate(tree, name, nullptr, 0);
  NameAfterTemplate(tree, name);
  return tree;
}

}  // namespace engine
