/*
 * Checks the short messages on screen and the timer that lives on between scenes. The toast tests
 * read the panel's visibility and the group's alpha at chosen moments, and the timer test compares
 * one counter before and after a scene change.
 */
#include "controls/plovik/timer.h"
#include "controls/toast.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/sandbox.h"

using namespace engine;
using controls::ShowToast;
using controls::Toast;

namespace {

bool ToastShown() { return Toast::Current()->toastPanel->IsActiveSelf(); }
float ToastAlpha() { return Toast::Current()->toastGroup->alpha; }

}  // namespace

TEST(SandboxToast, ANewMessageStartsAFreshSecondAndThePlovikOneSpeaksInCapitals) {
  Sandbox game(kPlovik);
  ShowToast("Invalid location");
  game.RunFrames(1);
  EXPECT_TRUE(game.Shows("INVALID LOCATION"));
  game.Wait(0.3F);
  EXPECT_LT(ToastAlpha(), 0.75F);

  // Arrives while the first message is fading. If the old second ran on, the panel would be hidden
  // about 0.7 seconds from here, before the check at 0.9.
  ShowToast("Invalid Location!");
  game.RunFrames(1);
  EXPECT_EQ(Toast::Current()->toastMessage->text, "INVALID LOCATION!");
  EXPECT_GT(ToastAlpha(), 0.95F);
  game.Wait(0.9F);
  EXPECT_TRUE(ToastShown()) << "the second message has its own full second";
  game.Wait(0.15F);
  EXPECT_FALSE(ToastShown());
}

TEST(SandboxToast, TheKelmarOneKeepsTheCaseItIsGiven) {
  Sandbox game(kKelmar);
  ShowToast("Limit human!");
  game.RunFrames(1);
  EXPECT_TRUE(game.Shows("Limit human!"));
  EXPECT_FALSE(game.Shows("LIMIT HUMAN!"));
}

TEST(PlovikTimer, TheFirstKeepsCountingAcrossScenesAndLaterOnesLeave) {
  TestGame game(kPlovikMenu);
  game.Wait(1);
  const Ref<Plovik::Timer> first = Plovik::Timer::Instance();
  // Copied as a plain number, because the timer itself keeps counting during the load.
  const float counted = first->birthDeltatime;
  EXPECT_NEAR(counted, 1, 0.05);

  game.Load(kPlovik);
  game.Wait(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(Plovik::Timer::Instance(), first);
  // The second scene must not leave a timer of its own beside the first.
  EXPECT_EQ(FindAll<Plovik::Timer>().size(), 1U);
  EXPECT_GT(first->birthDeltatime, counted + 0.95F);
}
