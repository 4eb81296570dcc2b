/*
 * Routes every message through one shared sink, or to standard error while that sink is empty; the
 * printed label and line break belong to the fallback alone, as a sink gets the level and the bare
 * message.
 */
#include "engine/log.h"

#include <fmt/core.h>

namespace engine {
namespace {

std::function<void(LogLevel, std::string_view)> currentSink;

void Write(LogLevel level, std::string_view label, std::string_view message) {
  if (currentSink) {
    currentSink(level, message);
  } else {
    fmt::print(stderr, "{}: {}\n", label, message);
  }
}

}  // namespace

void LogInfo(std::string_view message) { Write(LogLevel::kInfo, "info", message); }
void LogWarning(std::string_view message) { Write(LogLevel::kWarning, "warning", message); }
void LogError(std::string_view message) { Write(LogLevel::kError, "error", message); }

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) { currentSink = std::move(sink); }

}  // namespace engine
