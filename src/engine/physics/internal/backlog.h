#pragma once

#include <vector>

namespace engine::physics {

/// The things that changed and have yet to tell the solver, each once, in the order of changing.
/// `T` has a `bool inBacklog`.
template <class T>
class Backlog {
 public:
  void Add(T& entry) {
    if (entry.inBacklog) return;
    entry.inBacklog = true;
    entries_.push_back(&entry);
  }
  void Remove(T& entry) {
    if (entry.inBacklog) std::erase(entries_, &entry);
    entry.inBacklog = false;
  }
  bool IsEmpty() const { return entries_.empty(); }

  /// Calls `work` on each entry. What is added meanwhile waits for the next time.
  void WorkOff(void (T::*work)()) {
    working_.swap(entries_);
    for (T* entry : working_) {
      entry->inBacklog = false;
      (entry->*work)();
    }
    working_.clear();
  }

 private:
  std::vector<T*> entries_;
  std::vector<T*> working_;
};

}  // namespace engine::physics
