/*
 * Condenses the flights of one level into a Summary. Summarise collects the times that are present
 * into separate lists, so a median covers just the runs in which that event happened, while the
 * shares are taken over all runs.
 */
#include "Summary.h"

#include <algorithm>
#include <cmath>

namespace balance {

std::optional<double> Percentile(std::vector<double> values, double share) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  // Five values at a share of 0.9 give ceil(4.5) = 5, the largest. The clamp makes a share of 0
  // pick the smallest.
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

namespace {

// The middle value, or the mean of the two middle ones.
std::optional<double> Median(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

Summary Summarise(const std::string& name, bool endless, const std::vector<Outcome>& outcomes) {
  Summary s;
  s.name = name;
  s.endless = endless;
  s.runs = static_cast<int>(outcomes.size());
  std::vector<double> hits, deaths, scores;
  double longest = 0;
  int finished = 0;
  for (const Outcome& o : outcomes) {
    finished += o.finished ? 1 : 0;
    if (o.firstHit) hits.push_back(*o.firstHit);
    if (o.death) {
      deaths.push_back(*o.death);
      // Deaths with no stage name are counted together under "?".
      ++s.deathsByStage[o.deathStage.empty() ? "?" : o.deathStage];
    }
    scores.push_back(o.score);
    longest = std::max(longest, o.flown);
  }
  if (s.runs > 0) s.finishedShare = static_cast<double>(finished) / s.runs;
  s.medianFirstHit = Median(hits);
  s.medianDeath = Median(deaths);
  if (!deaths.empty()) s.earliestDeath = *std::min_element(deaths.begin(), deaths.end());
  if (endless) {
    s.medianScore = Median(scores);
    s.p90Score = Percentile(scores, 0.9);
  }
  const int seconds = static_cast<int>(std::ceil(longest));
  // A death at 2.5 s is alive at 2 and gone at 3, so with four runs the share falls from 1 to 0.75
  // there. No runs leave the curve empty and avoid a division by zero.
  for (int t = 0; t <= seconds && s.runs > 0; ++t) {
    const auto alive =
        std::count_if(deaths.begin(), deaths.end(), [t](double d) { return d > t; }) +
        (s.runs - static_cast<long>(deaths.size()));
    s.survival.push_back(static_cast<double>(alive) / s.runs);
  }
  return s;
}

}  // namespace balance
