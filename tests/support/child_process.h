#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <thread>

/// Runs `body` in a child process and gives its exit code, or none when it was still running after `seconds`, for
/// a test of something that might wait for ever.
inline std::optional<int> ExitCodeWithin(float seconds, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    // What the child throws must end it here, rather than carry on as a second copy of the test.
    int code = 1;
    try {
      code = body();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
    }
    _exit(code);
  }
  constexpr auto kPoll = std::chrono::milliseconds(20);
  for (auto left = std::chrono::duration<float>(seconds); left.count() > 0; left -= kPoll) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(kPoll);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return std::nullopt;
}
