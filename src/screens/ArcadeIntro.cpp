#include "screens/ArcadeIntro.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/FieldReader.h"
#include "engine/Scene.h"

namespace Orvane {

namespace {

using SoundId = SoundManager::SoundId;

constexpr float kMinosBlipPitch = 0.7f;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int LetterCount(const std::string& text) {
  int count = 0;
  for (char c : text)
    if (!IsContinuationByte(c)) ++count;
  return count;
}

std::string FirstLetters(const std::string& text, int letters) {
  int started = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (started == letters) return text.substr(0, i);
    ++started;
  }
  return text;
}

}  // namespace

void ArcadeIntro::SpeechLine::Reflect(eng::FieldReader& f) {
  f.Required("whosLine", whosLine);
  f.Required("line", line);
}

void ArcadeIntro::OnEnable() {
  eng::GameObject* holder = scene().FindWithTag(tags::kGameManager);
  gameManager = holder ? holder->GetComponent<GameManager>() : nullptr;
  ResetIntro();
}

// Nothing is typed until Daedalus's entry animation calls back.
void ArcadeIntro::ResetIntro() {
  daedalusObject->SetActive(true);
  minosObject->SetActive(false);
  typing = false;
  bubbleDaedalus->SetActive(false);
  bubbleMinos->SetActive(false);
  lineIndex = 0;
  lettersShown = 0;
  lastLetterTime = Now();
  lineDone = false;
}

void ArcadeIntro::TWEEN_DaeadlusInComplete() {
  typing = true;
  lineIndex = 0;
  StartLine();
}

void ArcadeIntro::TWEEN_MinosInComplete() { StartLine(); }

void ArcadeIntro::StartLine() {
  // Past the last line (or in an empty dialogue) the cut-scene is over.
  if (lineIndex >= static_cast<int>(speechLines.size())) {
    Finish();
    return;
  }
  lettersShown = 0;
  shownText.clear();
  // The bubble pops in empty, not with its speaker's previous line.
  TextOf(speechLines[lineIndex].whosLine)->text.clear();
  if (speechLines[lineIndex].whosLine == Speaker::DAEDALUS) {
    bubbleDaedalus->SetActive(true);
    bubbleMinos->SetActive(false);
    typing = true;
  } else if (minosObject->activeSelf()) {
    bubbleMinos->SetActive(true);
    bubbleDaedalus->SetActive(false);
    typing = true;
  } else {
    // Minos walks in first; his entry animation calls StartLine again. Even
    // when he opens the dialogue nothing is typed before he is there.
    minosObject->SetActive(true);
    bubbleDaedalus->SetActive(false);
    typing = false;
  }
}

void ArcadeIntro::Update() {
  const bool tapped = scene().TapThisFrame();
  if (typing) {
    const SpeechLine& current = speechLines[lineIndex];
    if (tapped) {
      // The same tap shows the whole line and does not move on.
      shownText = current.line;
      typing = false;
      lineDone = true;
      TextOf(current.whosLine)->text = shownText;
      return;
    }
    if (Now() - lastLetterTime > betweenLetterDelay) TypeNextLetter(current);
    TextOf(current.whosLine)->text = shownText;
  }
  if (lineDone && tapped) {
    lineDone = false;
    lineIndex += 1;
    StartLine();
  }
}

// The line counts as done one delay after its last letter, when the letter
// past its end would be due.
void ArcadeIntro::TypeNextLetter(const SpeechLine& current) {
  lastLetterTime = Now();
  lettersShown += 1;
  if (lettersShown > LetterCount(current.line)) {
    typing = false;
    lineDone = true;
    return;
  }
  shownText = FirstLetters(current.line, lettersShown);
  blipCounter = (blipCounter + 1) % 2;
  if (blipCounter != 0) return;
  if (current.whosLine == Speaker::MINOS)
    SoundManager::PlaySoundFX(SoundId::SOUND_FX_SPEAK_LETTER_BLIP, kMinosBlipPitch);
  else
    SoundManager::PlaySoundFX(SoundId::SOUND_FX_SPEAK_LETTER_BLIP);
}

void ArcadeIntro::Finish() {
  gameObject().SetActive(false);
  if (gameManager)
    gameManager->gameState = GameManager::GameState::DOING_ARCADE_FIRST_CUT_SCENE_CLEANUP;
}

eng::UiText* ArcadeIntro::TextOf(Speaker speaker) const {
  return speaker == Speaker::MINOS ? textMinos.Get() : textDaedalus.Get();
}

void ArcadeIntro::Reflect(eng::FieldReader& f) {
  f.Field("speechLines", speechLines);
  f.Required("daedalusObject", daedalusObject);
  f.Required("minosObject", minosObject);
  f.Required("bubbleDaedalus", bubbleDaedalus);
  f.Required("bubbleMinos", bubbleMinos);
  f.Required("textDaedalus", textDaedalus);
  f.Required("textMinos", textMinos);
  f.Duration("betweenLetterDelay", betweenLetterDelay);
}

void ArcadeIntro::Methods(eng::MethodTable& t) {
  t.Add("TWEEN_DaeadlusInComplete", [this] { TWEEN_DaeadlusInComplete(); });
  t.Add("TWEEN_MinosInComplete", [this] { TWEEN_MinosInComplete(); });
}

}  // namespace Orvane
