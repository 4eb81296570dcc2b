/*
 * Switches components on and off, removes them and runs their timed work, leaving the scene's
 * bookkeeping to World and the timing to Scheduler. A component keeps handles to what it started,
 * so that StopRoutines can end it.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Run and After call this before adding, so finished work does not pile up in the lists.
void ForgetFinished(std::vector<RoutineHandle>& handles) {
  std::erase_if(handles, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (woken_) World::Current().Refresh(*this);
}

void Component::Remove(float seconds) { World::Current().Remove(*this, seconds); }

RoutineHandle Component::Run(Routine routine) {
  if (!object_->IsActive()) return {};
  ForgetFinished(routines_);
  return Scheduler::Current().Start(*this, std::move(routine), routines_);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  ForgetFinished(delayedCalls_);
  return delayedCalls_.emplace_back(Scheduler::Current().CallLater(*this, seconds, std::move(action)));
}

void Component::StopRoutines() {
  // Each list is emptied before its first Stop, so a call to Run or After while stopping cannot
  // change the vector being walked.
  for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
  for (RoutineHandle& call : std::exchange(delayedCalls_, {})) call.Stop();
}

void detail::ReportFailure(const Component* culprit) {
  const std::string who =
      culprit != nullptr ? fmt::format("{} on \"{}\": ", culprit->classInfo().name, culprit->object().Path()) : "";
  try {
    // Rethrows the exception being handled to learn its type. Outside a catch block this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    LogError(who + error.what());
  } catch (...) {
    LogError(who + "unknown failure");
  }
}

}  // namespace engine
