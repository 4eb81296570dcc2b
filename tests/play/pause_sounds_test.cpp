/*
 * Checks through the mixer's list of playing sounds that a pause holds the world's sounds where
 * they are, yet lets a button's click through. One routine covers machines in two rooms whose
 * pause button also resumes, and the car course is tested with its separate Pause and Resume
 * buttons.
 */
#include "engine/audio/mixer.h"
#include "support/driving.h"
#include "support/grid_room.h"
#include "support/sandbox.h"

using namespace engine;

namespace {

// Returns a snapshot, so a caller must ask again after time has passed.
std::optional<PlayingSound> Playing(const std::string& clip) {
  for (const PlayingSound& sound : PlayingSounds()) {
    if (sound.name == clip) return sound;
  }
  return std::nullopt;
}

void ExpectToStandStillWithThePause(TestGame& game, const char* machine, const char* clip, const char* pause) {
  game.Spawn(machine, {0, 1});
  game.Wait(0.5F);
  ASSERT_TRUE(Playing(clip));
  EXPECT_FALSE(Playing(clip)->held);
  game.Press(pause);
  const float heard = Playing(clip)->heard;
  ASSERT_TRUE(Playing("ui/click")) << "the button's own click";
  EXPECT_FALSE(Playing("ui/click")->held);
  game.Wait(1);
  ASSERT_TRUE(Playing(clip));
  EXPECT_TRUE(Playing(clip)->held);
  // Exact equality is meant: a held sound must not advance at all.
  EXPECT_EQ(Playing(clip)->heard, heard);
  game.Press(pause);
  game.Wait(0.5F);
  EXPECT_FALSE(Playing(clip)->held);
  EXPECT_GT(Playing(clip)->heard, heard + 0.4F);
}

TEST(PauseSounds, TheJetEngineStandsStillWithThePlovikPause) {
  Sandbox game(kPlovik);
  ExpectToStandStillWithThePause(game, "plovik/machines/jet_engine", "loops/rocket", "Pause");
}

TEST(PauseSounds, TheBuzzSawStandsStillWhileTheGridRoomIsPaused) {
  GridRoom room;
  ExpectToStandStillWithThePause(room, "grid/traps/buzz_saw", "loops/saw", "PlayPause");
}

TEST(PauseSounds, TheCarsEngineIsSilentOnThePauseScreenEvenWithTheGasHeld) {
  TestGame game(kCarCourse);
  driving::Hold(game, "Gas");
  game.Wait(1);
  game.Press("Pause");
  EXPECT_TRUE(Playing("ui/click") && !Playing("ui/click")->held);
  // Lets the click run out first, because the loop below demands that whatever is still playing is
  // held.
  game.Wait(0.5F);
  ASSERT_TRUE(CarModeManager::Instance()->GasBtnPressed);
  for (const PlayingSound& sound : PlayingSounds()) EXPECT_TRUE(sound.held) << sound.name;
  game.Press("Resume");
  game.Wait(0.1F);
  ASSERT_TRUE(Playing("car/engine"));
  EXPECT_FALSE(Playing("car/engine")->held);
}

}  // namespace
