/*
 * Runs routines and delayed calls as tasks that park in one of three lists. A started routine runs
 * at once until it awaits a `Wait`, which reaches `Suspend` and parks its task; a later
 * `ResumeDue` takes the list, runs what is due and puts the rest back. Routines that await each
 * other form a chain within one task, linked by `caller`. `executing_` tells `Suspend` which task
 * is waiting, so a `Wait` works only in a routine resumed by the scheduler.
 */
#include "engine/scene/scheduler.h"

#include "engine/per_run.h"
#include "engine/scene/cover.h"

namespace engine {
namespace {
/// A frame as `UnscaledNow` counts it.
constexpr double kExactFrame = 1.0 / 60;
}  // namespace

/// A started routine with the routines that it awaits, or a delayed call.
struct detail::Task {
  Ref<Component> owner;
  Routine routine;
  /// The innermost awaited routine.
  std::coroutine_handle<> waiting;
  // Set only for a delayed call; `Execute` tells the two sorts of task apart by it.
  std::function<void()> action;

  Wait::Kind kind = Wait::Kind::kSeconds;
  double due = 0;
  int64_t parkedInFrame = 0;
  bool executing = false;
  bool stopped = false;

  bool IsDue() const {
    if (kind == Wait::Kind::kEndOfFrame || kind == Wait::Kind::kAfterStep) return true;
    // The frame test keeps a wait of 0 seconds, as in `NextFrame`, from ending in the frame in
    // which it began.
    return FrameCount() > parkedInFrame && HasCome(due, kind == Wait::Kind::kSeconds ? Now() : UnscaledNow());
  }

  void Execute() {
    executing = true;
    if (action) {
      stopped = true;
      Guarded(owner, action);
    } else {
      (waiting ? waiting : std::coroutine_handle<>(routine.handle_)).resume();
      // Only the outermost routine's end finishes the task; an inner one has by then passed
      // control back to its caller.
      if (routine.handle_.done()) {
        stopped = true;
        Guarded(owner, [this] { routine.await_resume(); });
      }
    }
    executing = false;
    if (stopped) Stop();
  }

  void Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs, so a task that stops itself is only marked
    // here, and `Execute` clears it afterwards.
    if (executing) return;
    routine = {};
    action = nullptr;
  }
};

Routine& Routine::operator=(Routine&& other) noexcept {
  // `old` destroys the previous coroutine on return, when `handle_` already holds the new one.
  // Assigning a routine to itself keeps its handle.
  Routine old(std::exchange(handle_, std::exchange(other.handle_, {})));
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const noexcept {
  handle_.promise().caller = caller;
  return handle_;
}

void Routine::await_resume() const {
  // An exception from an awaited routine comes out at the caller's `co_await`; for the outermost
  // one, `Execute` calls this within `Guarded`.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Handle finished) const noexcept {
  const std::coroutine_handle<> caller = finished.promise().caller;
  // The outermost routine has no caller; the no-op handle returns control to `Execute`.
  return caller ? caller : std::noop_coroutine();
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const { Scheduler::Current().Suspend(*this, waiting); }

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

Routine Finished(RoutineHandle other) {
  while (other.IsRunning()) co_await NextFrame();
}

Scheduler& Scheduler::Current() { return PerRun<Scheduler>(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::vector<RoutineHandle>& started) {
  if (routine.await_ready()) return {};
  const auto task = std::make_shared<detail::Task>();
  task->owner = &owner;
  task->routine = std::move(routine);
  started.emplace_back(task);  // before it runs, so that it can stop itself through its owner
  Resume(task);
  return RoutineHandle(task);
}

RoutineHandle Scheduler::CallLater(Component& owner, float seconds, std::function<void()> action) {
  if (!action) return {};
  const auto task = std::make_shared<detail::Task>();
  task->owner = &owner;
  task->action = std::move(action);
  Park(task, Seconds(seconds));
  return RoutineHandle(task);
}

void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> waiting) {
  executing_->waiting = waiting;
  Park(executing_, wait);
}

void Scheduler::Park(const std::shared_ptr<detail::Task>& task, const Wait& wait) {
  task->kind = wait.kind;
  // With `Now()` at 10, `Seconds(2)` is due at 12. The end-of-frame and after-step kinds ignore
  // `due`.
  task->due = (wait.kind == Wait::Kind::kSeconds ? Now() : UnscaledNow()) + wait.seconds;
  task->parkedInFrame = FrameCount();
  TaskList& list = wait.kind == Wait::Kind::kEndOfFrame  ? endOfFrame_
                   : wait.kind == Wait::Kind::kAfterStep ? afterStep_
                                                         : timed_;
  list.push_back(task);
}

void Scheduler::Resume(const std::shared_ptr<detail::Task>& task) {
  // A running routine may start another, so the outer task is put back afterwards; its next wait
  // would otherwise park the wrong one.
  auto outer = std::exchange(executing_, task);
  task->Execute();
  executing_ = std::move(outer);
}

void Scheduler::ResumeDue(TaskList& list) {
  // The list is emptied first, so a task that parks here again during the pass waits for the next
  // one.
  for (std::shared_ptr<detail::Task>& task : std::exchange(list, {})) {
    // Not putting a task back is how stopped ones and those whose owner is gone leave the list.
    if (task->stopped || !task->owner) continue;
    if (StandsStill(task->owner->object())) {
      // Game time stands by itself; a wait that ignores the time scale must stand beneath a cover too.
      if (task->kind == Wait::Kind::kUnscaledSeconds) task->due += kExactFrame;
      list.push_back(std::move(task));
    } else if (task->IsDue() && !task->owner->IsDoomed()) {
      Resume(task);
    } else {
      list.push_back(std::move(task));
    }
  }
}

void Scheduler::RunPosted() {
  for (const auto& action : std::exchange(posted_, {})) Guarded(nullptr, action);
}

}  // namespace engine
