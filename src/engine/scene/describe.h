#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {

/// What a list field needs where code reads it by position or takes its first entry: this many entries at least, and
/// as many as the list field `asMany` of the same object holds where that is given, none of them empty (a reference
/// or a file that is none). `AtLeast{0}` asks only that no entry is empty.
struct AtLeast {
  size_t entries;
  const char* asMany = nullptr;
};

/// The numbers that content may give a field that sizes an allocation or a loop, or that code divides by: each lies
/// from `lowest` to `highest`, both included. It holds for every number of the field: a point's two, a rectangle's four
/// and a list's entries.
struct Within {
  double lowest;
  double highest;
};

/// One described field. `owner` is the `Component*`, or the record's own address.
class FieldInfo {
 public:
  explicit FieldInfo(const char* name) : name_(name) {}
  virtual ~FieldInfo() = default;
  std::string_view Name() const { return name_; }
  virtual void Read(void* owner, const Value& value, const Scope& scope) const = 0;
  virtual Value Write(const void* owner) const = 0;

  /// What a list holds: its length, and the first entry that is none.
  struct Entries {
    size_t count = 0;
    std::optional<size_t> firstNone;
  };
  /// Nothing for a field that is not a list.
  virtual std::optional<Entries> ListEntries(const void* /*owner*/) const { return std::nullopt; }
  /// What content must give this list, or nothing where any list will do.
  const std::optional<AtLeast>& Needs() const { return needs_; }
  void Need(AtLeast needs) { needs_ = needs; }
  /// Where content must keep this field's numbers, or nothing where any will do.
  const std::optional<Within>& Bounds() const { return bounds_; }
  void Bound(Within bounds) { bounds_ = bounds; }

 private:
  std::string_view name_;
  std::optional<AtLeast> needs_;
  std::optional<Within> bounds_;
};

/// One operation that content and the driver can call.
class OperationInfo {
 public:
  OperationInfo(const char* name, size_t arity) : name_(name), arity_(arity) {}
  virtual ~OperationInfo() = default;
  std::string_view Name() const { return name_; }
  size_t Arity() const { return arity_; }
  /// Checks `Arity` arguments and returns them with their references turned into ids.
  virtual Value::List Prepare(const Value::List& arguments, const Scope& scope) const = 0;
  virtual void Call(Component& target, const Value::List& arguments) const = 0;

 private:
  std::string_view name_;
  size_t arity_;
};

/// What the engine knows of a component class or a record.
class ClassInfo {
 public:
  explicit ClassInfo(const std::type_info& exactType);
  ClassInfo(ClassInfo&&) noexcept;
  ~ClassInfo();

  /// The C++ name ("Plovik::BodyPath"); the engine's own classes go without their namespace.
  std::string name;
  const std::type_info* type;
  /// The base it was described with, or none.
  const std::type_info* directBase = nullptr;
  /// Both include those of its bases.
  std::vector<std::unique_ptr<FieldInfo>> fields;
  std::vector<std::unique_ptr<OperationInfo>> operations;
  /// None for an abstract class.
  Component* (*create)() = nullptr;
  detail::Caster cast = nullptr;
  /// After a load from `map`, for a class whose content must agree with more than its own fields, such as the
  /// children of its object: throws `DataError` at the place in `map`. None for most.
  void (*check)(const Component& read, const Value& map) = nullptr;
  uint32_t hooks = 0;
  bool isEngineClass = false;
  /// Instances that have woken in this run.
  mutable int woken = 0;

  void AddField(FieldInfo* owned);
  void AddOperation(OperationInfo* owned);
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  /// Reads the entries of a map into the fields of those names. Throws `DataError`, also for a number that content
  /// gives outside its field's bounds.
  void ReadFields(void* owner, const Value& map, const Scope& scope) const;
  /// After a load from `map`: throws `DataError`, naming the field, for a list that lacks the entries it needs.
  void CheckNeededEntries(const void* owner, const Value& map) const;
  Value WriteFields(const void* owner) const;
};

/// A readable name for a type, as in `ClassInfo::name`.
std::string TypeName(const std::type_info& type);

namespace detail {

template <class T>
using OwnerOf = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

// Keyed by `Component` rather than by the declaring class, so that one instance per field type serves every class.
template <class Owner, class F>
class MemberField final : public FieldInfo {
 public:
  MemberField(const char* name, F Owner::*member) : FieldInfo(name), member_(member) {}
  void Read(void* owner, const Value& value, const Scope& scope) const override {
    Codec<F>::Read(static_cast<Owner*>(owner)->*member_, value, scope);
  }
  Value Write(const void* owner) const override { return Codec<F>::Write(static_cast<const Owner*>(owner)->*member_); }
  std::optional<Entries> ListEntries(const void* owner) const override {
    if constexpr (IsList<F>::value) {
      const F& list = static_cast<const Owner*>(owner)->*member_;
      Entries entries{.count = list.size()};
      // What is none is written as null, whatever the entry's type.
      const auto none = std::ranges::find_if(list, [](const auto& entry) { return ToValue(entry).IsNull(); });
      if (none != list.end()) entries.firstNone = static_cast<size_t>(none - list.begin());
      return entries;
    } else {
      return std::nullopt;
    }
  }

 private:
  template <class L>
  struct IsList : std::false_type {};
  template <class E>
  struct IsList<std::vector<E>> : std::true_type {};

  F Owner::*member_;
};

template <class T, class Getter>
class Readout final : public FieldInfo {
 public:
  Readout(const char* name, Getter getter) : FieldInfo(name), getter_(getter) {}
  void Read(void* /*owner*/, const Value& value, const Scope& scope) const override {
    if (scope.copies == nullptr) value.Fail("this field can only be read");
  }
  Value Write(const void* owner) const override {
    return ToValue(std::invoke(getter_, static_cast<const T&>(*static_cast<const Component*>(owner))));
  }

 private:
  Getter getter_;
};

template <class T, class Result, class Declarer, class... Params>
class MemberOperation final : public OperationInfo {
 public:
  using Method = Result (Declarer::*)(Params...);
  MemberOperation(const char* name, Method method) : OperationInfo(name, sizeof...(Params)), method_(method) {}

  Value::List Prepare(const Value::List& arguments, const Scope& scope) const override {
    return Prepare(arguments, scope, std::index_sequence_for<Params...>());
  }
  void Call(Component& target, const Value::List& arguments) const override {
    Call(static_cast<T&>(target), arguments, std::index_sequence_for<Params...>());
  }

 private:
  /// A pointer parameter travels as a `Ref`.
  template <class P>
  using Stored = std::conditional_t<std::is_pointer_v<P>, Ref<std::remove_pointer_t<P>>, std::remove_cvref_t<P>>;

  template <size_t... I>
  static Value::List Prepare(const Value::List& arguments, const Scope& scope, std::index_sequence<I...>) {
    return {ToValue(FromValue<Stored<Params>>(arguments[I], scope))...};
  }
  template <size_t... I>
  void Call(T& target, const Value::List& arguments, std::index_sequence<I...>) const {
    if constexpr (std::same_as<Result, Routine>) {
      target.Run((target.*method_)(FromValue<Stored<Params>>(arguments[I])...));
    } else {
      (target.*method_)(FromValue<Stored<Params>>(arguments[I])...);
    }
  }

  Method method_;
};

template <class B>
B* DescribedClass(void (*describe)(Class<B>&));

}  // namespace detail

/// The one list of a class's fields and operations. It serves loading, cloning, event bindings and the driver:
///
///   void Saw::Describe(engine::Class<Saw>& c) {
///     c.Base<MeleeAttack>().Field("speed", &Saw::speed).Operation("Spin", &Saw::Spin);
///   }
///
/// A class that adds nothing needs no `Describe`. Plain records can have one too, and then serve as fields.
template <class T>
class Class {
 public:
  explicit Class(ClassInfo& info) : info_(info) {}

  /// Takes in all that the base class describes.
  template <class B>
  Class& Base() {
    static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Component, B>);
    Class<B>(info_).Fill();
    info_.directBase = &typeid(B);
    return *this;
  }

  template <class F, class Declarer>
  Class& Field(const char* name, F Declarer::*member) {
    using Owner = detail::OwnerOf<T>;
    info_.AddField(new detail::MemberField<Owner, F>(name, static_cast<F Owner::*>(static_cast<F T::*>(member))));
    return *this;
  }

  /// A list that code reads by position or takes the first entry of. Content that gives it fewer entries, or an empty
  /// one, is refused at load, naming the file and the field, rather than failing later where the code reads it.
  template <class E, class Declarer>
  Class& Field(const char* name, std::vector<E> Declarer::*member, AtLeast needs) {
    Field(name, member);
    info_.fields.back()->Need(needs);
    return *this;
  }

  /// A number, or a few of them, that content must keep `within` bounds: one that sizes an allocation or a loop. A
  /// value outside them is refused where it is read, naming the file and the field, before any code uses it.
  template <class F, class Declarer>
  requires HoldsNumbers<F>::value Class& Field(const char* name, F Declarer::*member, Within within) {
    Field(name, member);
    info_.fields.back()->Bound(within);
    return *this;
  }

  /// A value that the driver can see but nothing can set: a const member function, or a function of `const T&`.
  template <class Getter>
  Class& Readout(const char* name, Getter getter) {
    info_.AddField(new detail::Readout<T, Getter>(name, getter));
    return *this;
  }

  /// A member function that returns a `Routine` is run as one.
  template <class Result, class Declarer, class... Params>
  Class& Operation(const char* name, Result (Declarer::*method)(Params...)) {
    info_.AddOperation(new detail::MemberOperation<T, Result, Declarer, Params...>(name, method));
    return *this;
  }

  /// Runs the nearest `Describe` that `T` has or inherits.
  void Fill() {
    if constexpr (requires { T::Describe(*this); }) {
      T::Describe(*this);
    } else if constexpr (requires { detail::DescribedClass(&T::Describe); }) {
      Base<std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>>();
    }
  }

 private:
  ClassInfo& info_;
};

template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires(Class<T> & c) {
  T::Describe(c);
};

/// A record is a map in content; fields that the map leaves out keep their values. A record whose fields must agree
/// with each other or with other content may have `static void Check(const T& read, const Value& map)`, which throws
/// `DataError` naming the place in `map`.
template <Record T>
struct Codec<T> {
  static void Read(T& target, const Value& value, const Scope& scope) {
    Info().ReadFields(&target, value, scope);
    if (scope.copies != nullptr) return;  // a clone's fields were read from content once already
    Info().CheckNeededEntries(&target, value);
    if constexpr (requires { T::Check(target, value); }) T::Check(target, value);
  }
  static Value Write(const T& source) { return Info().WriteFields(&source); }

 private:
  static const ClassInfo& Info() {
    static const ClassInfo info = [] {
      ClassInfo described(typeid(T));
      Class<T>(described).Fill();
      return described;
    }();
    return info;
  }
};

}  // namespace engine
