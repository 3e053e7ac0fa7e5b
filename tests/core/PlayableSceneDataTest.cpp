/*
 * Spoils the game's scene data in one place at a time and expects the load to stop with an
 * eng::DataError that points at the fault. Each entry of Mistakes() is one run of the
 * parameterised test: Edit applies its change, LoadInto reads the result into an empty scene, and
 * the message is matched against the entry. A last test loads the data unedited, which shows that
 * the failures come from the edits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/FieldReader.h"
#include "engine/Scene.h"
#include "testkit/ShippedScene.h"

namespace Orvane {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using nlohmann::json;
using Data = testkit::ShippedScene;

// One change a modder might make to the game's scene that the reader used to
// let through and the game then crashed on: now the load stops with a line
// naming the file, the object and the field.
struct Mistake {
  std::string name;
  std::string file;  // the file edited
  std::function<void(json& doc)> make;
  // Empty when the message names no object, as when no run manager can be found by its tag; then
  // only the start of the message and the expectation are compared.
  std::string place;  // where the message says the data is at fault, after its file name
  std::string expected;
  // A missing component can be reported where the reference that needs it stands: Sky1 is edited
  // in game_world.json, but the message names game.json, where the GameManager refers to it.
  std::string named = "";  // the file the message names, when not the one edited
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the bytes of the struct.
void PrintTo(const Mistake& m, std::ostream* out) { *out << m.name; }

// Returns a reference into doc, so assignments through it change the document itself.
json& RunManager(json& doc) { return Data::Component(Data::Object(doc, "GameManager"), "GameManager"); }

// Removes the first component of that type. The return right after the erase matters, since
// erasing invalidates the iterator the loop would go on with. Without a match the object stays as
// it was, and its case fails because the load goes through.
void DropComponent(json& object, const std::string& type) {
  json& list = object["components"];
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)["type"] == type) {
      list.erase(it);
      return;
    }
}

std::vector<Mistake> Mistakes() {
  return {
      {"SkyWithoutItsRenderer", "game_world.json",
       [](json& doc) { DropComponent(Data::Object(doc, "Sky1"), "SpriteRenderer"); },
       "GameManager.GameManager.sky1", "an object that also has a SpriteRenderer component, not \"Sky1\"",
       "game.json"},
      {"StartScreenWithoutItsLock", "game_start.json",
       [](json& doc) {
         Data::Component(Data::Object(doc, "StartScreen"), "GameStartScreenManager").erase("imageEndlessLock");
       },
       "StartScreen.GameStartScreenManager", "the field \"imageEndlessLock\""},
      {"StageTextWithoutItsTween", "game_hud.json",
       [](json& doc) { DropComponent(Data::Object(doc, "TextStage"), "MyTween"); },
       "GameManager.GameManager.textStage", "an object that also has a MyTween component", "game.json"},
      {"BoltTemplateSwappedForTheHarpy", "game.json",
       [](json& doc) { RunManager(doc)["lightningPrefab"] = "Harpy"; },
       "GameManager.GameManager.lightningPrefab", "a template with a LightningScript component, not \"Harpy\""},
      {"HeroWithoutHisCollider", "game_world.json",
       [](json& doc) { DropComponent(Data::Object(doc, "Orvane"), "PolygonCollider"); },
       "Orvane.PlayerScript", "a PolygonCollider component beside it"},
      {"HarpyTemplateWithoutItsWings", "game_enemies.json",
       [](json& doc) { DropComponent(Data::Object(doc, "Harpy"), "SpriteArrayScript"); },
       "templates/Harpy.HarpyScript", "a SpriteArrayScript component beside it"},
      {"RunManagerUntagged", "game.json", [](json& doc) { Data::Object(doc, "GameManager").erase("tag"); },
       "", "an active object tagged \"GameManager\" with a GameManager component"},
      {"TwoHealthIcons", "game.json",
       [](json& doc) { RunManager(doc)["imageHealth"].erase(2); },
       "GameManager.GameManager.imageHealth", "three health icons or more"},
      {"EmptyEndlessTable", "game.json", [](json& doc) { RunManager(doc)["stages"] = json::array(); },
       "GameManager.GameManager.stages", "an ENDLESS table of one stage or more"},
      {"NegativeBlink", "game_world.json",
       [](json& doc) {
         Data::Component(Data::Object(doc, "Orvane"), "PlayerScript")["playerHitBlinkDuration"] = -0.1;
       },
       "Orvane.PlayerScript.playerHitBlinkDuration", "a duration of 0 seconds or more"},
      {"BoltAcrossFromNowhere", "game_enemies.json",
       [](json& doc) {
         // Only the first attack loses its field, so the message has to carry the index 0 in its
         // place.
         Data::Component(Data::Object(doc, "Gods"), "GodsManager")["attackType1"][0].erase("startTrans");
       },
       "Gods.GodsManager.attackType1[0]", "the field \"startTrans\""},
  };
}

class PlayableSceneDataTest : public ::testing::TestWithParam<Mistake> {};

TEST_P(PlayableSceneDataTest, StopsTheLoadNamingTheObjectAndTheField) {
  const Mistake& m = GetParam();
  Data data;
  data.Edit(m.file, m.make);
  eng::Scene scene;
  try {
    data.LoadInto(scene);
    FAIL() << "the load went through";
  } catch (const eng::DataError& e) {
    const std::string message = e.what();
    if (m.place.empty()) {
      EXPECT_THAT(message, StartsWith(data.File("").string()));
    } else {
      const std::string named = data.File(m.named.empty() ? m.file : m.named).string();
      // File and place must match exactly as the start of the message, while the expectation may
      // stand anywhere in it, so the wording around it stays free.
      EXPECT_THAT(message, StartsWith(named + ": " + m.place + ": expected "));
    }
    EXPECT_THAT(message, HasSubstr(m.expected));
  }
}

// The entry names become test names, so they have to be unique and free of spaces and dots.
INSTANTIATE_TEST_SUITE_P(Mistakes, PlayableSceneDataTest, ::testing::ValuesIn(Mistakes()),
                         [](const auto& info) { return info.param.name; });

TEST(PlayableSceneData, TheShippedSceneLoads) {
  Data data;
  eng::Scene scene;
  EXPECT_NO_THROW(data.LoadInto(scene));
}

}  // namespace
}  // namespace Orvane
