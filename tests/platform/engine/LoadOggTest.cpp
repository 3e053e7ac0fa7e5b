#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/OggDecoder.h"
#include "testkit/TempFolder.h"

namespace eng {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ShippedFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(ORVANE_ASSET_DIR) / "sounds" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A real clip as the game ships it; the faults below are made from it.
Bytes ShippedClip() { return ShippedFile("scored.ogg"); }

// Where each page starts, read from the page headers' segment tables.
std::vector<size_t> PageStarts(const Bytes& ogg) {
  std::vector<size_t> starts;
  for (size_t at = 0; at + 27 <= ogg.size();) {
    starts.push_back(at);
    size_t size = 27 + ogg[at + 26];
    for (int i = 0; i < ogg[at + 26]; ++i) size += ogg[at + 27 + i];
    at += size;
  }
  return starts;
}

// Gives the page at `start` a checksum that matches what it now holds, so a
// fault made inside it reaches the decoder instead of the page check.
void Reseal(Bytes& ogg, size_t start) {
  size_t size = 27 + ogg[start + 26];
  for (int i = 0; i < ogg[start + 26]; ++i) size += ogg[start + 27 + i];
  const uint32_t crc = OggPageChecksum(std::span<const uint8_t>(ogg).subspan(start, size));
  for (int i = 0; i < 4; ++i) ogg[start + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

// The last page's granule position, which is the clip's length in frames.
void SetLength(Bytes& ogg, uint64_t frames) {
  const size_t last = PageStarts(ogg).back();
  for (int i = 0; i < 8; ++i) ogg[last + 6 + i] = static_cast<uint8_t>(frames >> (8 * i));
  Reseal(ogg, last);
}

class LoadOggTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clip_ = ShippedClip();
    ASSERT_GT(clip_.size(), 1000u);
    pages_ = PageStarts(clip_);
    ASSERT_GE(pages_.size(), 3u) << "headers and audio on pages of their own";
  }

  std::filesystem::path Write(const std::string& name, const Bytes& bytes) const {
    return folder_.Write(name, std::string(bytes.begin(), bytes.end()));
  }

  testkit::TempFolder folder_;
  Bytes clip_;
  std::vector<size_t> pages_;
};

TEST_F(LoadOggTest, DecodesAShippedClipToItsFullLength) {
  std::string error;
  const auto clip = LoadAudioClip(Write("scored.ogg", clip_), error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name, "scored");
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->sampleRate, 22050);
  ASSERT_FALSE(clip->samples.empty());
  EXPECT_NE(*std::max_element(clip->samples.begin(), clip->samples.end()), 0) << "not silence";

  // Audio that ends well short of the length the file gives is a fault, not a shorter clip.
  Bytes longer = clip_;
  SetLength(longer, clip->samples.size() + 10000);
  EXPECT_EQ(LoadAudioClip(Write("longer.ogg", longer), error), nullptr);
  EXPECT_NE(error.find("damaged audio: decoded "), std::string::npos) << error;
  EXPECT_NE(error.find(" of " + std::to_string(clip->samples.size() + 10000) + " frames"), std::string::npos) << error;
}

TEST_F(LoadOggTest, KeepsALongClipEncodedAndStreamsItSeamlesslyAroundItsLoop) {
  const Bytes music = ShippedFile("music_boss_loop.ogg");
  std::string error;
  const auto clip = LoadAudioClip(Write("music_boss_loop.ogg", music), error);
  ASSERT_NE(clip, nullptr) << error;
  ASSERT_NE(clip->encoded, nullptr);
  EXPECT_EQ(*clip->encoded, music);
  EXPECT_TRUE(clip->samples.empty());
  EXPECT_GT(clip->Seconds(), kDecodedClipSeconds);
  EXPECT_DOUBLE_EQ(clip->Seconds(), static_cast<double>(clip->frames) / clip->sampleRate);

  const auto open = [&] {
    std::string problem;
    auto stream = OggVorbisStream::Open(*clip->encoded, problem);
    EXPECT_NE(stream, nullptr) << problem;
    return stream;
  };
  const size_t frames = clip->frames;
  std::vector<int16_t> whole(frames);
  ASSERT_EQ(open()->Read(whole, /*loop=*/false), frames);

  // In the device's block size, looping: the same samples, then the start
  // again straight after the last.
  const auto stream = open();
  std::vector<int16_t> played;
  std::vector<int16_t> block(8192);
  while (played.size() < frames + 20000) {
    const size_t got = stream->Read(block, /*loop=*/true);
    ASSERT_EQ(got, block.size());
    played.insert(played.end(), block.begin(), block.end());
  }
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), played.begin()));
  EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 20000, played.begin() + static_cast<std::ptrdiff_t>(frames)));

  // Played once, it ends with its last frame.
  const auto once = open();
  size_t total = 0;
  for (size_t got; (got = once->Read(block, /*loop=*/false)) > 0;) total += got;
  EXPECT_EQ(total, frames);

  // A long clip is read through when it loads, so damaged audio is refused as in a short one.
  Bytes longer = music;
  SetLength(longer, frames + 10000);
  EXPECT_EQ(LoadAudioClip(Write("longer_music.ogg", longer), error), nullptr);
  EXPECT_NE(error.find("damaged audio: decoded "), std::string::npos) << error;
  EXPECT_NE(error.find(" of " + std::to_string(frames + 10000) + " frames"), std::string::npos) << error;
}

TEST_F(LoadOggTest, RejectsDamagedFilesNamingTheFileAndTheFault) {
  const size_t last = pages_.back();
  Bytes cutInPage(clip_.begin(), clip_.end() - 10);
  Bytes cutAtPage(clip_.begin(), clip_.begin() + static_cast<std::ptrdiff_t>(last));
  Bytes flipped = clip_;
  flipped[(pages_[2] + clip_.size()) / 2] ^= 0x10;
  Bytes trailing = clip_;
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
  // The identification header names its codec: make it name none.
  Bytes notVorbis = clip_;
  notVorbis[pages_[0] + 28 + 1 + 2] ^= 0xFF;
  Reseal(notVorbis, pages_[0]);
  Bytes hours = clip_;
  SetLength(hours, uint64_t{1} << 40);
  // A vendor name of length -1 in the comment header: the decoder on its own
  // would write before its buffer.
  Bytes vendorMinusOne = clip_;
  const size_t comments = pages_[1] + 27 + clip_[pages_[1] + 26];
  std::fill_n(vendorMinusOne.begin() + static_cast<std::ptrdiff_t>(comments + 7), 4, 0xFF);
  Reseal(vendorMinusOne, pages_[1]);

  struct Case {
    const char* file;
    Bytes bytes;
    std::string fault;
  };
  const Case cases[] = {
      {"empty.ogg", {}, "empty file"},
      {"riff.ogg", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not an Ogg file"},
      {"cut_in_page.ogg", cutInPage, "truncated page at byte " + std::to_string(last)},
      {"cut_at_page.ogg", cutAtPage, "stops before its last page"},
      {"flipped_bit.ogg", flipped, "damaged page at byte"},
      {"trailing.ogg", trailing, "bytes after the end of the stream"},
      {"not_vorbis.ogg", notVorbis, "not Vorbis audio"},
      {"hours.ogg", hours, "too long"},
      {"vendor_minus_one.ogg", vendorMinusOne, "damaged comment header"},
      {"music.mp3", clip_, "not a sound file the game reads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto path = Write(c.file, c.bytes);
    std::string error;
    EXPECT_EQ(LoadAudioClip(path, error), nullptr);
    EXPECT_NE(error.find(path.string() + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace eng
