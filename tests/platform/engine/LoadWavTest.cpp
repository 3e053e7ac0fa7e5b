/*
 * Builds small WAV files in memory and checks what LoadAudioClip makes of them. A WavShape
 * describes a file, MakeWav turns it into bytes, and the fixture writes those bytes to a folder of
 * the test's own and hands back the path to load. Good files must come back with their exact
 * samples and length. Broken ones must give a null clip and a one-line error that names the path
 * and the fault.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace eng {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low byte first, as RIFF files store numbers. Bits above the lowest 16 are dropped by
// the casts, so 0x1234 gives 0x34, 0x12.
void PutU16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(Bytes& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The defaults describe a valid but empty mono 16-bit PCM file, so each test case sets just the
// fields that matter to it.
struct WavShape {
  int channels = 1;
  int sampleRate = 22050;
  int frames = 0;
  int formatTag = 1;
  int bits = 16;
  bool junkChunkFirst = false;  // an odd-sized chunk that must be skipped with its pad byte
  int missingDataBytes = 0;     // bytes cut off the end of the data chunk
  int strayDataBytes = 0;       // bytes after the last whole frame, counted in the chunk
};

// Alternating signs and growing sizes show up any slip in byte order, sign or position.
int16_t PatternSample(int i) { return static_cast<int16_t>(i % 2 ? -i : i); }

// The body is built first because the RIFF header in front of it has to hold its final size.
Bytes MakeWav(const WavShape& shape) {
  Bytes body;
  PutTag(body, "WAVE");
  if (shape.junkChunkFirst) {
    PutTag(body, "LIST");
    // The chunk's size says 3, but four bytes follow: RIFF pads chunks to an even length and
    // leaves the pad byte out of the size. A loader that trusts the size alone would look for the
    // next tag one byte early.
    PutU32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});
  }
  PutTag(body, "fmt ");
  PutU32(body, 16);
  PutU16(body, shape.formatTag);
  PutU16(body, shape.channels);
  PutU32(body, shape.sampleRate);
  // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
  PutU32(body, shape.sampleRate * shape.channels * shape.bits / 8);
  PutU16(body, shape.channels * shape.bits / 8);
  PutU16(body, shape.bits);
  PutTag(body, "data");
  const int values = shape.frames * shape.channels;
  // The size is stated before any bytes are cut off. With 100 mono frames and 60 missing bytes it
  // still says 200 while 140 are there, which is the mismatch the truncated case needs.
  PutU32(body, values * 2 + shape.strayDataBytes);
  // Samples take two bytes here whatever bits says, so the 8-bit and 32-bit cases are told apart
  // by their fmt chunk alone.
  for (int i = 0; i < values; ++i) PutU16(body, static_cast<uint16_t>(PatternSample(i)));
  body.insert(body.end(), shape.strayDataBytes, 0);
  body.resize(body.size() - shape.missingDataBytes);

  Bytes file;
  PutTag(file, "RIFF");
  PutU32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

class LoadWavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so tests running at the same time don't delete
    // each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("orvane_wav_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
    const auto path = folder_ / name;
    // The stream is a temporary, so it is closed, and its bytes written out, before the path is
    // returned to a caller that loads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(LoadWavTest, DecodesGoodFilesWithTheirLengthAndSamples) {
  struct Case {
    const char* file;
    WavShape shape;
    double seconds;
  };
  const Case cases[] = {
      {"mono.wav", {.channels = 1, .sampleRate = 22050, .frames = 441}, 0.02},
      {"stereo.wav", {.channels = 2, .sampleRate = 44100, .frames = 4410}, 0.1},
      {"after_odd_chunk.wav", {.channels = 1, .sampleRate = 8000, .frames = 80, .junkChunkFirst = true}, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    const auto clip = LoadAudioClip(Write(c.file, MakeWav(c.shape)), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name, std::filesystem::path(c.file).stem().string());
    EXPECT_EQ(clip->channels, c.shape.channels);
    EXPECT_EQ(clip->sampleRate, c.shape.sampleRate);
    ASSERT_EQ(clip->samples.size(), static_cast<size_t>(c.shape.frames * c.shape.channels));
    // Length counts frames, not samples: the stereo case holds 8820 samples, but 4410 frames at
    // 44100 Hz last 0.1 s.
    EXPECT_DOUBLE_EQ(clip->Seconds(), c.seconds);
    for (size_t i = 0; i < clip->samples.size(); ++i) {
      ASSERT_EQ(clip->samples[i], PatternSample(static_cast<int>(i))) << "sample " << i;
    }
    EXPECT_EQ(clip->deviceBuffer, -1);
  }
}

TEST_F(LoadWavTest, RejectsBrokenFilesNamingTheFileAndTheFault) {
  Bytes notRiff = MakeWav({.frames = 10});
  std::copy_n("JUNK", 4, notRiff.begin());
  struct Case {
    const char* file;
    Bytes bytes;
    const char* fault;
  };
  // In half_frame.wav a stereo frame takes 4 bytes, so ten frames and 2 stray bytes make a chunk
  // of 42, which isn't a whole number of frames.
  const Case cases[] = {
      {"not_riff.wav", notRiff, "not a RIFF file"},
      {"float.wav", MakeWav({.frames = 10, .formatTag = 3, .bits = 32}), "unsupported format 3"},
      {"eight_bit.wav", MakeWav({.frames = 10, .bits = 8}), "unsupported 8-bit samples"},
      {"five_channels.wav", MakeWav({.channels = 5, .frames = 10}), "unsupported channel count 5"},
      {"truncated.wav", MakeWav({.frames = 100, .missingDataBytes = 60}), "truncated data chunk (140 of 200 bytes)"},
      {"half_frame.wav", MakeWav({.channels = 2, .frames = 10, .strayDataBytes = 2}), "part way through a frame"},
      {"empty.wav", {}, "empty file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto path = Write(c.file, c.bytes);
    std::string error;
    EXPECT_EQ(LoadAudioClip(path, error), nullptr);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST_F(LoadWavTest, ReportsAMissingFile) {
  const auto path = folder_ / "nowhere.wav";
  std::string error;
  EXPECT_EQ(LoadAudioClip(path, error), nullptr);
  EXPECT_EQ(error, path.string() + ": cannot open file");
}

}  // namespace
}  // namespace eng
