/*
 * Plays sounds through an audio output that renders into memory and judges them by the loudest
 * sample. Listen is the clock of the device tests: each round runs a scene frame, updates the
 * audio and renders a sixtieth of a second, so that all three advance together. The wave tests at
 * the end need no device and look at encoded bytes and at the packaged sound files.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <span>

#include "platform/audio/audio_source.h"
#include "platform/audio/wave.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/scene/scene_fixture.h"

namespace scoopwell {
namespace {

int PeakOf(std::span<const std::int16_t> samples) {
  int peak = 0;
  // Samples are widened to int first, because the magnitude of -32768 does not fit in 16 bits.
  for (int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class AudioTest : public SceneFixture {
 protected:
  // Far above the dither of the device.
  static constexpr int kHeard = 300;

  AudioSource& AddSource(const AudioSource::Setup& setup) {
    return scene.top().AddChild("Source").Add<AudioSource>(setup);
  }

  // The loudest sample of the next `seconds`.
  int Listen(float seconds) {
    int peak = 0;
    // With frames of a sixtieth of a second, 0.1 seconds make 6 rounds. Another frame length would
    // put the rendered sound out of step with the scene.
    for (int i = 0; i < std::lround(seconds / kFrameSeconds); ++i) {
      RunFrames(1);
      audio->Update(kFrameSeconds);
      peak = std::max(peak, PeakOf(audio->Render(Audio::kLoopbackRate / 60)));
    }
    return peak;
  }
  // Passes over the few milliseconds in which the device fades a voice out.
  bool HearsSound() { return Listen(0.1f), Listen(0.1f) > kHeard; }

  // Optional, so that a test can replace the device with one of another output.
  std::optional<Audio> audio{AudioOutput::Loopback};
};

TEST_F(AudioTest, ASoundLastsAsLongWithADeviceAsWithout) {
  for (AudioOutput output : {AudioOutput::Loopback, AudioOutput::Silent}) {
    audio.emplace(output);
    for (float pitch : {0.5f, 1.0f, 2.0f}) {
      AudioSource& source = AddSource({.clip = "Lose"});
      source.SetPitch(pitch);
      source.Play();
      // At pitch 2 a clip lasts half its length, at 0.5 twice. The source must still play 0.05
      // seconds before that end and have stopped 0.05 seconds after it. The silent output yields
      // no sound but has to keep the same time.
      EXPECT_EQ(Listen(source.clip().length() / pitch - 0.05f) > kHeard,
                output == AudioOutput::Loopback);
      EXPECT_TRUE(source.isPlaying()) << pitch;
      Listen(0.1f);
      EXPECT_FALSE(source.isPlaying()) << pitch;
    }
  }
}

TEST_F(AudioTest, ALoopGoesOnUntilSomethingEndsIt) {
  const std::function<void(AudioSource&)> endings[] = {
      [](AudioSource& source) { source.Stop(); },
      [](AudioSource& source) { source.SetClip("RollWood"); },
      [](AudioSource& source) { source.SetVolume(NAN); },
      [](AudioSource& source) { source.node().SetActive(false); },
      [](AudioSource& source) { source.node().Destroy(); }};
  for (const auto& end : endings) {
    AudioSource& source = AddSource({.clip = "RollSand", .loop = true, .playOnEnable = true});
    // Runs a fifth past the end of the clip, so the loop has gone round once and its time has
    // started again from the beginning.
    Listen(1.2f * source.clip().length());
    EXPECT_TRUE(HearsSound());
    EXPECT_LT(source.time(), source.clip().length());
    // The last ending destroys the node, so source must not be used after this call.
    end(source);
    EXPECT_FALSE(HearsSound()) << "ending " << &end - endings;
  }
}

TEST_F(AudioTest, SnapshotsFadeEachGroupFromWhereItIs) {
  AudioSource& music =
      AddSource({.clip = "Dig", .loop = true, .group = AudioGroup::Music, .playOnEnable = true});
  audio->TransitionTo({.effects = 0, .music = 1}, 0);
  EXPECT_TRUE(HearsSound());

  audio->TransitionTo({0, 0}, 2);
  Listen(1);
  audio->TransitionTo({.effects = 1, .music = 0}, 1);
  Listen(0.5f);
  // The first fade takes music from 1 towards 0 in 2 seconds and stands at 0.5 after one. The
  // second starts from there, and half of its single second leaves 0.25. Effects go from 0 to 1
  // and are at 0.5.
  EXPECT_NEAR(audio->levels().music, 0.25f, 0.01f);
  EXPECT_NEAR(audio->levels().effects, 0.5f, 0.01f);
  Listen(0.5f);
  EXPECT_FALSE(HearsSound());
  // A group faded to zero is silent, but its sources keep running.
  EXPECT_TRUE(music.isPlaying());

  audio->PlayOneShot("Win");
  EXPECT_TRUE(HearsSound());
}

TEST_F(AudioTest, SoundsStandStillInTheBackground) {
  AudioSource& source = AddSource({.clip = "Win", .playOnEnable = true});
  Listen(0.1f);
  const float reached = source.time();
  audio->SetPaused(true);
  EXPECT_FALSE(HearsSound());
  Listen(3);
  // Three more seconds must not move the position at all, hence the exact comparison.
  EXPECT_EQ(source.time(), reached);
  audio->SetPaused(false);
  // The clip does not loop, so hearing it again shows that it went on from where it stood.
  EXPECT_TRUE(HearsSound());
}

TEST_F(AudioTest, ACrowdOfFaintSoundsLeavesRoomForALoudOne) {
  for (int i = 0; i < 150; ++i) {
    AddSource({.clip = "RollSand", .volume = 0.003f, .loop = true, .playOnEnable = true});
  }
  const int crowd = Listen(1);
  audio->PlayOneShot("Explosion1");
  // The new sound must be audible over 150 running loops, at more than five times their common
  // peak.
  EXPECT_GT(Listen(0.2f), 5 * crowd);
}

TEST_F(AudioTest, AMissingClipIsReportedAndNoClipIsNot) {
  package::ForgetMissing();
  // Neither clip plays, but only the one with a name may appear in the list of missing things.
  for (const AudioClip& clip : {AudioClip(), AudioClip("Nowhere")}) {
    EXPECT_FALSE(AddSource({.clip = clip, .loop = true, .playOnEnable = true}).isPlaying());
  }
  EXPECT_THAT(package::Missing(), testing::ElementsAre("sound Nowhere"));
  package::ForgetMissing();
}

TEST(WaveTest, ADamagedFileIsRefused) {
  const std::string bytes = Wave{8000, {1, -2, 3}}.Encode();
  EXPECT_THAT(Wave::Decode(bytes)->samples, testing::ElementsAre(1, -2, 3));
  // In turn: a file cut off after 20 bytes, one that lacks its last 16-bit sample, one with a
  // wrong first letter, and one with a sample rate of 0.
  for (const std::string& damaged : {bytes.substr(0, 20), bytes.substr(0, bytes.size() - 2),
                                     "X" + bytes.substr(1), Wave{0, {1}}.Encode()}) {
    EXPECT_FALSE(Wave::Decode(damaged));
  }
}

// From its last sample a sound goes on to silence or, in a loop, to its first.
TEST(WaveTest, NoPackagedSoundClipsOrClicks) {
  // A known sound leads to the folder, and every file in it is then checked. One that does not
  // decode makes value() throw, which fails the test.
  const auto folder = std::filesystem::path(package::Find("sounds/Tap.wav").value()).parent_path();
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename());
    const auto samples = Wave::Decode(ReadFile(file.path()).value()).value().samples;
    // The upper bound stays below 32767, the largest 16-bit sample, and the lower one catches a
    // sound that is nearly silent.
    EXPECT_THAT(PeakOf(samples), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));

    // Finds the largest step between neighbours among the last 200 samples, or fewer in a shorter
    // sound. The jump from the last sample to the first may be twice that: with a steepest step of
    // 40, a jump of 80 passes and 81 fails.
    int steepest = 0;
    for (std::size_t i = 1; i < std::min<std::size_t>(200, samples.size()); ++i) {
      steepest = std::max(steepest, std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * steepest);
  }
}

}  // namespace
}  // namespace scoopwell
