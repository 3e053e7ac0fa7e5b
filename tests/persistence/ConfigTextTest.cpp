/*
 * Feeds configuration texts to ApplyConfigText and checks the three numbers that result. The text
 * is split at commas, and a piece that does not read as a whole number leaves its own value alone
 * without disturbing its neighbours.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/GameConfig.h"

namespace Orvane::configtest {
namespace {

struct TextCase {
  std::string text;
  int32_t seconds, minScore, games;  // after reading, starting from 30, 10, 1
};

// Blanks and line ends around a number are accepted, but the rest of the piece must be one signed
// decimal number within 32 bits. So "1,000" is two pieces, 1 and 0, while "1.5" and "45a" are
// rejected whole rather than cut short.
TEST(ConfigText, TakesEachReadablePieceOfTheFirstThree) {
  const TextCase cases[] = {
      {"45,20,2", 45, 20, 2},
      {"45", 45, 10, 1},
      {"45,20", 45, 20, 1},
      {"x,20,2", 30, 20, 2},
      {"45,,2", 45, 10, 2},
      {"45;20;2", 30, 10, 1},
      {"45,20,2\n", 45, 20, 2},
      {"45,20,2\r\n", 45, 20, 2},
      {" +7 , -3 ,\t9\n", 7, -3, 9},
      {"\n45\n,\r\n20\t,  2  ", 45, 20, 2},
      {"45,20,2,99,x", 45, 20, 2},
      {"0,0,0", 0, 0, 0},
      {"007,+0,-0", 7, 0, 0},
      {"2147483647,-2147483648,1", 2147483647, -2147483648, 1},
      {"2147483648,-2147483649,99999999999999999999", 30, 10, 1},
      {"-2147483648", -2147483648, 10, 1},
      {"1.5", 30, 10, 1},
      {"1,000", 1, 0, 1},
      {"", 30, 10, 1},
      {"   ", 30, 10, 1},
      {"+,-,+-5", 30, 10, 1},
      {"- 5,4 5,--5", 30, 10, 1},
      {"0x10,1e3,45a", 30, 10, 1},
      {"\xef\xbc\x94\xef\xbc\x95,20", 30, 20, 1},  // full-width digits are not ASCII
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    // Fresh defaults for each text keep one case's numbers out of the next.
    GameConfigValues v = GameConfigValues::From(GameConfigParams{});
    ApplyConfigText(c.text, v);
    EXPECT_EQ(v.secondsBetweenAds, c.seconds);
    EXPECT_EQ(v.minScoreBeforeForcedInterstitials, c.minScore);
    EXPECT_EQ(v.numGamesNeededBetweenAds, c.games);
  }
}

}  // namespace
}  // namespace Orvane::configtest
