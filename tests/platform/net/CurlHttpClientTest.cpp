/*
 * Fetches from small local servers through the curl client and checks what each fetch reports.
 * Start begins a fetch and returns a shared record that the callback fills in. The callback is
 * expected to run only inside Poll, so PollUntilEnded keeps calling it until the records are
 * marked ended or patience runs out; Fetch joins both steps for one address. Some tests then wait
 * for the server to see the client hang up, since a fetch that has ended must also let go of its
 * connection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/CurlHttpClient.h"
#include "testkit/LocalHttpServer.h"

namespace eng::nettest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Keeps ended apart from text because a failed fetch ends with no text at all, while an empty file
// ends with a text of length 0.
struct Ending {
  bool ended = false;
  std::optional<std::string> text;
  std::thread::id reportedOn;
};

std::shared_ptr<Ending> Start(HttpClient& client, const std::string& url) {
  auto ending = std::make_shared<Ending>();
  // The callback holds its own share of the record, so the record stays valid however late the
  // callback runs, even if the test has let go of it.
  client.Get(url, [ending](std::optional<std::string> text) {
    ending->text = std::move(text);
    ending->ended = true;
    ending->reportedOn = std::this_thread::get_id();
  });
  return ending;
}

// Polls as the frame loop does until the fetches end or `patience` runs out.
void PollUntilEnded(HttpClient& client, const std::vector<std::shared_ptr<Ending>>& endings,
                    Clock::duration patience = 5s) {
  const auto deadline = Clock::now() + patience;
  auto allEnded = [&] {
    for (const auto& e : endings)
      if (!e->ended) return false;
    return true;
  };
  // Running out of patience is not reported here, so callers must check ended themselves.
  while (!allEnded() && Clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
    client.Poll();
  }
}

Ending Fetch(HttpClient& client, const std::string& url) {
  auto ending = Start(client, url);
  PollUntilEnded(client, {ending});
  return *ending;
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + 3s;
  while (!condition() && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
  // Asks once more after the deadline, so a condition that came true during the last sleep still
  // counts.
  return condition();
}

// Short enough that a server that never answers costs the test about a second.
HttpLimits QuickLimits() {
  HttpLimits limits;
  limits.connectTimeout = 1000ms;
  limits.totalTimeout = 1200ms;
  return limits;
}

// Without a Content-Length the body ends when the connection closes, so a client learns its size
// only as the bytes arrive.
ServerManner UnstatedLength(const std::string& body) {
  ServerManner m;
  m.head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
  m.body = body;
  return m;
}

TEST(CurlHttpClient, TextOnlyForACompleteSuccessfulAnswerWithinTheCap) {
  ServerManner redirectToFile;
  // The redirect leads from the web to a local file; following it would hand that file's content
  // to the caller as if it were the answer.
  redirectToFile.head =
      "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\nConnection: close\r\n";
  const struct {
    const char* name;
    ServerManner manner;
    std::optional<std::string> text;
  } cases[] = {
      {"the values", ServerManner::Reply(200, "45,20,2"), "45,20,2"},
      {"an empty file", ServerManner::Reply(200, ""), ""},
      {"not found", ServerManner::Reply(404, "no such file"), std::nullopt},
      {"server error", ServerManner::Reply(503, "busy"), std::nullopt},
      {"exactly the cap", ServerManner::Reply(200, std::string(4096, '1')), std::string(4096, '1')},
      {"stated length over the cap", ServerManner::Reply(200, std::string(4097, '1')), std::nullopt},
      {"unstated length within the cap", UnstatedLength("45,20,2"), "45,20,2"},
      {"unstated length over the cap", UnstatedLength(std::string(5000, '1')), std::nullopt},
      {"redirect to a file", redirectToFile, std::nullopt},
  };
  const auto client = MakeCurlHttpClient(QuickLimits());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh server while the client is kept, so a failed fetch must not spoil the
    // next one.
    LocalHttpServer server(c.manner);
    const Ending e = Fetch(*client, server.Url());
    ASSERT_TRUE(e.ended);
    EXPECT_EQ(e.text, c.text);
  }
}

TEST(CurlHttpClient, FollowsARedirectToAnotherWebAddress) {
  LocalHttpServer target(ServerManner::Reply(200, "45,20,2"));
  ServerManner moved;
  moved.head = "HTTP/1.1 301 Moved\r\nLocation: " + target.Url() +
               "\r\nContent-Length: 0\r\nConnection: close\r\n";
  LocalHttpServer redirector(moved);
  const auto client = MakeCurlHttpClient(QuickLimits());
  EXPECT_EQ(Fetch(*client, redirector.Url()).text, "45,20,2");
}

TEST(CurlHttpClient, AddressesThatCannotServeFailWithoutText) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(RefusingPort()) + "/config/ads.txt";
  const auto client = MakeCurlHttpClient(QuickLimits());
  for (const std::string& url : {refused, std::string("file:///etc/hostname"),
                                 std::string("ftp://127.0.0.1/ads.txt"), std::string("not an address")}) {
    SCOPED_TRACE(url);
    const Ending e = Fetch(*client, url);
    ASSERT_TRUE(e.ended);
    EXPECT_FALSE(e.text);
  }
}

TEST(CurlHttpClient, AServerThatNeverAnswersFailsWhenTheTimeRunsOut) {
  LocalHttpServer server({ServerManner::Kind::Silent, "", ""});
  const auto client = MakeCurlHttpClient(QuickLimits());
  const Ending e = Fetch(*client, server.Url());
  ASSERT_TRUE(e.ended);
  EXPECT_FALSE(e.text);
  // The server notices the closed connection a little after the fetch ends, hence the wait instead
  // of a single check.
  EXPECT_TRUE(Eventually([&] { return server.ClientHungUp(); }));
}

TEST(CurlHttpClient, AnEndlessBodyIsCutOffAtTheCap) {
  LocalHttpServer server({ServerManner::Kind::Endless, "HTTP/1.1 200 OK\r\nConnection: close\r\n", ""});
  // With the default limits the time allowed is ten seconds, longer than the 5 s that Fetch polls,
  // so only the size cap can end this fetch in time.
  const auto client = MakeCurlHttpClient();
  const Ending e = Fetch(*client, server.Url());
  ASSERT_TRUE(e.ended);
  EXPECT_FALSE(e.text);
  EXPECT_TRUE(Eventually([&] { return server.ClientHungUp(); }));
}

TEST(CurlHttpClient, FetchesEndOnTheMainThreadInsidePollEachWithItsOwnText) {
  LocalHttpServer first(ServerManner::Reply(200, "1,2,3"));
  LocalHttpServer second(ServerManner::Reply(200, "4,5,6"));
  const auto client = MakeCurlHttpClient(QuickLimits());
  const auto a = Start(*client, first.Url());
  const auto b = Start(*client, second.Url());
  // Gives both answers time to arrive while nobody calls Poll; the records must still be untouched
  // afterwards.
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(a->ended || b->ended);

  PollUntilEnded(*client, {a, b});
  ASSERT_TRUE(a->ended && b->ended);
  EXPECT_EQ(a->text, "1,2,3");
  EXPECT_EQ(b->text, "4,5,6");
  EXPECT_EQ(a->reportedOn, std::this_thread::get_id());
  EXPECT_EQ(b->reportedOn, std::this_thread::get_id());
}

TEST(CurlHttpClient, DestroyingItMidFetchReturnsAtOnceAndDropsTheConnection) {
  LocalHttpServer server({ServerManner::Kind::Silent, "", ""});
  auto client = MakeCurlHttpClient();  // the full ten seconds to wait
  const auto pending = Start(*client, server.Url());
  // About 200 ms of polling lets the connection open, so that the client is destroyed in the
  // middle of a fetch and not before it began.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(10ms);
    client->Poll();
  }
  ASSERT_FALSE(pending->ended);

  const auto before = Clock::now();
  client.reset();
  // Far below the ten seconds the fetch could still wait, so destruction must break off the
  // transfer. The callback is dropped too: ended stays false.
  EXPECT_LT(Clock::now() - before, 300ms);
  EXPECT_FALSE(pending->ended);
  EXPECT_TRUE(Eventually([&] { return server.ClientHungUp(); }));
}

}  // namespace
}  // namespace eng::nettest
