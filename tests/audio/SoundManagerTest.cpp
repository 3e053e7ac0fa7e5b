/*
 * Exercises the static SoundManager calls against a real scene whose audio goes to a silent
 * device, so the results are read from the clip, volume, pitch, loop flag and play state of the
 * sources. The fixture builds and activates one manager with a small pool; tests then issue calls
 * and step whole frames to let clips end and fades advance. Parameterised suites repeat the same
 * checks for ids outside the table, for the play overloads, for the two kinds of mute and for
 * different starting frames. The last tests cover a second manager, a scene change and calls made
 * when no manager exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"

namespace Orvane {
namespace {

using eng::AudioClip;
using eng::AudioSource;
using Id = SoundManager::SoundId;
using Type = SoundManager::SoundType;

// Tests that fill the pool list exactly this many sounds, so changing it means changing those
// lists too.
constexpr int kPoolSize = 4;
// Turns seconds into frames for stepping: a fade of 1.0 second takes 60 steps.
constexpr int kFramesPerSecond = 60;
// Every test clip lasts this long at pitch 1.
constexpr int kClipMilliseconds = 2000;

// At 1000 samples a second on one channel, one sample lasts one millisecond, so the 2000 samples
// give 2 seconds of silence. Each call makes a separate clip, which lets tests tell sounds apart
// by comparing pointers.
std::shared_ptr<AudioClip> MakeClip(int id) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "clip" + std::to_string(id);
  clip->sampleRate = 1000;
  clip->channels = 1;
  clip->samples.assign(kClipMilliseconds, 0);
  return clip;
}

// The services hold the bare pointer, so the device has to outlive the scene built from them.
eng::SceneServices WithAudio(eng::AudioDevice* device) {
  eng::SceneServices services;
  services.audio = device;
  return services;
}

// Lists the music ids by hand and treats the rest as effects. A new music id has to be added here,
// or the mute tests would see it as an effect.
Type TypeOf(Id id) {
  switch (id) {
    case Id::MUSIC_BOSS_LOOP:
    case Id::MUSIC_GAME_OVER:
    case Id::MUSIC_GAME:
    case Id::MUSIC_ORVANE_ESCAPES_TOWER:
    case Id::MUSIC_GAME_OVER_NEW_HIGH_SCORE:
    case Id::SOUND_MUSIC_PET_UNLOCK: return Type::MUSIC;
    default: return Type::FX;
  }
}

// A manager with the full table of short made-up clips, a pool of four
// sources and, between the first and second of them, a source set to loop
// that the pool must leave alone.
class SoundManagerTest : public ::testing::Test {
 protected:
  // Clips are pushed in id order so that the index of an entry equals its SoundId, which ClipOf
  // relies on. The sources are added before the scene is activated, and their order matters: tests
  // expect pool[0] to be filled first.
  SoundManagerTest() {
    eng::GameObject* object = scene.CreateObject("SoundManager");
    manager = object->AddComponent<SoundManager>();
    for (int i = 0; i < static_cast<int>(Id::MAX_NUM_FX); ++i)
      manager->soundClips.push_back({MakeClip(i), TypeOf(static_cast<Id>(i))});
    pool.push_back(object->AddComponent<AudioSource>());
    notInPool = object->AddComponent<AudioSource>();
    // The loop flag marks this source before activation. Pool sources that are later asked to loop
    // still count as part of the pool, so the flag has to be set by now to tell them apart.
    notInPool->loop = true;
    for (int i = 1; i < kPoolSize; ++i) pool.push_back(object->AddComponent<AudioSource>());
    scene.Activate();
  }

  // Passes fresh default input on each step, so time is the one thing that moves on.
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(eng::FrameInput{});
  }
  const std::shared_ptr<AudioClip>& ClipOf(Id id) const {
    return manager->soundClips[static_cast<size_t>(id)].audioClip;
  }
  // The pool source holding the sound, or null.
  AudioSource* SourceOf(Id id) const {
    // Compares clip pointers and returns the first match in pool order. When two sources hold the
    // same sound the later one is not seen, and a match does not say that the source is still
    // playing, so tests ask isPlaying separately.
    for (AudioSource* source : pool)
      if (source->clip == ClipOf(id)) return source;
    return nullptr;
  }
  // Looks the object up by name among those still in the scene, which shows whether a manager has
  // been removed without touching a pointer that may no longer be valid.
  bool HasObject(const std::string& name) const {
    for (const auto& object : scene.objects())
      if (object->name() == name) return true;
    return false;
  }
  int PlayingCount() const {
    int playing = 0;
    for (AudioSource* source : pool) playing += source->isPlaying() ? 1 : 0;
    return playing;
  }

  // Declared before the scene because the scene is built with a pointer to it. Members are
  // destroyed in reverse order, so the scene also goes first and does not outlive its device.
  std::unique_ptr<eng::AudioDevice> device = eng::MakeSilentAudioDevice();
  eng::Scene scene{WithAudio(device.get())};
  // This pointer and those in the pool refer to components that belong to the scene's object; the
  // fixture does not delete them.
  SoundManager* manager = nullptr;
  std::vector<AudioSource*> pool;
  AudioSource* notInPool = nullptr;
};

// Choosing a source ---------------------------------------------------------

TEST_F(SoundManagerTest, FillsThePoolInOrderSkippingSourcesSetToLoop) {
  // Four sounds for four sources, so that each pool source gets one and none has to be replaced.
  const Id sounds[] = {Id::SOUND_FX_FLAP_1, Id::SOUND_FX_SCORED, Id::SOUND_FX_DIE,
                       Id::SOUND_FX_LIGHTNING};
  for (Id id : sounds) SoundManager::PlaySoundFX(id);
  for (int i = 0; i < kPoolSize; ++i) {
    EXPECT_EQ(pool[i]->clip, ClipOf(sounds[i])) << "pool source " << i;
    EXPECT_TRUE(pool[i]->isPlaying()) << "pool source " << i;
  }
  // The looping source sits second on the object, so a pool that failed to skip it would have put
  // the second sound here.
  EXPECT_EQ(notInPool->clip, nullptr);
}

// The music loops in pool[0] while the effects in pool[1] and pool[2] run out. The next request
// should take pool[1], the first free one, and also drop the finished clip still held by pool[2].
TEST_F(SoundManagerTest, TakesTheFirstFreeSourceAndClearsTheOtherFreeOnes) {
  SoundManager::PlaySoundFX(Id::MUSIC_GAME, true);
  SoundManager::PlaySoundFX(Id::SOUND_FX_FLAP_1);
  SoundManager::PlaySoundFX(Id::SOUND_FX_SCORED);
  // 2000 * 60 / 1000 is 120 frames for a full clip, and 5 more leave room for the frame on which
  // the end is noticed.
  StepFrames(kClipMilliseconds * kFramesPerSecond / 1000 + 5);  // the two effects end

  SoundManager::PlaySoundFX(Id::SOUND_FX_DIE);

  EXPECT_EQ(pool[0]->clip, ClipOf(Id::MUSIC_GAME));
  EXPECT_TRUE(pool[0]->isPlaying());
  EXPECT_EQ(pool[1]->clip, ClipOf(Id::SOUND_FX_DIE));
  EXPECT_EQ(pool[2]->clip, nullptr);
  EXPECT_EQ(pool[3]->clip, nullptr);
}

// Repeats the overfull case many times because the choice is random. If the four sources are
// equally likely, the chance that 200 rounds miss one of them is about 4 in 10 to the 25th, so a
// failure points to the choice and not to bad luck.
TEST_F(SoundManagerTest, ReplacesARandomBusySourceWhenAllArePlaying) {
  const Id busy[] = {Id::SOUND_FX_FLAP_1, Id::SOUND_FX_SCORED, Id::SOUND_FX_DIE,
                     Id::MUSIC_GAME};
  std::set<int> replaced;
  for (int round = 0; round < 200; ++round) {
    // Empties the pool so that the four sounds land in order again, which is what lets busy[i] be
    // compared with pool[i].
    SoundManager::StopAllSounds();
    for (Id id : busy) SoundManager::PlaySoundFX(id, true);
    SoundManager::PlaySoundFX(Id::SOUND_FX_HARPY_ATTACK);

    int newOnes = 0;
    for (int i = 0; i < kPoolSize; ++i) {
      if (pool[i]->clip == ClipOf(Id::SOUND_FX_HARPY_ATTACK)) {
        ++newOnes;
        replaced.insert(i);
        // The replaced sound was looping, so a loop flag left over from it would show here.
        EXPECT_FALSE(pool[i]->loop) << "the new sound takes its own settings";
      } else {
        EXPECT_EQ(pool[i]->clip, ClipOf(busy[i])) << "round " << round;
      }
    }
    // Exactly one source may change hands: zero would mean the request was dropped, and more would
    // mean other sounds were cut off.
    ASSERT_EQ(newOnes, 1) << "round " << round;
    EXPECT_EQ(PlayingCount(), kPoolSize);
    EXPECT_EQ(notInPool->clip, nullptr);
  }
  EXPECT_EQ(replaced.size(), static_cast<size_t>(kPoolSize)) << "every source can be taken";
}

// Requests that are ignored ----------------------------------------------------

class SoundManagerIgnoredId : public SoundManagerTest, public ::testing::WithParamInterface<Id> {};

// Sends an id with no table entry through the play, fade, stop and query calls. An id used as an
// index without a range check would read outside the clip list.
TEST_P(SoundManagerIgnoredId, PlaysNothingAndAnswersNotPlaying) {
  SoundManager::PlaySoundFX(GetParam());
  SoundManager::PlaySoundFX(GetParam(), true, 1.0f, 1.0f);
  SoundManager::FadeInSoundFX(GetParam(), 1.0f, 1.0f);
  SoundManager::FadeOutSoundFX(GetParam(), 1.0f);
  SoundManager::StopSoundFX(GetParam());
  // Gives a fade that was wrongly accepted some frames in which to act.
  StepFrames(2);
  for (AudioSource* source : pool) EXPECT_EQ(source->clip, nullptr);
  EXPECT_FALSE(SoundManager::IsSoundPlaying(GetParam()));
}

// MAX_NUM_FX equals the size of the list, so it is the first index past the end and catches a
// range check that is off by one.
INSTANTIATE_TEST_SUITE_P(OutsideTheTable, SoundManagerIgnoredId,
                         ::testing::Values(Id::SOUND_FX_NONE, Id::MAX_NUM_FX),
                         [](const auto& info) {
                           // GoogleTest builds the test name from this text, so it has to be
                           // unique and made of letters, digits and underscores.
                           return info.param == Id::SOUND_FX_NONE ? "SOUND_FX_NONE" : "MAX_NUM_FX";
                         });

// The overloads ---------------------------------------------------------------

struct PlayCall {
  const char* name;
  // Wraps one overload with its extra arguments already filled in, so the test body can start any
  // of them from an id alone.
  std::function<void(Id)> play;
  bool loop;
  float volume;
  float pitch;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PlayCall& call, std::ostream* out) { *out << call.name; }

class SoundManagerOverload : public SoundManagerTest,
                             public ::testing::WithParamInterface<PlayCall> {};

// Plays one sound through the given overload and compares the source with the row. An argument the
// overload leaves out must come out as its default: no loop, volume 1, pitch 1.
TEST_P(SoundManagerOverload, StartsTheSoundWithItsSettings) {
  const PlayCall& call = GetParam();
  call.play(Id::SOUND_FX_SPEAK_LETTER_BLIP);
  AudioSource* source = SourceOf(Id::SOUND_FX_SPEAK_LETTER_BLIP);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->loop, call.loop);
  EXPECT_FLOAT_EQ(source->volume, call.volume);
  EXPECT_FLOAT_EQ(source->pitch, call.pitch);
}

// The type of the literal picks the overload: true selects the one for looping, while 1.5f selects
// the one for pitch. Writing 1.5f as a volume by mistake would show up as a wrong pitch.
INSTANTIATE_TEST_SUITE_P(
    Calls, SoundManagerOverload,
    ::testing::Values(
        PlayCall{"IdOnly", [](Id id) { SoundManager::PlaySoundFX(id); }, false, 1.0f, 1.0f},
        PlayCall{"Loop", [](Id id) { SoundManager::PlaySoundFX(id, true); }, true, 1.0f, 1.0f},
        PlayCall{"Pitch", [](Id id) { SoundManager::PlaySoundFX(id, 1.5f); }, false, 1.0f, 1.5f},
        PlayCall{"Everything",
                 [](Id id) { SoundManager::PlaySoundFX(id, true, 0.25f, 0.8f); }, true,
                 0.25f, 0.8f}),
    [](const ::testing::TestParamInfo<PlayCall>& info) { return std::string(info.param.name); });

// Muting ------------------------------------------------------------------------

struct MuteCase {
  const char* name;
  Id muted;  // a sound of the kind that is switched off
  Id other;  // a sound of the other kind
  // Plain function pointers are enough here, since the SoundManager calls are static and need no
  // object.
  void (*mute)();
  void (*unmute)();
  bool (*isMuted)();
};

void PrintTo(const MuteCase& kind, std::ostream* out) { *out << kind.name; }

class SoundManagerMute : public SoundManagerTest,
                         public ::testing::WithParamInterface<MuteCase> {};

// Uses volumes 0.6 and 0.7 rather than 1, so that unmuting to a fixed full volume would fail, as
// would mixing up the two sounds.
TEST_P(SoundManagerMute, SilencesPlayingSoundsOfItsKindAndRestoresTheirStartVolume) {
  const MuteCase& kind = GetParam();
  SoundManager::PlaySoundFX(kind.muted, true, 0.6f, 1.0f);
  SoundManager::PlaySoundFX(kind.other, true, 0.7f, 1.0f);

  kind.mute();
  EXPECT_TRUE(kind.isMuted());
  EXPECT_FLOAT_EQ(SourceOf(kind.muted)->volume, 0.0f);
  EXPECT_FLOAT_EQ(SourceOf(kind.other)->volume, 0.7f);
  // Half a second passes while muted; both sounds loop, so the only way for the muted one to end
  // would be for muting to stop it.
  StepFrames(30);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(kind.muted)) << "muted, not stopped";

  kind.unmute();
  EXPECT_FALSE(kind.isMuted());
  EXPECT_FLOAT_EQ(SourceOf(kind.muted)->volume, 0.6f);
  EXPECT_FLOAT_EQ(SourceOf(kind.other)->volume, 0.7f);
}

// A sound asked for while its kind is muted is dropped, not started at volume 0. Unmuting
// therefore has nothing to bring back, and the caller has to ask again.
TEST_P(SoundManagerMute, ARequestWhileMutedStaysSilentUntilAskedAgain) {
  const MuteCase& kind = GetParam();
  kind.mute();
  SoundManager::PlaySoundFX(kind.muted, true);
  SoundManager::PlaySoundFX(kind.other);
  EXPECT_EQ(SourceOf(kind.muted), nullptr);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(kind.other));

  kind.unmute();
  EXPECT_FALSE(SoundManager::IsSoundPlaying(kind.muted));

  SoundManager::PlaySoundFX(kind.muted, true);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(kind.muted));
}

// The two rows mirror each other: music is muted with an effect as the bystander, then effects
// with music as the bystander.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundManagerMute,
    ::testing::Values(MuteCase{"Music", Id::MUSIC_GAME, Id::SOUND_FX_FLAP_1,
                               SoundManager::MuteAllMusic, SoundManager::UnMuteAllMusic,
                               SoundManager::IsMusicMuted},
                      MuteCase{"SoundFX", Id::SOUND_FX_ARGUS_LASER_LOOP, Id::MUSIC_BOSS_LOOP,
                               SoundManager::MuteAllSoundFX, SoundManager::UnMuteAllSoundFX,
                               SoundManager::IsSoundFXMuted}),
    [](const ::testing::TestParamInfo<MuteCase>& info) { return std::string(info.param.name); });

// Fades -------------------------------------------------------------------------

// Game time is a count of frames; a fade must land on its last frame whatever
// frame it starts on.
class SoundManagerFadeOut : public SoundManagerTest, public ::testing::WithParamInterface<int> {};

// Follows a one-second fade from 0.8 frame by frame. After 30 frames the volume is 0.8 * 30 / 60 =
// 0.4, after 59 it is still about 0.013, and after 60 it is 0. The source counts as playing on
// that frame and is stopped and emptied on the next.
TEST_P(SoundManagerFadeOut, ReachesSilenceOnTimeAndStopsOneFrameLater) {
  // Moves the clock on before the fade starts, so that any rounding in the start time has a chance
  // to shift its last frame.
  StepFrames(GetParam());
  SoundManager::PlaySoundFX(Id::SOUND_FX_DIE, false, 0.8f, 1.0f);
  // The pointer is kept because SourceOf finds sources by clip and would return null once the fade
  // has emptied this one.
  AudioSource* source = SourceOf(Id::SOUND_FX_DIE);
  SoundManager::FadeOutSoundFX(Id::SOUND_FX_DIE, 1.0f);
  EXPECT_FLOAT_EQ(source->volume, 0.8f) << "the first step runs at once, at t = 0";

  StepFrames(kFramesPerSecond / 2);
  EXPECT_NEAR(source->volume, 0.4f, 1e-4f);
  StepFrames(kFramesPerSecond / 2 - 1);
  EXPECT_GT(source->volume, 0.0f) << "one frame short of the full second";

  StepFrames(1);
  EXPECT_FLOAT_EQ(source->volume, 0.0f);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(Id::SOUND_FX_DIE));

  StepFrames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->clip, nullptr);
  EXPECT_FALSE(SoundManager::IsSoundPlaying(Id::SOUND_FX_DIE));
}

// Covers the very first frame, frames in the middle of a second, the last one before a full
// second, and one just past a minute, where the elapsed time is a larger number.
INSTANTIATE_TEST_SUITE_P(StartFrames, SoundManagerFadeOut, ::testing::Values(0, 1, 7, 59, 3601),
                         [](const auto& info) { return "FromFrame" + std::to_string(info.param); });

// The second half plays the sound after the ignored request and waits as long as the fade would
// have lasted. A request that had been stored would have raised the volume from 0.1.
TEST_F(SoundManagerTest, FadeInOfASoundThatIsNotPlayingDoesNothing) {
  SoundManager::FadeInSoundFX(Id::MUSIC_BOSS_LOOP, 1.0f, 1.0f);
  EXPECT_EQ(SourceOf(Id::MUSIC_BOSS_LOOP), nullptr);

  SoundManager::PlaySoundFX(Id::MUSIC_BOSS_LOOP, true, 0.1f, 1.0f);
  StepFrames(kFramesPerSecond);
  EXPECT_FLOAT_EQ(SourceOf(Id::MUSIC_BOSS_LOOP)->volume, 0.1f) << "no fade was left waiting";
}

// The fade starts from the volume the sound was played at: halfway it is 0.1 + (1.0 - 0.1) * 0.5 =
// 0.55. The further second checks that, unlike a fade-out, it does not stop the source at its end.
TEST_F(SoundManagerTest, FadeInRisesToItsEndVolumeAndKeepsPlaying) {
  SoundManager::PlaySoundFX(Id::MUSIC_BOSS_LOOP, true, 0.1f, 1.0f);
  AudioSource* source = SourceOf(Id::MUSIC_BOSS_LOOP);
  SoundManager::FadeInSoundFX(Id::MUSIC_BOSS_LOOP, 1.0f, 1.0f);

  StepFrames(kFramesPerSecond / 2);
  EXPECT_NEAR(source->volume, 0.55f, 1e-4f);
  StepFrames(kFramesPerSecond / 2);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  StepFrames(kFramesPerSecond);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  EXPECT_TRUE(source->isPlaying());
}

// Muting sets the volume to 0 once, but the running fade writes its own value on the next frame,
// about 0.1 + 0.9 * 11 / 60 = 0.265. Unmuting goes back to the 0.1 given to PlaySoundFX, not to
// the 1.0 the fade has reached.
TEST_F(SoundManagerTest, FadeGoesOnWhileMutedAndUnmuteRestoresTheStartVolume) {
  SoundManager::PlaySoundFX(Id::MUSIC_BOSS_LOOP, true, 0.1f, 1.0f);
  AudioSource* source = SourceOf(Id::MUSIC_BOSS_LOOP);
  SoundManager::FadeInSoundFX(Id::MUSIC_BOSS_LOOP, 1.0f, 1.0f);
  StepFrames(10);
  SoundManager::MuteAllMusic();
  EXPECT_FLOAT_EQ(source->volume, 0.0f);

  StepFrames(1);
  EXPECT_GT(source->volume, 0.0f) << "the fade does not look at the switches";
  StepFrames(kFramesPerSecond);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);

  SoundManager::UnMuteAllMusic();
  EXPECT_FLOAT_EQ(source->volume, 0.1f);
}

// Stopping and asking -------------------------------------------------------

TEST_F(SoundManagerTest, StoppingALoopStopsOneSourceAtATime) {
  // Starting the same sound twice takes two sources, so one stop call leaves the second loop
  // running. Callers need as many stops as starts.
  SoundManager::PlaySoundFX(Id::SOUND_FX_ARGUS_LASER_LOOP, true);
  SoundManager::PlaySoundFX(Id::SOUND_FX_ARGUS_LASER_LOOP, true);
  // Five seconds is more than twice the clip length, so the sound is still heard only because it
  // loops.
  StepFrames(kFramesPerSecond * 5);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(Id::SOUND_FX_ARGUS_LASER_LOOP));

  SoundManager::StopSoundFX(Id::SOUND_FX_ARGUS_LASER_LOOP);
  EXPECT_FALSE(pool[0]->isPlaying());
  EXPECT_EQ(pool[0]->clip, nullptr);
  EXPECT_TRUE(pool[1]->isPlaying());
  EXPECT_TRUE(SoundManager::IsSoundPlaying(Id::SOUND_FX_ARGUS_LASER_LOOP));

  SoundManager::StopSoundFX(Id::SOUND_FX_ARGUS_LASER_LOOP);
  EXPECT_FALSE(SoundManager::IsSoundPlaying(Id::SOUND_FX_ARGUS_LASER_LOOP));
  EXPECT_EQ(PlayingCount(), 0);

  SoundManager::StopSoundFX(Id::SOUND_FX_ARGUS_LASER_LOOP);  // nothing left: harmless
}

// At pitch 2 the 120 frames of the clip shrink to 60. The checks at frame 55 and frame 65 leave 5
// frames of slack on either side.
TEST_F(SoundManagerTest, ASoundPlayedOnceEndsWithItsClip) {
  SoundManager::PlaySoundFX(Id::SOUND_FX_ORVANE_HIT, 2.0f);  // twice as fast: half as long
  const int clipFrames = kClipMilliseconds * kFramesPerSecond / 1000;
  StepFrames(clipFrames / 2 - 5);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(Id::SOUND_FX_ORVANE_HIT));
  StepFrames(10);
  EXPECT_FALSE(SoundManager::IsSoundPlaying(Id::SOUND_FX_ORVANE_HIT));
}

TEST_F(SoundManagerTest, StopAllSoundsEmptiesThePoolOnly) {
  // Gives the source outside the pool a sound of its own, started directly and not through the
  // manager, so there is something that StopAllSounds could wrongly stop.
  notInPool->clip = ClipOf(Id::SOUND_FX_ARGUS_LASER_LOOP);
  notInPool->Play();
  SoundManager::PlaySoundFX(Id::MUSIC_GAME, true);
  SoundManager::PlaySoundFX(Id::SOUND_FX_FLAP_1);

  SoundManager::StopAllSounds();

  for (AudioSource* source : pool) {
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip, nullptr);
  }
  EXPECT_FALSE(SoundManager::IsSoundPlaying(Id::MUSIC_GAME));
  EXPECT_TRUE(notInPool->isPlaying());
}

// The one live manager -------------------------------------------------------

TEST_F(SoundManagerTest, ALaterManagerRemovesItselfAndTheFirstOutlivesSceneChanges) {
  // The second manager arrives with a full clip list and a source, so it is turned away because
  // one is already live and not because it is incomplete.
  eng::GameObject* second = scene.CreateObject("SecondSoundManager");
  second->AddComponent<SoundManager>()->soundClips = manager->soundClips;
  second->AddComponent<AudioSource>();
  scene.Activate();
  // One frame is allowed for the removal to take effect before the object is looked up by name.
  StepFrames(1);

  EXPECT_EQ(SoundManager::instance, manager);
  EXPECT_FALSE(HasObject("SecondSoundManager"));

  scene.ClearForNewScene();
  ASSERT_TRUE(HasObject("SoundManager"));
  ASSERT_EQ(SoundManager::instance, manager);
  // Playing after the scene change shows that the first manager kept its own sources: the sound
  // lands in the same pool[0] as before.
  SoundManager::PlaySoundFX(Id::SOUND_FX_FLAP_1);
  EXPECT_EQ(pool[0]->clip, ClipOf(Id::SOUND_FX_FLAP_1));
}

TEST(SoundManagerWithoutInstance, EveryOperationIsHarmless) {
  {
    // The inner block destroys this scene, and the manager with it, before the checks below. That
    // way the calls are tested against an instance that was once set and then cleared.
    eng::Scene scene;
    scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    scene.Activate();
    ASSERT_NE(SoundManager::instance, nullptr);
  }
  ASSERT_EQ(SoundManager::instance, nullptr) << "destroying the manager lets go of it";

  SoundManager::PlaySoundFX(Id::MUSIC_GAME, true);
  SoundManager::StopSoundFX(Id::MUSIC_GAME);
  SoundManager::FadeInSoundFX(Id::MUSIC_GAME, 1.0f, 1.0f);
  SoundManager::FadeOutSoundFX(Id::MUSIC_GAME, 1.0f);
  SoundManager::StopAllSounds();
  SoundManager::MuteAllMusic();
  SoundManager::MuteAllSoundFX();
  EXPECT_FALSE(SoundManager::IsSoundPlaying(Id::MUSIC_GAME));
  // The mute calls above had no manager to act on, so the switches must still read as off.
  EXPECT_FALSE(SoundManager::IsMusicMuted());
  EXPECT_FALSE(SoundManager::IsSoundFXMuted());
  SoundManager::UnMuteAllMusic();
  SoundManager::UnMuteAllSoundFX();
}

}  // namespace
}  // namespace Orvane
