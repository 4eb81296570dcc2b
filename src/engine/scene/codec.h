#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/scene/object.h"
#include "engine/value.h"

namespace engine {

/// What the references in a value are relative to.
struct Scope {
  /// The object whose field is being read.
  Object* self = nullptr;
  /// The top objects of the template or scene being created; names are not looked for beyond them.
  const std::vector<Object*>* tops = nullptr;
  /// While cloning: the id of each original and of its copy.
  const std::unordered_map<int, int>* copies = nullptr;

  /// The entity that a reference stands for: none for null, an id, or a path (docs/content.md). Throws `DataError`.
  Entity* Resolve(const Value& reference) const;
  /// The same, as the component that `cast` accepts.
  void* Resolve(const Value& reference, detail::Caster cast, const std::type_info& wanted) const;
  Object* ResolveObject(const Value& reference) const;
};

/// How a type is read from and written to a `Value`. Specialise it to allow a new type in fields and operations:
///   static void Read(T& target, const Value& value, const Scope& scope);  // throws DataError
///   static Value Write(const T& source);                                  // in a form that Read accepts
template <class T>
struct Codec;

template <class T>
Value ToValue(const T& source) {
  return Codec<T>::Write(source);
}
/// Throws `DataError`.
template <class T>
T FromValue(const Value& value, const Scope& scope = {}) {
  T target{};
  Codec<T>::Read(target, value, scope);
  return target;
}

/// Whether a type is made of numbers alone, each of which has the same meaning, so that they can share bounds.
/// A type of that kind elsewhere says so by a specialisation.
template <class T>
struct HoldsNumbers : std::bool_constant<std::is_arithmetic_v<T> && !std::same_as<T, bool>> {};
template <>
struct HoldsNumbers<Vec2> : std::true_type {};
template <>
struct HoldsNumbers<Rect> : std::true_type {};
template <class T>
struct HoldsNumbers<std::vector<T>> : HoldsNumbers<T> {};
template <class T>
struct HoldsNumbers<std::optional<T>> : HoldsNumbers<T> {};

template <class T>
concept Plain = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Color> || std::same_as<T, Rect> ||
    std::same_as<T, Curve> || std::same_as<T, LayerMask> || std::same_as<T, Value>;

template <Plain T>
struct Codec<T> {
  static void Read(T& target, const Value& value, const Scope& scope);
  static Value Write(const T& source);
};

namespace detail {
int ReadEnum(const Value& value, const std::vector<std::string_view>& names);
}

/// An enumeration is a number in content, or a name when its values run from 0 and a function beside it lists them:
///   inline std::vector<std::string_view> EnumNames(Side) { return {"center", "top"}; }
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& target, const Value& value, const Scope& /*scope*/) {
    if constexpr (requires { EnumNames(target); }) {
      target = static_cast<T>(detail::ReadEnum(value, EnumNames(target)));
    } else {
      target = static_cast<T>(value.AsInt());
    }
  }
  static Value Write(T source) { return static_cast<int>(source); }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& target, const Value& value, const Scope& scope) {
    if constexpr (std::same_as<T, Object>) {
      target = scope.ResolveObject(value);
    } else {
      target = static_cast<T*>(scope.Resolve(value, &detail::CastTo<T>, typeid(T)));
    }
  }
  static Value Write(const Ref<T>& source) {
    return source ? Value(dynamic_cast<const Entity*>(source.get())->Id()) : Value();
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& target, const Value& value, const Scope& scope) {
    std::vector<T> read;
    for (const Value& entry : value.AsList()) read.push_back(FromValue<T>(entry, scope));
    target = std::move(read);
  }
  static Value Write(const std::vector<T>& source) {
    Value::List list;
    for (const auto& entry : source) list.push_back(Codec<T>::Write(entry));
    return list;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& target, const Value& value, const Scope& scope) {
    target = value.IsNull() ? std::nullopt : std::optional(FromValue<T>(value, scope));
  }
  static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
};

/// A handle to a content file, such as a sprite or a template. It is its name in content, or null for none.
template <class T>
concept Asset = requires(const T& asset, const Value& name) {
  { T::Named(name) } -> std::same_as<T>;                 // throws DataError when there is no such file
  { asset.Name() } -> std::convertible_to<std::string>;  // empty for none, and for one made at run time
};

template <Asset T>
struct Codec<T> {
  static void Read(T& target, const Value& value, const Scope& /*scope*/) {
    target = value.IsNull() ? T() : T::Named(value);
  }
  static Value Write(const T& source) { return source.Name().empty() ? Value() : Value(source.Name()); }
};

}  // namespace engine
