#include "web/FetchHttpClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

// clang-format off
// A request the browser has stopped, as the desktop's transfer stops once a
// body passes the cap: emscripten only lets go of its record of it.
EM_JS(void, orvane_abort_fetch, (unsigned id), {
  const xhr = Fetch.xhrs[id - 1];
  if (xhr) xhr.abort();
});
// clang-format on

struct Finished {
  FetchDone done;
  std::optional<std::string> text;
};

// What the client and its running fetches share; a fetch that ends after the
// client has gone finds it expired and reports nothing.
struct Outbox {
  std::vector<Finished> finished;
  std::size_t maxBodyBytes;
};

struct Request {
  std::weak_ptr<Outbox> outbox;
  FetchDone done;
};

bool IsHttp(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Reports a fetch once; the browser may call again while it is closed.
void Settle(emscripten_fetch_t* fetch, std::optional<std::string> text) {
  auto* request = static_cast<Request*>(fetch->userData);
  if (!request) return;
  fetch->userData = nullptr;
  if (const auto outbox = request->outbox.lock())
    outbox->finished.push_back({std::move(request->done), std::move(text)});
  delete request;
}

std::size_t CapOf(const emscripten_fetch_t* fetch) {
  const auto* request = static_cast<const Request*>(fetch->userData);
  const auto outbox = request ? request->outbox.lock() : nullptr;
  return outbox ? outbox->maxBodyBytes : 0;
}

void OnSuccess(emscripten_fetch_t* fetch) {
  if (fetch->numBytes > CapOf(fetch))
    Settle(fetch, std::nullopt);
  else
    Settle(fetch, std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes)));
  emscripten_fetch_close(fetch);
}

// An HTTP error status, a refused or failed connection, or the timeout.
void OnError(emscripten_fetch_t* fetch) {
  Settle(fetch, std::nullopt);
  emscripten_fetch_close(fetch);
}

void OnProgress(emscripten_fetch_t* fetch) {
  const std::size_t cap = CapOf(fetch);
  if (fetch->totalBytes <= cap && fetch->dataOffset + fetch->numBytes <= cap) return;
  Settle(fetch, std::nullopt);
  orvane_abort_fetch(fetch->id);
  // Closing a fetch in flight reports it as failed once more: it is settled.
  fetch->__attributes.onerror = nullptr;
  emscripten_fetch_close(fetch);
}

class FetchHttpClient final : public HttpClient {
 public:
  explicit FetchHttpClient(const HttpLimits& limits)
      : limits_(limits), outbox_(std::make_shared<Outbox>(Outbox{{}, limits.maxBodyBytes})) {}

  void Get(const std::string& url, FetchDone done) override {
    if (!IsHttp(url)) {
      outbox_->finished.push_back({std::move(done), std::nullopt});
      return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits_.totalTimeout.count());
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    attr.userData = new Request{outbox_, std::move(done)};
    emscripten_fetch(&attr, url.c_str());
  }

  void Poll() override {
    if (outbox_->finished.empty()) return;
    // A callback may fetch again; what it starts reports at a later poll.
    std::vector<Finished> finished = std::exchange(outbox_->finished, {});
    for (Finished& f : finished) f.done(std::move(f.text));
  }

 private:
  HttpLimits limits_;
  std::shared_ptr<Outbox> outbox_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeFetchHttpClient(const HttpLimits& limits) {
  return std::make_unique<FetchHttpClient>(limits);
}

}  // namespace eng
