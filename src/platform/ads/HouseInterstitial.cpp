/*
 * Runs a full-screen card through a cycle of loading, ready, shown and closed, timed by Now().
 * Initialize starts the first wait and Close the next one. ShowInterstitial fills the card and
 * makes it the modal; Update then watches for the tap that closes it.
 */
#include "ads/HouseInterstitial.h"

#include <iostream>
#include <utility>

#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "engine/Timing.h"

namespace eng {

void HouseInterstitial::Initialize() {
  initialized_ = true;
  readyAt_ = Now() + loadSeconds;
  Log("loading");
}

bool HouseInterstitial::IsInterstitialReady() const {
  // readyAt_ starts at 0, so without initialized_ the card could count as ready before Initialize.
  return initialized_ && !showing_ && TimeReached(Now(), readyAt_);
}

// When no card is ready the call does nothing and onClosed is dropped uncalled, so callers ask
// IsInterstitialReady first.
void HouseInterstitial::ShowInterstitial(std::function<void()> onClosed) {
  if (!IsInterstitialReady()) return;
  showing_ = true;
  shownAt_ = Now();
  onClosed_ = std::move(onClosed);
  closeHint->SetActive(false);
  FillCard();
  card->SetActive(true);
  scene().SetModal(card.Get());
  Log("shown");
}

void HouseInterstitial::Update() {
  if (!showing_) return;
  if (!TimeReached(Now(), shownAt_ + minimumShowSeconds)) return;
  closeHint->SetActive(true);
  // The card holds the taps, so it reads them as they came.
  if (scene().input().taps > 0) Close();
}

// The next card loads as this one goes; the game hears of the close last,
// when the card is already out of its way.
void HouseInterstitial::Close() {
  showing_ = false;
  card->SetActive(false);
  // A modal set by someone else in the meantime keeps its place.
  if (scene().modal() == card.Get()) scene().SetModal(nullptr);
  readyAt_ = Now() + loadSeconds;
  Log("closed");
  // onClosed_ is emptied before the call, so a callback stored during it is not wiped afterwards.
  if (auto onClosed = std::exchange(onClosed_, nullptr)) onClosed();
}

void HouseInterstitial::FillCard() {
  // Read once: after the first filling the texts hold values, not placeholders. A null text still
  // adds an empty pattern, which keeps the indices in step with filledTexts.
  if (patterns_.empty())
    for (const Ref<UiText>& text : filledTexts) patterns_.push_back(text ? text->text : "");
  for (size_t i = 0; i < filledTexts.size(); ++i)
    if (UiText* text = filledTexts[i].Get()) text->text = FillIn(patterns_[i], values_);
  const auto level = values_.find("levelName");
  const bool namesALevel = level != values_.end() && !level->second.empty();
  if (levelCard) levelCard->SetActive(namesALevel);
  if (statsCard) statsCard->SetActive(!namesALevel);
}

void HouseInterstitial::Log(const char* what) const {
  if (debugLogging_) std::cerr << "orvane: house interstitial " << what << "\n";
}

void HouseInterstitial::Reflect(FieldReader& f) {
  f.Required("card", card);
  f.Required("closeHint", closeHint);
  f.Field("levelCard", levelCard);
  f.Field("statsCard", statsCard);
  f.Field("filledTexts", filledTexts);
  f.Field("loadSeconds", loadSeconds);
  f.Field("minimumShowSeconds", minimumShowSeconds);
}

}  // namespace eng
