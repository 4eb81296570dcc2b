#pragma once

#include "engine/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace core {
void WarnNoInstance(const std::type_info& manager);
void WarnInstanceTaken(const std::type_info& manager);
}  // namespace core

/// The base of a manager: the one component of type `T` that everything else reaches through `Instance`.
/// `Base` lets the managers of several sets share their behaviour and still register apart:
///   class Plovik::CameraController : public Singleton<CameraController, controls::CameraRig>
template <class T, class Base = engine::Component>
class Singleton : public Base {
 public:
  /// The registered manager, else the first in the scene, initialised on the spot; else none, with a warning.
  static engine::Ref<T> Instance() {
    if (!instance) {
      if (const auto found = engine::FindFirst<T>()) {
        found->SetInstance();
      } else {
        core::WarnNoInstance(typeid(T));
      }
    }
    return instance;
  }

  /// Never searches, warns or initialises: the test to use while a scene is being torn down.
  static bool Exists() { return instance != nullptr; }

  /// Registers this manager; false when another is registered.
  bool SetInstance() {
    if (instance && instance != Self()) {
      core::WarnInstanceTaken(typeid(T));
      return false;
    }
    instance = Self();
    if (!std::exchange(initialized, true)) OnInitialize();
    return true;
  }

  /// A duplicate takes its whole object with it, and never starts. Overrides call this first.
  void OnWake() override {
    if (instance && instance != Self()) {
      this->object().Destroy();
      return;
    }
    SetInstance();
    Base::OnWake();
  }

  /// Overrides call this last.
  void OnDestroy() override {
    if (instance != Self()) return;
    Base::OnDestroy();
    instance = nullptr;
  }

 protected:
  /// One-time set-up, at wake-up or first use, whichever comes first.
  virtual void OnInitialize() {}

  bool initialized = false;

 private:
  T* Self() { return static_cast<T*>(this); }

  static inline engine::Ref<T> instance;
};
