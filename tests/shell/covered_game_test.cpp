/*
 * Brings up a card over a running scene, notes a state such as poses, fuel or the position in a
 * sound, lets time pass and expects the very same state. The card then goes, and the state has to
 * move on, which shows that it was held and not merely ended. The cards come by three routes: the
 * interstitial's own timer, a return from an application pause, and a request for a rewarded view.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/physics/simulation.h"
#include "services/local/house_card.h"
#include "shell/ads/ads_intergration.h"
#include "shell/loadscene_controller.h"
#include "support/adverts.h"
#include "support/driving.h"
#include "support/grid_room.h"
#include "support/sandbox.h"

// A full-screen advertisement stands the game still beneath it, as a pause of the application does on a phone.

namespace {

using namespace engine;

/// As the window does when the player goes away and comes back: the return brings an app-open card.
void LeaveAndReturn() {
  SetAppPaused(true);
  SetAppPaused(false);
  ASSERT_TRUE(services::HouseCard::Current());
}

// Gives a copy of the first sound with that name, or nothing when the clip is not playing. A held
// sound is still listed, which lets the tests tell holding from stopping.
std::optional<PlayingSound> Playing(const std::string& clip) {
  for (const PlayingSound& sound : PlayingSounds()) {
    if (sound.name == clip) return sound;
  }
  return std::nullopt;
}

TEST(CoveredGame, KelmarStandsStillBeneathItsTimedInterstitialAndGoesOnAfterIt) {
  TestGame game(kKelmar);
  game.Spawn("kelmar/ragdolls/runner", {0, 2});
  ASSERT_TRUE(game.WaitUntil(adverts::InterstitialIsUp, 47));
  // One frame passes under the card before the snapshot, so that the poses compared are those of
  // the halted game.
  game.RunFrames(1);
  const uint64_t poses = PoseHash();
  game.Wait(2.5F);
  // Had the card closed during the wait, equal poses would prove nothing, hence the assertion
  // before the comparison.
  ASSERT_TRUE(adverts::InterstitialIsUp());
  EXPECT_EQ(PoseHash(), poses);

  ASSERT_TRUE(game.WaitUntil([] { return !adverts::InterstitialIsUp(); }, 1));
  game.Wait(0.5F);
  EXPECT_NE(PoseHash(), poses);
}

TEST(CoveredGame, TheCarsDistanceAndFuelStandBeneathAnAppOpenCard) {
  TestGame game(kCarCourse);
  const auto car = FindFirst<CarController>();
  const auto metres = [&] { return car->Position().x - car->StartPos.x; };
  driving::Hold(game, "Gas");
  game.Wait(2);
  LeaveAndReturn();
  game.RunFrames(1);
  const float distance = metres();
  const float fuel = car->fuel;
  // The car must have been well under way, or its standing still beneath the card would say
  // nothing.
  ASSERT_GT(distance, 5);
  game.Wait(3);
  EXPECT_EQ(metres(), distance);
  EXPECT_EQ(car->fuel, fuel);
  for (const PlayingSound& sound : PlayingSounds()) EXPECT_TRUE(sound.held) << sound.name;

  game.Press("CloseAd");
  // The touch held since before the card is lifted first, and the pedal is then pressed afresh.
  game.Up(0);
  driving::Hold(game, "Gas");
  game.Wait(1);
  EXPECT_GT(metres(), distance + 1);
  EXPECT_LT(car->fuel, fuel);
}

TEST(CoveredGame, TheBirthPromptsCountdownStandsBeneathACard) {
  TestGame game(kStart);
  game.Press("Zendra");
  game.Wait(2);
  LeaveAndReturn();
  // Twelve seconds outlast the whole countdown of 10, so a prompt that kept counting would have
  // started the mode by now.
  game.Wait(12);
  EXPECT_TRUE(adverts::Logged(game, "start_mode").empty());
  EXPECT_FALSE(LoadsceneController::Instance()->isLoading);

  game.Press("CloseAd");
  // Two seconds ran before the card, which leaves 8. After 7.8 nothing may have started; 0.4 more
  // makes 8.2 and passes the end.
  game.Wait(7.8F);
  EXPECT_TRUE(adverts::Logged(game, "start_mode").empty()) << "it had 8 of its 10 seconds left";
  game.Wait(0.4F);
  EXPECT_THAT(adverts::Logged(game, "start_mode"), testing::ElementsAre(R"({"mode":"Zendra"})"));
}

/// A machine's loop holds beneath a rewarded card, and goes on once the card has gone.
void ExpectToBeHeldBeneathACard(TestGame& game, const char* machine, const char* clip) {
  game.Spawn(machine, {0, 1});
  game.Wait(0.5F);
  ASSERT_TRUE(Playing(clip));
  shell::RequestRewardedView(nullptr);
  game.RunFrames(1);
  const float heard = Playing(clip)->heard;
  game.Wait(1);
  ASSERT_TRUE(Playing(clip));
  EXPECT_TRUE(Playing(clip)->held);
  EXPECT_EQ(Playing(clip)->heard, heard);

  game.Press("CloseAd");
  game.Wait(0.5F);
  EXPECT_FALSE(Playing(clip)->held);
  // The loop has to resume where it stopped: half a second of play adds about 0.5, while a restart
  // from the beginning would fall short of the earlier position plus 0.4.
  EXPECT_GT(Playing(clip)->heard, heard + 0.4F);
}

TEST(CoveredGame, PlovikMachinesFallSilentBeneathACard) {
  Sandbox game(kPlovik);
  ExpectToBeHeldBeneathACard(game, "plovik/machines/jet_engine", "loops/rocket");
}

TEST(CoveredGame, GridTrapsFallSilentBeneathACard) {
  GridRoom room;
  ExpectToBeHeldBeneathACard(room, "grid/traps/buzz_saw", "loops/saw");
}

}  // namespace
