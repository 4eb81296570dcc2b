#include "engine/value.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

class JsonConverter {
 public:
  static Value From(const Json& json, const std::string& source, const std::string& path, int depth,
                    Value::Quote quote) {
    if (depth > kDeepest) throw DataError(source + ": nested too deeply");
    Value value;
    if (json.is_boolean()) {
      value = json.get<bool>();
    } else if (json.is_number()) {
      value = json.get<double>();
    } else if (json.is_string()) {
      value = json.get<std::string>();
    } else if (json.is_array()) {
      Value::List list;
      for (const Json& entry : json) {
        list.push_back(From(entry, source, path + Label(entry, list.size(), quote), depth + 1, quote));
      }
      value = std::move(list);
    } else if (json.is_object()) {
      Value::Map map;
      for (const auto& [key, entry] : json.items()) {
        map.emplace_back(key, From(entry, source, path.empty() ? key : path + "." + key, depth + 1, quote));
      }
      value = std::move(map);
    }
    value.place_ = std::make_shared<const Value::Place>(path.empty() ? source : source + ": " + path, quote);
    return value;
  }

  static Json To(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return Number(value.AsDouble());
    if (value.IsText()) return value.AsText();
    Json json;
    if (value.IsList()) {
      json = Json::array();
      for (const Value& entry : value.AsList()) json.push_back(To(entry));
    } else if (value.IsMap()) {
      json = Json::object();
      for (const auto& [key, entry] : value.AsMap()) json[key] = To(entry);
    }
    return json;
  }

 private:
  static constexpr int kDeepest = 100;

  /// A list entry is easier to find by its name than by its number, where the name may be quoted.
  static std::string Label(const Json& entry, size_t index, Value::Quote quote) {
    const bool named =
        quote == Value::Quote::kWhatWasRead && entry.is_object() && entry.contains("name") && entry["name"].is_string();
    return "[" + (named ? entry["name"].get<std::string>() : std::to_string(index)) + "]";
  }

  /// Whole numbers print without a fraction, and a float's 0.1 as 0.1.
  static Json Number(double number) {
    constexpr double kLargestExactWhole = 9e15;
    if (number == std::floor(number) && std::abs(number) < kLargestExactWhole) return static_cast<int64_t>(number);
    const bool fitsFloat =
        std::abs(number) <= std::numeric_limits<float>::max() && static_cast<float>(number) == number;
    return fitsFloat ? Json::parse(fmt::format("{}", static_cast<float>(number))) : Json(number);
  }
};

namespace {

constexpr size_t kLongestQuote = 60;

/// What a message about `value` may say of it.
std::string FoundText(const Value& value) {
  return value.MayQuote() ? fmt::format(", found {:.{}}", value.ToJson(), kLongestQuote) : std::string();
}

template <class T, class Data>
auto& Expect(const Value& value, Data& data, std::string_view kind) {
  auto* held = std::get_if<T>(&data);
  if (held == nullptr) value.Fail(fmt::format("expected {}{}", kind, FoundText(value)));
  return *held;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(static_cast<double>(value)) {}
Value::Value(int64_t value) : data_(static_cast<double>(value)) {}
Value::Value(double value) : data_(value) {}
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(std::string value) : data_(std::move(value)) {}
Value::Value(List value) : data_(std::move(value)) {}
Value::Value(Map value) : data_(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Parse(std::string_view json, const std::string& source, Quote quote) {
  try {
    return JsonConverter::From(Json::parse(json), source, "", 0, quote);
  } catch (const Json::exception& error) {
    std::string_view message = error.what();  // starts with the library's own code in brackets
    message.remove_prefix(message.find(']') + 1);
    if (quote == Quote::kNothing) message = message.substr(0, message.find("; last read:"));
    throw DataError(fmt::format("{}:{}", source, message));
  }
}

Value Value::ParseFile(const std::filesystem::path& file, Quote quote) {
  std::ifstream stream(file, std::ios::binary);
  std::error_code ignored;
  if (!stream || std::filesystem::is_directory(file, ignored)) throw DataError(file.string() + ": cannot be read");
  return Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string(), quote);
}

std::string Value::ToJson(int indent) const {
  return JsonConverter::To(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool Value::AsBool() const { return Expect<bool>(*this, data_, "true or false"); }
double Value::AsDouble() const { return Expect<double>(*this, data_, "a number"); }
const std::string& Value::AsText() const { return Expect<std::string>(*this, data_, "a text"); }
const Value::List& Value::AsList() const { return Expect<List>(*this, data_, "a list"); }
Value::List& Value::AsList() { return Expect<List>(*this, data_, "a list"); }
const Value::Map& Value::AsMap() const { return Expect<Map>(*this, data_, "a map"); }
Value::Map& Value::AsMap() { return Expect<Map>(*this, data_, "a map"); }

int Value::AsInt() const {
  const double number = AsDouble();
  if (number != std::floor(number)) Fail("expected a whole number" + FoundText(*this));
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Fail("number out of range");
  return static_cast<int>(number);
}

float Value::AsFloat() const {
  const double number = AsDouble();
  if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) Fail("number out of range");
  return static_cast<float>(number);
}

const Value* Value::Find(std::string_view key) const {
  for (const auto& [name, entry] : AsMap()) {
    if (name == key) return &entry;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::At(std::string_view key) const {
  const Value* entry = Find(key);
  if (entry == nullptr) Fail(fmt::format("\"{}\" is missing", key));
  return *entry;
}

Value& Value::Set(std::string_view key, Value value) {
  if (IsNull()) data_ = Map{};
  if (Value* entry = Find(key)) return *entry = std::move(value);
  return AsMap().emplace_back(key, std::move(value)).second;
}

void Value::Erase(std::string_view key) {
  std::erase_if(AsMap(), [key](const auto& entry) { return entry.first == key; });
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
  const Map& map = AsMap();
  for (size_t index = 0; index < map.size(); ++index) {
    const std::string& key = map[index].first;
    if (std::ranges::find(keys, key) != keys.end()) continue;
    const std::string known = fmt::format("(known: {})", fmt::join(keys, ", "));
    FailAtEntry(index, MayQuote() ? fmt::format("unknown key \"{}\" {}", key, known) : "unknown key " + known);
  }
}

void Value::Fail(std::string_view problem) const {
  throw DataError(place_ ? fmt::format("{}: {}", place_->name, problem) : std::string(problem));
}

void Value::FailAtEntry(size_t index, std::string_view problem) const {
  const Map& map = AsMap();
  if (MayQuote()) map.at(index).second.Fail(problem);
  Fail(fmt::format("entry {}: {}", index + 1, problem));
}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace engine
