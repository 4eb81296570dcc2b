/*
 * Launches games on one temporary folder and checks how the preferences file is read, saved and
 * replaced, also when it is damaged, oversized or no regular file at all. A test puts something at
 * the file's path, launches, and then looks at the values, the warnings and what is left in the
 * folder. A file that cannot be used is moved to a numbered ".damaged-" name with a warning, and
 * defaults apply. Launches that might hang run in a child process, which reports by its exit code.
 */
#include "engine/storage/preferences.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>

#include "engine/storage/checked_preferences.h"
#include "support/child_process.h"
#include "support/game_test.h"
#include "support/odd_files.h"

namespace {

namespace fs = std::filesystem;
namespace prefs = engine::prefs;

class Preferences : public testing::Test {
 protected:
  // The same folder is given at each launch within a test, so a second game reads what the first
  // one left.
  harness::GameOptions Launch() const { return {.dataFolder = folder_.Path(), .firstScene = std::nullopt}; }
  fs::path File(const std::string& ending = "") const { return folder_.Path() / ("preferences.json" + ending); }
  // A file that cannot be opened gives an empty text and no failure, so whether a file exists
  // needs a check of its own.
  static std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(Preferences, AreWrittenWithinASecondAndAtExit) {
  {
    TestGame game(Launch());
    // Fits an int but not a float, which would round it to 2,000,000,000, so it shows that whole
    // numbers are stored without loss.
    prefs::SetInt("gold", 2'000'000'001);
    prefs::SetInt("gone", 1);
    // Saving must not hang on scaled time: the 60 frames below are still a second to it.
    engine::SetTimeScale(0);
    game.RunFrames(60);
    EXPECT_EQ(engine::Value::ParseFile(File(), engine::bounds::kSave).At("gold").AsInt(), 2'000'000'001);
    // These changes come after the timed write, so it is the end of the game that has to save
    // them. The key differs from "gold" in case alone and must stay apart from it.
    prefs::SetFloat("Gold", 0.1F);
    prefs::SetString("save", "{\"a\": \"ü\"}");
    prefs::Delete("gone");
  }
  TestGame game(Launch());
  EXPECT_EQ(prefs::GetInt("gold"), 2'000'000'001);
  EXPECT_EQ(prefs::GetFloat("Gold"), 0.1F);
  EXPECT_EQ(prefs::GetString("save"), "{\"a\": \"ü\"}");
  EXPECT_FALSE(prefs::Has("gone"));
  EXPECT_TRUE(game.Warnings().empty());
}

TEST_F(Preferences, OfTheWrongTypeReadAsTheDefaultWithOneWarning) {
  TestGame game(Launch());
  // A text, a fraction, a number beyond the range of int and a truth value: each reads as the
  // default, and since they share a key there is one warning for all four.
  for (const engine::Value& stored : engine::Value::List{"seven", 0.5, 1e12, true}) {
    prefs::SetRaw("gold", stored);
    EXPECT_EQ(prefs::GetInt("gold", 3), 3) << stored.ToJson();
  }
  EXPECT_EQ(game.Warnings().size(), 1U);
}

TEST_F(Preferences, DamagedFilesAreEachSetAside) {
  const std::vector<std::string> damaged{"{\"gold\": 1", "[1]", ""};
  for (const std::string& contents : damaged) {
    std::ofstream(File()) << contents;
    TestGame game(Launch());
    EXPECT_EQ(prefs::GetInt("gold", 5), 5);
    EXPECT_EQ(game.Warnings().size(), 1U);
    // Saved as the game ends, so each round also shows that a new file can be written after the
    // damaged one was moved. The next round writes over it.
    prefs::SetInt("gold", 9);
  }
  EXPECT_EQ(Read(File(".damaged-1")), damaged[0]);
  EXPECT_EQ(Read(File(".damaged-2")), damaged[1]);
  EXPECT_TRUE(fs::exists(File(".damaged-3")));
}

TEST_F(Preferences, TheWarningAboutADamagedFileGivesThePlaceAndNoByteOfIt) {
  // The damaged file, the place named, and the player's data that the warning must not show.
  const std::tuple<std::string, const char*, const char*> damaged[] = {
      {std::string("{\"DaySave\": \"1973\0\"}", 20), "line 1, column 18", "1973"},
      {"{\"userGold\": 1973,\n \"name\": \"Zedd\\d\"}", "line 2, column 16", "Zedd"},
      {R"(["Zedd", 1973])", "preferences.json: expected a map", "Zedd"},
  };
  for (const auto& [contents, place, data] : damaged) {
    std::ofstream(File()) << contents;
    TestGame game(Launch());
    EXPECT_EQ(prefs::GetInt("userGold", 5), 5);
    ASSERT_EQ(game.Warnings().size(), 1U) << contents;
    EXPECT_THAT(game.Warnings()[0], testing::HasSubstr(place)) << contents;
    EXPECT_THAT(game.Warnings()[0], testing::Not(testing::HasSubstr(data))) << contents;
  }
}

TEST_F(Preferences, ANumberTooLargeToHoldLosesOnlyItsOwnKeyNamedWithoutIt) {
  std::ofstream(File()) << R"({"userGold": 1973e4567, "DaySave": 3, "far": -1e999, "consent": "given", "count": 1e999,
    "day": 2e400})";
  TestGame game(Launch());
  EXPECT_EQ(prefs::GetInt("userGold", 5), 5);
  EXPECT_EQ(prefs::GetFloat("far", 0.5F), 0.5F);
  EXPECT_EQ(prefs::GetCount("count"), 0);
  EXPECT_EQ(prefs::GetIntWithin("day", 1, 31, "a day"), std::nullopt);
  EXPECT_EQ(prefs::GetInt("DaySave"), 3);
  EXPECT_EQ(prefs::GetString("consent"), "given");
  const std::vector<std::string>& warnings = game.Warnings();
  ASSERT_EQ(warnings.size(), 4U);
  // The keys stand in this order both in the file and in the reads above. The pieces "1973", "e4"
  // and "999" cover all four numbers, so a warning that quoted any of them would fail.
  for (size_t line = 0; const char* key : {"userGold", "far", "count", "day"}) {
    EXPECT_THAT(warnings[line++],
                testing::AllOf(testing::HasSubstr(fmt::format("\"{}\"", key)), testing::Not(testing::HasSubstr("1973")),
                               testing::Not(testing::HasSubstr("e4")), testing::Not(testing::HasSubstr("999"))));
  }
  prefs::SetInt("gold", 9);
  ASSERT_TRUE(prefs::Save());
  // The file is well formed apart from its numbers, so it stays in use, and the keys that could be
  // read survive the save.
  EXPECT_FALSE(fs::exists(File(".damaged-1")));
  EXPECT_EQ(engine::Value::ParseFile(File(), engine::bounds::kSave).At("DaySave").AsInt(), 3);
}

TEST_F(Preferences, AFileTooLargeForASaveIsSetAsideUnread) {
  MakeOversized(File());
  const uintmax_t size = fs::file_size(File());
  // Taken before the launch, so the difference below covers all that the game reads; less than the
  // file's size means it was not read through.
  const uintmax_t before = BytesReadSoFar();
  TestGame game(Launch());
  EXPECT_EQ(prefs::GetInt("gold", 5), 5);
  EXPECT_LT(BytesReadSoFar() - before, size);
  ASSERT_EQ(game.Warnings().size(), 1U);
  EXPECT_THAT(game.Warnings()[0], testing::HasSubstr(File().string() + ": " + kOversizedProblem));
  EXPECT_EQ(fs::file_size(File(".damaged-1")), size);
  prefs::SetInt("gold", 9);
  ASSERT_TRUE(prefs::Save());
  EXPECT_EQ(engine::Value::ParseFile(File(), engine::bounds::kSave).At("gold").AsInt(), 9);
}

TEST_F(Preferences, AFailedWriteIsReportedOnceAndTriedAgain) {
  TestGame game(Launch());
  prefs::SetInt("gold", 4);
  // A folder that comes in the save's place after it was read is in the way of the new file.
  fs::create_directory(File());
  // Leaves time for repeated tries, which together with the Save below may give a single warning.
  game.Wait(3);
  EXPECT_FALSE(prefs::Save());
  EXPECT_EQ(game.Warnings().size(), 1U);

  fs::remove(File());
  // Nothing is set again: the value that failed to be written is still waiting and goes out with
  // the next try.
  game.Wait(1.1F);
  EXPECT_EQ(engine::Value::ParseFile(File(), engine::bounds::kSave).At("gold").AsInt(), 4);
}

TEST_F(Preferences, AProcessKilledWhileSavingLeavesAWholeFile) {
  TestGame game(Launch());
  // Large enough to make a write take a while, so that a kill can fall in the middle of one.
  const std::string bulk(200'000, 'x');
  prefs::SetString("bulk", bulk);
  ASSERT_TRUE(prefs::Save());
  for (int attempt = 0; attempt < 8; ++attempt) {
    const pid_t child = fork();
    // Has to stop the test when fork fails: the kill below would then get -1, which means every
    // process it may signal.
    ASSERT_GE(child, 0);
    // Loops without end in the child, where fork gave 0; the parent, which holds the child's id,
    // skips it.
    for (int round = 0; child == 0; ++round) {
      prefs::SetInt("round", round);
      prefs::Save();
    }
    // Waits from 5,000 up to 16,900 microseconds over the eight attempts, so the kills fall at
    // different points of a save.
    usleep(5000 + 1700 * attempt);
    kill(child, SIGKILL);
    // Once this returns the child is gone, so nothing else writes to the file while it is read.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(engine::Value::ParseFile(File(), engine::bounds::kSave).At("bulk").AsText().size(), bulk.size());
  }
}

TEST_F(Preferences, AFileOfManyKeysLoadsAndSavesInTimeThatGrowsWithIt) {
  constexpr int kKeys = 200'000;
  // Quadratic reading or writing takes minutes here; a linear one well under a second, and a few under sanitizers.
  constexpr auto kBound = std::chrono::seconds(20);
  const auto key = [](int number) { return fmt::format("key{:06}", number); };
  {
    std::ofstream stream(File());
    stream << "{\n";
    for (int number = 0; number < kKeys; ++number) stream << fmt::format("  \"{}\": {},\n", key(number), number);
    stream << "  \"last\": \"end\"\n}\n";
  }

  TestGame game(Launch());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(prefs::GetInt(key(kKeys - 1)), kKeys - 1);
  prefs::SetInt(key(7), -7);
  prefs::SetInt("new", 1);
  prefs::Delete("last");
  ASSERT_TRUE(prefs::Save());
  EXPECT_LT(std::chrono::steady_clock::now() - start, kBound);

  const engine::Value::Map saved = engine::Value::ParseFile(File(), engine::bounds::kSave).AsMap();
  // 200,000 numbered keys and "last" were there; "new" came and "last" went. A changed key keeps
  // its place, and a new one goes to the end.
  ASSERT_EQ(saved.size(), kKeys + 1U);
  EXPECT_EQ(saved[7].first, key(7));
  EXPECT_EQ(saved[7].second, -7);
  EXPECT_EQ(saved[kKeys - 1].first, key(kKeys - 1));
  EXPECT_EQ(saved.back().first, "new");
}

TEST_F(Preferences, APipeFolderOrDeviceInPlaceOfTheFileIsSetAsideUntouched) {
  constexpr float kLaunchSeconds = 20;
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> oddities{
      {"pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"folder", [](const fs::path& file) { fs::create_directories(file / "kept"); }},
      {"device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
  };
  for (int number = 1; const auto& [kind, make] : oddities) {
    SCOPED_TRACE(kind);
    make(File());
    // The child says by its exit code that it started with defaults, named the file and saved a new one.
    const std::optional<int> code = ExitCodeWithin(kLaunchSeconds, [&] {
      TestGame game(Launch());
      const bool fresh = prefs::GetInt("gold", 5) == 5;
      const bool named = game.Warnings().size() == 1 && game.Warnings()[0].find(File().string()) != std::string::npos;
      prefs::SetInt("gold", 9);
      return fresh && named && prefs::Save() ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    const fs::path aside = File(fmt::format(".damaged-{}", number++));
    // Looks at the entry itself and does not follow links, so the device case must still be a link
    // and not the device behind it.
    EXPECT_EQ(fs::symlink_status(aside).type(), kind == "pipe"     ? fs::file_type::fifo
                                                : kind == "folder" ? fs::file_type::directory
                                                                   : fs::file_type::symlink);
    ASSERT_TRUE(fs::is_regular_file(File()));  // else reading it here could wait as well
    EXPECT_EQ(engine::Value::ParseFile(File(), engine::bounds::kSave).At("gold").AsInt(), 9);
    // Clears the path for the next oddity, which could not be made over an existing file.
    fs::remove(File());
  }
  EXPECT_TRUE(fs::is_directory(File(".damaged-2/kept")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(Preferences, AnOddDraftOrASaveThatIsALinkIsSetAsideAndTheSaveWritten) {
  const fs::path elsewhere = File().parent_path() / "elsewhere.json";
  const std::string elsewhereSave = R"({"gold": 3})";
  struct Odd {
    std::string kind;
    std::function<void(const fs::path&)> make;
    fs::path at;
  };
  std::vector<Odd> cases;
  for (const OddFile& odd : OddFiles()) cases.push_back({odd.kind, odd.make, File(".new")});
  cases.push_back({"link to a file", [&](const fs::path& at) { fs::create_symlink(elsewhere, at); }, File(".new")});
  cases.push_back(
      {"second name of a file", [&](const fs::path& at) { fs::create_hard_link(elsewhere, at); }, File(".new")});
  // This case and the next pick from the list by position, so they rely on its order to match
  // their labels.
  cases.push_back({"save as a link loop", OddFiles()[3].make, File()});
  // Saving replaces the file, so a link in its place would be lost; writing through it is refused.
  cases.push_back({"save as a dangling link", OddFiles()[4].make, File()});
  cases.push_back({"save as a link to a save", [&](const fs::path& at) { fs::create_symlink(elsewhere, at); }, File()});
  for (const auto& [kind, make, at] : cases) {
    SCOPED_TRACE(kind);
    // Each case starts from an empty folder, so what is set aside gets the number 1 every time.
    for (const fs::directory_entry& entry : fs::directory_iterator(File().parent_path())) fs::remove_all(entry);
    std::ofstream(elsewhere) << elsewhereSave;
    make(at);
    const fs::file_type type = fs::symlink_status(at).type();
    // The child says by its exit code that it started with defaults, named the odd file and saved.
    const std::optional<int> code = ExitCodeWithin(kOddFileSeconds, [&] {
      TestGame game(Launch());
      // The file elsewhere holds 3, so reading 3 here would mean that a link had been followed.
      if (prefs::GetInt("gold", 5) != 5) return 1;
      prefs::SetInt("gold", 9);
      const bool saved = prefs::Save();
      const bool named = std::ranges::any_of(
          game.Warnings(), [&](const std::string& warning) { return warning.find(at.string()) != std::string::npos; });
      return saved && named ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fs::symlink_status(fs::path(at) += ".damaged-1").type(), type);
    // Neither a link nor a second name may let the save be written into this other file.
    EXPECT_EQ(Read(elsewhere), elsewhereSave);
    ASSERT_EQ(fs::symlink_status(File()).type(), fs::file_type::regular);  // else reading it here could wait
    EXPECT_EQ(engine::Value::ParseFile(File(), engine::bounds::kSave).At("gold").AsInt(), 9);
  }
}

}  // namespace
