/*
 * Tests sound at two levels: the engine's own list of what is played, and the samples that SDL's
 * disk driver writes to a file in place of a loudspeaker. The first kind needs just a TestGame and
 * reads gains, hold states and playing times. The second opens an AudioDevice after the
 * environment variables that choose its driver are set, and then waits in real time for samples. A
 * sound file that could block or exhaust its reader is tried in a child process, whose exit code
 * carries the verdict.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <span>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/physics/simulation.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "sounds/synthesizer.h"
#include "support/child_process.h"
#include "support/game_test.h"
#include "support/odd_files.h"

namespace {

using namespace engine;

TEST(Audio, TheMixerScalesEachGroupByItsOwnDecibels) {
  TestGame game;
  const auto gain = [](SoundGroup group) {
    PlaySound(Sound::Named("ui/click"), 0.5F, group);
    return PlayedSounds().back().gain;
  };
  // A gain in decibels is 10 to the power of a twentieth of it, so -20 makes 0.1 and turns 0.5
  // into 0.05. The buttons are a group of their own and keep 0.5.
  SetMixerParameter("fxVolume", -20);
  EXPECT_NEAR(gain(SoundGroup::kEffects), 0.05, 1e-5);
  EXPECT_EQ(gain(SoundGroup::kButtons), 0.5);
  // By the formula alone -80 would leave a trace of 0.00005; the exact zero shows that this level
  // counts as silence.
  SetMixerParameter("volume", -80);
  EXPECT_EQ(gain(SoundGroup::kButtons), 0);
}

TEST(Audio, ASourcePlaysForItsClipsLengthOrLoopsUntilSwitchedOff) {
  TestGame game;
  const auto once =
      game.Build(R"({"components": {"AudioSource": {"clip": "loops/saw", "pitch": 2, "playOnWake": true}}})");
  const auto looped = game.Build(R"({"components": {"AudioSource": {"clip": "loops/saw", "loop": true}}})");
  EXPECT_FALSE(looped->Get<AudioSource>()->IsPlaying());
  looped->Get<AudioSource>()->Play();
  const float seconds = Sound::Named("loops/saw").Seconds();
  // At pitch 2 the clip lasts half its length, so it must still play at 0.45 and be over at 0.55
  // of it. By 1.55 lengths the looped one has begun again.
  game.Wait(seconds * 0.45F);
  EXPECT_TRUE(once->Get<AudioSource>()->IsPlaying());
  game.Wait(seconds * 0.1F);
  EXPECT_FALSE(once->Get<AudioSource>()->IsPlaying());
  game.Wait(seconds);
  EXPECT_TRUE(looped->Get<AudioSource>()->IsPlaying());
  looped->SetActive(false);
  EXPECT_FALSE(looped->Get<AudioSource>()->IsPlaying());
}

/// Puts up or takes down a canvas that covers the game, as an advertisement does.
void Cover(bool on) {
  if (on) {
    Object::Create("cover")->Add<ui::Canvas>()->modal = true;
  } else {
    FindObject("cover")->SetActive(false);
  }
}

TEST(Audio, SoundsStandStillWithTheGameWhileTheInterfaceSpeaksOn) {
  struct Pause {
    const char* name;
    void (*set)(bool);
    // Whether one-shot sounds are held as well. Pausing the whole application does that; the other
    // three ways leave them running.
    bool holdsTheInterface;
  };
  const Pause pauses[] = {{"time", [](bool on) { SetTimeScale(on ? 0 : 1); }, false},
                          {"stepping", [](bool on) { SetStepping(!on); }, false},
                          {"application", [](bool on) { SetAppPaused(on); }, true},
                          {"cover", [](bool on) { Cover(on); }, false}};
  for (const auto& [name, set, holdsTheInterface] : pauses) {
    SCOPED_TRACE(name);
    TestGame game;
    game.Build(R"({"components": {"AudioSource": {"clip": "loops/saw", "loop": true, "playOnWake": true}}})");
    game.Wait(0.5F);
    set(true);
    // A frame has to pass before the reading, so that the pause has taken effect and heard no
    // longer grows.
    game.RunFrames(1);
    // Asks for the list anew at each call, since the entries change as the game goes on. Sounds
    // stand in the order they were started: 0 the looping saw, 1 the blast, 2 the button click and
    // 3 the rocket.
    const auto sound = [](size_t index) { return PlayingSounds().at(index); };
    const float heard = sound(0).heard;
    PlaySound(Sound::Named("blasts/small"));
    PlaySound(Sound::Named("ui/click"), 1, SoundGroup::kButtons);
    game.Build(R"({"components": {"AudioSource": {"clip": "loops/rocket", "playOnWake": true}}})");
    // Short enough that neither one-shot has ended, which would shift the indices.
    game.Wait(0.05F);
    ASSERT_EQ(PlayingSounds().size(), 4U);
    EXPECT_TRUE(sound(0).held && sound(3).held);
    EXPECT_EQ(sound(0).heard, heard);
    EXPECT_EQ(sound(3).heard, 0) << "a source that starts its clip meanwhile waits";
    EXPECT_EQ(sound(1).held, holdsTheInterface) << "a one-shot answers the player";
    EXPECT_EQ(sound(2).held, holdsTheInterface);
    set(false);
    game.Wait(0.5F);
    EXPECT_FALSE(sound(0).held || sound(1).held);
    EXPECT_NEAR(sound(0).heard, heard + 0.5F, 0.02F);
  }
}

/// Sets an environment variable for its lifetime.
class Environment {
 public:
  Environment(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~Environment() { unsetenv(name_); }

 private:
  // Not copied, so the text must outlive the object; all names given here are literals.
  const char* name_;
};

TEST(Audio, WithoutADeviceTheGameGoesOnInSilence) {
  TestGame game;
  // Declared before the device, because the driver is chosen while the device opens.
  const Environment driver("SDL_AUDIODRIVER", "none-such");
  const AudioDevice device("sounds");
  PlaySound(Sound::Named("ui/click"));
  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(game.Warnings().size(), 1U);
  EXPECT_EQ(TimesPlayed("ui/click"), 1);
}

/// A device that writes what it plays to a file, in real time, with one clip of `length` samples of 0.2.
class Recording {
 public:
  Recording(const std::string& clip, size_t length) {
    // By now the members are built and the device is open, so the clip needs to be on disk only
    // before it is first played.
    std::filesystem::create_directories((folder_.Path() / clip).parent_path());
    std::ofstream(folder_.Path() / (clip + ".wav")) << sounds::EncodeWav(std::vector<float>(length, 0.2F));
  }

  bool IsOpen() const { return device_.IsOpen(); }

  /// All that has been written so far.
  std::vector<float> Samples() const {
    // The device goes on writing meanwhile, so the size is taken once and whatever arrives later
    // is left for the next call. The division drops a sample that is only partly written.
    std::vector<float> samples(std::filesystem::file_size(file_) / sizeof(float));
    std::ifstream(file_, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
  }

  /// Waits until that many more samples have been written, and gives them all.
  std::vector<float> Await(size_t more) const {
    // Counted from the file's length at this call, so sound that was written earlier does not
    // shorten the wait.
    const size_t enough = Samples().size() + more;
    while (Samples().size() < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Samples();
  }

 private:
  // The order of these members matters. The file's path needs the folder, and the device must open
  // after both variables are set. Destruction runs backwards, so the device closes before the
  // variables and the folder go.
  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "heard.raw";
  Environment driver_{"SDL_AUDIODRIVER", "disk"};
  Environment output_{"SDL_DISKAUDIOFILE", file_};
  AudioDevice device_{folder_.Path()};
};

TEST(Audio, AHeldSoundIsSilentOnTheDeviceAndGoesOnAfterwards) {
  TestGame game;
  constexpr size_t kBuffer = 1024;
  // What was mixed ahead still plays after a change.
  constexpr size_t kLatency = 3 * kBuffer;
  const Recording recording("loops/saw", kBuffer);
  ASSERT_TRUE(recording.IsOpen());
  game.Build(R"({"components": {"AudioSource": {"clip": "loops/saw", "loop": true, "playOnWake": true}}})");
  const auto heard = [](std::span<const float> samples) {
    return std::ranges::count_if(samples, [](float sample) { return sample != 0; });
  };
  EXPECT_GT(heard(recording.Await(4 * kBuffer)), 0);

  SetTimeScale(0);
  game.RunFrames(1);
  // The index from which silence is certain: all that is written now, plus the 3072 samples that
  // may be under way.
  const size_t held = recording.Samples().size() + kLatency;
  // Waits for 8192 more samples, of which at least 5120 lie beyond the latency, so the check never
  // runs on an empty stretch.
  const std::vector<float> silence = recording.Await(8 * kBuffer);
  EXPECT_EQ(heard(std::span(silence).subspan(held)), 0);

  SetTimeScale(1);
  game.RunFrames(1);
  const size_t resumed = recording.Samples().size() + kLatency;
  const std::vector<float> samples = recording.Await(8 * kBuffer);
  const std::span<const float> after = std::span(samples).subspan(resumed);
  // The clip is a constant 0.2 without a zero, so after the resumption not a single sample may be
  // silent.
  EXPECT_EQ(heard(after), std::ssize(after));
}

TEST(Audio, ASoundReachesTheDeviceOnceAtItsVolume) {
  TestGame game;
  constexpr size_t kLength = 2000;
  std::vector<float> samples;
  {
    const Recording recording("blasts/big", kLength);
    ASSERT_TRUE(recording.IsOpen());
    PlaySound(Sound::Named("blasts/big"), 0.5F);
    samples = recording.Await(6 * kLength);
  }
  // At volume 0.5 the clip's 0.2 arrives as 0.1. The wait covers six clip lengths, so a second
  // playing would push the count above one length.
  const auto heard = std::ranges::count_if(samples, [](float sample) { return std::abs(sample - 0.1F) < 0.002F; });
  EXPECT_GT(heard, 0);
  EXPECT_LE(heard, static_cast<std::ptrdiff_t>(kLength));
}

TEST(Audio, ASoundFileThatIsNotARegularFileOrIsTooLargeIsNamedAndLeftSilent) {
  for (const FileToRefuse& odd : FilesToRefuse()) {
    SCOPED_TRACE(odd.kind);
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "ui/click.wav";
    std::filesystem::create_directories(file.parent_path());
    odd.make(file);
    // The child says by its exit code that the sound was named once, and why, rather than waited for or read on.
    const std::optional<int> code = ExitCodeWithin(kOddFileSeconds, [&] {
      TestGame game;
      const Environment driver("SDL_AUDIODRIVER", "disk");
      const Environment output("SDL_DISKAUDIOFILE", folder.Path() / "heard.raw");
      const AudioDevice device(folder.Path());
      if (!device.IsOpen()) return 2;
      // Two clicks on the same bad file, yet one warning: the failure has to be remembered.
      for (int click = 0; click < 2; ++click) PlaySound(Sound::Named("ui/click"), 1, SoundGroup::kButtons);
      game.RunFrames(2);
      const std::vector<std::string>& warnings = game.Warnings();
      return warnings.size() == 1 && warnings[0].find(file.string() + ": " + odd.problem) != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
