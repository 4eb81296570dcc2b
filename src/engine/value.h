#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/regular_file.h"

namespace engine {

/// Data that cannot be used. The message names the file and the place in it.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it was read, so that errors can point there. Maps keep their order.
class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;

  Value();
  Value(bool value);
  Value(int value);
  Value(int64_t value);
  Value(double value);
  Value(const char* value);
  Value(std::string value);
  Value(List value);
  Value(Map value);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  /// Whether messages about the text and the values read from it may quote what they hold. A file of secrets says no:
  /// its messages then name places by keys and list positions alone, and kinds without the value found.
  enum class Quote { kWhatWasRead, kNothing };
  /// How a number too large to hold is read: as a fault of the whole text, or as a number out of range, which fails
  /// where it is read (`AsDouble` and the others) and can be passed over like any other bad value.
  enum class Overflow { kSpoilsTheText, kOutOfRange };
  /// Both throw `DataError`, naming `source` and the line and column at fault. A key given more than once in a map
  /// keeps its first place and takes the last value given.
  static Value Parse(std::string_view json, const std::string& source, Quote quote = Quote::kWhatWasRead,
                     Overflow overflow = Overflow::kSpoilsTheText);
  /// `file` is refused unread when it is larger than `bound`.
  static Value ParseFile(const std::filesystem::path& file, SizeBound bound, Quote quote = Quote::kWhatWasRead,
                         Overflow overflow = Overflow::kSpoilsTheText);
  /// One line, or indented by `indent` when that is 0 or more.
  std::string ToJson(int indent = -1) const;

  bool IsNull() const { return data_.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(data_); }
  bool IsNumber() const { return std::holds_alternative<double>(data_); }
  bool IsText() const { return std::holds_alternative<std::string>(data_); }
  bool IsList() const { return std::holds_alternative<List>(data_); }
  bool IsMap() const { return std::holds_alternative<Map>(data_); }
  /// A number too large to hold, read as `Overflow::kOutOfRange` allows.
  bool IsTooLarge() const;

  /// Each throws `DataError` when the value is of another kind or out of the type's range.
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  const List& AsList() const;
  List& AsList();
  const Map& AsMap() const;
  Map& AsMap();

  /// A map's entry, or none.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  /// A map's entry; throws `DataError` when it is missing.
  const Value& At(std::string_view key) const;
  /// Adds or replaces a map's entry. Null becomes a map first.
  Value& Set(std::string_view key, Value value);
  void Erase(std::string_view key);
  /// Throws `DataError` for the first key of this map that is not listed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// Throws `DataError` with this value's place before `problem`.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Throws `DataError` about this map's entry `index`, named by its key, or by its position where keys may not be
  /// quoted: a key that is not one of those expected may be a secret written in the wrong place.
  [[noreturn]] void FailAtEntry(size_t index, std::string_view problem) const;
  /// Whether messages may quote this value.
  bool MayQuote() const { return !place_ || place_->quote == Quote::kWhatWasRead; }
  /// Where this value was read, as messages name it, or nothing.
  std::string Where() const { return place_ ? place_->name : std::string(); }
  /// The entries of this map whose key the text gave more than once, in order.
  const std::vector<size_t>& RepeatedEntries() const;
  /// Makes errors about this value point where `other` was read.
  void TakePlaceOf(const Value& other) { place_ = other.place_; }

  bool operator==(const Value& other) const;

 private:
  friend class JsonConverter;

  /// Where a value was read, and whether messages about it may quote it.
  struct Place {
    std::string name;
    Quote quote = Quote::kWhatWasRead;
    std::vector<size_t> repeated;  // entries of a map
    bool tooLarge = false;         // a number that the text gave too large to hold
  };

  std::variant<std::monostate, bool, double, std::string, List, Map> data_;
  std::shared_ptr<const Place> place_;
};

}  // namespace engine
