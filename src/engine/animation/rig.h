#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/event.h"

namespace engine {

class FieldInfo;
class RigidBody;

/// An animation file tied to the objects and fields of one tree. What it finds there is the rest pose.
class Rig {
 public:
  /// Throws `DataError` for a path, field or call that the tree lacks. The rig of a clone takes its rest pose from
  /// `original`, and does without the parts that the original has lost.
  Rig(Object& root, const AnimationData& data, const Rig* original = nullptr);

  const AnimationData& Data() const { return data_; }
  /// Takes what is shown now as the pose to blend from.
  void StartBlend();
  /// Shows the clip at that time, or the rest pose without one, `weight` of the way from the pose to blend from.
  void Show(const Clip* clip, float time, bool loop, float weight);
  void Raise(const ClipEvent& event) const { calls_[event.call].Invoke(); }

 private:
  /// An object that is moved, or one with a rigid body that is carried by such an object.
  struct Bone {
    Ref<Object> object;
    Ref<RigidBody> body;
    Pose rest;
    Pose wanted;
    /// The bone above it.
    int parent = -1;
    /// While a pose is being shown: whether the clip moves it itself, and whether it moves at all.
    bool keyed = false;
    bool moved = false;
  };

  /// One property on one object or component.
  struct Binding {
    size_t property = 0;
    Ref<Object> object;
    int bone = -1;
    Ref<Component> component;
    /// None for the component's own switch.
    const FieldInfo* field = nullptr;
    Sample rest;
    Sample shown;
    Sample blendFrom;
    /// Whether the animation has the say; the rest of the time, code may change the property as it likes.
    bool driven = false;
  };

  void Bind(Object& root, size_t property);
  bool BindField(Object& object, size_t property);
  void AddBones(Object& object, int parent);
  void TakeRestFrom(const Rig& original);
  void Write(const Binding& binding);
  Pose WantedWorldPose(const Object& object) const;
  void MoveBones();

  const AnimationData& data_;
  std::vector<Binding> bindings_;
  /// In tree order.
  std::vector<Bone> bones_;
  std::vector<Event<>> calls_;
};

}  // namespace engine
