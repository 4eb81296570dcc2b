/*
 * Checks the pacing of frames at several display rates and the filter on links to open.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "support/game_test.h"

namespace engine {
namespace {

TEST(FramePacerTest, GivesSixtyFramesASecondOnAnyDisplayAndForgetsAStall) {
  for (const int hertz : {30, 50, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    // Ten seconds of display ticks have to yield 600 frames, whatever the rate.
    for (int i = 0; i < 10 * hertz; ++i) frames += pacer.FramesDue(1.0 / hertz);
    EXPECT_NEAR(frames, 600, 1) << hertz;
    // Five seconds owe 300 frames; what exceeds the cap is dropped and not caught up later.
    EXPECT_EQ(pacer.FramesDue(5), FramePacer::kMostFramesAtOnce);
    EXPECT_EQ(pacer.FramesDue(0), 0);
  }
}

TEST(DeviceTest, OpensOnlyWebAddresses) {
  TestGame game;
  for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example/?id=1&stars=5"}) {
    OpenLink(url);
  }
  EXPECT_THAT(OpenedLinks(), testing::ElementsAre("https://a.example/?id=1&stars=5"));
  EXPECT_EQ(game.Warnings().size(), 3U);
}

}  // namespace
}  // namespace engine
