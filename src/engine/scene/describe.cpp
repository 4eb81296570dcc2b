/*
 * Holds the run-time description of classes: their names, fields and operations, and the reading,
 * checking and writing of fields through it. ReadFields fills an owner from a content map, and
 * CheckNeededEntries then counts what the owner's lists hold, so it must come after. Lookups by
 * name go through FindLast, which makes the order of adding matter.
 */
#include "engine/scene/describe.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

std::string Demangled(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It returns null on failure, and then the
  // raw name serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    &std::free);
  return name ? name.get() : type.name();
}

/// From the back, so that a subclass's entry hides its base's.
template <class Info>
const Info* FindLast(const std::vector<std::unique_ptr<Info>>& infos, std::string_view name) {
  for (auto info = infos.rbegin(); info != infos.rend(); ++info) {
    if ((*info)->Name() == name) return info->get();
  }
  return nullptr;
}

/// Fails at the first number in `given`, or in the lists that it holds, that lies outside `bounds`.
void CheckBounds(const Value& given, const Within& bounds, std::string_view field) {
  // Values that are neither lists nor numbers pass here and are left for the field's Read to
  // judge.
  if (given.IsList()) {
    for (const Value& entry : given.AsList()) CheckBounds(entry, bounds, field);
  } else if (given.IsNumber()) {
    const double number = given.AsDouble();
    if (number >= bounds.lowest && number <= bounds.highest) return;
    const std::string found = given.MayQuote() ? fmt::format(", and is {}", number) : "";
    given.Fail(fmt::format("{} runs from {} to {}{}", field, bounds.lowest, bounds.highest, found));
  }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  std::string name = Demangled(type);
  // The order matters: with "engine::" first, "engine::ui::Label" would end as "ui::Label".
  // Several prefixes can go in turn, so "engine::(anonymous namespace)::Label" also becomes
  // "Label".
  for (const std::string_view prefix : {"engine::ui::", "engine::", "(anonymous namespace)::"}) {
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
  }
  return name;
}

ClassInfo::ClassInfo(const std::type_info& exactType) : name(TypeName(exactType)), type(&exactType) {
  const std::string fullName = Demangled(exactType);
  // Uses the full name, since `name` has lost its namespaces. Types in an anonymous namespace do
  // not count, even inside engine.
  isEngineClass = fullName.starts_with("engine::") && fullName.find("(anonymous") == std::string::npos;
}

ClassInfo::ClassInfo(ClassInfo&&) noexcept = default;
ClassInfo::~ClassInfo() = default;

// Takes ownership of the pointer. A subclass's fields must be added after its base's to hide those
// of the same name.
void ClassInfo::AddField(FieldInfo* owned) { fields.emplace_back(owned); }
void ClassInfo::AddOperation(OperationInfo* owned) { operations.emplace_back(owned); }

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const { return FindLast(fields, fieldName); }

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const {
  return FindLast(operations, operationName);
}

// Goes by the keys of the map, so a field it does not mention keeps its present value. Bounds are
// checked before the field is written, but fields read before a failure stay changed.
void ClassInfo::ReadFields(void* owner, const Value& map, const Scope& scope) const {
  for (const auto& [key, value] : map.AsMap()) {
    if (const FieldInfo* field = FindField(key)) {
      // A clone's fields were read from content once already, and code may have moved them since.
      if (field->Bounds() && scope.copies == nullptr) {
        CheckBounds(value, *field->Bounds(), fmt::format("{}.{}", name, field->Name()));
      }
      field->Read(owner, value, scope);
    } else if (key != "enabled" || cast == nullptr) {  // a component's switch is set by whoever creates it
      std::vector<std::string_view> known;
      for (const auto& each : fields) known.push_back(each->Name());
      value.Fail(fmt::format("{} has no field \"{}\" (it has: {})", name, key, fmt::join(known, ", ")));
    }
  }
}

void ClassInfo::CheckNeededEntries(const void* owner, const Value& map) const {
  for (const auto& field : fields) {
    // A subclass's field of the same name hides this one.
    if (!field->Needs() || FindField(field->Name()) != field.get()) continue;
    const AtLeast& needs = *field->Needs();
    // Dereferenced without a test, so only a field that can list its entries may have Needs.
    const FieldInfo::Entries entries = *field->ListEntries(owner);
    std::string need = fmt::format("{}.{} needs {} {} at least", name, field->Name(), needs.entries,
                                   needs.entries == 1 ? "entry" : "entries");
    size_t needed = needs.entries;
    if (needs.asMany != nullptr) {
      const FieldInfo* other = FindField(needs.asMany);
      const auto otherEntries = other != nullptr ? other->ListEntries(owner) : std::nullopt;
      // A wrong name in `asMany` is a mistake in the class's description, not in content, hence
      // logic_error and no place in a file.
      if (!otherEntries) throw std::logic_error(fmt::format("{} has no list field \"{}\"", name, needs.asMany));
      const size_t others = otherEntries->count;
      // The larger demand wins: with `entries` 1 and 3 entries in the other list, 3 are needed;
      // with none there, 1 still is.
      if (others > needed) {
        need = fmt::format("{}.{} needs as many entries as {} has, {}", name, field->Name(), needs.asMany, others);
        needed = others;
      }
    }
    if (entries.count >= needed && !entries.firstNone) continue;
    const Value* given = map.Find(field->Name());
    // With no value to point at, the failure is placed at the whole map.
    if (given == nullptr) map.Fail(fmt::format("\"{}\" is missing: {}", field->Name(), need));
    if (entries.count < needed) given->Fail(fmt::format("{}, and has {}", need, entries.count));
    // Each entry was read from the one at its place, which may lie in an included file.
    const bool placed = given->IsList() && given->AsList().size() == entries.count;
    (placed ? given->AsList()[*entries.firstNone] : *given)
        .Fail(fmt::format("entry {} of {}.{} is empty, and every entry is needed", *entries.firstNone, name,
                          field->Name()));
  }
}

// Where a field writes through Codec, a reference comes out as an id, so reading the map into a
// clone takes Scope::copies to lead it to the copy.
Value ClassInfo::WriteFields(const void* owner) const {
  Value map = Value::Map{};
  for (const auto& field : fields) map.Set(field->Name(), field->Write(owner));
  return map;
}

}  // namespace engine
