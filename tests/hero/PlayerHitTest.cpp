/*
 * Checks what the hero's contacts do: hazards cost health and start a blink during which ordinary
 * hits are free, leaving the bounds kills at once, and scored zones count a passed obstacle. Most
 * contacts go through Touch, which shows a tagged zone for one frame, so a list of tags becomes a
 * sequence of frames. The tests read the outcome from health, the run manager's fields, the
 * collider, the renderer and the sound counts.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::GameScene;
using testkit::HeroAlone;
using SoundId = SoundManager::SoundId;

struct HitCase {
  const char* name;
  int healthMax;
  std::vector<std::string> touches;  // one per frame
  int health;
  bool gameOver;
  int hitSounds;
  int dieSounds;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class PlayerHitTest : public testing::TestWithParam<HitCase> {};

TEST_P(PlayerHitTest, TouchesEndInTheExpectedHealth) {
  const HitCase& c = GetParam();
  GameScene s(HeroAlone([&](PlayerScript& p) {
    p.healthMax = c.healthMax;
    // Two blinks outlast the longest list of touches, so the second touch falls within the blink
    // begun by the first.
    p.playerHitNumBlinks = 2;
  }));
  s.gm->gameState = GameManager::GameState::PLAYING;
  for (const std::string& tag : c.touches) s.Touch(tag);

  EXPECT_EQ(s.hero->healthCurrent, c.health);
  EXPECT_EQ(s.gm->gameOver, c.gameOver);
  // A dead hero takes no further contacts.
  EXPECT_EQ(s.collider->enabled(), !c.gameOver);
  EXPECT_EQ(s.sounds.Count(SoundId::SOUND_FX_ORVANE_HIT), c.hitSounds);
  // The two sounds exclude each other for a single hit: a fatal one plays the death sound and no
  // hit sound.
  EXPECT_EQ(s.sounds.Count(SoundId::SOUND_FX_DIE), c.dieSounds);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, PlayerHitTest,
    testing::Values(
        HitCase{"PillarCostsOne", 3, {"Pillar"}, 2, false, 1, 0},
        HitCase{"SecondHitWhileBlinkingIsFree", 3, {"Pillar", "Harpy"}, 2, false, 1, 0},
        HitCase{"FatalHitWithOneHealthLeft", 1, {"Pillar"}, 0, true, 0, 1},
        HitCase{"OutOfBoundsKillsAtFullHealth", 3, {"OutOfBounds"}, 0, true, 0, 1},
        HitCase{"OutOfBoundsKillsDuringABlink", 3, {"Lightning", "OutOfBounds"}, 0, true, 1, 1},
        HitCase{"OtherTagsAreIgnored", 3, {"Cloud", "Untagged"}, 3, false, 0, 0}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(PlayerHitBlink, EachHazardCostsOneHealthOnceTheBlinkIsOver) {
  for (const char* tag : {"Pillar", "Harpy", "Lightning", "Medusa", "ChimeraSwipe"}) {
    GameScene s(HeroAlone([](PlayerScript& p) {
      p.playerHitNumBlinks = 1;
      p.healthMax = 3;
    }));
    s.Touch(tag);
    // Ten frames are enough for a single blink to finish, so the second touch costs health again:
    // 3 - 2 = 1.
    s.Step(10);
    s.Touch(tag);
    EXPECT_EQ(s.hero->healthCurrent, 1) << tag;
  }
}

// With n blinks the sprite toggles 2n - 1 times, one toggle per blink
// duration, and ends visible; hits count again once the routine is done.
TEST(PlayerHitBlink, TogglesTheSpriteAndEndsVisible) {
  struct Case {
    int numBlinks;
    std::string visibility;  // from the hit's frame on: H hidden, V visible
  };
  // A toggle interval of 0.1 s is six frames. Two blinks give three toggles: six frames hidden,
  // six visible, six hidden, then visible for good.
  const Case cases[] = {
      {2, "HHHHHHVVVVVVHHHHHHVV"},
      // Zero blinks would leave the hero hidden: he blinks once instead.
      {0, "HHHHHHVV"},
  };
  for (const Case& c : cases) {
    GameScene s(HeroAlone([&](PlayerScript& p) {
      p.playerHitNumBlinks = c.numBlinks;
      p.playerHitBlinkDuration = 0.1f;
    }));
    s.Touch("Pillar");
    std::string seen;
    for (size_t frame = 0; frame < c.visibility.size(); ++frame) {
      // Touch has already run the frame of the hit, so the first sample is taken without stepping.
      if (frame > 0) s.Step();
      seen += s.renderer->enabled() ? 'V' : 'H';
    }
    EXPECT_EQ(seen, c.visibility);
    EXPECT_EQ(s.hero->healthCurrent, 2);
    s.Touch("Pillar");
    EXPECT_EQ(s.hero->healthCurrent, 1) << c.numBlinks;
  }
}

TEST(PlayerScoring, AScoredZoneCountsOnce) {
  GameScene s(HeroAlone());
  s.gm->gameMode = GameManager::GameMode::ENDLESS;
  eng::GameObject* zone = s.SpawnZone("Scored", {0, 0, 0});
  s.Step();
  // The contact switches off the zone's collider but leaves the object in the scene, which is what
  // keeps a later crossing from counting.
  EXPECT_FALSE(zone->GetComponent<eng::BoxCollider>()->enabled());
  // Leaving and crossing the zone again must not count a second time.
  zone->transform().SetPosition({5, 0, 0});
  s.Step();
  zone->transform().SetPosition({0, 0, 0});
  s.Step();
  EXPECT_EQ(s.gm->obstaclesPast, 1);
  EXPECT_EQ(s.gm->score, 1);
}

TEST(PlayerScoring, OnlyEndlessScoresAloud) {
  struct Case {
    GameManager::GameMode mode;
    int score;
    int scoredSounds;
  };
  const Case cases[] = {
      {GameManager::GameMode::ARCADE, 0, 0},
      {GameManager::GameMode::ENDLESS, 2, 2},
  };
  for (const Case& c : cases) {
    GameScene s(HeroAlone());
    s.gm->gameMode = c.mode;
    // One point comes from a direct call and one from a zone contact, so both routes must add to
    // the same counters. Passed obstacles reach 2 in either mode; the score and its sound follow
    // in ENDLESS.
    s.hero->ScorePoint();
    s.Touch("Scored");
    EXPECT_EQ(s.gm->obstaclesPast, 2);
    EXPECT_EQ(s.gm->score, c.score);
    EXPECT_EQ(s.sounds.Count(SoundId::SOUND_FX_SCORED), c.scoredSounds);
  }
}

}  // namespace
}  // namespace Orvane
