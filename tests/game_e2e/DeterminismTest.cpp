// The real game twice from a fresh install with the same seed, taps, pilot
// and day: the reports must match byte for byte, and their hash is pinned so
// that any change of behaviour shows here first.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "HeadlessGame.h"

namespace {

using eng::testkit::PlayGame;
using eng::testkit::TempFolder;

// The hash of the report below. When the game's behaviour changes on purpose
// (a new boss, a stage table, a tuning value), this test fails and prints the
// new hash: put it here, in the same commit as the change.
constexpr uint64_t kPinnedReportHash = 0x5ab67b9bdf1721d3;

// The cut-scene, the first ARCADE level (pillars, harpies, the phoenix), its
// summary and the first flaps of the second.
constexpr int kFrames = 4300;

std::string ReportOf(const TempFolder& folder, const std::string& name) {
  const auto run = PlayGame(folder, name, "30 press ButtonPressed_Arcade\n", kFrames, /*autoplay=*/true,
                            {"--today", "200"});
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  EXPECT_EQ(run.frames.size(), static_cast<size_t>(kFrames));
  std::ifstream in(folder.path() / (name + ".jsonl"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// FNV-1a: short, and the same on every machine.
uint64_t HashOf(const std::string& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

std::string Hex(uint64_t h) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(h));
  return text;
}

TEST(Determinism, TheSameRunTwiceGivesThePinnedReport) {
  TempFolder first, second;
  const std::string a = ReportOf(first, "run");
  const std::string b = ReportOf(second, "run");
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a, b) << "the same seed, taps and day gave two different runs";
  EXPECT_EQ(Hex(HashOf(a)), Hex(kPinnedReportHash))
      << "the game plays differently; if that is meant, set kPinnedReportHash in " << __FILE__ << " to "
      << Hex(HashOf(a));
}

}  // namespace
