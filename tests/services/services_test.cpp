/*
 * Checks how settings are read and reported, and how the local store, event journal and consent
 * sheet behave under them. Bad settings are tested on two levels: some stop the reading with a
 * DataError, while others are passed over with a warning and leave the default in place. In both
 * cases the message must name the entry without quoting what may be confidential. Tests of whole
 * launches write files into a temporary folder, start a TestGame on it and then look at the
 * warnings, the log and the journal. Where a test starts a second game on the same folder, the
 * first must be gone by then.
 */
#include "services/services.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/storage/regular_file.h"
#include "gridsandbox/game_debugger.h"
#include "services/local/event_journal.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_reward.h"
#include "shell/loadscene_controller.h"
#include "support/adverts.h"
#include "support/child_process.h"
#include "support/game_test.h"
#include "support/odd_files.h"

namespace services {
namespace {

using engine::Value;

// Reads settings straight from text; "settings.json" merely stands in as the name that messages
// quote.
Settings Parse(std::string_view json) { return Settings::Read(Value::Parse(json, "settings.json")); }

TEST(ServiceSettings, ABadEntryIsNamed) {
  // Each pair holds a faulty document and a piece of text that the message must contain, so a
  // maintainer can tell which entry to mend.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"advertsing": {}})", "advertsing"},
      {R"({"advertising": {"key": 5}})", "advertising.key"},
      {R"({"secondNetwork": {"units": {"poster": "x"}}})", "poster"},
      {R"({"attribution": {"revenueToken": "TOOLONG"}})", "revenueToken"},
      {R"({"attribution": {"milestoneTokens": ["abc123"]}})", "milestoneTokens"},
      {R"({"links": {"store": "file:///etc"}})", "links.store"},
      {R"({"links": {"applicationId": "a&b=c"}})", "applicationId"},
      {R"({"remote": {"open_loading_time": [2]}})", "open_loading_time"},
      {R"({"simulate": {"noFill": ["everything"]}})", "noFill"},
  };
  for (const auto& [json, entry] : cases) {
    // The reading is wrapped in a lambda because the matcher has to make the call itself to catch
    // what it throws.
    EXPECT_THAT([json] { Parse(json); }, testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(entry)));
  }
}

TEST(ServiceSettings, AFileTooLargeForSettingsIsRefusedByName) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "settings.json";
  MakeOversized(file);
  // The path and the problem are matched as one string, so the message must give the full path
  // directly before the reason.
  EXPECT_THAT([&] { Settings::ReadFile(file); },
              testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(file.string() + ": " + kOversizedProblem)));
}

TEST(ServiceSettings, AMessageAboutABadEntryQuotesNoSecret) {
  const TemporaryFolder folder;
  const auto readFile = [&](std::string_view json) {
    // The stream is a temporary that closes at the end of this statement, so the text is
    // completely written before the next line reads it. Later cases overwrite the same file.
    std::ofstream(folder.Path() / "settings.json") << json;
    Settings::ReadFile(folder.Path() / "settings.json");
  };
  // The file, the entry, the kind expected there, and the secret that the message must not quote.
  const std::tuple<std::string, const char*, const char*, const char*> cases[] = {
      {R"({"advertising": {"key": 735313}})", "advertising.key", "a text", "735313"},
      {R"({"secondNetwork": {"nativeTestUnit": true, "units": {}}})", "nativeTestUnit", "a text", "true"},
      {R"({"secondNetwork": {"units": ["unit-735313"]}})", "secondNetwork.units", "a map", "735313"},
      {R"({"advertising": {"units": {"banner": 735313}}})", "banner", "a text", "735313"},
      {R"({"attribution": {"milestoneTokens": "abc735"}})", "milestoneTokens", "a list", "abc735"},
      {R"({"attribution": {"revenueToken": 735313}})", "revenueToken", "a text", "735313"},
      {R"({"consent": {"testDevice": 735313}})", "testDevice", "a text", "735313"},
      {"{\"advertising\": {\"key\": \"sk-735313\n\"}}", "line 2", "invalid string", "735313"},
      {R"(["SECRETKEY9"])", "settings.json: expected a map", "a map", "SECRETKEY9"},
      {R"({"advertising": ["SECRETKEY9"]})", "settings.json: advertising:", "a map", "SECRETKEY9"},
      {R"({"advertising": {"platform": {"key": "SECRETKEY9"}}})", "advertising.platform", "a text", "SECRETKEY9"},
      {R"({"secondNetwork": {"source": ["SECRETKEY9"]}})", "secondNetwork.source", "a text", "SECRETKEY9"},
      {R"({"consent": ["SECRETKEY9"]})", "consent:", "a map", "SECRETKEY9"},
      {R"({"attribution": {"milestoneTokens": [{"name": "SECRETKEY9"}, "abc123", "abc124"]}})", "milestoneTokens[0]",
       "a text", "SECRETKEY9"},
      {R"({"links": {"store": ["https://SECRETKEY9.example"]}})", "links.store", "a text", "SECRETKEY9"},
      {R"({"links": {"applicationId": 735313.5}})", "links.applicationId", "a text", "735313"},
      {R"({"remote": ["SECRETKEY9"]})", "remote:", "a map", "SECRETKEY9"},
      {R"({"simulate": {"noFill": "SECRETKEY9"}})", "simulate.noFill", "a list", "SECRETKEY9"},
      {R"({"simulate": {"noFill": ["SECRETKEY9"]}})", "simulate.noFill[0]", "an advertising format", "SECRETKEY9"},
      {R"({"simulate": {"failedDisplay": [735313]}})", "simulate.failedDisplay[0]", "a text", "735313"},
      {R"({"simulate": {"offline": "SECRETKEY9"}})", "simulate.offline", "true or false", "SECRETKEY9"},
      // A key out of place may be a secret too.
      {R"({"advertising": {"SECRETKEY9": ""}})", "advertising: entry 1", "unknown key", "SECRETKEY9"},
      {R"({"advertising": {"units": {"SECRETKEY9": "banner"}}})", "advertising.units: entry 1", "an advertising format",
       "SECRETKEY9"},
      {R"({"remote": {"a": 1, "SECRETKEY9": {}}})", "remote: entry 2", "a remote value is", "SECRETKEY9"},
      // A number too large to hold is a value like any other, and is never quoted either.
      {R"({"simulate": {"offline": 7e35313}})", "simulate.offline", "true or false", "35313"},
      {R"({"advertising": {"key": -7e35313}})", "advertising.key", "a text", "35313"},
  };
  for (const auto& [json, entry, kind, secret] : cases) {
    // One message has to meet the three conditions together. For the number 735313 given as a key,
    // it must contain "advertising.key" and "a text" but not 735313.
    EXPECT_THAT([&] { readFile(json); },
                testing::ThrowsMessage<engine::DataError>(testing::AllOf(
                    testing::HasSubstr(entry), testing::HasSubstr(kind), testing::Not(testing::HasSubstr(secret)))))
        << json;
  }
}

TEST(ServiceSettings, NoLineOfTheLogCarriesAKeyAUnitOrAToken) {
  const TemporaryFolder folder;
  // The values differ but share the fragment "5ecre", so a single search further down covers keys,
  // units, the test device and tokens alike.
  std::ofstream(folder.Path() / "settings.json") << R"({
    "advertising": {"key": "key-5ecret", "units": {"rewarded": "rw-5ecret", "interstitial": "in-5ecret",
                                                    "appOpen": "ao-5ecret", "banner": "bn-5ecret"}},
    "secondNetwork": {"units": {"banner": "nb-5ecret", "native": "nn-5ecret"}, "nativeTestUnit": "nt-5ecret"},
    "consent": {"testDevice": "td-5ecret"},
    "attribution": {"milestoneTokens": ["5ecre1", "5ecre2", "5ecre3"], "revenueToken": "5ecre4"}})";
  TestGame game({.configFile = folder.Path() / "settings.json"});
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  // The sink goes in once the game is built, so the lists hold what is logged from here on. Errors
  // are kept a second time on their own, because the run must produce none.
  engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == engine::LogLevel::kError) errors.emplace_back(line);
  });
  GameDebugger::showDebug() = true;
  // Without fill for these two formats, the log also covers loads that fail, next to the app-open
  // and rewarded cards that do appear.
  Get().settings.simulate.noFill[AdFormat::kInterstitial] = Get().settings.simulate.noFill[AdFormat::kNative] = true;

  // Just past the default opening wait of 2 seconds, so that the app-open card is there to be
  // closed.
  game.Wait(2.2F);
  game.Press("CloseAd");
  game.Press("Close");
  AdsIntergration::Instance()->rewardController->ShowRewardAction([](bool /*rewarded*/) {});
  adverts::CompleteRewardedView(game);
  game.Wait(5);

  // This line also proves that something was collected: the check below would pass on an empty
  // list.
  EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Advertising configuration: ")));
  EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("5ecre"))));
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST(ServiceSettings, WhatIsPassedOverIsNamedWithoutItsValueAndTheDefaultKept) {
  struct Case {
    const char* json;
    const char* named;  // in a warning
    const char* value;  // as the file writes it, which no line of the log may show
    // The defaults of this struct are the values expected when an entry is passed over, so a case
    // spells out just what differs from them.
    float wait = 2;
    float gap = 45;  // both interstitial gaps
    // Whether a native advertisement is expected to be requested. In this table that holds for the
    // one file without a remote section.
    bool native = false;
  };
  const Case cases[] = {
      {R"({"remote": {"x": 1e999}})", "settings.json: remote: entry 1: number too large", "1e999"},
      {R"({"remote": {"open_loading_time": 1e999}})", "remote.open_loading_time: number too large", "1e999"},
      {R"({"remote": {"open_loading_time": 61}})", R"("open_loading_time" is not a whole number)", "61"},
      {R"({"remote": {"open_loading_time": "soon735"}})", R"("open_loading_time" is not)", "soon735"},
      {R"({"remote": {"open_loading_time": true}})", R"("open_loading_time" is not)", "true"},
      {R"({"remote": {"open_loading_time": -3}})", R"("open_loading_time" is not)", "-3"},
      {R"({"remote": {"show_interstitial_ads_interval": 0}})", R"("show_interstitial_ads_interval" is not)", nullptr},
      {R"({"remote": {"show_interstitial_ads_auto": -735}})", R"("show_interstitial_ads_auto" is not)", "735"},
      {R"({"remote": {"show_interstitial_ads_interval": 99999999999}})",
       R"("show_interstitial_ads_interval" is too large)", "99999999999"},
      {R"({"remote": {"open_loading_time": "-99999999999"}})", R"("open_loading_time" is not a whole number)",
       "99999999999"},
      {R"({"remote": {"in_game_native_enabled": "yes735"}})", R"("in_game_native_enabled" is not)", "yes735"},
      {R"({"remote": {"in_game_ads_enabled": 2.5}})", R"("in_game_ads_enabled" is not)", "2.5"},
      // The last value of a key given twice counts.
      {R"({"remote": {"open_loading_time": 3, "open_loading_time": 5}})",
       "settings.json: remote.open_loading_time is given more than once", nullptr, 5},
      {R"({"remote": {"SECRETKEY9": 1, "SECRETKEY9": 2}})", "remote: entry 1 is given more than once", "SECRETKEY9"},
      {R"({"simulate": {"offline": true}, "simulate": {}})", "settings.json: simulate is given more than once", nullptr,
       2, 45, true},
  };
  const TemporaryFolder folder;
  // Each case rewrites the file and launches a new game on it; the game of the previous case has
  // ended with its loop body.
  for (const Case& c : cases) {
    std::ofstream(folder.Path() / "settings.json") << c.json;
    TestGame game({.configFile = folder.Path() / "settings.json"});
    game.Wait(3);
    EXPECT_THAT(game.Warnings(), testing::Contains(testing::HasSubstr(c.named))) << c.json;
    // A null value means that there is no text to look for in this case.
    if (c.value != nullptr) {
      // Searches the whole list of warnings, not just the one matched above, so the value cannot
      // slip out through a second message.
      EXPECT_THAT(game.Warnings(), testing::Each(testing::Not(testing::HasSubstr(c.value)))) << c.json;
    }
    // With 61 the entry is passed over and the wait stays at 2; with 3 and then 5 for the same
    // key, 5 applies.
    EXPECT_EQ(LoadsceneController::Instance()->openAdsWaitingTime, c.wait) << c.json;
    // Two separate fields hold the gaps, and both must stay at 45 when an interval is refused.
    EXPECT_EQ(AdsIntergration::Instance()->adsInterstitialShowDuration, c.gap) << c.json;
    EXPECT_EQ(AdsIntergration::Instance()->maxIntersAutoShow, c.gap) << c.json;
    // Compares two truths: the log must be empty exactly when no native request is expected.
    EXPECT_EQ(adverts::Logged(game, "NativeApiCall").empty(), !c.native) << c.json;
  }
}

TEST(ServiceSettings, TheFileGivenAtLaunchReachesTheServices) {
  const TemporaryFolder folder;
  std::ofstream(folder.Path() / "settings.json") << R"({
    "advertising": {"units": {"appOpen": "unit-7"}, "platform": "p", "source": "s"},
    "attribution": {"revenueToken": "abc123"}, "remote": {"open_loading_time": 1}})";
  TestGame game({.configFile = folder.Path() / "settings.json"});
  // The file sets the opening wait to 1 second, so the card has come up by now and left its
  // records; under the default of 2 it would not have.
  game.Wait(1.1F);

  const std::vector<Value> journal = adverts::Journal(game.DataFolder());
  // One impression leaves three records, and their order matters to the checks below: the
  // analytics event, the one with the revenue token, and the one with source and unit.
  ASSERT_EQ(journal.size(), 3U);
  // The source in this event is "house", whereas the configured "s" turns up in the third record.
  // The configured platform "p" does appear here.
  EXPECT_EQ(journal[0], Value::Parse(R"({"event": "ad_impression", "parameters": {"ad_platform": "p",
      "ad_source": "house", "ad_unit_name": "unit-7", "ad_format": "appOpen", "value": 0.001, "currency": "USD"}})",
                                     ""));
  EXPECT_EQ(journal[1].At("token").AsText(), "abc123");
  EXPECT_EQ(journal[2].At("source").AsText(), "s");
  EXPECT_EQ(journal[2].At("unit").AsText(), "unit-7");
}

TEST(LocalStore, OpensOnlyThePagesThatAreConfigured) {
  TestGame game;
  // Before any link is configured, both calls must do nothing.
  Get().store->OpenPage();
  Get().store->OpenPolicy();
  EXPECT_TRUE(engine::OpenedLinks().empty());

  // Replaces the settings of services that are already running; the same store has to follow them
  // at its next call.
  Get().settings =
      Parse(R"({"links": {"store": "https://s.example/", "applicationId": "a.b", "policy": "https://p.example"}})");
  Get().store->OpenPage();
  Get().store->OpenPage(4);
  Get().store->OpenPolicy();
  // The base address ends in a slash, yet the result has a single one before "store". The star
  // count is added just for the call that passes 4.
  EXPECT_THAT(engine::OpenedLinks(),
              testing::ElementsAre("https://s.example/store/apps/details?id=a.b",
                                   "https://s.example/store/apps/details?id=a.b&reviewStars=4", "https://p.example"));
}

TEST(EventJournal, StaysBoundedAndKeepsTheNewestLines) {
  const TemporaryFolder folder;
  EventJournal journal(folder.Path() / EventJournal::kFileName, [] { return true; });
  // A hundred lines with 10,000 letters each come to about a million bytes offered to the journal.
  for (int i = 0; i < 100; ++i) journal.Append(Value::Map{{"n", i}, {"text", std::string(10'000, 'x')}});

  uintmax_t bytes = 0;
  // Adds up whatever files stand in the folder, so anything the journal keeps beside its main file
  // counts towards the limit too.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  EXPECT_LE(bytes, 2 * EventJournal::kMostBytes);
  // Whatever was dropped to stay within the limit, the line appended last must still be the last
  // one read back.
  EXPECT_EQ(adverts::Journal(folder.Path()).back().At("n").AsInt(), 99);
}

TEST(EventJournal, WritesOnlyToARegularFileAndNamesWhatElseStandsThere) {
  namespace fs = std::filesystem;
  for (const auto& [kind, make, leadsNowhere] : OddFilesToWrite()) {
    SCOPED_TRACE(kind);
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / EventJournal::kFileName;
    // A neighbouring file with known content, which shows at the end whether a write was led
    // astray into it.
    std::ofstream(folder.Path() / "elsewhere") << "kept";
    make(file);
    // The type is taken without following links, so a link counts as a link and can be compared
    // with what stands there afterwards.
    const fs::file_type type = fs::symlink_status(file).type();
    // The child says by its exit code that the journal named the file once, and why.
    const std::optional<int> code = ExitCodeWithin(kOddFileSeconds, [&] {
      TestGame game;
      EventJournal journal(file, [] { return true; });
      journal.Append(Value::Map{{"n", 1}});
      // The second append meets the same obstacle but must add no second warning.
      journal.Append(Value::Map{{"n", 2}});
      const std::vector<std::string>& warnings = game.Warnings();
      return warnings.size() == 1 && warnings[0].find(file.string() + ": ") != std::string::npos &&
                     warnings[0].find("not a regular file") != std::string::npos
                 ? 0
                 : 1;
    });
    EXPECT_EQ(code, 0);
    // The odd file must be left as it was found, neither replaced nor removed.
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    // Writing must not bring a file of this name into being either.
    EXPECT_FALSE(fs::exists(folder.Path() / (EventJournal::kFileName + std::string(".absent"))));
    EXPECT_EQ(engine::ReadRegularFile(folder.Path() / "elsewhere", engine::bounds::kSettings), "kept");
  }
}

TEST(LocalConsent, IsAskedOnceAndARefusalStopsTheRecording) {
  for (const bool agreed : {true, false}) {
    const TemporaryFolder saves;
    {
      TestGame game({.dataFolder = saves.Path()});
      game.RunFrames(3);
      game.Press(agreed ? "ConsentAgree" : "ConsentRefuse");
    }
    TestGame game({.dataFolder = saves.Path()});
    // Longer than the default opening wait of 2 seconds, so the launch has time to produce
    // something to record.
    game.Wait(2.5F);
    EXPECT_FALSE(game.Shows("No thanks"));
    EXPECT_EQ(adverts::Logged(game, "userSpentTime").size(), agreed ? 1U : 0U);
    // Both launches share the folder, so after a refusal neither may have written a line.
    EXPECT_EQ(adverts::Journal(saves.Path()).empty(), !agreed);
  }
}

TEST(LocalConsent, ADamagedAnswerIsNamedAndNothingRecordedUntilThePlayerAnswersAgain) {
  for (const bool agreed : {false, true}) {
    // These go into the file as raw JSON: values of the wrong kind, and texts that are no valid
    // answer. "Refused" is among them, so a near miss must not pass for an answer.
    for (const char* answer : {"true", "null", R"("")", R"("garbage")", "0", R"("Refused")"}) {
      const TemporaryFolder saves;
      std::ofstream(saves.Path() / "preferences.json") << R"({"consent": )" << answer << "}";
      TestGame game({.dataFolder = saves.Path()});
      game.RunFrames(3);
      EXPECT_TRUE(game.Shows("No thanks")) << answer;
      EXPECT_THAT(game.Warnings(), testing::Contains(testing::HasSubstr(R"("consent")"))) << answer;

      // The game goes on behind the sheet.
      game.Wait(2.5F);
      game.Press("CloseAd");
      game.Press("Claim1");
      // A card has been closed and a gift claimed by now, and still nothing may be written while
      // the question is open.
      EXPECT_TRUE(adverts::Journal(saves.Path()).empty()) << answer;

      game.Press(agreed ? "ConsentAgree" : "ConsentRefuse");
      // Entering a mode gives the services something to record, so an empty journal now means a
      // refusal and not merely a quiet game.
      game.Load(kGridRoom);
      game.Wait(0.5F);
      EXPECT_EQ(adverts::Journal(saves.Path()).empty(), !agreed) << answer;
    }
  }
}

}  // namespace
}  // namespace services
