/*
 * Turns the settings file into a `Settings`, starting from the defaults and replacing what the
 * file gives. `Settings::Read` first limits the section names, then passes each section to its
 * reader, which checks entries before storing them. A bad entry ends the reading with an error,
 * while repeated keys and oversized remote numbers only bring warnings. Because keys and units may
 * be secrets, messages name places and rules rather than the text found there.
 */
#include "services/settings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/log.h"

namespace services {
namespace {

using engine::Value;

// Applies to milestone and revenue tokens alike.
constexpr size_t kTokenLength = 6;

/// Keys, units and tokens are secrets: a message about them, which ends up in a log, never quotes them.
const std::string& SecretText(const Value& value) {
  if (!value.IsText()) value.Fail("expected a text");
  return value.AsText();
}

// The position in `kAdFormatNames` becomes the enumerator, so the names must stay in the order of
// `AdFormat`. The match is exact, including case.
std::optional<AdFormat> FormatNamed(std::string_view name) {
  const auto found = std::ranges::find(kAdFormatNames, name);
  if (found == kAdFormatNames.end()) return std::nullopt;
  return static_cast<AdFormat>(found - kAdFormatNames.begin());
}

/// A name out of place may be a unit or a key, so it is not quoted.
std::string FormatsExpected() {
  return fmt::format("expected an advertising format ({})", fmt::join(kAdFormatNames, ", "));
}

// "play05" passes; "Play05" fails for its capital and "play5" for its length.
std::string Token(const Value& value) {
  const std::string& text = SecretText(value);
  // Takes an `unsigned char` because the `<cctype>` functions are undefined for negative values,
  // which a plain `char` may hold for bytes beyond ASCII.
  const auto allowed = [](unsigned char c) { return std::islower(c) != 0 || std::isdigit(c) != 0; };
  if (text.size() != kTokenLength || !std::ranges::all_of(text, allowed)) {
    value.Fail("a token is six lowercase letters and digits");
  }
  return text;
}

/// Addresses are handed to another program, which must not take one for an option or a local file.
std::string WebAddress(const Value& value) {
  const std::string& text = value.AsText();
  // `isgraph` turns down blanks and control characters, line breaks included.
  const bool printable = std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c) != 0; });
  if (!printable || !(text.starts_with("https://") || text.starts_with("http://"))) {
    value.Fail("an address starts with https:// or http:// and holds no blanks");
  }
  return text;
}

// `LocalStore::OpenPage` puts this into a query unescaped, so characters such as `&` or `#`, which
// would change the link's meaning, are refused.
std::string ApplicationId(const Value& value) {
  const std::string& text = value.AsText();
  const auto allowed = [](unsigned char c) { return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-'; };
  if (text.empty() || !std::ranges::all_of(text, allowed)) {
    value.Fail("an application identifier is made of letters, digits, dots, dashes and underscores");
  }
  return text;
}

// A missing key leaves the target as it was, which is how the defaults survive.
void ReadText(const Value& section, std::string_view key, std::string& target) {
  if (const Value* value = section.Find(key)) target = value->AsText();
}

void ReadSecret(const Value& section, std::string_view key, std::string& target) {
  if (const Value* value = section.Find(key)) target = SecretText(*value);
}

// Leaves the check for unknown keys to the caller, since the two network sections allow different
// ones.
void ReadNetwork(const Value& section, NetworkSettings& network) {
  ReadText(section, "source", network.source);
  if (const Value* units = section.Find("units")) {
    if (!units->IsMap()) units->Fail("expected a map from formats to units");
    const Value::Map& entries = units->AsMap();
    for (size_t index = 0; index < entries.size(); ++index) {
      const auto& [name, unit] = entries[index];
      const auto format = FormatNamed(name);
      // Reports the entry by its index, because the name itself may be a secret. It does not
      // return, so `format` holds a value below.
      if (!format) units->FailAtEntry(index, FormatsExpected());
      network.units[*format] = SecretText(unit);
    }
  }
}

void ReadAttribution(const Value& section, Settings& settings) {
  section.AllowOnly({"milestoneTokens", "revenueToken"});
  if (const Value* tokens = section.Find("milestoneTokens")) {
    if (!tokens->IsList()) tokens->Fail("expected a list of tokens");
    // Must come before the copy, which writes one token per list entry into a fixed array: a
    // fourth would land past its end.
    if (tokens->AsList().size() != settings.milestoneTokens.size()) tokens->Fail("there are three milestones");
    std::ranges::transform(tokens->AsList(), settings.milestoneTokens.begin(), Token);
  }
  if (const Value* token = section.Find("revenueToken")) settings.revenueToken = Token(*token);
}

void ReadLinks(const Value& section, Settings& settings) {
  section.AllowOnly({"store", "applicationId", "policy"});
  if (const Value* store = section.Find("store")) settings.storeAddress = WebAddress(*store);
  // `OpenPage` adds its own slash after the address, so one at the end would be doubled.
  if (settings.storeAddress.ends_with('/')) settings.storeAddress.pop_back();
  if (const Value* id = section.Find("applicationId")) settings.applicationId = ApplicationId(*id);
  if (const Value* policy = section.Find("policy")) settings.policyAddress = WebAddress(*policy);
}

bool IsRemoteKeyRead(std::string_view key) { return std::ranges::find(remote::kKeys, key) != remote::kKeys.end(); }

/// Names an entry of a map in a warning. A key that belongs in its place is named; another, which may be a secret in
/// the wrong place, is named by its position.
std::string EntryName(const Value& map, size_t index, bool keyBelongs) {
  return keyBelongs ? map.AsMap()[index].second.Where() : fmt::format("{}: entry {}", map.Where(), index + 1);
}

void ReadRemoteValues(const Value& section, Settings& settings) {
  // A `remote` section replaces the default values as a whole. A file that gives only
  // "open_loading_time" therefore leaves "in_game_native_enabled" missing, which reads as false; a
  // file without the section keeps the default.
  settings.remoteValues.clear();
  const Value::Map& entries = section.AsMap();
  for (size_t index = 0; index < entries.size(); ++index) {
    const auto& [key, value] = entries[index];
    if (value.IsList() || value.IsMap()) {
      section.FailAtEntry(index, "a remote value is a text, a number or a truth value");
    }
    if (value.IsTooLarge()) {
      engine::LogWarning(
          fmt::format("{}: number too large; read as not given", EntryName(section, index, IsRemoteKeyRead(key))));
      continue;
    }
    // Texts are stored bare, without JSON quotes. Numbers and truth values become their JSON form,
    // so true is stored as "true", which `LocalRemoteConfig::Flag` accepts.
    settings.remoteValues[key] = value.IsText() ? value.AsText() : value.ToJson();
  }
}

/// Names each key that the file gives more than once in a map. Only keys that the reading accepted are left by now,
/// but any key of `remote` is, so there only those that the game reads are named by themselves.
void WarnOfRepeatedKeys(const Value& value, const Value* remote) {
  if (value.IsList()) {
    for (const Value& entry : value.AsList()) WarnOfRepeatedKeys(entry, remote);
  }
  if (!value.IsMap()) return;
  for (const size_t index : value.RepeatedEntries()) {
    // Compares addresses, not contents, so `remote` must point into the very tree being walked.
    // Null, when there is no such section, makes every key count as belonging.
    const bool keyBelongs = &value != remote || IsRemoteKeyRead(value.AsMap()[index].first);
    engine::LogWarning(
        fmt::format("{} is given more than once; the last one counts", EntryName(value, index, keyBelongs)));
  }
  // Goes down into each entry, so repeats in nested maps, such as the units of a network, are
  // found too.
  for (const auto& [key, entry] : value.AsMap()) WarnOfRepeatedKeys(entry, remote);
}

// Only ever sets flags, so a format listed twice does no harm, and unlisted ones keep their value.
void ReadFormats(const Value& section, std::string_view key, ByFormat<bool>& listed) {
  if (const Value* list = section.Find(key)) {
    for (const Value& name : list->AsList()) {
      const auto format = FormatNamed(name.AsText());
      if (!format) name.Fail(FormatsExpected());
      listed[*format] = true;
    }
  }
}

void ReadSimulation(const Value& section, Simulation& simulate) {
  section.AllowOnly({"noFill", "failedDisplay", "offline", "updateAvailable"});
  ReadFormats(section, "noFill", simulate.noFill);
  ReadFormats(section, "failedDisplay", simulate.failedDisplay);
  if (const Value* offline = section.Find("offline")) simulate.offline = offline->AsBool();
  if (const Value* update = section.Find("updateAvailable")) simulate.updateAvailable = update->AsBool();
}

}  // namespace

Settings Settings::Read(const Value& json) {
  // Misspelt or unknown sections are refused here rather than silently ignored.
  json.AllowOnly({"advertising", "secondNetwork", "consent", "attribution", "links", "remote", "simulate"});
  Settings settings;
  if (const Value* section = json.Find("advertising")) {
    section->AllowOnly({"key", "platform", "source", "units"});
    ReadSecret(*section, "key", settings.advertisingKey);
    ReadText(*section, "platform", settings.platformName);
    ReadNetwork(*section, settings.mediation);
  }
  if (const Value* section = json.Find("secondNetwork")) {
    section->AllowOnly({"source", "units", "nativeTestUnit"});
    ReadSecret(*section, "nativeTestUnit", settings.nativeTestUnit);
    ReadNetwork(*section, settings.secondNetwork);
  }
  if (const Value* section = json.Find("consent")) {
    section->AllowOnly({"testDevice"});
    ReadSecret(*section, "testDevice", settings.consentTestDevice);
  }
  if (const Value* section = json.Find("attribution")) ReadAttribution(*section, settings);
  if (const Value* section = json.Find("links")) ReadLinks(*section, settings);
  if (const Value* section = json.Find("remote")) ReadRemoteValues(*section, settings);
  if (const Value* section = json.Find("simulate")) ReadSimulation(*section, settings.simulate);
  // Comes last, when the sections have passed their checks and their key names are known to be fit
  // for a log.
  WarnOfRepeatedKeys(json, json.Find("remote"));
  return settings;
}

Settings Settings::ReadFile(const std::filesystem::path& file) {
  // Parse errors quote nothing from the file, as it holds secrets. Numbers out of range are let
  // through the parser so that `ReadRemoteValues` can skip them with a warning.
  return Read(Value::ParseFile(file, engine::bounds::kSettings, Value::Quote::kNothing, Value::Overflow::kOutOfRange));
}

}  // namespace services
