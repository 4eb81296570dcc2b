#pragma once

#include <string>

namespace services {

struct RevenueRecord {
  std::string source;
  double amount = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

/// Receives milestones, by token, and advertising revenue.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void SendEvent(const std::string& token) = 0;
  virtual void SendRevenue(const RevenueRecord& record) = 0;
};

}  // namespace services
