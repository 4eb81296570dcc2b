// Shipped content given numbers that would size its work beyond reason, or a carousel without cards: each is refused
// when it is read, naming the file and the field, and the game goes on.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "app/launch.h"
#include "engine/value.h"
#include "support/changed_content.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

std::string Shipped(const std::filesystem::path& file) {
  std::stringstream shipped;
  shipped << std::ifstream(app::ContentFolder() / file).rdbuf();
  return shipped.str();
}

/// The first `shipped` in the text replaced by `given`, or nothing where the text has none.
std::string Replaced(std::string text, std::string_view shipped, std::string_view given) {
  const size_t start = text.find(shipped);
  return start == std::string::npos ? std::string() : text.replace(start, shipped.size(), given);
}

/// The scene `scene` of the content that `changed` makes, played for a moment, and what it complained of; `play`
/// runs once the scene has loaded.
std::vector<std::string> ComplaintsOf(const ChangedContent& changed, TestScene scene,
                                      const std::function<void(harness::Game&)>& play) {
  std::vector<std::string> complaints;
  try {
    harness::Game game({.contentFolder = changed.Path(), .echoLog = false});
    game.Load(scene);
    game.Wait(1);
    play(game);
    complaints = game.TakeErrors();
    game.Load(kStart);  // and the game goes on
    game.Wait(1);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  } catch (const engine::DataError& refusal) {  // in the start scene, at launch, or where the test made something
    complaints.emplace_back(refusal.what());
  }
  return complaints;
}

struct OutOfBounds {
  const char* name;
  const char* file;  // below the content folder
  const char* shipped;
  const char* given;  // in its place
  TestScene scene;
  const char* spawn;  // a template that reads the file, or none where the scene does
  const char* complaint;
};

void PrintTo(const OutOfBounds& bad, std::ostream* out) { *out << bad.file << ": " << bad.given; }

class ContentOutOfBounds : public testing::TestWithParam<OutOfBounds> {};

TEST_P(ContentOutOfBounds, IsRefusedAtLoadNamingTheFileAndTheField) {
  const OutOfBounds& bad = GetParam();
  const std::string changed = Replaced(Shipped(bad.file), bad.shipped, bad.given);
  ASSERT_FALSE(changed.empty()) << "the shipped file has no " << bad.shipped;
  const auto complaints = ComplaintsOf(ChangedContent(bad.file, changed), bad.scene, [&](harness::Game& game) {
    if (bad.spawn != nullptr) game.Spawn(bad.spawn, {0, 2});
    game.Wait(1);
  });
  EXPECT_THAT(complaints, Contains(AllOf(HasSubstr(std::string(bad.file) + ": "), HasSubstr(bad.complaint))));
}

INSTANTIATE_TEST_SUITE_P(
    Content, ContentOutOfBounds,
    testing::Values(
        // Items that would claim no cells, and so could be placed on top of each other.
        OutOfBounds{"GridAreaOfNothing", "data/grid/items/dynamite.json", R"("requireArea": [4, 6])",
                    R"("requireArea": [0, 0])", kGridRoom, nullptr,
                    "Levels[0].Localizations[0].requireArea[0]: Localization.requireArea runs from 1 to 64, and is 0"},
        OutOfBounds{"GridAreaBelowNothing", "data/grid/items/dynamite.json", R"("requireArea": [4, 6])",
                    R"("requireArea": [-2, 6])", kGridRoom, nullptr,
                    "requireArea[0]: Localization.requireArea runs from 1 to 64, and is -2"},
        // Pools and particles, made up front and in flight.
        OutOfBounds{"CoinPool", "templates/controls/display.json", R"("poolSize": 5)", R"("poolSize": 100000)", kPlovik,
                    nullptr, "Plovik::ObjectPool.poolSize runs from 0 to 500, and is 100000"},
        OutOfBounds{"Sparks", "templates/effects/sparks.json", R"("burst": 11)", R"("burst": 11, "maxParticles": 1e9)",
                    kPlovik, "effects/sparks", "ParticleEmitter.maxParticles runs from 0 to 2000, and is 1000000000"},
        // A limb's pixels, which are held whole in memory.
        OutOfBounds{"LimbPixels", "sprites/dummy/head.svg", R"(data-pixels="64")", R"(data-pixels="100000")", kPlovik,
                    "plovik/ragdolls/dummy", "data-pixels must be above 0 and at most 400"}),
    [](const auto& each) { return each.param.name; });

TEST(Carousel, WithoutCardsIsRefusedRatherThanTurned) {
  constexpr const char* kScene = "scenes/plovik_menu.json";
  // The cards moved out of the carousel, beside it.
  const std::string changed = Replaced(Replaced(Shipped(kScene), R"("Plovik::RotateChildren": {}}, "children": [)",
                                                R"("Plovik::RotateChildren": {}}},)"),
                                       "]},\n    {\"extends\": \"controls/button\", \"name\": \"Previous\"",
                                       ",\n    {\"extends\": \"controls/button\", \"name\": \"Previous\"");
  ASSERT_FALSE(changed.empty()) << "the shipped menu has no carousel of cards";
  const auto complaints = ComplaintsOf(ChangedContent(kScene, changed), kPlovikMenu, [](harness::Game& game) {
    for (const auto& control : game.Controls()) {
      if (control.name == "Next" || control.name == "Previous") game.Press(control.name);
    }
    game.Wait(1);
  });
  EXPECT_THAT(complaints,
              Contains(AllOf(HasSubstr(std::string(kScene) + ": "), HasSubstr("components.Plovik::RotateChildren: "),
                             HasSubstr("turns the children of its object, which has none"))));
}

}  // namespace
