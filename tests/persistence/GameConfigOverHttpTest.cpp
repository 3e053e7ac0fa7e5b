/*
 * Runs the configuration fetch over a real HTTP connection to a server in the test. Polling the
 * client delivers the reply and stepping the scene runs the component, so the loop must do both
 * until the values arrive.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Scene.h"
#include "net/CurlHttpClient.h"
#include "persistence/GameConfig.h"
#include "testkit/LocalHttpServer.h"

namespace Orvane::configtest {
namespace {

using namespace std::chrono_literals;

TEST(GameConfigOverHttp, TheServedFileSetsTheValues) {
  eng::nettest::LocalHttpServer server(eng::nettest::ServerManner::Reply(200, "45,20,2\n"));
  const auto http = eng::MakeCurlHttpClient();
  eng::SceneServices services;
  services.http = http.get();
  services.configUrlOverride = server.Url();
  eng::Scene scene(services);
  GameConfig::gameConfigNewed = false;
  GameConfig* config = scene.CreateObject("GameManager")->AddComponent<GameConfig>();
  scene.Activate();

  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // The body has to run once before the test of loading, because the flag is still false until the
  // first frame starts the fetch. The deadline keeps a lost reply from hanging the test.
  do {
    http->Poll();
    scene.Step(eng::FrameInput{});
    std::this_thread::sleep_for(1ms);
  } while (config->loading && std::chrono::steady_clock::now() < deadline);

  EXPECT_FALSE(config->loading);
  EXPECT_EQ(config->gameConfig.secondsBetweenAds, 45);
  EXPECT_EQ(config->gameConfig.minScoreBeforeForcedInterstitials, 20);
  EXPECT_EQ(config->gameConfig.numGamesNeededBetweenAds, 2);
}

}  // namespace
}  // namespace Orvane::configtest
