/*
 * Follows a harpy through its life: the swoop to the hover spot, the hover, then an attack that
 * either dives at the hero or flies straight across until it leaves on the left. Tests add a harpy
 * to a GameScene, with a tuning function to make its timings predictable, and step frames of 1/60
 * s while reading its state, position, wing frame and sounds. Since the attack type is drawn at
 * random, tests that need a certain one search for a seed that gives it.
 */
#include "enemies/HarpyScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "presentation/SpriteArrayScript.h"
#include "testkit/GameScene.h"

namespace Orvane {
namespace {

using testkit::EnemyMarkers;
using testkit::EnemyWorld;
using testkit::GameScene;

using Sound = SoundManager::SoundId;

const eng::Vec3 kSpawn{9, 2, 0};
constexpr float kAttackSpeed = 7;

// Fixed timings, so that every draw at creation gives the base value.
void FixedTimings(HarpyScript& h) {
  // The durations lie between frames on purpose: 0.51 s is 30.6 frames and 0.26 s is 15.6, so they
  // end in the 31st and 16th frame and rounding cannot shift that by one.
  h.flyToSpotDuration = 0.51f;
  h.flyToSpotDurationRandomRange = 0;
  h.hoverDuration = 0.26f;
  h.hoverDurationRandomRange = 0;
  h.attackSpeed = kAttackSpeed;
  h.attackSpeedRandomRange = 0;
}

using HarpyTuning = std::function<void(HarpyScript&)>;

// A harpy with two wing frames, appearing at `position` as a spawned one does.
HarpyScript* AddHarpy(GameScene& rig, eng::Vec3 position, const HarpyTuning& tune = {}) {
  eng::GameObject* o = rig.Object("Harpy", nullptr, position);
  o->SetTag("Harpy");
  o->AddComponent<eng::SpriteRenderer>();
  auto* wings = o->AddComponent<SpriteArrayScript>();
  wings->spriteArray = {eng::Sprite{0, {10, 10}}, eng::Sprite{1, {10, 10}}};
  auto* harpy = o->AddComponent<HarpyScript>();
  // The tuning must be in place before Activate, because the random draws at creation use these
  // values.
  if (tune) tune(*harpy);
  rig.scene.Activate();
  return harpy;
}

SpriteArrayScript& WingsOf(const HarpyScript& harpy) {
  return *harpy.gameObject().GetComponent<SpriteArrayScript>();
}

struct HarpyRig {
  // Held on the heap so that the scene stays at one address while the struct is returned. `harpy`
  // belongs to that scene and is valid only as long as the rig lives.
  std::unique_ptr<GameScene> rig;
  HarpyScript* harpy = nullptr;
};

// The attack type is drawn at creation: try seeds until the harpy draws the
// wanted one.
HarpyRig HarpyAttacking(HarpyAttackType wanted, const HarpyTuning& tune) {
  // There is no upper limit, so `wanted` must be a type that a harpy can draw. A rig with the
  // wrong type is destroyed before the next seed is tried.
  for (uint64_t seed = 1;; ++seed) {
    auto rig = std::make_unique<GameScene>(EnemyWorld(seed));
    HarpyScript* harpy = AddHarpy(*rig, kSpawn, tune);
    if (harpy->AttackType() == wanted) return {std::move(rig), harpy};
  }
}

// Steps until the harpy is in `state`; the number of frames it took.
int StepUntil(GameScene& rig, const HarpyScript& harpy, HarpyState state) {
  // Gives 0 if the harpy is already in the state. It stops after 600 frames, or 10 s, without
  // failing, so a result of 600 may mean the state was never reached. The harpy must not be
  // removed on the way, since its state is read after each step.
  int frames = 0;
  while (harpy.State() != state && frames < 600) {
    rig.Step();
    ++frames;
  }
  return frames;
}

eng::Vec3 PositionOf(const HarpyScript& h) { return h.gameObject().transform().position(); }

TEST(HarpyScript, SwoopLastsTheDrawnDurationAndEndsOnTheHoverSpot) {
  struct Case {
    float duration;
    int framesToArrive;  // the first frame at or past the duration
  };
  // 0.51 s is 30.6 frames, so arrival is in frame 31. A duration of 0 still takes one frame,
  // because the state changes only during a step.
  for (const Case c : {Case{0.51f, 31}, Case{0.26f, 16}, Case{0, 1}}) {
    SCOPED_TRACE(c.duration);
    GameScene rig(EnemyWorld());
    std::vector<HarpyScript*> harpies;
    for (int i = 0; i < 3; ++i)
      harpies.push_back(AddHarpy(rig, kSpawn, [&](HarpyScript& h) {
        h.flyToSpotDuration = c.duration;
        h.flyToSpotDurationRandomRange = 0;
      }));
    // Stops one frame short of arrival. For the case of duration 0 that is no step at all, so the
    // check sees the state right after creation.
    rig.Step(c.framesToArrive - 1);
    for (const HarpyScript* h : harpies) EXPECT_EQ(h->State(), HarpyState::FLYING_TO_SPOT);
    rig.Step();
    for (const HarpyScript* h : harpies) {
      EXPECT_EQ(h->State(), HarpyState::HOVERING);
      EXPECT_NEAR(PositionOf(*h).x, EnemyMarkers::kHoverSpotX, 1e-4f);
      EXPECT_NEAR(PositionOf(*h).y, kSpawn.y, 1e-4f);
    }
  }
}

TEST(HarpyScript, SwoopCurvesThroughTheSkyRatherThanFlyingLevel) {
  GameScene rig(EnemyWorld());
  HarpyScript* harpy = AddHarpy(rig, kSpawn, [](HarpyScript& h) {
    h.flyToSpotDuration = 1;
    h.flyToSpotDurationRandomRange = 0;
  });
  rig.Step(30);
  // Seen from the origin the harpy turns towards the spot while coming
  // closer, so half-way it is well above the level line it started on.
  EXPECT_GT(PositionOf(*harpy).y, kSpawn.y + 0.3f);
  EXPECT_GT(PositionOf(*harpy).x, EnemyMarkers::kHoverSpotX);
}

TEST(HarpyScript, HoverBobsAroundTheArrivalPointThenAttacksWithFoldedWings) {
  GameScene rig(EnemyWorld());
  HarpyScript* harpy = AddHarpy(rig, kSpawn, [](HarpyScript& h) {
    FixedTimings(h);
    h.hoverDuration = 1;
    h.floatSpeed = 6;
    h.floatScalar = 0.5f;
    h.flapMinDuration = h.flapMaxDuration = 0.05f;
  });
  // The bob is centred on where the harpy stood before its last step in.
  eng::Vec3 before = PositionOf(*harpy);
  while (harpy->State() != HarpyState::HOVERING) {
    before = PositionOf(*harpy);
    rig.Step();
  }
  const float arrivalX = PositionOf(*harpy).x;
  // Starts from the bob's centre. The hover of a full second is long enough for the harpy to reach
  // both ends, each 0.5 from the centre, so floatScalar is the distance to one side and not the
  // whole travel.
  float lowest = before.y, highest = before.y;
  while (harpy->State() == HarpyState::HOVERING) {
    rig.Step();
    EXPECT_FLOAT_EQ(PositionOf(*harpy).x, arrivalX);
    lowest = std::min(lowest, PositionOf(*harpy).y);
    highest = std::max(highest, PositionOf(*harpy).y);
  }
  EXPECT_NEAR(highest - before.y, 0.5f, 0.01f);
  EXPECT_NEAR(before.y - lowest, 0.5f, 0.01f);

  EXPECT_EQ(rig.sounds.Count(Sound::SOUND_FX_HARPY_ATTACK), 1);
  // 20 frames are 0.33 s, over six flap durations of 0.05 s, so wings that were still beating
  // would show the other frame. The second sound count makes sure the attack sound comes once on
  // entry and not every frame.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(WingsOf(*harpy).index, 0);
    rig.Step();
  }
  EXPECT_EQ(rig.sounds.Count(Sound::SOUND_FX_HARPY_ATTACK), 1);
}

TEST(HarpyScript, EqualFlapDurationsBeatTheWingsAtAFixedPace) {
  GameScene rig(EnemyWorld());
  HarpyScript* harpy = AddHarpy(rig, kSpawn, [](HarpyScript& h) {
    // A swoop of 5 s outlasts the 30 frames watched, so no change of state can disturb the beat.
    h.flyToSpotDuration = 5;
    h.flapMinDuration = h.flapMaxDuration = 0.105f;
  });
  std::vector<int> changes;
  int shown = WingsOf(*harpy).index;
  for (int frame = 1; frame <= 30; ++frame) {
    rig.Step();
    if (WingsOf(*harpy).index != shown) {
      shown = WingsOf(*harpy).index;
      changes.push_back(frame);
    }
  }
  // 0.105 s is passed 7 frames after each beat; the first beat shows frame 1.
  EXPECT_EQ(changes, (std::vector<int>{7, 14, 21, 28}));
}

TEST(HarpyScript, DiveKeepsTheLineToWhereTheHeroWasWhenTheHoverEnded) {
  auto [rig, harpy] = HarpyAttacking(HarpyAttackType::AT_PLAYER, FixedTimings);
  // Placed before the hover ends, as the aim is taken when the attack begins. The move to y = 4
  // further down comes after that and must not bend the dive.
  rig->hero->transform().SetPosition({0, -1, 0});
  StepUntil(*rig, *harpy, HarpyState::ATTACK);
  const eng::Vec3 from = PositionOf(*harpy);
  const eng::Vec3 target{0, -1, 0};
  rig->hero->transform().SetPosition({0, 4, 0});

  rig->Step(10);
  const eng::Vec3 now = PositionOf(*harpy);
  const eng::Vec3 travelled = now - from;
  // 7 units a second for 10 frames is 70 / 60, about 1.17 units.
  EXPECT_NEAR(travelled.Length(), kAttackSpeed * 10 / 60, 1e-3f);
  // Still on the line from the attack start through the old target.
  const eng::Vec3 aim = target - from;
  // A cross product of zero puts the path on the aim's line in either direction; the positive dot
  // product below then rules out flying away from the target.
  EXPECT_NEAR(eng::Cross(travelled, aim).Length(), 0, 1e-3f);
  EXPECT_GT(eng::Dot(travelled, aim), 0);
}

TEST(HarpyScript, DiverTurnsStraightAtTheLeftLineAndGoesTheFrameAfter) {
  auto [rig, harpy] = HarpyAttacking(HarpyAttackType::AT_PLAYER, FixedTimings);
  // This reference tests false once the object is gone, whereas `harpy` would be left dangling, so
  // `object` is checked before the harpy is read again.
  eng::Ref<eng::GameObject> object = &harpy->gameObject();
  StepUntil(*rig, *harpy, HarpyState::ATTACK);
  // At the line the diver's attack type changes instead of the harpy being removed at once, and
  // that change ends the loop.
  for (int i = 0; i < 600 && harpy->AttackType() == HarpyAttackType::AT_PLAYER; ++i) rig->Step();
  ASSERT_TRUE(object);
  EXPECT_LT(PositionOf(*harpy).x, EnemyMarkers::kLeftLineX);
  // With the type changed and the harpy already past the line, one more frame is enough to remove
  // it.
  rig->Step();
  EXPECT_FALSE(object);
}

TEST(HarpyScript, StraightAttackFliesLevelAndIsRemovedOnCrossingTheLeftLine) {
  auto [rig, harpy] = HarpyAttacking(HarpyAttackType::STRAIGHT_ACROSS, FixedTimings);
  eng::Ref<eng::GameObject> object = &harpy->gameObject();
  StepUntil(*rig, *harpy, HarpyState::ATTACK);
  const float step = kAttackSpeed * rig->scene.DeltaTime();
  eng::Vec3 last = PositionOf(*harpy);
  // Goes on only while the next step would still end on or right of the line, so the harpy exists
  // each time it is read. The step after the loop crosses the line and must remove it in that same
  // frame.
  while (last.x - step >= EnemyMarkers::kLeftLineX) {
    rig->Step();
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(PositionOf(*harpy).x, last.x - step);
    EXPECT_FLOAT_EQ(PositionOf(*harpy).y, last.y);
    last = PositionOf(*harpy);
  }
  rig->Step();
  EXPECT_FALSE(object);
}

TEST(HarpyScript, GameOverFreezesOnlyTheAttack) {
  struct Case {
    HarpyState diesDuring;
    bool movesAfterDeath;  // before its attack starts
  };
  for (const Case c : {Case{HarpyState::FLYING_TO_SPOT, true}, Case{HarpyState::HOVERING, true},
                       Case{HarpyState::ATTACK, false}}) {
    SCOPED_TRACE(static_cast<int>(c.diesDuring));
    for (const HarpyAttackType type : {HarpyAttackType::AT_PLAYER, HarpyAttackType::STRAIGHT_ACROSS}) {
      SCOPED_TRACE(static_cast<int>(type));
      auto [rig, harpy] = HarpyAttacking(type, [](HarpyScript& h) {
        FixedTimings(h);
        // Gives the hover a visible bob, so that a harpy hit by game over while hovering can be
        // seen to keep moving.
        h.floatSpeed = 6;
      });
      StepUntil(*rig, *harpy, c.diesDuring);
      // One frame into the state, so that game over falls inside it and not on its edge.
      rig->Step();
      rig->gm->gameOver = true;
      const eng::Vec3 atDeath = PositionOf(*harpy);
      // Returns at once if the harpy is already attacking, so in that case the position is
      // unchanged and movesAfterDeath is false. In the other two the swoop or hover runs on to its
      // end.
      StepUntil(*rig, *harpy, HarpyState::ATTACK);
      EXPECT_EQ(!(PositionOf(*harpy) == atDeath), c.movesAfterDeath);

      // The attack still starts, with its sound, but goes nowhere.
      const eng::Vec3 atAttack = PositionOf(*harpy);
      // A whole second would take a moving harpy 7 units, so staying in exactly the same place
      // shows that both attack types are frozen.
      rig->Step(60);
      EXPECT_EQ(PositionOf(*harpy), atAttack);
      EXPECT_EQ(rig->sounds.Count(Sound::SOUND_FX_HARPY_ATTACK), 1);
    }
  }
}

}  // namespace
}  // namespace Orvane
