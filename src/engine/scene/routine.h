#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct Task;
}

/// What a routine waits for; made by the functions below and used with `co_await`.
struct Wait {
  enum class Kind { kSeconds, kUnscaledSeconds, kEndOfFrame, kAfterStep };
  Kind kind = Kind::kUnscaledSeconds;
  float seconds = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first later frame by which that much game time has passed.
inline Wait Seconds(float seconds) { return {Wait::Kind::kSeconds, seconds}; }
/// The same, whatever the time scale.
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::kUnscaledSeconds, seconds}; }
inline Wait NextFrame() { return UnscaledSeconds(0); }
/// Resumes after drawing: in this frame, or in the next when the routine is already there.
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }
/// Resumes after the next physics step's contacts.
inline Wait AfterStep() { return {Wait::Kind::kAfterStep}; }

/// A coroutine that does nothing until it is given to `Component::Run` or awaited by another routine.
/// Write routines as member functions that take their arguments by value: references, raw pointers and a lambda's
/// captures may all be gone after a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ResumeCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    void await_resume() const noexcept {}
  };
  struct promise_type {
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept;
  void await_resume() const;

 private:
  friend struct detail::Task;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A routine or delayed call that was started. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// Harmless when nothing runs. A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::Task> task_;
};

/// Awaits the end of a routine that runs on its own.
Routine Finished(RoutineHandle other);

}  // namespace engine
