#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Run.h"

namespace balance {

// One line of the table: the flights of one level, or of ENDLESS.
struct Summary {
  std::string name;
  bool endless = false;
  int runs = 0;
  double finishedShare = 0;  // 0 to 1; ARCADE only
  std::optional<double> medianFirstHit, medianDeath, earliestDeath;
  std::map<std::string, int> deathsByStage;
  std::optional<double> medianScore, p90Score;  // ENDLESS only
  // The share of runs still alive at each whole second from the first flap;
  // a run that finished its level lives on.
  std::vector<double> survival;
};

Summary Summarise(const std::string& name, bool endless, const std::vector<Outcome>& outcomes);

// The value below which `share` of the values lie, by nearest rank; none of none.
std::optional<double> Percentile(std::vector<double> values, double share);

}  // namespace balance
