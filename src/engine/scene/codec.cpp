/*
 * Converts content values to typed fields and back, and finds the entities that references in
 * content stand for. Codec<T>::Read and Write hand a plain type to its Decode or Encode overload,
 * and a value of the wrong shape fails at that value. Scope::Resolve takes a number as an entity
 * id and text as a path for FollowPath, with an optional component choice after '@' for
 * PickComponent. The typed Resolve and ResolveObject narrow down what it finds.
 */
#include "engine/scene/codec.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The shallowest object of that name among `level` and all below it.
Object* FindShallowest(std::vector<Object*> level, std::string_view name) {
  // Breadth first: `level` is also the queue, and children join behind the objects of the current
  // depth. The loop uses an index because the insertion may reallocate the vector.
  for (size_t i = 0; i < level.size(); ++i) {
    Object* object = level[i];
    if (object->name == name) return object;
    level.insert(level.end(), object->Children().begin(), object->Children().end());
  }
  return nullptr;
}

// Searches outward from `self`: at each ancestor first all that is below it, then the object
// itself, so a child named like its parent wins. Climbing ends at a top object; after that, or
// when `self` is null, the trees of all the tops are searched.
Object* FindNearest(const Scope& scope, std::string_view name) {
  const std::vector<Object*>& tops = scope.tops != nullptr ? *scope.tops : SceneRoots();
  for (Object* object = scope.self; object != nullptr; object = object->Parent()) {
    if (Object* below = FindShallowest(object->Children(), name)) return below;
    if (object->name == name) return object;
    if (std::ranges::find(tops, object) != tops.end()) break;
  }
  return FindShallowest(tops, name);
}

// Only the first step searches outward; later ones look below the object reached. "Arm/Hand" takes
// the nearest Arm, then the shallowest Hand under it, while "./Hand" stays below `self`, because
// "." uses up the first step. An empty path gives `self`.
Object* FollowPath(const Scope& scope, std::string_view path) {
  Object* object = scope.self;
  for (bool first = true; !path.empty(); first = false) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      object = object != nullptr ? object->Parent().get() : nullptr;
    } else if (step != ".") {
      object = first ? FindNearest(scope, step) : FindShallowest(object->Children(), step);
    }
    if (object == nullptr) break;
  }
  return object;
}

/// `choice` is "Class" or "Class#2".
Component* PickComponent(const Object& object, std::string_view choice) {
  const size_t hash = choice.find('#');
  int wanted = 1;
  // Without a readable number `wanted` stays 1, the first match. For "Class#2" it drops to 1 at
  // the first match and to 0 at the second, which is returned.
  if (hash != std::string_view::npos) std::from_chars(choice.begin() + hash + 1, choice.end(), wanted);
  const ClassInfo* type = Classes().Find(choice.substr(0, hash));
  for (const auto& component : object.Components()) {
    if (type != nullptr && type->cast(component.get()) != nullptr && --wanted == 0) return component.get();
  }
  return nullptr;
}

const Value::List& Numbers(const Value& value, size_t count) {
  if (value.AsList().size() != count) value.Fail(fmt::format("expected {} numbers", count));
  return value.AsList();
}

Color ParseHexColor(const Value& value) {
  const std::string& text = value.AsText();
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const bool hasAlpha = text.size() == 9;
  // The length is tested before text[0] is read, and `ptr` must reach the end, so a stray
  // character after valid digits fails too.
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    value.Fail("expected a colour such as \"#ffc53d\"");
  }
  // Six digits become opaque: ffc53d turns into ffc53dff, whose channels are 255, 197, 61 and 255
  // before the division.
  if (!hasAlpha) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

void Decode(bool& target, const Value& value) { target = value.AsBool(); }
void Decode(int& target, const Value& value) { target = value.AsInt(); }
void Decode(float& target, const Value& value) { target = value.AsFloat(); }
void Decode(double& target, const Value& value) { target = value.AsDouble(); }
void Decode(std::string& target, const Value& value) { target = value.AsText(); }
void Decode(Value& target, const Value& value) { target = value; }

void Decode(Vec2& target, const Value& value) {
  const Value::List& n = Numbers(value, 2);
  target = {n[0].AsFloat(), n[1].AsFloat()};
}

void Decode(Color& target, const Value& value) {
  if (value.IsText()) {
    target = ParseHexColor(value);
  } else {
    const Value::List& n = Numbers(value, 4);
    target = {n[0].AsFloat(), n[1].AsFloat(), n[2].AsFloat(), n[3].AsFloat()};
  }
}

void Decode(Rect& target, const Value& value) {
  const Value::List& n = Numbers(value, 4);
  target = {{n[0].AsFloat(), n[1].AsFloat()}, {n[2].AsFloat(), n[3].AsFloat()}};
}

void Decode(Curve& target, const Value& value) {
  auto keys = FromValue<std::vector<Vec2>>(value);
  if (!std::ranges::is_sorted(keys, {}, &Vec2::x)) value.Fail("a curve's times must ascend");
  target.keys = std::move(keys);
}

void Decode(LayerMask& target, const Value& value) {
  if (value.IsText() && value.AsText() == "all") {
    target = {};
    return;
  }
  // A default LayerMask stands for all layers, so collecting starts from an explicit 0. [0, 3]
  // gives 1 | 8 = 9, and an empty list gives no layers.
  LayerMask mask{0};
  for (const Value& layer : value.AsList()) {
    if (layer.AsInt() < 0 || layer.AsInt() >= LayerMask::kLayerCount) layer.Fail("layers run from 0 to 31");
    mask.bits |= 1U << layer.AsInt();
  }
  target = mask;
}

Value Encode(const Value& scalar) { return scalar; }
Value Encode(Vec2 v) { return Value::List{v.x, v.y}; }
Value Encode(Color c) { return Value::List{c.r, c.g, c.b, c.a}; }
Value Encode(const Rect& r) { return Value::List{r.min.x, r.min.y, r.max.x, r.max.y}; }
Value Encode(const Curve& curve) { return ToValue(curve.keys); }

Value Encode(LayerMask mask) {
  if (mask == LayerMask{}) return "all";
  Value::List layers;
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
    if (mask.Has(layer)) layers.emplace_back(layer);
  }
  return layers;
}

}  // namespace

Entity* Scope::Resolve(const Value& reference) const {
  if (reference.IsNull()) return nullptr;
  if (reference.IsNumber()) {
    int id = reference.AsInt();
    // With copies {7: 21}, a reference to 7 leads to 21, so references inside a cloned tree stay
    // inside the clone. An id not listed keeps its meaning, an entity outside that tree.
    if (copies != nullptr && copies->contains(id)) id = copies->at(id);
    Entity* entity = Entity::WithId(id);
    if (entity == nullptr) reference.Fail(fmt::format("nothing has the id {}", id));
    return entity;
  }
  const std::string_view text = reference.AsText();
  // "Arm@Collider#2" splits into the path "Arm" and the choice "Collider#2"; "@Collider" has an
  // empty path and so picks from `self`.
  const size_t at = text.find('@');
  Object* object = FollowPath(*this, text.substr(0, at));
  if (object == nullptr) reference.Fail(fmt::format("no object \"{}\"", text.substr(0, at)));
  if (at == std::string_view::npos) return object;
  Component* component = PickComponent(*object, text.substr(at + 1));
  if (component == nullptr) reference.Fail(fmt::format("\"{}\" has no {}", object->Path(), text.substr(at + 1)));
  return component;
}

void* Scope::Resolve(const Value& reference, detail::Caster cast, const std::type_info& wanted) const {
  Entity* entity = Resolve(reference);
  if (entity == nullptr) return nullptr;
  if (auto* component = dynamic_cast<Component*>(entity)) {
    // Codec<Ref<T>> casts this void pointer straight to T*, so it must be the one that `cast`
    // returned; the entity's own address may differ under multiple inheritance.
    if (void* match = cast(component)) return match;
    reference.Fail(fmt::format("a {} is not a {}", component->classInfo().name, TypeName(wanted)));
  }
  const auto& object = static_cast<const Object&>(*entity);
  for (const auto& component : object.Components()) {
    if (void* match = cast(component.get())) return match;
  }
  reference.Fail(fmt::format("\"{}\" has no {}", object.Path(), TypeName(wanted)));
}

Object* Scope::ResolveObject(const Value& reference) const {
  Entity* entity = Resolve(reference);
  auto* component = dynamic_cast<Component*>(entity);
  return component != nullptr ? &component->object() : static_cast<Object*>(entity);
}

int detail::ReadEnum(const Value& value, const std::vector<std::string_view>& names) {
  // An unknown name yields names.size(), which the range check rejects along with bad numbers.
  // With {"center", "top"}, "top" gives 1, while "left" gives 2 and fails.
  const auto index = value.IsText() ? std::ranges::find(names, value.AsText()) - names.begin() : value.AsInt();
  if (index < 0 || index >= std::ssize(names)) value.Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
  return static_cast<int>(index);
}

template <Plain T>
void Codec<T>::Read(T& target, const Value& value, const Scope& /*scope*/) {
  Decode(target, value);
}

template <Plain T>
Value Codec<T>::Write(const T& source) {
  return Encode(source);
}

// The members are defined in this file, so each type that Plain admits needs its line here, or
// other files using its codec fail to link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Curve>;
template struct Codec<LayerMask>;
template struct Codec<Value>;

}  // namespace engine
