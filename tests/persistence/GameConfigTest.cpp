/*
 * Checks when the configuration component fetches its file and what it does with the reply. Start,
 * regaining focus and resuming from pause can each begin a fetch, but not while another is
 * running. The fake client holds every fetch open until a test answers it, and Frame then delivers
 * the answer, so the tests control the exact frame in which values change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FakeHttpClient.h"
#include "testkit/ReportJson.h"
#include "engine/Scene.h"
#include "persistence/GameConfig.h"

namespace Orvane::configtest {
namespace {

using Fetches = std::vector<std::string>;

// The configuration on an object of its own, its fetches answered by hand.
class RemoteConfig : public testing::Test {
 protected:
  // The flag belongs to the type: every scene starts as a fresh launch.
  void SetUp() override { GameConfig::gameConfigNewed = false; }

  void Build(eng::SceneServices services) {
    scene = std::make_unique<eng::Scene>(std::move(services));
    object = scene->CreateObject("GameManager");
    config = object->AddComponent<GameConfig>();
    // Activation does not start the fetch; that waits for the first frame, which leaves tests room
    // to send events before it.
    scene->Activate();
  }
  void BuildWithNetwork() {
    eng::SceneServices services;
    services.http = &http;
    Build(std::move(services));
  }
  // The frame loop: fetches report, then the frame runs.
  void Frame() {
    // Polling comes first, so an answer given before Frame is applied within that same call, while
    // a fetch begun by the step can report in the next Frame at the earliest.
    http.Poll();
    scene->Step(eng::FrameInput{});
  }
  void ExpectValues(int32_t seconds, int32_t minScore, int32_t games) const {
    EXPECT_EQ(config->gameConfig.secondsBetweenAds, seconds);
    EXPECT_EQ(config->gameConfig.minScoreBeforeForcedInterstitials, minScore);
    EXPECT_EQ(config->gameConfig.numGamesNeededBetweenAds, games);
  }

  // Declared before the scene and so destroyed after it, since the scene's services keep a pointer
  // to this client.
  eng::nettest::FakeHttpClient http;
  std::unique_ptr<eng::Scene> scene;
  eng::GameObject* object = nullptr;
  GameConfig* config = nullptr;
};

TEST_F(RemoteConfig, StartFetchesTheGameAddressAndTakesTheValuesWhenTheFileArrives) {
  BuildWithNetwork();
  Frame();
  EXPECT_EQ(http.requests, Fetches{GameConfig::kConfigAddress});
  EXPECT_TRUE(GameConfig::gameConfigNewed);
  EXPECT_TRUE(config->loading);
  // A frame without an answer leaves the defaults in place and the fetch open.
  Frame();
  ExpectValues(30, 10, 1);

  http.Answer("45,20,2");
  Frame();
  ExpectValues(45, 20, 2);
  EXPECT_FALSE(config->loading);
}

TEST_F(RemoteConfig, AFailedFetchChangesNothingAndTheNextOneMayStart) {
  BuildWithNetwork();
  Frame();
  http.Answer(std::nullopt);
  Frame();
  ExpectValues(30, 10, 1);
  EXPECT_FALSE(config->loading);

  // The failure cleared the loading flag, so the next focus event is free to fetch again.
  scene->BroadcastFocus(true);
  EXPECT_EQ(http.requests.size(), 2u);
}

TEST_F(RemoteConfig, ComingBackToTheForegroundFetchesOnlyWhenIdle) {
  BuildWithNetwork();
  Frame();
  scene->BroadcastFocus(true);
  // Resuming is reported as pause false, and focus gained as focus true; both arrive here during
  // the open fetch and neither adds a request.
  scene->BroadcastPause(false);
  EXPECT_EQ(http.requests.size(), 1u) << "a fetch is still running";

  http.Answer("45");
  Frame();
  ExpectValues(45, 10, 1);
  scene->BroadcastFocus(false);
  scene->BroadcastPause(true);
  EXPECT_EQ(http.requests.size(), 1u) << "leaving the foreground fetches nothing";

  scene->BroadcastPause(false);
  EXPECT_EQ(http.requests.size(), 2u);
  http.Answer("x,20,2");
  Frame();
  // Replies build on the values already held: the unreadable first piece keeps 45 from the
  // previous reply instead of going back to the default 30.
  ExpectValues(45, 20, 2);

  scene->BroadcastFocus(true);
  EXPECT_EQ(http.requests.size(), 3u);
}

TEST_F(RemoteConfig, EventsBeforeStartAreIgnored) {
  BuildWithNetwork();
  scene->BroadcastFocus(true);
  scene->BroadcastPause(false);
  EXPECT_TRUE(http.requests.empty());
  EXPECT_FALSE(config->loading);

  Frame();
  // The early events were dropped, not queued: the first frame makes a single request.
  EXPECT_EQ(http.requests.size(), 1u);
}

TEST_F(RemoteConfig, TheOperatorsAddressReplacesTheGameOne) {
  eng::SceneServices services;
  services.http = &http;
  services.configUrlOverride = "http://127.0.0.1:8080/test.txt";
  Build(std::move(services));
  Frame();
  EXPECT_EQ(http.requests, Fetches{"http://127.0.0.1:8080/test.txt"});
}

TEST_F(RemoteConfig, WithoutANetworkStackEveryFetchEndsAtOnce) {
  Build(eng::SceneServices{});
  Frame();
  EXPECT_FALSE(config->loading);
  ExpectValues(30, 10, 1);
  // With no client the fetch ends within the call, so loading must not stay set, or it would block
  // later fetches.
  scene->BroadcastFocus(true);
  EXPECT_FALSE(config->loading);
}

TEST_F(RemoteConfig, AFetchCutShortByHidingTheObjectNeitherBlocksTheNextNorLandsLate) {
  BuildWithNetwork();
  Frame();
  // Hiding the object abandons the fetch on the component's side, but the client still holds it
  // open. That is why two fetches are open below and the first answer belongs to the abandoned
  // one.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(config->loading);

  scene->BroadcastFocus(true);
  ASSERT_EQ(http.requests.size(), 2u);
  http.Answer("45,20,2");  // the abandoned one
  Frame();
  ExpectValues(30, 10, 1);
  http.Answer("46,21,3");
  Frame();
  ExpectValues(46, 21, 3);
}

TEST_F(RemoteConfig, ReportsTheLiveValues) {
  BuildWithNetwork();
  Frame();
  http.Answer("45,-3,0");
  Frame();
  const nlohmann::json line = eng::testkit::ReportJson([&](eng::ReportObject out) {
    // A field set beforehand shows that WriteReport adds its own entry and keeps what the report
    // already holds.
    out.Set("frame", 2);
    config->WriteReport(out);
  });
  EXPECT_EQ(line["config"], (nlohmann::json{{"secondsBetweenAds", 45},
                                            {"minScoreBeforeForcedInterstitials", -3},
                                            {"numGamesNeededBetweenAds", 0}}));
  EXPECT_EQ(line["frame"], 2);
}

}  // namespace
}  // namespace Orvane::configtest
