#include "engine/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/storage/regular_file.h"

namespace engine {

using Json = nlohmann::ordered_json;

class JsonConverter {
 public:
  /// Reads JSON text straight into values, then marks where each was read.
  static Value Read(std::string_view json, const std::string& source, Value::Quote quote, Value::Overflow overflow) {
    // The parser stops at a number too large to hold. Where such a number is to be read as out of range, it is
    // written over with a null of the same length, so that later places stay where they are, and the text is read
    // again, now taking that null for the number.
    std::string patched;
    std::vector<TooLarge> tooLarge;
    while (true) {
      Builder builder(tooLarge);
      Json::sax_parse(patched.empty() ? json : std::string_view(patched), &builder);
      const std::string_view text = patched.empty() ? json : std::string_view(patched);
      if (builder.TooDeep()) {
        throw DataError(
            fmt::format("{}: parse error at {}: nested too deeply", source, LineAndColumn(text, TooDeepAt(text))));
      }
      const std::optional<TooLarge> found = builder.TooLargeFound();
      if (!found) {
        Value value = builder.Take();
        MarkPlaces(value, source, "", quote);
        return value;
      }
      const bool inPlace = found->start + found->token.size() <= text.size() &&
                           text.substr(found->start, found->token.size()) == found->token &&
                           found->token.size() >= kNull.size();
      if (overflow == Value::Overflow::kSpoilsTheText || !inPlace || tooLarge.size() >= kMostTooLarge) {
        const std::string quoted =
            quote == Value::Quote::kWhatWasRead ? fmt::format(" parsing '{}'", found->token) : "";
        throw DataError(
            fmt::format("{}: parse error at {}: number overflow{}", source, LineAndColumn(text, found->start), quoted));
      }
      if (patched.empty()) patched = json;
      patched.replace(found->start, found->token.size(),
                      std::string(kNull) + std::string(found->token.size() - kNull.size(), ' '));
      tooLarge.push_back(*found);
    }
  }

  static Json To(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return Number(std::get<double>(value.data_));  // a number too large writes as null
    if (value.IsText()) return value.AsText();
    Json json;
    if (value.IsList()) {
      json = Json::array();
      for (const Value& entry : value.AsList()) json.push_back(To(entry));
    } else if (value.IsMap()) {
      json = Json::object();
      // The library's ordered object looks every key up from its first, so it is filled in place instead.
      auto& entries = static_cast<Json::object_t::Container&>(json.get_ref<Json::object_t&>());
      KeyIndex index;
      for (const auto& [key, entry] : value.AsMap()) {
        if (const auto slot = index.Find(key, entries)) {
          entries[*slot].second = To(entry);
        } else {
          index.Add(key, entries.size(), entries);
          entries.emplace_back(key, To(entry));
        }
      }
    }
    return json;
  }

 private:
  static constexpr int kDeepest = 100;
  static constexpr size_t kMostTooLarge = 64;  // each one costs a reading of the whole text
  static constexpr std::string_view kNull = "null";

  /// A number too large to hold: where its text starts, the text, and which of the text's plain values it is.
  struct TooLarge {
    size_t start = 0;
    std::string token;
    size_t ordinal = 0;
  };

  /// Where the nesting first goes more than `kDeepest` levels deep, which the parser gives no place for.
  static size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
      const char c = text[at];
      if (inText) {
        if (c == '\\') ++at;  // the escaped character cannot end the text
        if (c == '"') inText = false;
      } else if (c == '"') {
        inText = true;
      } else if ((c == '[' || c == '{') && ++depth > kDeepest) {
        return at;
      } else if (c == ']' || c == '}') {
        --depth;
      }
    }
    return text.size();
  }

  /// "line 3, column 7" for a byte offset, both counted from 1 as editors do.
  static std::string LineAndColumn(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, offset - lineStart + 1);
  }

  /// Where the keys of one map stand: looked for one by one while the map is small, by a hash once it is large, so
  /// that neither reading nor writing a file of many keys is quadratic. A key met again keeps its first place.
  class KeyIndex {
   public:
    template <class Entries>
    std::optional<size_t> Find(const std::string& key, const Entries& entries) const {
      if (!hashed_.empty()) {
        const auto found = hashed_.find(key);
        return found == hashed_.end() ? std::nullopt : std::optional(found->second);
      }
      for (size_t slot = 0; slot < entries.size(); ++slot) {
        if (entries[slot].first == key) return slot;
      }
      return std::nullopt;
    }

    template <class Entries>
    void Add(const std::string& key, size_t slot, const Entries& entries) {
      if (hashed_.empty() && slot < kLinearLimit) return;
      if (hashed_.empty()) {
        for (size_t earlier = 0; earlier < slot; ++earlier) hashed_.emplace(entries[earlier].first, earlier);
      }
      hashed_.emplace(key, slot);
    }

   private:
    static constexpr size_t kLinearLimit = 32;

    std::unordered_map<std::string, size_t> hashed_;
  };

  /// Takes the parser's events. Each open list or map is a level of `open_`.
  class Builder {
   public:
    /// `tooLarge` lists the numbers too large to hold that an earlier reading met, each written over with a null.
    explicit Builder(const std::vector<TooLarge>& tooLarge) : tooLarge_(tooLarge) {}

    Value Take() { return std::move(done_); }
    /// The number too large to hold that stopped this reading, if one did.
    const std::optional<TooLarge>& TooLargeFound() const { return tooLargeFound_; }
    /// Whether lists and maps nested too deeply stopped this reading.
    bool TooDeep() const { return tooDeep_; }

    bool null() {
      if (nextTooLarge_ < tooLarge_.size() && tooLarge_[nextTooLarge_].ordinal == plainValues_) {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        Value number(tooLarge_[nextTooLarge_++].token.starts_with('-') ? -kInfinity : kInfinity);
        number.place_ = std::make_shared<const Value::Place>(Value::Place{.tooLarge = true});
        return Add(std::move(number));
      }
      return Add(Value());
    }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(static_cast<double>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(static_cast<double>(value)); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& /*value*/) { return Add(Value()); }
    bool start_object(size_t /*size*/) { return Open(Value::Map()); }
    bool start_array(size_t /*size*/) { return Open(Value::List()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
      Level& level = open_.back();
      Value::Map& map = level.value.AsMap();
      if (const auto slot = level.keys.Find(key, map)) {
        level.slot = *slot;
        level.repeated.push_back(*slot);
      } else {
        level.slot = map.size();
        level.keys.Add(key, map.size(), map);
        map.emplace_back(std::move(key), Value());
      }
      return true;
    }

    template <class Exception>
    bool parse_error(size_t position, const std::string& token, const Exception& error) {
      constexpr int kNumberOverflow = 406;
      if constexpr (std::is_same_v<Exception, Json::out_of_range>) {
        if (error.id == kNumberOverflow && position >= token.size()) {
          tooLargeFound_ = TooLarge{position - token.size(), token, plainValues_};
          return false;
        }
      }
      throw error;
    }

   private:
    struct Level {
      Value value;
      KeyIndex keys;
      size_t slot = 0;  // of the map's entry whose value comes next
      std::vector<size_t> repeated;
    };

    bool Open(Value empty) {
      if (IsTooDeep()) return false;
      open_.push_back({std::move(empty)});
      return true;
    }

    bool Close() {
      Level& level = open_.back();
      Value value = std::move(level.value);
      if (!level.repeated.empty()) {
        std::ranges::sort(level.repeated);
        const auto [end, last] = std::ranges::unique(level.repeated);
        level.repeated.erase(end, last);
        value.place_ = std::make_shared<const Value::Place>(Value::Place{.repeated = std::move(level.repeated)});
      }
      open_.pop_back();
      Put(std::move(value));
      return true;
    }

    bool Add(Value value) {
      ++plainValues_;
      if (IsTooDeep()) return false;
      Put(std::move(value));
      return true;
    }

    bool IsTooDeep() {
      tooDeep_ = std::ssize(open_) > kDeepest;
      return tooDeep_;
    }

    void Put(Value value) {
      if (open_.empty()) {
        done_ = std::move(value);
      } else if (Level& level = open_.back(); level.value.IsList()) {
        level.value.AsList().push_back(std::move(value));
      } else {
        level.value.AsMap()[level.slot].second = std::move(value);
      }
    }

    const std::vector<TooLarge>& tooLarge_;
    size_t nextTooLarge_ = 0;
    size_t plainValues_ = 0;  // read so far: those that are neither lists nor maps
    std::optional<TooLarge> tooLargeFound_;
    bool tooDeep_ = false;
    std::vector<Level> open_;
    Value done_;
  };

  static void MarkPlaces(Value& value, const std::string& source, const std::string& path, Value::Quote quote) {
    Value::Place place = value.place_ ? *value.place_ : Value::Place();  // with what the builder noted
    place.name = path.empty() ? source : source + ": " + path;
    place.quote = quote;
    value.place_ = std::make_shared<const Value::Place>(std::move(place));
    if (value.IsList()) {
      for (size_t index = 0; Value & entry : value.AsList()) {
        MarkPlaces(entry, source, path + Label(entry, index++, quote), quote);
      }
    } else if (value.IsMap()) {
      for (auto& [key, entry] : value.AsMap()) MarkPlaces(entry, source, path.empty() ? key : path + "." + key, quote);
    }
  }

  /// A list entry is easier to find by its name than by its number, where the name may be quoted.
  static std::string Label(const Value& entry, size_t index, Value::Quote quote) {
    const Value* name = quote == Value::Quote::kWhatWasRead && entry.IsMap() ? entry.Find("name") : nullptr;
    return "[" + (name != nullptr && name->IsText() ? name->AsText() : std::to_string(index)) + "]";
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
  if (!value.MayQuote()) return {};
  return value.IsTooLarge() ? ", found a number too large"
                            : fmt::format(", found {:.{}}", value.ToJson(), kLongestQuote);
}

/// Cuts the parser's message short of any bytes of the text: what it last read, and the character it found in a text.
std::string WithoutQuotes(std::string_view message) {
  message = message.substr(0, message.find("; last read:"));
  constexpr std::string_view kControl = "control character";
  if (const size_t at = message.find(kControl); at != std::string_view::npos) {
    return fmt::format("{}{} that is not escaped", message.substr(0, at), kControl);
  }
  return std::string(message);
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

Value Value::Parse(std::string_view json, const std::string& source, Quote quote, Overflow overflow) {
  try {
    return JsonConverter::Read(json, source, quote, overflow);
  } catch (const Json::exception& error) {
    std::string_view message = error.what();  // starts with the library's own code in brackets
    message.remove_prefix(message.find(']') + 1);
    throw DataError(fmt::format("{}:{}", source, quote == Quote::kNothing ? WithoutQuotes(message) : message));
  }
}

Value Value::ParseFile(const std::filesystem::path& file, SizeBound bound, Quote quote, Overflow overflow) {
  return Parse(ReadRegularFile(file, bound), file.string(), quote, overflow);
}

std::string Value::ToJson(int indent) const {
  return JsonConverter::To(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool Value::AsBool() const { return Expect<bool>(*this, data_, "true or false"); }
double Value::AsDouble() const {
  const double number = Expect<double>(*this, data_, "a number");
  if (IsTooLarge()) Fail("number out of range");
  return number;
}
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

bool Value::IsTooLarge() const { return place_ && place_->tooLarge; }

const std::vector<size_t>& Value::RepeatedEntries() const {
  static const std::vector<size_t> kNone;
  return place_ ? place_->repeated : kNone;
}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace engine
