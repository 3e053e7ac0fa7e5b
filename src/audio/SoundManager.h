#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Orvane {

// Plays every sound of the game, music included, from one table of clips
// indexed by SoundId, on a fixed pool of the audio sources of its own object.
// Every operation is static and acts on the one live manager, so any component
// can make a sound without holding a reference; with no manager alive (tests,
// tools) the operations do nothing.
class SoundManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SoundManager";

  // The value is the entry's index in soundClips.
  enum class SoundId : int32_t {
    SOUND_FX_NONE = -1,
    SOUND_FX_FLAP_1 = 0,
    SOUND_FX_SCORED = 1,
    SOUND_FX_DIE = 2,
    SOUND_FX_LIGHTNING = 3,
    SOUND_FX_THUNDER_ENTER_HARPY_STAGE = 4,
    SOUND_FX_THUNDER_ENTER_GOD_STAGE = 5,
    SOUND_FX_HARPY_ATTACK = 6,
    SOUND_FX_MEDUSA_ATTACK = 7,
    SOUND_FX_MEDUSA_FINAL_SPIN = 8,
    SOUND_FX_MEDUSA_FINAL_SPIN_ATTACK = 9,
    MUSIC_BOSS_LOOP = 10,
    MUSIC_GAME_OVER = 11,
    MUSIC_GAME = 12,
    SOUND_FX_CHIMERA_SWIPE = 13,
    SOUND_FX_CHIMERA_FADE_OUT_SLOW = 14,
    SOUND_FX_THOUGHT_BUBBLE = 15,
    MUSIC_ORVANE_ESCAPES_TOWER = 16,
    MUSIC_GAME_OVER_NEW_HIGH_SCORE = 17,
    SOUND_FX_BUTTON_PRESS = 18,
    SOUND_FX_CHIMERA_FADE_OUT_FAST = 19,
    SOUND_FX_PHOENIX_FLAP = 20,
    SOUND_FX_PHOENIX_SPECIAL_BIRD_SOUND = 21,
    SOUND_FX_ARGUS_LASER_LOOP = 22,
    SOUND_FX_ARGUS_ENTER_SCENE = 23,
    SOUND_FX_ORVANE_HIT = 24,
    SOUND_MUSIC_PET_UNLOCK = 25,
    SOUND_FX_PET_UNLOCK = 26,
    SOUND_FX_ARCADE_STAGE_COMPLETE = 27,
    SOUND_FX_SPEAK_LETTER_BLIP = 28,
    MAX_NUM_FX = 29,
  };

  // Which mute switch governs a table entry.
  enum class SoundType : int32_t { FX = 0, MUSIC = 1, MAX_NUM_SOUND_TYPES = 2 };

  struct SoundClipClass {
    std::shared_ptr<eng::AudioClip> audioClip;
    SoundType type = SoundType::FX;
    void Reflect(eng::FieldReader& fields);
  };

  // The live manager, set when it is created and cleared when it is destroyed.
  static inline SoundManager* instance = nullptr;

  // Entry i plays for id i.
  std::vector<SoundClipClass> soundClips;

  // A sound of a muted kind is not played at all: unmuting later does not
  // start it. Pass the pitch as a float (1.5f); a double would be as close a
  // match for the loop overload.
  static void PlaySoundFX(SoundId id);
  static void PlaySoundFX(SoundId id, bool loop);
  static void PlaySoundFX(SoundId id, float pitch);
  static void PlaySoundFX(SoundId id, bool loop, float volume, float pitch);

  // Stops one playing source of the sound and clears its clip.
  static void StopSoundFX(SoundId id);
  // The fades act on the first playing source of the sound, and do nothing
  // when it is not playing: start it (quietly) first, then fade it in. A
  // fade-out stops the sound one frame after its volume reaches 0.
  static void FadeOutSoundFX(SoundId id, float duration);
  static void FadeInSoundFX(SoundId id, float duration, float end_volume);
  // A looping sound counts as playing until it is stopped.
  static bool IsSoundPlaying(SoundId id);
  static void StopAllSounds();

  // Muting silences what of that kind is playing and blocks new requests;
  // unmuting gives each silenced source back the volume its sound started at.
  static void MuteAllSoundFX();
  static void MuteAllMusic();
  static void UnMuteAllSoundFX();
  static void UnMuteAllMusic();
  static bool IsMusicMuted();
  static bool IsSoundFXMuted();

  // While the game is paused, the music playing goes on quietly and the
  // effects playing fall silent; sounds started meanwhile (the buttons) are
  // heard in full. The switches above still decide what is heard at all.
  static void SetGamePaused(bool paused);
  static constexpr float kPausedMusicShare = 0.3f;

  void OnCreate() override;
  void Reflect(eng::FieldReader& fields) override;
  ~SoundManager() override;

 private:
  // Null for SOUND_FX_NONE, MAX_NUM_FX and anything the table lacks.
  const SoundClipClass* Entry(SoundId id) const;
  eng::AudioSource* FirstPlayingSourceOf(const SoundClipClass& entry) const;
  // The pool index of a free source, or of a random busy one when none is
  // free; -1 with an empty pool.
  int ChooseSource();
  bool UsesClipOfType(const eng::AudioSource& source, SoundType type) const;
  void StopSound(SoundId id);
  void MuteSounds(SoundType type);
  void UnMuteSounds(SoundType type);
  // Moves the source's volume linearly to endVolume over `duration` seconds,
  // then, when stopWhenDone names a sound, stops it one frame later.
  eng::Routine FadeSource(eng::Ref<eng::AudioSource> source, float duration,
                             float endVolume, SoundId stopWhenDone);

  std::vector<eng::Ref<eng::AudioSource>> audioSources;
  std::vector<float> volumes;  // per pool source: the volume its sound started at
  bool soundFXMuted = false;
  bool musicMuted = false;
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::SoundManager::SoundType> {
  static constexpr std::array<std::pair<std::string_view, Orvane::SoundManager::SoundType>, 2>
      entries{{{"FX", Orvane::SoundManager::SoundType::FX},
               {"MUSIC", Orvane::SoundManager::SoundType::MUSIC}}};
};
