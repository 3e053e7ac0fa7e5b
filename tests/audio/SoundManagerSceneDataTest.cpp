/*
 * Loads the sound manager's scene file from the asset folder and checks that the clips wired up
 * there match a table written out by hand. The clip list is indexed by SoundId, so a clip in the
 * wrong slot would make the game play the wrong sound without any error. After the data checks,
 * the scene is activated and cleared for a new one, and two sounds are started to show that the
 * loaded object also has sources to play them on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "audio/SoundManager.h"
#include "engine/AssetLibrary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"

namespace Orvane {
namespace {

using Id = SoundManager::SoundId;
using Type = SoundManager::SoundType;

// One row of the expected data; clip is compared with the loaded clip's name, not with a path.
struct ExpectedEntry {
  Id id;
  const char* clip;
  Type type;
};

// Rows are looked up by id, so their order here does not matter, but the position of a clip in the
// scene file does. A new sound needs a row here, or its clip and type go unchecked.
const ExpectedEntry kTable[] = {
    {Id::SOUND_FX_FLAP_1, "flap", Type::FX},
    {Id::SOUND_FX_SCORED, "scored", Type::FX},
    {Id::SOUND_FX_DIE, "die", Type::FX},
    {Id::SOUND_FX_LIGHTNING, "lightning", Type::FX},
    {Id::SOUND_FX_THUNDER_ENTER_HARPY_STAGE, "thunder_harpy_stage", Type::FX},
    {Id::SOUND_FX_THUNDER_ENTER_GOD_STAGE, "thunder_god_stage", Type::FX},
    {Id::SOUND_FX_HARPY_ATTACK, "harpy_attack", Type::FX},
    {Id::SOUND_FX_MEDUSA_ATTACK, "medusa_attack", Type::FX},
    {Id::SOUND_FX_MEDUSA_FINAL_SPIN, "medusa_final_spin", Type::FX},
    {Id::SOUND_FX_MEDUSA_FINAL_SPIN_ATTACK, "medusa_final_spin_attack", Type::FX},
    {Id::MUSIC_BOSS_LOOP, "music_boss_loop", Type::MUSIC},
    {Id::MUSIC_GAME_OVER, "music_game_over", Type::MUSIC},
    {Id::MUSIC_GAME, "music_game", Type::MUSIC},
    {Id::SOUND_FX_CHIMERA_SWIPE, "chimera_swipe", Type::FX},
    {Id::SOUND_FX_CHIMERA_FADE_OUT_SLOW, "chimera_fade_out_slow", Type::FX},
    {Id::SOUND_FX_THOUGHT_BUBBLE, "thought_bubble", Type::FX},
    {Id::MUSIC_ORVANE_ESCAPES_TOWER, "music_orvane_escapes_tower", Type::MUSIC},
    {Id::MUSIC_GAME_OVER_NEW_HIGH_SCORE, "music_game_over_new_high_score", Type::MUSIC},
    {Id::SOUND_FX_BUTTON_PRESS, "button_press", Type::FX},
    {Id::SOUND_FX_CHIMERA_FADE_OUT_FAST, "chimera_fade_out_fast", Type::FX},
    {Id::SOUND_FX_PHOENIX_FLAP, "phoenix_flap", Type::FX},
    {Id::SOUND_FX_PHOENIX_SPECIAL_BIRD_SOUND, "phoenix_cry", Type::FX},
    {Id::SOUND_FX_ARGUS_LASER_LOOP, "argus_laser_loop", Type::FX},
    {Id::SOUND_FX_ARGUS_ENTER_SCENE, "argus_enter_scene", Type::FX},
    {Id::SOUND_FX_ORVANE_HIT, "orvane_hit", Type::FX},
    {Id::SOUND_MUSIC_PET_UNLOCK, "music_pet_unlock", Type::MUSIC},
    {Id::SOUND_FX_PET_UNLOCK, "pet_unlock", Type::FX},
    {Id::SOUND_FX_ARCADE_STAGE_COMPLETE, "arcade_stage_complete", Type::FX},
    {Id::SOUND_FX_SPEAK_LETTER_BLIP, "speak_letter_blip", Type::FX},
};

// The component types are registered before the file is loaded, SoundManager among them, because
// the scene data refers to components that the registry has to know.
TEST(SoundManagerSceneData, LoadsEveryClipWithItsTypeAndAPoolThatPlays) {
  eng::RegisterEngineComponents();
  eng::ComponentRegistry::Instance().Add<SoundManager>();
  eng::Scene scene;
  scene.assets().SetRoot(ORVANE_ASSET_DIR);
  eng::LoadSceneFile(scene, std::filesystem::path(ORVANE_ASSET_DIR) / "scenes" / "sound_manager.json");

  eng::GameObject* object = scene.Find("SoundManager");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->tag(), "SoundManager");
  auto* manager = object->GetComponent<SoundManager>();
  ASSERT_NE(manager, nullptr);
  // This stops the test on a mismatch because the loop below indexes the list by id, and a shorter
  // list would be read past its end.
  ASSERT_EQ(manager->soundClips.size(), static_cast<size_t>(Id::MAX_NUM_FX));
  for (const ExpectedEntry& expected : kTable) {
    const auto& entry = manager->soundClips[static_cast<size_t>(expected.id)];
    // A missing clip ends the test here, since the next line reads through the pointer; the
    // expected name in the message tells which row it was.
    ASSERT_NE(entry.audioClip, nullptr) << expected.clip;
    EXPECT_EQ(entry.audioClip->name, expected.clip);
    EXPECT_EQ(entry.type, expected.type) << expected.clip;
  }

  scene.Activate();
  // Clearing the scene before anything is played shows that the manager's sources, as well as the
  // manager itself, still work after a scene change.
  scene.ClearForNewScene();
  ASSERT_EQ(SoundManager::instance, manager) << "the manager survives scene changes";
  SoundManager::PlaySoundFX(Id::MUSIC_GAME, true);
  SoundManager::PlaySoundFX(Id::SOUND_FX_FLAP_1);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(Id::MUSIC_GAME));
  EXPECT_TRUE(SoundManager::IsSoundPlaying(Id::SOUND_FX_FLAP_1));
}

}  // namespace
}  // namespace Orvane
