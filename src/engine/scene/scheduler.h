#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Whether a moment has come, forgiving the rounding of a wait given as a float.
inline bool HasCome(double due, double now) {
  constexpr double kRounding = 1e-4;
  return now + kRounding >= due;
}

/// Resumes routines and runs delayed and posted calls. Internal to the engine.
class Scheduler {
 public:
  static Scheduler& Current();

  /// Appends the routine's handle to `started`, then runs it up to its first wait.
  RoutineHandle Start(Component& owner, Routine routine, std::vector<RoutineHandle>& started);
  RoutineHandle CallLater(Component& owner, float seconds, std::function<void()> action);
  void Post(std::function<void()> action) { posted_.push_back(std::move(action)); }
  /// Parks the routine that is executing now.
  void Suspend(const Wait& wait, std::coroutine_handle<> waiting);

  void ResumeTimed() { ResumeDue(timed_); }
  void ResumeAfterStep() { ResumeDue(afterStep_); }
  void ResumeEndOfFrame() { ResumeDue(endOfFrame_); }
  void RunPosted();

 private:
  using TaskList = std::vector<std::shared_ptr<detail::Task>>;

  void Park(const std::shared_ptr<detail::Task>& task, const Wait& wait);
  void Resume(const std::shared_ptr<detail::Task>& task);
  void ResumeDue(TaskList& list);

  TaskList timed_;
  TaskList afterStep_;
  TaskList endOfFrame_;
  std::shared_ptr<detail::Task> executing_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
