/*
 * Steps a scene with the hero alone and checks his automatic flaps by what they leave behind: the
 * wing frame, his height and the number of flap sounds. FlapEvery fixes the timing when the scene
 * is built; the tests then set the game state, where it matters, and step a set number of frames.
 * Sixty steps make one second, so delays turn directly into frame counts.
 */
#include <gtest/gtest.h>

#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::HeroAlone;
using HeroTuning = std::function<void(PlayerScript&)>;
using GameState = GameManager::GameState;
using SoundId = SoundManager::SoundId;

// Equal minimum and maximum leave the interval no spread, so counts repeat from run to run. The
// values are captured by copy because the tuning is called after this function has returned.
HeroTuning FlapEvery(float seconds, float stopFlapDelay) {
  return [=](PlayerScript& p) {
    p.nextFlapTimeMin = seconds;
    p.nextFlapTimeMax = seconds;
    p.stopFlapDelay = stopFlapDelay;
  };
}

// Frames until the first automatic flap shows the flap frame.
int StepToFirstAutoFlap(GameScene& s) {
  for (int frame = 1; frame <= 120; ++frame) {
    s.Step();
    if (s.wings->index == 1) return frame;
  }
  // Two seconds without a flap gives -1, which the caller's check for a positive frame rejects.
  return -1;
}

TEST(AutoFlap, WingsReturnBeforeTheEarliestNextFlap) {
  struct Case {
    float nextFlapTimeMin;
    float stopFlapDelay;
    int framesRaised;
  };
  // At 60 steps a second, 0.04 s is 2.4 frames, so the wings drop on the third step; 0.03 s is
  // 1.8, so the second; 0.09 s is 5.4, so the sixth.
  const Case cases[] = {
      {0.05f, 0.1f, 3},   // cut to 0.04 s
      {0.05f, 0.03f, 2},  // short enough already
      {0.2f, 0.09f, 6},
  };
  for (const Case& c : cases) {
    GameScene s(HeroAlone(FlapEvery(c.nextFlapTimeMin, c.stopFlapDelay)));
    ASSERT_GT(StepToFirstAutoFlap(s), 0);
    int raised = 0;
    // The cap ends the loop if the wings stay up; 60 then matches no case.
    while (s.wings->index == 1 && raised < 60) {
      s.Step();
      ++raised;
    }
    EXPECT_EQ(raised, c.framesRaised) << c.nextFlapTimeMin << " / " << c.stopFlapDelay;
  }
}

TEST(AutoFlap, NeverLiftsTheHero) {
  GameScene s(HeroAlone(FlapEvery(0.05f, 0.03f)));
  s.gm->gameState = GameState::PLAYING;
  // Works out a plain fall from height 0: pull, then drag, then movement, in that order each
  // frame. A flap that added lift would leave the hero above this.
  float speed = 0, y = 0;
  for (int i = 0; i < 30; ++i) {
    speed = (speed - 0.27f) * s.hero->drag;
    y += speed * s.scene.DeltaTime();
  }
  s.Step(30);
  EXPECT_FLOAT_EQ(s.HeroPosition().y, y);
}

TEST(AutoFlap, SoundsOnlyWhileLeavingTheTowerOrWaitingWhenAllowed) {
  struct Case {
    GameState state;
    bool allow;
    bool heard;
  };
  const Case cases[] = {
      {GameState::ORVANE_LEAVES_TOWER_RUN, true, true},
      {GameState::ORVANE_LEAVES_TOWER_CLEANUP, true, true},
      {GameState::WAIT_FOR_FLAP_INIT, true, true},
      {GameState::WAIT_FOR_FLAP, true, true},
      {GameState::WAIT_FOR_FLAP, false, false},
      {GameState::PLAYING, true, false},
      {GameState::NEXT_ARCADE_STAGE_RUN, true, false},
  };
  for (const Case& c : cases) {
    GameScene s(HeroAlone(FlapEvery(0.1f, 0.05f)));
    s.gm->gameState = c.state;
    s.hero->allowAutoFlapSound = c.allow;
    s.Step(60);
    // A flap every 0.1 s makes about ten in 60 frames, so five is a loose floor, while the silent
    // cases allow none.
    const int sounds = s.sounds.Count(SoundId::SOUND_FX_FLAP_1);
    if (c.heard)
      EXPECT_GE(sounds, 5) << static_cast<int>(c.state);
    else
      EXPECT_EQ(sounds, 0) << static_cast<int>(c.state);
  }
}

// Flap sounds over a second of waiting, after `prepare` has had its go.
int FlapSoundsInASecond(void (*prepare)(PlayerScript&)) {
  GameScene s(HeroAlone(FlapEvery(0.1f, 0.05f)));
  s.gm->gameState = GameState::WAIT_FOR_FLAP;
  s.hero->allowAutoFlapSound = true;
  prepare(*s.hero);
  s.Step(60);
  return s.sounds.Count(SoundId::SOUND_FX_FLAP_1);
}

TEST(AutoFlap, StartingTwiceKeepsOneRoutine) {
  // With nothing prepared the flaps still sound, so the hero starts them himself and the
  // StartAutoFlap below is a second start. Two routines side by side would raise the count.
  const int once = FlapSoundsInASecond([](PlayerScript&) {});
  ASSERT_GT(once, 0);
  EXPECT_EQ(FlapSoundsInASecond([](PlayerScript& p) { p.StartAutoFlap(); }), once);
  EXPECT_EQ(FlapSoundsInASecond([](PlayerScript& p) {
              p.StopAutoFlap();
              p.StartAutoFlap();
              p.StartAutoFlap();
            }),
            once);
}

TEST(AutoFlap, StoppingEndsTheFlapsAndStoppingAgainDoesNothing) {
  EXPECT_EQ(FlapSoundsInASecond([](PlayerScript& p) { p.StopAutoFlap(); }), 0);
  EXPECT_EQ(FlapSoundsInASecond([](PlayerScript& p) {
              p.StopAutoFlap();
              p.StopAutoFlap();
            }),
            0);
}

}  // namespace
}  // namespace Orvane
