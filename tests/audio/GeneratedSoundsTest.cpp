#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/OggDecoder.h"

namespace eng {
namespace {

// Every clip the game plays, as tools/sfxgen renders it into assets/sounds.
struct ExpectedSound {
  const char* name;
  bool loops;
  double minSeconds;
  double maxSeconds;
};

const ExpectedSound kSounds[] = {
    {"flap", false, 0.1, 0.25},
    {"scored", false, 0.2, 0.45},
    {"die", false, 0.7, 1.5},
    {"lightning", false, 0.4, 0.9},
    {"thunder_harpy_stage", false, 1.8, 3.5},
    {"thunder_god_stage", false, 2.2, 4.0},
    {"harpy_attack", false, 0.3, 0.75},
    {"medusa_attack", false, 0.8, 1.3},
    {"medusa_final_spin", false, 0.8, 1.8},
    {"medusa_final_spin_attack", false, 0.5, 1.2},
    {"music_boss_loop", true, 8.0, 12.0},
    {"music_game_over", false, 2.0, 4.5},
    {"music_game", true, 12.0, 16.0},
    {"chimera_swipe", false, 0.3, 0.75},
    {"chimera_fade_out_slow", false, 1.0, 2.2},
    {"thought_bubble", false, 0.25, 0.6},
    {"music_orvane_escapes_tower", true, 10.0, 14.0},
    {"music_game_over_new_high_score", false, 1.8, 3.5},
    {"button_press", false, 0.04, 0.12},
    {"chimera_fade_out_fast", false, 0.3, 0.75},
    {"phoenix_flap", false, 0.2, 0.45},
    {"phoenix_cry", false, 0.7, 1.5},
    {"argus_laser_loop", true, 0.7, 1.5},
    {"argus_enter_scene", false, 1.4, 3.0},
    {"orvane_hit", false, 0.2, 0.45},
    {"music_pet_unlock", true, 6.0, 8.0},
    {"pet_unlock", false, 0.7, 1.5},
    {"arcade_stage_complete", false, 1.0, 2.2},
    {"speak_letter_blip", false, 0.03, 0.08},
};

void PrintTo(const ExpectedSound& sound, std::ostream* out) { *out << sound.name; }

// A step from silence to 1% of full scale is below what a listener hears as a click.
constexpr int kQuietEdge = 328;
// Vorbis's coding noise lands on a clip's first sample too. There it sits
// right under the attack, which masks it, so it may reach 2%.
constexpr int kCodedOnset = 655;

std::filesystem::path SoundFolder() { return std::filesystem::path(ORVANE_ASSET_DIR) / "sounds"; }

std::filesystem::path OggFile(const ExpectedSound& sound) { return SoundFolder() / (std::string(sound.name) + ".ogg"); }
bool IsVorbis(const ExpectedSound& sound) { return std::filesystem::exists(OggFile(sound)); }

// A clip is shipped as Ogg Vorbis, or as WAV where that is smaller, never both.
std::shared_ptr<AudioClip> Load(const ExpectedSound& sound) {
  const auto wav = SoundFolder() / (std::string(sound.name) + ".wav");
  EXPECT_NE(IsVorbis(sound), std::filesystem::exists(wav)) << "one file for " << sound.name;
  std::string error;
  auto clip = LoadAudioClip(IsVorbis(sound) ? OggFile(sound) : wav, error);
  EXPECT_NE(clip, nullptr) << error;
  return clip;
}

// What the clip plays, whether it holds its samples or its file.
std::vector<int16_t> Samples(const AudioClip& clip) {
  if (!clip.encoded) return clip.samples;
  std::string problem;
  const auto stream = OggVorbisStream::Open(*clip.encoded, problem);
  if (!stream) return {};
  std::vector<int16_t> samples(stream->frames() * static_cast<size_t>(stream->channels()));
  samples.resize(stream->Read(samples, /*loop=*/false) * static_cast<size_t>(stream->channels()));
  return samples;
}

// The step between neighbouring samples that only a tenth of the clip exceeds:
// what "a normal move" means for this clip's own loudness and brightness.
int TypicalStep(const std::vector<int16_t>& samples) {
  std::vector<int> steps;
  steps.reserve(samples.size());
  for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
  const auto tenthFromTop = steps.begin() + steps.size() * 9 / 10;
  std::nth_element(steps.begin(), tenthFromTop, steps.end());
  return *tenthFromTop;
}

class GeneratedSound : public ::testing::TestWithParam<ExpectedSound> {};

TEST_P(GeneratedSound, DecodesAsMonoWithALengthThatFitsItsUse) {
  const auto clip = Load(GetParam());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_GE(clip->Seconds(), GetParam().minSeconds);
  EXPECT_LE(clip->Seconds(), GetParam().maxSeconds);
}

TEST_P(GeneratedSound, StartsAndEndsWithoutAClick) {
  const auto clip = Load(GetParam());
  ASSERT_NE(clip, nullptr);
  const std::vector<int16_t> samples = Samples(*clip);
  ASSERT_FALSE(samples.empty());
  EXPECT_LE(std::abs(samples.front()), IsVorbis(GetParam()) ? kCodedOnset : kQuietEdge);
  // A loop is never heard to its end: it is stopped or faded, and its seam is checked below.
  if (!GetParam().loops) {
    EXPECT_LE(std::abs(samples.back()), kQuietEdge);
  }
}

std::vector<ExpectedSound> Loops() {
  std::vector<ExpectedSound> loops;
  std::copy_if(std::begin(kSounds), std::end(kSounds), std::back_inserter(loops),
               [](const ExpectedSound& sound) { return sound.loops; });
  return loops;
}

class GeneratedLoop : public ::testing::TestWithParam<ExpectedSound> {};

TEST_P(GeneratedLoop, WrapsWithoutAJumpAtTheSeam) {
  const auto clip = Load(GetParam());
  ASSERT_NE(clip, nullptr);
  const std::vector<int16_t> samples = Samples(*clip);
  ASSERT_FALSE(samples.empty());
  const int seam = std::abs(samples.front() - samples.back());
  EXPECT_LE(seam, TypicalStep(samples));
}

std::string SoundName(const ::testing::TestParamInfo<ExpectedSound>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Assets, GeneratedSound, ::testing::ValuesIn(kSounds), SoundName);
INSTANTIATE_TEST_SUITE_P(Assets, GeneratedLoop, ::testing::ValuesIn(Loops()), SoundName);

// The browser downloads the whole asset folder before the game starts.
TEST(GeneratedSounds, KeepTheAssetFolderWithinTheDownloadBudget) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ORVANE_ASSET_DIR)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  EXPECT_LT(bytes, 1'500'000u);
}

}  // namespace
}  // namespace eng
