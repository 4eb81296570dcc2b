#pragma once

namespace engine {

namespace detail {
void AtRunEnd(void (*cleanUp)());
}

/// The one `T` of this run of the game, made on first use and destroyed after the last scene object.
/// Use it in place of a mutable static, which would leak from one test's game into the next.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (instance == nullptr) {
    instance = new T();
    detail::AtRunEnd([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace engine
