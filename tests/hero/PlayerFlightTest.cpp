/*
 * Checks the hero's movement in each phase of a run: bobbing before the first tap, flying, falling
 * after death and being reset. The run manager does not advance the state here, so a test sets
 * gameState itself, steps frames and compares the hero's height with its own arithmetic. Tuning
 * passed to HeroAlone is in place before the hero is created, which also lets the tests see what
 * creation overrides.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::HeroAlone;
using GameState = GameManager::GameState;
using SoundId = SoundManager::SoundId;

TEST(PlayerFlight, GravityAndDragActOncePerFrameWhilePlaying) {
  GameScene s(HeroAlone([](PlayerScript& p) {
    p.gravity = -5.0f;  // creation replaces it
    p.drag = 0.99f;
    p.flapPower = 2.0f;
  }));
  s.gm->gameState = GameState::PLAYING;
  const float dt = s.scene.DeltaTime();
  float speed = 0, y = 0;
  // A second model of the flight runs beside the hero. Gravity comes off first, then drag scales
  // the result, then the new speed moves him: from rest the speeds are -0.27 * 0.99 = -0.2673,
  // then (-0.2673 - 0.27) * 0.99 = -0.5319. Speed and height are captured by reference, so the
  // model carries on across calls.
  auto expectFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      s.Step();
      speed = (speed - 0.27f) * 0.99f;
      y += speed * dt;
      EXPECT_FLOAT_EQ(s.HeroPosition().y, y);
    }
  };
  expectFrames(3);
  // A flap replaces the falling speed instead of adding to it.
  s.hero->Flap();
  // The next frame still applies gravity and drag to the flap: (2 - 0.27) * 0.99 = 1.7127.
  speed = 2.0f;
  expectFrames(2);
  EXPECT_FLOAT_EQ(s.HeroPosition().x, 0);
}

TEST(PlayerFlight, AFlapBeforeTheFirstTapActsOnlyOncePlaying) {
  GameScene s(HeroAlone([](PlayerScript& p) {
    // A zero scalar flattens the bob, so any change in height while waiting would have to come
    // from the flap.
    p.preGameFloatScalar = 0;
    p.flapPower = 3.0f;
  }));
  s.gm->gameState = GameState::WAIT_FOR_FLAP;
  s.hero->Flap();
  s.Step(5);
  EXPECT_FLOAT_EQ(s.HeroPosition().y, 0);
  s.gm->gameState = GameState::PLAYING;
  s.Step();
  // The flap's speed survived the five waiting frames untouched; gravity and drag reach it for the
  // first time here.
  EXPECT_FLOAT_EQ(s.HeroPosition().y, (3.0f - 0.27f) * s.hero->drag * s.scene.DeltaTime());
}

TEST(PlayerFlight, OtherStatesLeaveTheHeightAlone) {
  for (GameState state : {GameState::PRE_GAME_INIT, GameState::ORVANE_LEAVES_TOWER_RUN,
                          GameState::WAIT_FOR_FLAP_INIT, GameState::GAME_OVER}) {
    GameScene s(HeroAlone());
    s.gm->gameState = state;
    s.hero->transform().SetPosition({1, 2, 3});
    // A flap is pending in these states too, and it must not move him.
    s.hero->Flap();
    s.Step(10);
    EXPECT_EQ(s.HeroPosition(), (eng::Vec3{1, 2, 3}));
  }
}

TEST(PlayerFlight, QuickTapsReturnTheWingsAfterTheFirstTap) {
  GameScene s(HeroAlone());
  // With automatic flapping stopped, the wing index follows the taps made here.
  s.hero->StopAutoFlap();
  s.hero->Flap();
  EXPECT_EQ(s.wings->index, 1);
  s.Step(3);
  s.hero->Flap();
  s.Step(2);
  // The second tap does not restart the wing timer: five frames after the first tap the wings are
  // still down, and the sixth returns them, though the second tap is then just three frames old.
  EXPECT_EQ(s.wings->index, 1);
  s.Step();  // 0.1 s after the first tap
  EXPECT_EQ(s.wings->index, 0);
  EXPECT_EQ(s.sounds.Count(SoundId::SOUND_FX_FLAP_1), 2);
}

TEST(PlayerBob, BobsAboutTheStartHeight) {
  GameScene s(HeroAlone([](PlayerScript& p) {
    p.preGameFloatSpeed = 1.0f;
    p.preGameFloatScalar = 0.5f;
  }));
  s.hero->startPos = {4, 2, 0};
  s.gm->gameState = GameState::WAIT_FOR_FLAP;
  s.Step(30);
  // Thirty frames are half a second, so at speed 1 the sine's argument is 0.5 and the hero stands
  // about 0.24 above the start height of 2.
  EXPECT_NEAR(s.HeroPosition().y, 2 + std::sin(0.5f) * 0.5f, 1e-5f);
  // The bob is vertical only.
  EXPECT_FLOAT_EQ(s.HeroPosition().x, 0);
}

TEST(PlayerDeath, FallEndsOnTheFirstFrameStrictlyBelowTheMarker) {
  GameScene s(HeroAlone([](PlayerScript& p) {
    p.dieSpeed = 2.0f;
    p.dieRotateSpeed = 10.0f;
  }));
  const float firstStep = 0.0f - 2.0f * s.scene.DeltaTime();
  // The marker sits exactly where the first falling frame ends, so a comparison that accepted
  // equality would end the fall one frame early.
  s.deadBottom->transform().SetPosition({0, firstStep, 0});
  s.gm->gameState = GameState::DYING_RUN;
  s.hero->Die();

  s.Step();  // level with the marker: not below it yet
  EXPECT_FLOAT_EQ(s.HeroPosition().y, firstStep);
  EXPECT_EQ(s.gm->gameState, GameState::DYING_RUN);

  s.Step();
  const float landed = firstStep - 2.0f * s.scene.DeltaTime();
  EXPECT_EQ(s.gm->gameState, GameState::DYING_CLEANUP);
  EXPECT_FLOAT_EQ(s.HeroPosition().y, landed);
  // The landing frame still turns him: two frames at 10 degrees each.
  EXPECT_FLOAT_EQ(s.hero->transform().rotation(), 20.0f);

  s.Step(3);
  EXPECT_FLOAT_EQ(s.HeroPosition().y, landed);
  EXPECT_FLOAT_EQ(s.hero->transform().rotation(), 20.0f);
}

TEST(PlayerReset, RestoresTheHeroInTheMiddleOfHisFall) {
  GameScene s(HeroAlone([](PlayerScript& p) {
    p.healthMax = 3;
    p.transform().SetRotation(15.0f);
    p.transform().SetPosition({-2, 1, 0});
  }));
  s.gm->gameState = GameState::PLAYING;
  // This contact takes all his health and switches his collider off, which gives the reset
  // something to restore.
  s.Touch("OutOfBounds");
  s.gm->gameState = GameState::DYING_RUN;
  s.hero->Die();
  s.Step(3);

  s.hero->PlayerReset();
  EXPECT_EQ(s.hero->healthCurrent, 3);
  EXPECT_TRUE(s.collider->enabled());
  EXPECT_EQ(s.HeroPosition(), (eng::Vec3{-2, 1, 0}));
  EXPECT_FLOAT_EQ(s.hero->transform().rotation(), 15.0f);
  // The fall is over and no speed is left: the hero waits, then flies from rest.
  s.Step(3);
  // The state is still DYING_RUN in these frames, so it is the reset that ended the fall, not a
  // change of state.
  EXPECT_EQ(s.HeroPosition(), (eng::Vec3{-2, 1, 0}));
  EXPECT_FLOAT_EQ(s.hero->transform().rotation(), 15.0f);
  s.gm->gameState = GameState::PLAYING;
  s.Step();
  EXPECT_FLOAT_EQ(s.HeroPosition().y, 1 + -0.27f * s.hero->drag * s.scene.DeltaTime());
}

TEST(PlayerReset, StartPositionOnlyMovesTheHero) {
  GameScene s(HeroAlone([](PlayerScript& p) { p.healthMax = 3; }));
  s.Touch("Pillar");
  s.hero->startPos = {5, 1, 0};
  s.hero->transform().SetPosition({9, 9, 0});
  s.hero->PlayerResetStartPosition();
  EXPECT_EQ(s.HeroPosition(), (eng::Vec3{5, 1, 0}));
  // The earlier pillar hit still counts: moving him to the start does not heal him.
  EXPECT_EQ(s.hero->healthCurrent, 2);
}

TEST(PlayerCreation, TakesItsHomeAndHealthFromTheScene) {
  GameScene s(HeroAlone([](PlayerScript& p) {
    p.healthMax = 4;
    p.allowAutoFlapSound = true;
    p.transform().SetPosition({1, 2, 3});
  }));
  EXPECT_EQ(s.hero->startPos, (eng::Vec3{1, 2, 3}));
  EXPECT_EQ(s.hero->healthCurrent, 4);
  // The tuning switched this on, and creation switches it off again.
  EXPECT_FALSE(s.hero->allowAutoFlapSound);
  EXPECT_EQ(s.hero->spriteRenderer.Get(), s.renderer);
  EXPECT_EQ(s.hero->sas.Get(), s.wings);
}

}  // namespace
}  // namespace Orvane
