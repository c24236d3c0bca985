/*
 * Plays single clips and queues through AudioControllerBase and checks their timing, fades,
 * pauses, repeats and callbacks. A request built by Play() is set up by chained calls and becomes
 * a PlayingSound in Start(); that handle turns empty once the sound has ended or been stopped.
 * Time moves as the driver steps frames, so durations are compared with tolerances of a few
 * frames. Streams are reused after a sound ends, and several tests guard against leftovers of the
 * previous sound.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sound/audio_controller_base.h"
#include "content/sound/sound_fixture.h"
#include "engine/core/time.h"
#include "engine/sound/sound_system.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;
constexpr double kFrame = testing::FrameworkDriver::kFrame;

struct ClipQueueTest : testing::SoundTest {
  ClipQueueTest() {
    // Lengths in seconds. The short clips are for completion and queues, while the 3 s clip leaves
    // room for fades and pitch.
    AddClip("a", 0.5);
    AddClip("b", 0.5);
    AddClip("long", 3);
  }
  // The first stream of group 0, where sounds go unless told otherwise. A sound must have been
  // started before, because front() needs an element; the stream stays there after its sound
  // stops.
  AudioStream& OnlyStream() { return *AudioControllerBase::GetGroup(0)->Elements().front(); }
};

TEST_F(ClipQueueTest, SingleClipCompletesAfterItsStopListenersHaveEmptiedTheHandles) {
  std::vector<std::string> calls;
  // Declared before the request so that the callback can capture it; by the time the callback
  // runs, the handle from Start() has been assigned.
  PlayingSound sound;
  sound = AudioControllerBase::Play(Names{"a"})
              .OnComplete([&] { calls.push_back(sound.IsLive() ? "complete while live" : "complete"); })
              .Start();
  sound.OnStop([&] { calls.push_back("stop"); });
  const double start = Time::RealNow();
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 2));
  // The order is the point: stop listeners run first, and completion then sees a handle that is no
  // longer live. Code in OnComplete can therefore not use the handle to reach the finished sound.
  EXPECT_EQ(calls, (std::vector<std::string>{"stop", "complete"}));
  EXPECT_NEAR(Time::RealNow() - start, 0.5, 3 * kFrame);
  EXPECT_EQ(sound, PlayingSound::Empty());
}

TEST_F(ClipQueueTest, QueueWaitsItsPausesAndRepeatsAsSetAfterStart) {
  bool completed = false;
  PlayingSound queue = AudioControllerBase::Play(Names{"a", "b"})
                           .Intervals({1, 0, 2})
                           .OnComplete([&] { completed = true; })
                           .Start();
  ASSERT_TRUE(queue.IsSequence());
  // Counts passes in total, not extra ones, and is accepted by a queue that has already started.
  queue.Loops(2);
  const double start = Time::RealNow();
  ASSERT_TRUE(RunUntil([&] { return completed; }, 12));
  // wait 1, a, wait 0, b, wait 2, and once more.
  const double pass = 1 + 0.5 + 0.5 + 2;
  const std::pair<const char*, double> expected[] = {
      {"a", 1}, {"b", 1.5}, {"a", pass + 1}, {"b", pass + 1.5}};
  ASSERT_EQ(began.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(began[i].clip, expected[i].first);
    EXPECT_EQ(began[i].group, "FX");
    EXPECT_NEAR(began[i].at - start, expected[i].second, 6 * kFrame);
  }
  EXPECT_NEAR(Time::RealNow() - start, 2 * pass, 10 * kFrame);
}

TEST_F(ClipQueueTest, QueuePausesIgnoringPauseRunWhileGameTimeStandsStill) {
  // A scale of 0 stops game time, so the queue that ignores the pause has to count its waits in
  // real time.
  Time::SetScale(0);
  PlayingSound frozen = AudioControllerBase::Play(Names{"a", "b"}).Intervals({1, 1}).Start();
  PlayingSound running =
      AudioControllerBase::Play(Names{"b", "a"}).Intervals({1, 1}).IgnorePause(true).Start();
  driver.Seconds(3);  // wait 1, b, wait 1, a
  // The two queues hold the names in opposite order, so "b" before "a" shows which one ran. If the
  // other had moved as well, there would be four starts.
  ASSERT_EQ(began.size(), 2u);
  EXPECT_EQ(began[0].clip, "b");
  EXPECT_EQ(began[1].clip, "a");
  EXPECT_TRUE(frozen.IsLive());
}

TEST_F(ClipQueueTest, FadeOutIsShortenedToTheClipsTimeLeftButNotForLoopsOrQueues) {
  struct Case {
    const char* name;
    bool loop;
    bool queue;
    // At 2.5 s of the 3 s clip only 0.5 s is left, so the 2 s fade is cut to 0.5 s and still
    // reaches silence. A loop has no end to respect and keeps the full 2 s.
    double played;  // seconds before the fade begins
    float fade;
    double expected;
  };
  const Case cases[] = {
      {"single with 0.5 s left", false, false, 2.5, 2, 0.5},
      {"looping", true, false, 0.5, 2, 2},
      {"queue", false, true, 0.5, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioHandler request = c.queue ? AudioControllerBase::Play(Names{"long", "long"})
                                   : AudioControllerBase::Play(Names{"long"}).Loop(c.loop);
    PlayingSound sound = request.Start();
    driver.Seconds(c.played);
    ASSERT_TRUE(sound.IsLive());
    sound.Stop(c.fade);
    const double start = Time::RealNow();
    float last_volume = sound.Volume();
    ASSERT_TRUE(RunUntil(
        [&] {
          // An ended handle no longer belongs to the sound, so the volume is kept from the last
          // live frame. A value below 0.1 shows that the sound faded out and was not cut off.
          if (sound.IsLive()) last_volume = sound.Volume();
          return !sound.IsLive();
        },
        4));
    EXPECT_NEAR(Time::RealNow() - start, c.expected, 3 * kFrame);
    EXPECT_LT(last_volume, 0.1f);
  }
}

TEST_F(ClipQueueTest, AStoppedFadeNeverReachesTheNextSoundOnItsStream) {
  PlayingSound first = AudioControllerBase::Play(Names{"long"}).Loop(true).Start();
  first.Stop(1);
  driver.Frames(10);
  // Ends the sound in the middle of its 1 s fade, and the rest of that fade must end with it.
  first.Stop();
  // A fade asked of an idle stream is nothing either.
  OnlyStream().Stop(1);
  PlayingSound next = AudioControllerBase::Play(Names{"long"}).Volume(0.8f).Loop(true).Start();
  // One stream in the group means the new sound reused the old one; on a fresh stream the test
  // would prove nothing.
  ASSERT_EQ(AudioControllerBase::GetGroup(0)->Elements().size(), 1u);
  // Longer than the abandoned fade, which would have lowered or stopped the new sound by now.
  driver.Seconds(1.5);
  EXPECT_TRUE(next.IsLive());
  EXPECT_FLOAT_EQ(next.Volume(), 0.8f);
}

TEST_F(ClipQueueTest, VolumeFadesWithoutACallbackReachTheirTarget) {
  struct Case {
    float duration;
    float target;
    float expected;  // a fade clamps its target to 0..1; a fade of no length does not
  };
  const Case cases[] = {{0, 0.3f, 0.3f}, {0, 1.5f, 1.5f}, {0.5f, 0.3f, 0.3f}, {0.5f, 1.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.duration << " s to " << c.target);
    PlayingSound sound = AudioControllerBase::Play(Names{"long"}).Loop(true).Volume(0.6f).Start();
    // The empty last argument is the callback: the fade has to finish without one.
    OnlyStream().SetSmoothVolume(c.duration, c.target, {});
    driver.Seconds(c.duration + 0.1);
    EXPECT_TRUE(sound.IsLive());
    EXPECT_FLOAT_EQ(sound.Volume(), c.expected);
    // Frees the stream for the next case, so that OnlyStream() again gives the stream being
    // tested.
    sound.Stop();
  }
}

TEST_F(ClipQueueTest, PausedSoundDoesNotCompleteAndCompletesAfterResume) {
  bool completed = false;
  PlayingSound sound = AudioControllerBase::Play(Names{"a"}).OnComplete([&] { completed = true; }).Start();
  // A stream that is not playing and stands at sample 0 can look like one that has run out, so the
  // watch for the end must take the pause into account.
  sound.Pause(true);  // still at its first sample
  driver.Seconds(1);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(sound.IsLive());
  sound.Pause(false);
  EXPECT_TRUE(RunUntil([&] { return completed; }, 1));
}

TEST_F(ClipQueueTest, ListenerPauseHoldsSoundsThatDoNotIgnoreIt) {
  PlayingSound held = AudioControllerBase::Play(Names{"a"}).Start();
  PlayingSound click = AudioControllerBase::Play(Names{"b"}).IgnorePause(true).Start();
  // This pauses the listener and not the individual sounds. After 1 s the 0.5 s click is over,
  // while the held clip still has to play.
  AudioControllerBase::Pause(true);
  driver.Seconds(1);
  EXPECT_TRUE(held.IsLive());
  EXPECT_FALSE(click.IsLive());
  AudioControllerBase::Pause(false);
  EXPECT_TRUE(RunUntil([&] { return !held.IsLive(); }, 1));
}

TEST_F(ClipQueueTest, TimeLeftCountsDownAtAnyPitch) {
  struct Case {
    float pitch;
    double expected_after_half_second;
  };
  // At pitch 2, 1 s of the 3 s clip has played and 2 s of clip are left: 1 s at that pitch.
  const Case cases[] = {{1, 2.5}, {2, 1}, {0.5, 5.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    PlayingSound sound = AudioControllerBase::Play(Names{"long"}).Pitch(c.pitch).Start();
    EXPECT_NEAR(sound.TimeLeft(), 3 / c.pitch, 1e-3);
    driver.Seconds(0.5);
    EXPECT_NEAR(sound.TimeLeft(), c.expected_after_half_second, 2 * kFrame / c.pitch);
    // The length is scaled by pitch like the time left, but does not shrink as the clip plays.
    EXPECT_NEAR(sound.Length(), 3 / c.pitch, 1e-3);
    sound.Stop();
  }
  // Pitch 0 would divide by zero; the result must stay finite and positive so that callers can
  // wait on it.
  PlayingSound held = AudioControllerBase::Play(Names{"long"}).Pitch(0).Start();
  EXPECT_TRUE(std::isfinite(held.TimeLeft()));
  EXPECT_GT(held.TimeLeft(), 0);
}

TEST_F(ClipQueueTest, RepetitionsOfAStartedSingleSoundAreRefused) {
  PlayingSound sound = AudioControllerBase::Play(Names{"a"}).Loop(true).Start();
  sound.Loops(3);
  EXPECT_EQ(driver.LogLines("Set repetitions not supported for started single play.").size(), 1u);
  // The refused value is not kept, so the handle does not report repeats that will not happen.
  EXPECT_EQ(sound.Loops(), 0);
  // Nothing watches for its end: past the clip's end it still counts as playing.
  driver.Seconds(1);
  EXPECT_TRUE(sound.IsLive());
}

TEST_F(ClipQueueTest, CallbacksMayStartAndStopSoundsWhileAGroupIsSwept) {
  PlayingSound other = AudioControllerBase::Play(Names{"long"}).Loop(true).Start();
  PlayingSound started;
  PlayingSound first = AudioControllerBase::Play(Names{"long"}).Loop(true).Start();
  // The listener stops a neighbour and starts a new sound in the group that StopSounds() is
  // walking through, so the sweep must cope with its streams changing underneath it.
  first.OnStop([&] {
    other.Stop();
    started = AudioControllerBase::Play(Names{"b"}).Start();
  });
  AudioControllerBase::GetGroup(0)->StopSounds();
  EXPECT_FALSE(first.IsLive());
  EXPECT_FALSE(other.IsLive());
  int chain = 0;
  // The function captures itself by reference, so it must outlive the whole chain; the wait below
  // keeps it in scope. Three plays of 0.5 s bring chain to 3 after about 1.5 s.
  std::function<void()> again = [&] {
    if (++chain < 3) AudioControllerBase::Play(Names{"a"}).OnComplete(again).Start();
  };
  AudioControllerBase::Play(Names{"a"}).OnComplete(again).Start();
  EXPECT_TRUE(RunUntil([&] { return chain == 3; }, 3));
}

TEST_F(ClipQueueTest, ThrowingCallbacksAreLoggedAndTheEngineGoesOn) {
  PlayingSound sound =
      AudioControllerBase::Play(Names{"a"}).OnComplete([] { throw std::runtime_error("late"); }).Start();
  // Both callbacks throw. The exception from the stop listener must not keep the completion from
  // running afterwards, so both lines are expected.
  sound.OnStop([] { throw std::runtime_error("stopped"); });
  ASSERT_TRUE(RunUntil([&] { return !sound.IsLive(); }, 2));
  // The handle empties before completion runs, so one more frame makes sure the second exception
  // has been logged.
  driver.Frame();
  EXPECT_EQ(driver.LogLines("Audio On Complete runtime_error - late").size(), 1u);
  EXPECT_EQ(driver.LogLines("runtime_error - stopped").size(), 1u);
  EXPECT_TRUE(AudioControllerBase::Play(Names{"b"}).Start().IsLive());
}

}  // namespace
}  // namespace engine
