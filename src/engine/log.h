#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

/// Each writes one line to standard error.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
/// For faults of the program or its content: tests and the driver fail on any such line.
void LogError(std::string_view message);

/// Sends the lines to `sink` instead of standard error; an empty function restores that.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace engine
