// The whole game, scene by scene, with saves, folders and windows that are not as they should be.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>

#include "engine/graphics/screen.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/game_manager.h"
#include "harness/progress.h"
#include "monkey/monkey.h"
#include "shell/start/start_scene_controller.h"
#include "support/game_test.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Every test that tours or plays goes through the scenes in this order.
constexpr TestScene kScenes[] = {kStart, kGridRoom, kKelmar, kPlovik, kPlovikMenu, kKelmarMenu, kCarMenu, kCarCourse};

std::string Read(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Looks into every scene, and touches nothing.
void Tour(TestGame& game) {
  game.Wait(2);
  for (const TestScene scene : kScenes) {
    game.Load(scene);
    if (scene == kStart) StartSceneController::Instance()->ShowPopupDaily();
    game.Wait(0.3F);
    EXPECT_EQ(ActiveSceneIndex(), scene);
    // A scene counts as working once it offers at least one control, for which it has ten seconds.
    EXPECT_TRUE(game.WaitUntil([&] { return !game.Controls().empty(); }, 10)) << "scene " << scene;
  }
}

void PlayEverywhere(TestGame& game) {
  for (const TestScene scene : kScenes) {
    monkey::Monkey player(game, {.scene = scene, .ownsEverything = false, .usesWindow = false});
    // An exception ends the moves in this scene and fails the test, but the scenes after it are
    // still played.
    EXPECT_NO_THROW(for (int move = 0; move < 5; ++move) player.Move()) << "scene " << scene;
  }
}

/// Starts with the save of a player who has been everywhere.
class BadSave : public testing::Test {
 protected:
  // The game lives only as long as this function, so a test finds the save on disk with no running
  // game behind it. The keys are gathered while the game still runs.
  void SetUp() override {
    TestGame game(Launch());
    harness::SaveFullProgress();
    Tour(game);
    for (const std::string& key : prefs::KeysInUse()) keys_.insert(key);
  }

  // Every launch gets the same folder and the same day, so what a test does to the file is what
  // the next launch reads, whatever the clock of the machine says.
  harness::GameOptions Launch() const { return {.dataFolder = folder_.Path(), .date = Date{2025, 6, 1}}; }
  fs::path File() const { return folder_.Path() / "preferences.json"; }

  TemporaryFolder folder_;
  /// Begins with those that only a drive, a purchase or a prompt would bring into use.
  std::set<std::string> keys_{"BestDistance",       "Stage_Mars", "Stage_Cave", "Vehicle",
                              "Vehicle_Motorcycle", "hasRate",    "birth"};
};

struct BadValue {
  const char* name;
  Value value;
  /// Whether it cannot be a number of coins.
  bool isReported = true;
  /// What the file holds in its place, where that is no value that can be held: a number too large, say.
  const char* written = nullptr;
};

// GoogleTest finds this by its name and argument, and prints the value as JSON in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.value.ToJson(); }

class EveryPreference : public BadSave, public testing::WithParamInterface<BadValue> {};

TEST_P(EveryPreference, MayHoldABadValueWithoutHarmToTheOthers) {
  const Value sound = Value::ParseFile(File(), bounds::kSave);
  // Makes sure the tour really brought keys into use; with hardly any keys to spoil, the rest
  // would pass without testing much.
  ASSERT_THAT(keys_, testing::IsSupersetOf({"DayTake", "userGold", "AUDIO_EFFECT"}));

  // Two launches, each with every other key spoiled, so that each key is bad once and sound once.
  // The set is sorted, which keeps the places the same in both rounds: the first key has place 0
  // and is spoiled in the round for half 0.
  for (const size_t half : {0U, 1U}) {
    Value save = sound;
    std::set<std::string> spoiled;
    for (size_t place = 0; const std::string& key : keys_) {
      // The count goes up for skipped keys too; otherwise the places would not alternate.
      if (place++ % 2 != half) continue;
      spoiled.insert(key);
      save.Set(key, GetParam().value);
    }
    std::string json = save.ToJson();
    // 1e999 is beyond the range of a double, so no Value can carry it. A marker text is saved
    // first and then replaced in the JSON together with its quotes, which leaves a bare number in
    // the file.
    if (const char* written = GetParam().written) {
      for (size_t at = 0; (at = json.find(GetParam().value.ToJson(), at)) != std::string::npos;) {
        json.replace(at, GetParam().value.ToJson().size(), written);
      }
    }
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the launch reads it.
    std::ofstream(File()) << json;

    TestGame game(Launch());
    Tour(game);
    // Has to come before PlayEverywhere, whose moves may well change these values. The tour
    // touches nothing, so a difference here means that a bad neighbour did harm.
    for (const std::string key : {"userGold", "CURRENTCOIN", "Money", "upgradeSave", "Item_KM_Active", "tutorial"}) {
      if (!spoiled.contains(key)) {
        EXPECT_EQ(prefs::GetRaw(key).ToJson(), sound.At(key).ToJson()) << key;
      }
    }
    for (const std::string purse : {"userGold", "CURRENTCOIN", "Money"}) {
      // The largest int is a possible number of coins, so no warning is demanded for it.
      if (spoiled.contains(purse) && GetParam().isReported) {
        EXPECT_THAT(game.Warnings(), Contains(HasSubstr(purse)));
      }
    }
    PlayEverywhere(game);
  }
}

// The names end up in the names of the tests, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Value, EveryPreference,
                         testing::Values(BadValue{"List", Value::List{1, "x"}}, BadValue{"Text", "-7e99,\"{"},
                                         BadValue{"Negative", -7}, BadValue{"Huge", 1e300},
                                         BadValue{"LargestWhole", std::numeric_limits<int>::max(), false},
                                         BadValue{"Empty", ""},
                                         BadValue{"TooLargeToHold", "(too large)", true, "1e999"}),
                         [](const auto& each) { return each.param.name; });

TEST_F(BadSave, ATruncatedFileIsReportedAndKept) {
  const std::string whole = Read(File());
  fs::resize_file(File(), whole.size() / 2);

  TestGame game(Launch());
  Tour(game);
  PlayEverywhere(game);
  // Closes the game before the files are looked at, so that they are compared in their final
  // state.
  game.Close();
  EXPECT_THAT(game.Warnings(), Contains(HasSubstr("damaged")));
  // File() returns a path by value, so the suffix is added to a temporary copy. The half file must
  // survive unchanged under the new name, while a readable save stands at the old one.
  EXPECT_EQ(Read(File() += ".damaged-1"), whole.substr(0, whole.size() / 2));
  EXPECT_TRUE(Value::ParseFile(File(), bounds::kSave).IsMap());
}

/// Takes the right to write from a folder and its files for a while, in a way that binds root too.
class ReadOnly {
 public:
  // Root passes over permission bits by means of CAP_DAC_OVERRIDE, so taking away the bits alone
  // would not stop a test that runs as root. Capabilities belong to a thread, and threads started
  // later inherit the lowered set.
  explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
    syscall(SYS_capget, &header_, before_.data());
    auto lowered = before_;
    // Clears the effective bit only. The permitted set keeps the capability, without which the
    // destructor could not raise it again.
    lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, lowered.data());
    ChangeWriting(fs::perm_options::remove);
  }
  ~ReadOnly() {
    // Changing the permission bits takes ownership of the file and not the right to write, so this
    // works while the capability is still lowered.
    ChangeWriting(fs::perm_options::add);
    syscall(SYS_capset, &header_, before_.data());
  }

 private:
  void ChangeWriting(fs::perm_options change) const {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::permissions(entry, fs::perms::owner_write, change);
    fs::permissions(folder_, fs::perms::owner_write, change);
  }

  fs::path folder_;
  // A process id of 0 stands for the calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

TEST_F(BadSave, AReadOnlyFolderIsReportedAndProgressIsSavedOnceItCanBe) {
  const std::string before = Read(File());
  // Held in an optional so that the test can end the restriction halfway through, with reset().
  std::optional<ReadOnly> readOnly(folder_.Path());
  // Proves that the restriction takes hold on this machine before anything is concluded from it.
  ASSERT_FALSE(std::ofstream(folder_.Path() / "probe").is_open());

  TestGame game(Launch());
  Tour(game);
  EXPECT_EQ(GameManager::totalGold(), Value::Parse(before, "save").At("userGold").AsInt());
  PlayEverywhere(game);
  prefs::SetInt("userGold", 77);
  game.Wait(2);
  // The tour, the play and the change to 77 must together bring exactly one such warning, and the
  // file must not have changed.
  EXPECT_THAT(game.Warnings(), Contains(HasSubstr("Could not save")).Times(1));
  EXPECT_EQ(Read(File()), before);

  readOnly.reset();
  // Nothing is set again after the folder is writable, so 77 can reach the file only if the game
  // still holds the unsaved change and tries again by itself.
  game.Wait(2);
  EXPECT_EQ(Value::ParseFile(File(), bounds::kSave).At("userGold").AsInt(), 77);
}

TEST(ExtremeWindow, EverySceneIsPlayedAndDrawnAndComesBackWhole) {
  const auto names = [](const TestGame& game) {
    std::set<std::string> found;
    for (const harness::Control& control : game.Controls()) found.insert(control.name);
    return found;
  };
  constexpr Vec2 kUsual{1280, 720};
  // No area at all, a flat strip, a narrow strip, a very small window and a very large one.
  constexpr Vec2 kExtremes[] = {{0, 0}, {4000, 3}, {3, 4000}, {120, 90}, {3840, 2160}};

  TestGame game(harness::GameOptions{});
  harness::SaveFullProgress();
  for (const TestScene scene : kScenes) {
    SCOPED_TRACE(scene);
    SetScreenSize(kUsual);
    game.Load(scene);
    game.Wait(1);
    // No control is pressed until this set is compared, so a difference can only come from the
    // changes of size or the passing frames. As a set of names, it ignores order and duplicates.
    const std::set<std::string> usual = names(game);
    for (const Vec2 size : kExtremes) {
      SetScreenSize(size);
      game.RunFrames(2);
      CaptureFrame();
    }
    SetScreenSize(kUsual);
    game.RunFrames(2);
    EXPECT_EQ(names(game), usual);

    // The second pass plays in each size without going back to the usual one. The next scene
    // starts by setting the usual size again.
    for (const Vec2 size : kExtremes) {
      SetScreenSize(size);
      monkey::Monkey player(game, {.scene = scene, .ownsEverything = false, .usesWindow = false});
      EXPECT_NO_THROW(for (int move = 0; move < 3; ++move) player.Move()) << size.x << " x " << size.y;
    }
  }
}

}  // namespace
