#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/value.h"
#include "services/ad_format.h"

namespace services {

/// What the services need to know of one advertising network.
struct NetworkSettings {
  /// Names the network in revenue records.
  std::string source;
  ByFormat<std::string> units;
};

/// Outcomes that the local services act out.
struct Simulation {
  ByFormat<bool> noFill;
  ByFormat<bool> failedDisplay;
  bool offline = false;
  bool updateAvailable = false;
};

/// The optional settings file, described in docs/services.md. The defaults run the game on house cards alone.
struct Settings {
  /// Both throw `engine::DataError`, naming the entry at fault.
  static Settings Read(const engine::Value& json);
  static Settings ReadFile(const std::filesystem::path& file);

  std::string advertisingKey;
  std::string platformName = "house";
  NetworkSettings mediation{"house_mediation", {}};
  NetworkSettings secondNetwork{"house_network", {}};
  std::string nativeTestUnit;
  std::string consentTestDevice;

  std::array<std::string, 3> milestoneTokens = {"play05", "play10", "play15"};
  std::string revenueToken = "income";

  std::string storeAddress;
  std::string applicationId = "tumbleyard";
  std::string policyAddress;

  std::map<std::string, std::string, std::less<>> remoteValues = {{"in_game_native_enabled", "true"}};
  Simulation simulate;
};

}  // namespace services
