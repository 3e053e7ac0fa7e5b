#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "presentation/SpriteArrayScript.h"

namespace Orvane {

class GameManager;

// The chimera's states share their names with the phoenix's, whose flight it
// copies.
enum class ChimeraState : int32_t {
  ENTER_INIT = 0,
  ENTER_RUN = 1,
  ENTER_CLEANUP = 2,  // never entered
  FIGHTING = 3,
  EXIT_INIT = 4,  // written by the run manager when the stage is over
  EXIT_RUN = 5,
  EXIT_CLEANUP = 6,  // never entered
  MAX_NUM_PHOENIX_STATES = 7,
};

// The boss of a chimera stage. It arcs in to the bosses' spot, hovers there
// with a slow bob while its wings and tail move, and attacks with claw
// swipes: in an ordinary attack it fades out, one swipe strikes where the hero
// was and it comes back into view; once per fight it backs away and throws five
// swipes around the hero's height. Every swipe is one obstacle of the stage.
// When the run manager sends it away it flies off and removes itself.
//
// The swipe is one object under the chimera, tagged "ChimeraSwipe", with a box
// trigger that hurts and, on a child tagged "Scored", a box trigger that the
// chimera switches on when a swipe is over: it must reach the hero from the
// swipe's resting place, so that he is credited once per swipe.
class ChimeraScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ChimeraScript";
  // Swipes of the special attack. Every chimera stage is made this much
  // longer when the tables are prepared, so that its count includes them.
  static constexpr int32_t numSpecialSwipes = 5;

  eng::Ref<SpriteArrayScript> spriteArrayWing;
  eng::Ref<SpriteArrayScript> spriteArrayTail;
  // Its colour when the chimera is made is the chimera's own colour.
  eng::Ref<eng::SpriteRenderer> spriteRendererBody;
  eng::Ref<eng::SpriteRenderer> spriteRendererWings;
  eng::Ref<eng::SpriteRenderer> spriteRendererTail;
  // Pause in seconds between the end of one attack and the next.
  float nextAttackMin = 0.5f;
  float nextAttackMax = 1.5f;
  // Seconds between two wing frames, and between two tail frames.
  float nextFlapTimeMin = 0;
  float nextFlapTimeMax = 0;
  float nextTailMin = 0;
  float nextTailMax = 0;
  float floatSpeed = 1.0f;   // radians per second
  float floatScalar = 1.0f;  // world units
  // Seconds of the flight in, and of the flight out.
  float enterDuration = 1.0f;
  // Fade-outs of the ordinary attacks: slow for the first, one in five of
  // the others and the end of the special attack; fast otherwise.
  float fadeTimeSlow = 1.5f;
  float fadeTimeFast = 0.8f;
  // The special attack: each swipe's fade, the extra height between its
  // swipes, and how far and how fast the chimera backs away first.
  float specialAttackDuration = 0.25f;
  float specialAttackDelta = 2.5f;
  float specialMoveBackAmount = 1.0f;
  float specialMoveSpeed = 2.0f;
  // The fight's count of swipes, taken from the run manager at the start; it
  // only places the special attack.
  int32_t attacksToTake = 0;
  ChimeraState phoenixState = ChimeraState::ENTER_INIT;

  // Swipes made so far, the special's included.
  int32_t AttacksDone() const { return attacksDone; }
  bool Attacking() const { return attacking; }

  // The set-up runs at the start, not at creation: the run manager hands
  // over the count only once the copy is made.
  void Start() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;

 private:
  // Along the current flight; at its end the chimera fights, or is gone.
  eng::Vec3 Fly(bool leaving);
  eng::Vec3 Hover(eng::Vec3 p);
  void BeginAttack();
  void EndAttack();
  // Fades the body, wings and tail out together from `base` over `duration`
  // seconds from `startTime`; true once they are clear.
  bool FadeBodyOut(eng::Color base, double startTime, float duration);
  void PaintBody(eng::Color color);
  eng::Vec3 HeroPosition() const;

  eng::Routine FlapAnimation();
  eng::Routine TailAnimation();
  eng::Routine FrameCycle(eng::Ref<SpriteArrayScript> frames, float delayMin, float delayMax);
  eng::Routine SwipeAttack();
  eng::Routine SpecialAttack();
  eng::Routine Swipe(eng::Vec3 swipePos, float fadeTime);

  eng::Ref<GameManager> gameManager;
  eng::Ref<eng::Transform> cachedTransform;
  eng::Color bodyStartColor;
  eng::Ref<eng::Transform> enterPointTransform;
  eng::Ref<eng::Transform> exitPointTransform;
  eng::Vec3 pathStart;
  eng::Vec3 pathEnd;
  double phaseStartTime = 0;
  float floatAngle = 0;
  double nextAttackTime = 0;
  int32_t attacksDone = 0;
  int32_t specialAttackNumber = 0;
  eng::RoutineHandle flapRoutine;
  eng::RoutineHandle tailRoutine;
  eng::Ref<eng::GameObject> swipeObject;
  eng::Ref<eng::BoxCollider> swipeCollider;
  eng::Ref<eng::SpriteRenderer> swipeRenderer;
  eng::Ref<eng::BoxCollider> scoredCollider;
  bool attacking = false;
  bool firstAttackPending = true;
};

// The swipe count at which a fight of `attacksToTake` swipes makes its
// special attack, drawn from [1, attacksToTake - numSpecialSwipes). A fight
// too short for that range still ends with the special's last swipe (it comes
// second, or first); one shorter than the special itself gets none, since
// its last swipes would be counted in the next stage.
int32_t PlaceSpecialAttack(int32_t attacksToTake, eng::Random& random);

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::ChimeraState> {
  using S = Orvane::ChimeraState;
  static constexpr std::array<std::pair<std::string_view, S>, 7> entries{{
      {"ENTER_INIT", S::ENTER_INIT},
      {"ENTER_RUN", S::ENTER_RUN},
      {"ENTER_CLEANUP", S::ENTER_CLEANUP},
      {"FIGHTING", S::FIGHTING},
      {"EXIT_INIT", S::EXIT_INIT},
      {"EXIT_RUN", S::EXIT_RUN},
      {"EXIT_CLEANUP", S::EXIT_CLEANUP},
  }};
};
