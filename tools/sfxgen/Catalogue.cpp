/*
 * Ties each clip's file name to the function that renders it, so a caller can walk the list and
 * produce the clips one by one.
 */
#include "Catalogue.h"

#include "Sounds.h"

namespace sfxgen {

const std::vector<CatalogueEntry>& Catalogue() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The rows hold plain function pointers, so nothing is rendered here. Inserting or
  // removing a row shifts the index of those after it. Names need not match: phoenix_cry comes
  // from PhoenixSpecialBirdSound.
  static const std::vector<CatalogueEntry> kEntries = {
      {"flap", Flap},
      {"scored", Scored},
      {"die", Die},
      {"lightning", Lightning},
      {"thunder_harpy_stage", ThunderHarpyStage},
      {"thunder_god_stage", ThunderGodStage},
      {"harpy_attack", HarpyAttack},
      {"medusa_attack", MedusaAttack},
      {"medusa_final_spin", MedusaFinalSpin},
      {"medusa_final_spin_attack", MedusaFinalSpinAttack},
      {"music_boss_loop", MusicBossLoop},
      {"music_game_over", MusicGameOver},
      {"music_game", MusicGame},
      {"chimera_swipe", ChimeraSwipe},
      {"chimera_fade_out_slow", ChimeraFadeOutSlow},
      {"thought_bubble", ThoughtBubble},
      {"music_orvane_escapes_tower", MusicOrvaneEscapesTower},
      {"music_game_over_new_high_score", MusicGameOverNewHighScore},
      {"button_press", ButtonPress},
      {"chimera_fade_out_fast", ChimeraFadeOutFast},
      {"phoenix_flap", PhoenixFlap},
      {"phoenix_cry", PhoenixSpecialBirdSound},
      {"argus_laser_loop", ArgusLaserLoop},
      {"argus_enter_scene", ArgusEnterScene},
      {"orvane_hit", OrvaneHit},
      {"music_pet_unlock", MusicPetUnlock},
      {"pet_unlock", PetUnlock},
      {"arcade_stage_complete", ArcadeStageComplete},
      {"speak_letter_blip", SpeakLetterBlip},
  };
  return kEntries;
}

}  // namespace sfxgen
