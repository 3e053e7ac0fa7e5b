/*
 * Presents the stored bests in a scene object that acts as a modal: Open fills the texts,
 * activates the object and claims the modal slot, Update waits for a tap in a later frame, and
 * hiding the object releases the slot through OnDisable.
 */
#include "services/LeaderboardView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace eng {

bool LeaderboardView::OpenIn(Scene& scene, const LeaderboardBests& bests) {
  for (const auto& o : scene.objects())
    if (auto* view = o->GetComponent<LeaderboardView>()) {
      view->Open(bests);
      return true;
    }
  return false;
}

void LeaderboardView::Open(const LeaderboardBests& bests) {
  textHighScores->text = std::to_string(bests.highScores);
  textHighStageArcade->text = std::to_string(bests.highStageArcade);
  // The tap that opened the view must not close it too.
  openedOnFrame_ = scene().clock().frame;
  gameObject().SetActive(true);
  scene().SetModal(&gameObject());
}

void LeaderboardView::Close() {
  gameObject().SetActive(false);
}

void LeaderboardView::Update() {
  if (scene().input().taps > 0 && scene().clock().frame > openedOnFrame_) Close();
}

void LeaderboardView::OnDisable() {
  // Released only while it is still ours, so a modal set in the meantime keeps its place.
  if (scene().modal() == &gameObject()) scene().SetModal(nullptr);
}

void LeaderboardView::Reflect(FieldReader& f) {
  f.Field("textHighScores", textHighScores);
  f.Field("textHighStageArcade", textHighStageArcade);
}

}  // namespace eng
