/*
 * Fetches URLs on one worker thread through a libcurl multi handle and delivers results on the
 * thread that calls Poll. Get files the callback under a fresh id, queues the request and wakes
 * the worker. The worker runs the transfer and queues an Outcome with that id, which Poll matches
 * back to its callback. The two threads share the request and outcome queues under the mutex, plus
 * the atomic quitting flag.
 */
#include "net/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

namespace {

using FetchId = uint64_t;

struct Request {
  FetchId id = 0;
  std::string url;
};

// No text means the fetch failed; a successful fetch with an empty body still holds an empty
// string.
struct Outcome {
  FetchId id = 0;
  std::optional<std::string> text;
};

// One running transfer, as the worker drives it.
struct Transfer {
  FetchId id = 0;
  std::size_t maxBodyBytes = 0;
  std::string body;
};

// Returning less than was offered makes libcurl abort the transfer.
size_t KeepBody(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  // With a cap of 100 and 80 bytes held, a chunk of 20 fits but one of 30 aborts the transfer,
  // which then ends without text. This also covers replies that state no length.
  if (t.body.size() + n > t.maxBodyBytes) return 0;
  t.body.append(data, n);
  return n;
}

// libcurl's global setup must come before its handles are made, and call_once keeps several
// clients from repeating it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(const HttpLimits& limits) : limits_(limits) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    // Started last, since Work uses multi_ at once. Without a multi handle there is no worker, and
    // Get fails each request itself.
    if (multi_) worker_ = std::thread([this] { Work(); });
  }

  ~CurlHttpClient() override {
    // The flag is set before the wakeup, so the worker sees it on waking. The join comes before
    // the cleanup because the worker uses multi_ until it returns.
    quitting_ = true;
    if (multi_) curl_multi_wakeup(multi_);
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(multi_);
  }

  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Get(const std::string& url, FetchDone done) override {
    const FetchId id = nextId_++;
    waiting_.emplace(id, std::move(done));
    {
      std::lock_guard lock(mutex_);
      // A failure known here is still queued, so the callback runs from Poll and never inside Get.
      if (multi_)
        requests_.push_back({id, url});
      else
        outcomes_.push_back({id, std::nullopt});
    }
    if (multi_) curl_multi_wakeup(multi_);
  }

  void Poll() override {
    std::vector<Outcome> ended;
    {
      std::lock_guard lock(mutex_);
      // Taken out under the lock but handled after it, because a callback may call Get, which
      // locks the same mutex.
      ended.swap(outcomes_);
    }
    for (Outcome& o : ended) {
      auto it = waiting_.find(o.id);
      // Moved out and erased before the call: a callback that calls Get inserts into waiting_,
      // which could invalidate the iterator.
      FetchDone done = std::move(it->second);
      waiting_.erase(it);
      done(std::move(o.text));
    }
  }

 private:
  void Work() {
    while (!quitting_) {
      StartRequested();
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      CollectEnded();
      // Wakes early for a new request, for the destructor, or when a
      // transfer has something to do.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Transfers still running at shutdown are dropped without an outcome. Their easy handles must
    // leave the multi handle before either is freed.
    for (auto& [easy, transfer] : running_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
    running_.clear();
  }

  void StartRequested() {
    std::vector<Request> requests;
    {
      std::lock_guard lock(mutex_);
      requests.swap(requests_);
    }
    for (const Request& r : requests) {
      // On the heap because the easy handle keeps this address for KeepBody; it stays the same
      // when ownership moves into running_.
      auto transfer = std::make_unique<Transfer>();
      transfer->id = r.id;
      transfer->maxBodyBytes = limits_.maxBodyBytes;
      CURL* easy = MakeEasy(r.url, *transfer);
      if (!easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        if (easy) curl_easy_cleanup(easy);
        // A request that cannot start still yields an outcome, or its callback would wait forever.
        Report({r.id, std::nullopt});
        continue;
      }
      running_.emplace(easy, std::move(transfer));
    }
  }

  CURL* MakeEasy(const std::string& url, Transfer& transfer) const {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Leaving mid-lookup must not wait for the resolver thread.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.lowSpeedWindow.count()));
    // A stated length over the cap fails before any of the body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "orvane/" ORVANE_VERSION);
    return easy;
  }

  void CollectEnded() {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      // Copied now, because msg is no longer valid once its handle is removed below.
      const CURLcode result = msg->data.result;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      auto it = running_.find(easy);
      Transfer& t = *it->second;
      Outcome outcome{t.id, std::nullopt};
      // libcurl counts an HTTP error page as a completed transfer, so the status is checked too: a
      // 404 gives no text.
      if (result == CURLE_OK && status >= 200 && status < 300) outcome.text = std::move(t.body);
      Report(std::move(outcome));
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      // Erased last, as the easy handle points at this Transfer until it is cleaned up.
      running_.erase(it);
    }
  }

  void Report(Outcome outcome) {
    std::lock_guard lock(mutex_);
    outcomes_.push_back(std::move(outcome));
  }

  const HttpLimits limits_;
  CURLM* multi_ = nullptr;
  std::atomic<bool> quitting_{false};

  // Main thread only.
  FetchId nextId_ = 1;
  std::unordered_map<FetchId, FetchDone> waiting_;

  // Handed between the threads under the mutex.
  std::mutex mutex_;
  std::vector<Request> requests_;
  std::vector<Outcome> outcomes_;

  // Worker only.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running_;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient(const HttpLimits& limits) {
  return std::make_unique<CurlHttpClient>(limits);
}

}  // namespace eng
