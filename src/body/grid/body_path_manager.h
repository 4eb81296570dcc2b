#pragma once

#include <deque>

#include "core/singleton.h"

class BodyPath;

/// Caps the limbs that it is given by destroying the oldest.
class BodyPathManager : public Singleton<BodyPathManager> {
 public:
  static void Describe(engine::Class<BodyPathManager>& c);

  void AddPath(BodyPath* path);
  int currentPath() const { return static_cast<int>(currentTotalPath.size()); }

  int maxPath = 48;

 private:
  std::deque<engine::Ref<BodyPath>> currentTotalPath;
};

/// A marker that limb templates may carry.
class BodyPathEditer : public engine::Component {};
