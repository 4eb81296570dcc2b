/*
 * Checks how often sandbox sounds really play and how coins reach the stored total and the
 * counter. Sounds are judged by the mixer's play counts, coins by the CURRENTCOIN preference and
 * the text on screen. Several tests load the other sandbox midway, since play counts, sound sets
 * and the coin total must outlive a change of scene.
 */
#include "controls/coin_display.h"
#include "controls/sandbox_sounds.h"
#include "controls/tutorial.h"
#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "support/sandbox.h"

using namespace engine;
using namespace controls;

TEST(SandboxSounds, PlovikThinsHitsAndEffectsOnOneTimerAndKelmarOnlyHits) {
  Sandbox game(kPlovik);
  const Sound hit = Sound::Named("hits/body");
  const Sound effect = Sound::Named("world/zap");
  PlayBodyHit(hit);
  PlayFXSound(effect);
  game.RunFrames(4);
  PlayFXSound(effect);
  game.RunFrames(4);
  PlayBodyHit(hit);
  EXPECT_EQ(TimesPlayed("hits/body"), 1);
  EXPECT_EQ(TimesPlayed("world/zap"), 1);

  game.Load(kKelmar);
  game.Wait(0.2F);
  for (int i = 0; i < 10; ++i) {
    PlayFXSound(effect);
    PlayBodyHit(hit);
  }
  // Counts carry on from the first sandbox: ten hits within one frame add a single play, while ten
  // effects add all ten.
  EXPECT_EQ(TimesPlayed("hits/body"), 2);
  EXPECT_EQ(TimesPlayed("world/zap"), 11);
}

TEST(SandboxSounds, EachSetReturnsToItsFirstPlayer) {
  TestGame game(kPlovik);
  const auto first = SandboxSounds::Current();
  game.Load(kKelmar);
  EXPECT_NE(SandboxSounds::Current(), first);
  game.Load(kPlovik);
  EXPECT_EQ(SandboxSounds::Current(), first);
  // Three loads leave two sets, one for each sandbox, so coming back makes no third.
  EXPECT_EQ(FindAll<SandboxSounds>().size(), 2U);
}

TEST(SandboxCoins, KelmarHitsPayIntoTheTotalThatBothSandboxesShow) {
  Sandbox game(kKelmar);
  CoinDisplay::Current()->SpawnCoin({}, 700);
  CoinDisplay::Current()->SpawnCoin({}, 77);
  EXPECT_TRUE(game.Shows("777"));

  prefs::SetInt(controls::Tutorial::kSeenKey, 1);  // The first visit's help would hide the counter.
  game.Load(kPlovik);
  const auto coins = CoinDisplay::Current();
  coins->SpawnCoin({}, 1);
  EXPECT_TRUE(game.Shows("777"));

  coins->Run(coins->AddCoin(100));
  // The total is stored at once, 777 plus 100, while the counter takes up to 0.6 seconds to show
  // it. The coin spawned just before added nothing.
  EXPECT_EQ(prefs::GetInt("CURRENTCOIN"), 877);
  EXPECT_FALSE(game.Shows("877"));
  game.Wait(0.6F);
  EXPECT_TRUE(game.Shows("877"));
}

TEST(SandboxCoins, FlyingCoinsAreRationedAndPayNothing) {
  Sandbox game(kKelmar);
  const auto coins = CoinDisplay::Current();
  coins->animatedCoin = true;
  for (int frame = 0; frame < 60; ++frame) {
    coins->SpawnCoin({}, 1);
    game.RunFrames(1);
  }
  // Sixty requests in sixty frames leave only two coins in flight.
  EXPECT_EQ(coins->currentCoinWorking, 2);
  game.Wait(2.2F);
  EXPECT_EQ(coins->currentCoinWorking, 0);
  EXPECT_EQ(prefs::GetInt("CURRENTCOIN"), 0);
}
