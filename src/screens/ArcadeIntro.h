#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace Orvane {

class GameManager;

// The dialogue between Daedalus and Minos that opens the first ARCADE game:
// each line is typed into its speaker's bubble letter by letter; a tap shows
// the rest of the line, the next tap moves on. The speakers' entry animations
// are tweens in the scene that call back TWEEN_DaeadlusInComplete and
// TWEEN_MinosInComplete when they end. After the last line the cut-scene hides
// itself and hands the run back to the run manager.
class ArcadeIntro : public eng::Component {
 public:
  static constexpr const char* kTypeName = "ArcadeIntro";

  enum class Speaker : int32_t { DAEDALUS = 0, MINOS = 1 };

  // One line of the dialogue. In the scene data:
  //   "speechLines": [{"whosLine": "DAEDALUS", "line": "Fly, my son!"},
  //                   {"whosLine": "MINOS", "line": "Never!"}]
  // A letter is one character as the player sees it (a UTF-8 code point), so
  // a line with accents is never cut inside a character.
  struct SpeechLine {
    Speaker whosLine = Speaker::DAEDALUS;
    std::string line;
    void Reflect(eng::FieldReader& fields);
  };

  std::vector<SpeechLine> speechLines;  // in order
  eng::Ref<eng::GameObject> daedalusObject;
  eng::Ref<eng::GameObject> minosObject;
  eng::Ref<eng::GameObject> bubbleDaedalus;
  eng::Ref<eng::GameObject> bubbleMinos;
  eng::Ref<eng::UiText> textDaedalus;
  eng::Ref<eng::UiText> textMinos;
  float betweenLetterDelay = 0.3f;

  // Bound in the scene to the end of each speaker's entry animation.
  void TWEEN_DaeadlusInComplete();
  void TWEEN_MinosInComplete();

  // Where the dialogue is; the cut-scene's own working state.
  eng::Ref<GameManager> gameManager;
  bool typing = false;      // the current line is being typed out
  int lineIndex = 0;        // into speechLines
  int lettersShown = 0;     // of the current line
  std::string shownText;    // its visible part
  double lastLetterTime = 0;
  bool lineDone = false;    // complete; the next tap moves on
  // Never reset: the blip alternation carries over from line to line and from
  // one showing of the cut-scene to the next.
  int blipCounter = 0;

  void OnEnable() override;
  void Update() override;
  void Reflect(eng::FieldReader& fields) override;
  void Methods(eng::MethodTable& table) override;

 private:
  void ResetIntro();
  void StartLine();
  void TypeNextLetter(const SpeechLine& current);
  void Finish();
  eng::UiText* TextOf(Speaker speaker) const;
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::ArcadeIntro::Speaker> {
  static constexpr std::array<std::pair<std::string_view, Orvane::ArcadeIntro::Speaker>, 2>
      entries{{{"DAEDALUS", Orvane::ArcadeIntro::Speaker::DAEDALUS},
               {"MINOS", Orvane::ArcadeIntro::Speaker::MINOS}}};
};
