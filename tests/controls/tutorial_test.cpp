/*
 * Opens and turns a tutorial that has no pages and checks that its index stays at 0.
 */
#include "controls/tutorial.h"

#include "support/game_test.h"

TEST(Tutorial, WithoutPagesTurnsNowhere) {
  TestGame game;
  const auto help = game.Build(R"({"components": {"Kelmar::TutorialController": {}}})")->Get<controls::Tutorial>();
  help->HelpCliccked();
  help->Next();
  help->Prev();
  EXPECT_EQ(help->currentIndex, 0);
}
