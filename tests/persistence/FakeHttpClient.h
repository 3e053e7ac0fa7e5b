#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/HttpClient.h"

namespace eng::nettest {

// Fetches that end only when the test says so, reported at the next Poll as
// the real client does.
class FakeHttpClient : public HttpClient {
 public:
  void Get(const std::string& url, FetchDone done) override {
    requests.push_back(url);
    open_.push_back(std::move(done));
  }

  void Poll() override {
    std::vector<std::pair<FetchDone, std::optional<std::string>>> ended;
    ended.swap(ended_);
    for (auto& [done, text] : ended) done(std::move(text));
  }

  // The oldest open fetch ends with `text` (none: failed) at the next Poll.
  void Answer(std::optional<std::string> text) {
    ended_.emplace_back(std::move(open_.front()), std::move(text));
    open_.pop_front();
  }

  size_t OpenFetches() const { return open_.size(); }

  std::vector<std::string> requests;  // every url asked for, in order

 private:
  std::deque<FetchDone> open_;
  std::vector<std::pair<FetchDone, std::optional<std::string>>> ended_;
};

}  // namespace eng::nettest
