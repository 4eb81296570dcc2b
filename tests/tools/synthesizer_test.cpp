/*
 * Renders small recipes to samples and checks their length, pitch, peak and loop seam, and that
 * faulty layers throw.
 */
#include "sounds/synthesizer.h"

#include <gtest/gtest.h>

namespace {

std::vector<float> Render(std::string_view recipe) { return sounds::Synthesize(engine::Value::Parse(recipe, "test")); }

TEST(Synthesizer, AToneHasItsLengthPitchAndPeakAndEndsInSilence) {
  const auto samples = Render(R"({"seconds": 0.5, "peak": 0.4, "layers": [{"wave": "sine", "hz": 440}]})");
  ASSERT_EQ(samples.size(), sounds::kSampleRate / 2U);
  int cycles = 0;
  // Each cycle falls through zero once, so 440 Hz over half a second gives 220.
  for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] > 0 && samples[i] <= 0 ? 1 : 0;
  EXPECT_NEAR(cycles, 220, 1);
  EXPECT_NEAR(std::ranges::max(samples), 0.4, 0.01);
  EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesizer, ALoopJoinsUpWithoutAClick) {
  const auto samples = Render(R"({"seconds": 0.5, "loop": true, "layers": [{"wave": "sine", "hz": 100.5}]})");
  // 100.5 Hz for half a second is 50.25 cycles, so the end does not meet the start by itself. The
  // check below rules out a join made by fading to silence.
  EXPECT_NEAR(samples.back(), samples.front(), 0.01);
  EXPECT_GT(std::abs(samples.back()), 0.4);
}

TEST(Synthesizer, RefusesFaultyLayers) {
  for (const std::string layer :
       {R"({"wave": "kazoo", "hz": 1})", R"({"wave": "sine"})", R"({"wave": "saw", "hz": [9, 0]})",
        R"({"wave": "noise", "at": 2})", R"({"wave": "noise", "volume": 1})",
        R"({"wave": "noise", "seconds": 0.01, "repeat": 65})"}) {
    EXPECT_THROW(Render(R"({"seconds": 1, "layers": [)" + layer + "]}"), engine::DataError) << layer;
  }
}

}  // namespace
