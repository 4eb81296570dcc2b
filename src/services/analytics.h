#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct Parameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

/// Receives what the player does. Its calls never fail.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace services
