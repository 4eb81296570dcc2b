/*
 * Binds an animation file to a tree of objects and writes a clip's values into it. The constructor
 * resolves properties and calls and remembers rest values; `Show` then samples a clip, blends it
 * with the values captured by `StartBlend` and writes the result. Position, angle and scale are
 * relative to the rest pose and are gathered in bones first, so that `MoveBones` can apply them
 * together, parents before children. Simulated kinematic bodies are not placed there but sent
 * towards their goal through the physics step.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

bool IsPose(Kind kind) { return kind == Kind::kPosition || kind == Kind::kAngle || kind == Kind::kScale; }
bool IsKinematic(const RigidBody* body) { return body != nullptr && body->IsKinematic() && body->IsSimulated(); }

/// Runs `bind`; what it cannot find is only an error when `required`.
void TryBinding(bool required, const std::function<void()>& bind) {
  // For a copied tree, a target that cannot be found leaves its binding out instead of failing the
  // whole rig.
  try {
    bind();
  } catch (const DataError&) {
    if (required) throw;
  }
}

}  // namespace

Rig::Rig(Object& root, const AnimationData& data, const Rig* original) : data_(data), calls_(data.calls.size()) {
  // The order matters: `AddBones` looks through the bindings, and `TakeRestFrom` needs the bones
  // in place. The values shown are set last, from the final rest.
  for (size_t i = 0; i < data.properties.size(); ++i) TryBinding(original == nullptr, [&] { Bind(root, i); });
  AddBones(root, -1);
  const std::vector<Object*> tops{&root.Root()};
  for (size_t i = 0; i < calls_.size(); ++i) {
    TryBinding(original == nullptr, [&] { calls_[i].ReadBindings(data.calls[i], {.self = &root, .tops = &tops}); });
  }
  if (original != nullptr) TakeRestFrom(*original);
  for (Binding& binding : bindings_) binding.shown = binding.blendFrom = binding.rest;
}

void Rig::Bind(Object& root, size_t property) {
  const auto& [path, name, kind] = data_.properties[property];
  if (path.AsText() == "*") {
    for (std::vector<Object*> pending{&root}; !pending.empty(); pending.erase(pending.begin())) {
      Object& object = *pending.front();
      BindField(object, property);
      pending.insert(pending.end(), object.Children().begin(), object.Children().end());
    }
    return;
  }

  const std::vector<Object*> tops{&root};
  Object& object = *Scope{.self = &root, .tops = &tops}.ResolveObject(path);
  if (kind == Kind::kField) {
    if (!BindField(object, property)) name.Fail(fmt::format("{} has no field \"{}\"", object.Path(), name.AsText()));
  } else if (kind == Kind::kActive) {
    bindings_.push_back({.property = property, .object = &object, .rest = Sample::Of(object.IsActiveSelf())});
  } else {
    const float neutral = kind == Kind::kScale ? 1 : 0;
    const size_t count = kind == Kind::kAngle ? 1 : 2;
    bindings_.push_back({.property = property, .object = &object, .rest = {{neutral, neutral}, count}});
  }
}

bool Rig::BindField(Object& object, size_t property) {
  const std::string_view name = data_.properties[property].name.AsText();
  // Splits at the last dot, so "A.b.c" is field "c" of class "A.b". Without a dot, the first
  // component that has the field is taken.
  const size_t dot = name.rfind('.');
  const std::string_view fieldName = dot == std::string_view::npos ? name : name.substr(dot + 1);
  for (const auto& component : object.Components()) {
    if (dot != std::string_view::npos && component->classInfo().name != name.substr(0, dot)) continue;
    const FieldInfo* field = component->classInfo().FindField(fieldName);
    // "enabled" needs no field: a binding without one goes through `SetEnabled` in `Write`.
    if (field == nullptr && fieldName != "enabled") continue;
    const Value rest = field != nullptr ? field->Write(component.get()) : Value(component->IsEnabled());
    bindings_.push_back({.property = property,
                         .object = &object,
                         .component = component.get(),
                         .field = field,
                         .rest = Sample::Of(rest)});
    return true;
  }
  return false;
}

void Rig::AddBones(Object& object, int parent) {
  const int index = static_cast<int>(bones_.size());
  const Ref<RigidBody> body = object.Get<RigidBody>();
  // A body below a bone becomes a bone too, even when no track keys it, since it has to be handled
  // when its parent moves.
  bool isBone = parent >= 0 && body;
  for (Binding& binding : bindings_) {
    if (binding.object != &object || !IsPose(data_.properties[binding.property].kind)) continue;
    binding.bone = index;
    isBone = true;
  }
  // A parent is added before its children, which `MoveBones` relies on.
  if (isBone) bones_.push_back({&object, body, object.LocalPose(), object.LocalPose(), parent});
  for (Object* child : object.Children()) AddBones(*child, isBone ? index : parent);
}

void Rig::TakeRestFrom(const Rig& original) {
  for (Binding& binding : bindings_) {
    const auto same = std::ranges::find_if(original.bindings_, [&](const Binding& each) {
      return each.property == binding.property && each.object && each.object->name == binding.object->name;
    });
    if (same == original.bindings_.end()) continue;
    binding.rest = same->rest;
    binding.driven = same->driven;
    if (binding.bone >= 0) bones_[binding.bone].rest = original.bones_[same->bone].rest;
  }
}

void Rig::StartBlend() {
  for (Binding& binding : bindings_) binding.blendFrom = binding.shown;
}

void Rig::Show(const Clip* clip, float time, bool loop, float weight) {
  for (Bone& bone : bones_) {
    // Starts from the present pose, so parts that no track keys keep what other code gave them. A
    // kinematic object lags behind until the physics step, so its last wanted pose stands.
    if (bone.object && !IsKinematic(bone.body)) bone.wanted = bone.object->LocalPose();
  }
  for (Binding& binding : bindings_) {
    const Track* track = clip != nullptr ? &clip->tracks[binding.property] : nullptr;
    const bool keyed = track != nullptr && !track->keys.empty();
    if (!binding.object || (!keyed && !binding.driven)) continue;

    Sample sample = keyed ? track->At(time, loop) : binding.rest;
    // Judged by the first key: such a track switches at once instead of fading in.
    const bool steps = keyed && track->keys.front().kind == Keyframe::Kind::kStep;
    if (weight < 1 && !steps) {
      float& from = binding.blendFrom.numbers[0];
      if (data_.properties[binding.property].kind == Kind::kAngle) {
        // Restates the start relative to the target, so that the blend turns by `DeltaAngle` and
        // not by the plain difference of the numbers.
        from = sample.numbers[0] + DeltaAngle(sample.numbers[0], from);
      }
      sample = Blend(binding.blendFrom, sample, weight);
    }
    const bool changed = !binding.driven || sample != binding.shown;
    // A property the clip leaves alone stays driven while it fades back to rest. At full weight
    // its rest value is shown one last time and it is let go.
    binding.driven = keyed || weight < 1;
    binding.shown = std::move(sample);
    // Bones are written even when unchanged, because their wanted pose was refreshed above.
    if (changed || binding.bone >= 0) Write(binding);
  }
  MoveBones();
}

void Rig::Write(const Binding& binding) {
  const AnimatedProperty& property = data_.properties[binding.property];
  if (binding.bone >= 0) {
    Bone& bone = bones_[binding.bone];
    const Vec2 numbers{binding.shown.numbers[0], binding.shown.numbers[1]};
    // With a rest position of (2, 0), a sample of (1, 0) gives (3, 0); a scale of 1.5 on a rest of
    // 2 gives 3.
    if (property.kind == Kind::kPosition) bone.wanted.position = bone.rest.position + numbers;
    if (property.kind == Kind::kAngle) bone.wanted.angle = bone.rest.angle + numbers.x;
    if (property.kind == Kind::kScale) bone.wanted.scale = bone.rest.scale * numbers;
    bone.moved = bone.keyed = true;
    return;
  }

  Value value = binding.shown.ToValue();
  value.TakePlaceOf(property.name);
  if (property.kind == Kind::kActive) {
    binding.object->SetActive(value.AsBool());
  } else if (binding.component && binding.field == nullptr) {
    binding.component->SetEnabled(value.AsBool());
  } else if (binding.component) {
    binding.field->Read(binding.component.get(), value, {.self = binding.object});
    binding.component->OnFieldsChanged();
  }
}

Pose Rig::WantedWorldPose(const Object& object) const {
  const auto bone = std::ranges::find_if(bones_, [&](const Bone& each) { return each.object == &object; });
  // Takes wanted poses all the way up, as a kinematic ancestor has not arrived at its own yet.
  const Pose& local = bone != bones_.end() ? bone->wanted : object.LocalPose();
  return object.Parent() ? WantedWorldPose(*object.Parent()).ToOuter(local) : local;
}

void Rig::MoveBones() {
  std::vector<std::pair<const Bone*, Pose>> kinematic;
  for (Bone& bone : bones_) {
    // With parents first, one pass carries the flag down to any depth. World poses are noted here,
    // before the next loop moves anything.
    if (bone.parent >= 0 && bones_[bone.parent].moved) bone.moved = true;
    if (bone.moved && IsKinematic(bone.body)) kinematic.emplace_back(&bone, bone.object->WorldPose());
  }
  for (const Bone& bone : bones_) {
    // A dynamic body that is merely carried along is left to the physics; it is placed when a
    // track keys it.
    if (!bone.moved || !bone.object || (bone.body && bone.body->IsDynamic() && !bone.keyed)) continue;
    if (!IsKinematic(bone.body)) {
      if (bone.wanted != bone.object->LocalPose()) bone.object->SetLocalPose(bone.wanted);
    } else if (bone.wanted.scale != bone.object->LocalScale()) {
      bone.object->SetLocalScale(bone.wanted.scale);
    }
  }
  // A kinematic body stays where it was, even when a bone above it has moved, and gets there in the next step.
  for (const auto& [bone, before] : kinematic) {
    // Undoes the shift from a moved parent. Parents come first here too, so restoring one does not
    // disturb a child already put back.
    if (bone->object->WorldPose() != before) bone->object->SetPositionAndAngle(before.position, before.angle);
    const Pose goal = WantedWorldPose(*bone->object);
    bone->body->MovePosition(goal.position);
    bone->body->MoveRotation(goal.angle);
  }
  for (Bone& bone : bones_) bone.moved = bone.keyed = false;
}

}  // namespace engine
