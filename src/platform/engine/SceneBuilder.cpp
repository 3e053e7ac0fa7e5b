/*
 * Turns a JSON scene file into objects of a Scene, and builds copies of templates while the game
 * runs. LoadInto reads a file and its includes, registers the templates and passes each object
 * description to the recursive BuildObject. Fixups queued on the way run once all the objects
 * exist, when names can be resolved. New objects stay out of the running scene and are noted in a
 * list, so a failed build can take them back; MarkLive admits them at the end. Loading also builds
 * each template once on trial and discards the result.
 */
#include "engine/SceneBuilder.h"

#include <cmath>
#include <set>

#include "engine/AssetLibrary.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/RegularFile.h"

namespace eng {

using nlohmann::json;

// Always throws, and callers rely on it: the code after a failed check assumes valid data. A
// typical message is "main.json: Door.tag: expected a text".
void BuildContext::Fail(const std::string& where, const std::string& expected) const {
  throw DataError(file_ + ": " + where + ": expected " + expected);
}

// emplace keeps the first entry, so among objects sharing a short name the one built first answers
// to it; a later one can still be reached by its path. A root's path equals its name and needs one
// entry.
void BuildContext::Name(const std::string& name, const std::string& pathName, GameObject* o) {
  names_.emplace(name, o);
  if (pathName != name) names_.emplace(pathName, o);
}

// The nearest context wins. While a template is tried out, the enclosing context supplies the
// objects of the file being loaded, which Scene::Find would skip because they are not live yet.
// The result is null if no one knows the name.
GameObject* BuildContext::Resolve(const std::string& name) const {
  if (auto it = names_.find(name); it != names_.end()) return it->second;
  return enclosing_ ? enclosing_->Resolve(name) : scene_.Find(name);
}

void BuildContext::RunFixups() {
  for (auto& f : fixups_) f();
  fixups_.clear();
}

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxSceneFileBytes = 4 << 20;
// Objects nest this deep at most through "children"; the JSON itself a
// little deeper, for the components' fields. Deeper data only ever comes
// from a fault, and would otherwise run the reader out of stack.
constexpr int kMaxObjectDepth = 32;
// Each object level costs two JSON levels, the object and its "children" list; with 16 to spare
// for fields that makes 2 * 32 + 16 = 80.
constexpr int kMaxJsonDepth = 2 * kMaxObjectDepth + 16;

// BuildObject refuses other keys, so a misspelt field is reported instead of ignored. A new field
// has to be added here and to the message there.
const std::set<std::string> kObjectKeys = {"name",       "tag",      "active",
                                           "position",   "rotation", "scale",
                                           "components", "children", "keepAcrossScenes"};

// With two numbers, z comes from the fallback: a scale of [2, 3] becomes 2, 3, 1. The finite check
// is made on the float, because 1e39 fits a double but not a float.
Vec3 ReadVec3(const BuildContext& ctx, const json& j, const std::string& where, Vec3 fallback) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    ctx.Fail(where, "a list of 2 or 3 numbers");
  for (const auto& n : j)
    if (!n.is_number() || !std::isfinite(n.get<float>()))
      ctx.Fail(where, "a list of 2 or 3 numbers within a float's range");
  return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : fallback.z};
}

float ReadDegrees(const BuildContext& ctx, const json& j, const std::string& where) {
  if (!j.is_number() || !std::isfinite(j.get<float>())) ctx.Fail(where, "a number of degrees");
  return j.get<float>();
}

// Builds one object and then its children, so a parent exists before its children attach to it.
// The caller owns the undo: on a throw, `built` lists what has been made so far.
GameObject* BuildObject(BuildContext& ctx, const json& j, const std::string& parentPath,
                        GameObject* parent, std::vector<GameObject*>& built, int depth = 1) {
  // The object's own name is not known yet, so faults up to that point are reported against its
  // parent.
  const std::string here = parentPath.empty() ? "objects" : parentPath;
  // A root has depth 1, so 32 levels pass and the 33rd is refused before it is created.
  if (depth > kMaxObjectDepth)
    ctx.Fail(here + ".children",
             "objects nested at most " + std::to_string(kMaxObjectDepth) + " deep");
  if (!j.is_object()) ctx.Fail(here, "an object description");
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    ctx.Fail(here, "an object with a \"name\"");
  const std::string name = j["name"].get<std::string>();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (const auto& [key, value] : j.items())
    if (!kObjectKeys.count(key))
      ctx.Fail(path, "one of the object fields name, tag, active, position, rotation, scale, components, "
                     "children, keepAcrossScenes, not \"" + key + "\"");

  Scene& scene = ctx.scene();
  GameObject* o = scene.CreateUnbuilt(name, parent);
  // Noted right after creation, because almost any check below can throw and DestroyUnbuilt
  // removes only what is listed.
  built.push_back(o);
  ctx.Name(name, path, o);
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) ctx.Fail(path + ".tag", "a text");
    o->SetTag(j["tag"].get<std::string>());
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) ctx.Fail(path + ".active", "true or false");
    o->SetActive(j["active"].get<bool>());
  }
  Transform& t = o->transform();
  if (j.contains("position")) t.SetLocalPosition(ReadVec3(ctx, j["position"], path + ".position", {}));
  if (j.contains("scale")) t.SetLocalScale(ReadVec3(ctx, j["scale"], path + ".scale", {1, 1, 1}));
  if (j.contains("rotation")) t.SetLocalRotation(ReadDegrees(ctx, j["rotation"], path + ".rotation"));
  if (j.contains("keepAcrossScenes")) {
    if (!j["keepAcrossScenes"].is_boolean()) ctx.Fail(path + ".keepAcrossScenes", "true or false");
    // The children do not exist yet, so the walk reaches just this object and its ancestors. That
    // is enough, as ClearForNewScene decides by the root.
    if (j["keepAcrossScenes"].get<bool>()) scene.KeepAcrossScenes(o);
  }

  if (j.contains("components")) {
    const json& list = j["components"];
    if (!list.is_array()) ctx.Fail(path + ".components", "a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
      const json& cj = list[i];
      const std::string cwhere = path + ".components[" + std::to_string(i) + "]";
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
        ctx.Fail(cwhere, "a component with a \"type\"");
      const std::string type = cj["type"].get<std::string>();
      // Gives null for a type the registry does not know, which is reported along with the known
      // names.
      auto component = ComponentRegistry::Instance().Create(type);
      if (!component)
        ctx.Fail(cwhere + ".type", "a known component type (" +
                                       ComponentRegistry::Instance().KnownNames() + "), not \"" +
                                       type + "\"");
      Component* c = o->AddComponent(std::move(component));
      const std::string fieldsPath = path + "." + type;
      // "type" and "enabled" are handled here rather than by the component's Reflect, so the
      // reader is told of them up front.
      FieldReader reader(ctx, cj, fieldsPath, {"type", "enabled"});
      if (cj.contains("enabled")) {
        if (!cj["enabled"].is_boolean()) ctx.Fail(fieldsPath + ".enabled", "true or false");
        c->SetEnabled(cj["enabled"].get<bool>());
      }
      c->Reflect(reader);
      reader.Finish();
    }
  }
  if (j.contains("children")) {
    const json& kids = j["children"];
    if (!kids.is_array()) ctx.Fail(path + ".children", "a list of objects");
    for (const auto& kid : kids) BuildObject(ctx, kid, path, o, built, depth + 1);
  }
  return o;
}

json ParseFile(const fs::path& file) {
  const RegularFile read = ReadRegularFile(file, kMaxSceneFileBytes);
  if (read.outcome == RegularFile::Outcome::Missing)
    throw DataError(file.string() + ": cannot open the file");
  if (read.outcome == RegularFile::Outcome::Refused)
    throw DataError(file.string() + ": the file: expected a regular file of at most " +
                    std::to_string(kMaxSceneFileBytes) + " bytes (it " + read.problem + ")");
  // Throwing ends the parse at once, whereas returning false would merely drop the value and read
  // on. The outermost bracket has depth 0, so 80 levels pass and the 81st is refused.
  const json::parser_callback_t limitDepth = [&file](int depth, json::parse_event_t event, json&) {
    const bool opens = event == json::parse_event_t::object_start ||
                       event == json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth)
      throw DataError(file.string() + ": not valid JSON: expected lists and objects nested at most " +
                      std::to_string(kMaxJsonDepth) + " deep");
    return true;
  };
  // parse_error derives from json::exception, so its handler has to come first to keep the two
  // messages apart.
  try {
    return json::parse(read.bytes, limitDepth, true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    throw DataError(file.string() + ": not valid JSON: " + e.what());
  } catch (const json::exception& e) {
    // A number beyond a double's range, for one.
    throw DataError(file.string() + ": not valid JSON: expected numbers a double can hold (" +
                    e.what() + ")");
  }
}

// The same file reached twice is refused, however its name is written.
fs::path Canonical(const BuildContext& ctx, const fs::path& file, const std::string& where) {
  std::error_code error;
  // Accepts a path whose last parts do not exist, so a missing file gets as far as ParseFile and
  // its clearer message.
  fs::path canonical = fs::weakly_canonical(file, error);
  if (error) ctx.Fail(where, "a file name that can be opened (" + error.message() + ")");
  return canonical;
}

// Keeps the whole description, from which BuildObject makes every copy. Only the name, position
// and rotation are checked here; faults in the rest show in the trial build.
Template ReadTemplate(const BuildContext& ctx, const json& j, const std::string& where) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    ctx.Fail(where, "a template object with a \"name\"");
  Template t;
  t.name = j["name"].get<std::string>();
  t.file = ctx.file();
  t.where = "templates/" + t.name;
  t.description = j;
  if (j.contains("position")) t.position = ReadVec3(ctx, j["position"], t.where + ".position", {});
  if (j.contains("rotation")) t.rotation = ReadDegrees(ctx, j["rotation"], t.where + ".rotation");
  return t;
}

// Within one file the order is layers, includes, templates, objects, so what an included file
// defines is in place before this file's own templates and objects.
void LoadInto(Scene& scene, const std::filesystem::path& file, std::vector<GameObject*>& built,
              BuildContext& ctx, std::vector<const Template*>& templatesToCheck,
              std::set<std::filesystem::path>& seen) {
  const json root = ParseFile(file);
  // Messages name the context's current file, so the outer name is put back once this file is
  // done.
  const std::string outerFile = ctx.file();
  ctx.SetFile(file.string());
  if (!root.is_object()) ctx.Fail("top", "an object with include, sortingLayers, templates, objects");
  for (const auto& [key, value] : root.items())
    if (key != "include" && key != "sortingLayers" && key != "templates" && key != "objects")
      ctx.Fail(key, "one of include, sortingLayers, templates, objects");
  // Layers first, so the objects below can be checked against them.
  if (root.contains("sortingLayers")) {
    const json& value = root["sortingLayers"];
    std::vector<std::string> layers;
    if (!value.is_array()) ctx.Fail("sortingLayers", "a list of layer names");
    for (const auto& l : value) {
      if (!l.is_string()) ctx.Fail("sortingLayers", "a list of layer names");
      layers.push_back(l.get<std::string>());
    }
    // Replaces the whole list, so with several files the one read last decides.
    scene.SetSortingLayers(std::move(layers));
  }
  if (root.contains("include")) {
    const json& value = root["include"];
    if (!value.is_array()) ctx.Fail("include", "a list of file names");
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string where = "include[" + std::to_string(i) + "]";
      if (!value[i].is_string() || !StaysInsideItsFolder(value[i].get<std::string>()))
        ctx.Fail(where, "the name of a file in this file's folder or below it");
      // Relative to the including file, not to the working directory.
      const auto other = file.parent_path() / value[i].get<std::string>();
      // Entered before the recursion, which also stops circles: if A includes B and B includes A,
      // the second A is refused.
      if (!seen.insert(Canonical(ctx, other, where)).second) ctx.Fail(where, "a file not included twice");
      LoadInto(scene, other, built, ctx, templatesToCheck, seen);
      ctx.SetFile(file.string());
    }
  }
  if (root.contains("templates")) {
    const json& value = root["templates"];
    if (!value.is_array()) ctx.Fail("templates", "a list of object templates");
    for (size_t i = 0; i < value.size(); ++i) {
      auto t = std::make_shared<Template>(
          ReadTemplate(ctx, value[i], "templates[" + std::to_string(i) + "]"));
      if (scene.FindTemplate(t->name)) ctx.Fail(t->where, "a template name used once");
      scene.AddTemplate(t);
      // The scene shares ownership, so the pointer stays good until the templates are cleared. The
      // trial waits until everything is loaded, since a template may name objects that come later.
      templatesToCheck.push_back(scene.FindTemplate(t->name));
    }
  }
  if (root.contains("objects")) {
    const json& objects = root["objects"];
    if (!objects.is_array()) ctx.Fail("objects", "a list of objects");
    for (const auto& o : objects) BuildObject(ctx, o, "", nullptr, built);
  }
  ctx.SetFile(outerFile);
}

}  // namespace

// Either a complete live copy results or nothing is left behind. Its components are not created
// yet; Instantiate sees to that after placing the root.
GameObject* BuildFromTemplate(Scene& scene, const Template& t) {
  BuildContext ctx(scene, t.file);
  std::vector<GameObject*> built;
  GameObject* root = nullptr;
  try {
    root = BuildObject(ctx, t.description, "", nullptr, built);
    ctx.RunFixups();
  } catch (...) {
    scene.DestroyUnbuilt(built);
    throw;
  }
  scene.MarkLive(*root);
  return root;
}

void LoadSceneFile(Scene& scene, const std::filesystem::path& file) {
  BuildContext ctx(scene, file.string());
  std::vector<GameObject*> built;
  std::vector<const Template*> templates;
  try {
    // Starts with the main file itself, so that an include leading back to it is refused.
    std::set<fs::path> seen{Canonical(ctx, file, "the file name")};
    LoadInto(scene, file, built, ctx, templates, seen);
    // Waits for all includes, so a reference may point to an object in a file read later.
    ctx.RunFixups();
    // Build every template once so its faults stop the start, not a spawn.
    for (const Template* t : templates) {
      // Passing ctx as the enclosing context lets a template refer to objects of the scene still
      // being loaded.
      BuildContext check(scene, t->file, &ctx);
      std::vector<GameObject*> trial;
      try {
        BuildObject(check, t->description, "", nullptr, trial);
        check.RunFixups();
      } catch (const DataError& e) {
        scene.DestroyUnbuilt(trial);
        std::string msg = e.what();
        // Point at the template rather than at a bare object path.
        const std::string prefix = t->file + ": ";
        // rfind at position 0 tests for the prefix. "main.json: Coin.tag: expected a text" becomes
        // "main.json: templates/Coin.tag: expected a text".
        if (msg.rfind(prefix, 0) == 0) msg = prefix + "templates/" + msg.substr(prefix.size());
        throw DataError(msg);
      }
      // Marks only the trial's objects, so the loaded ones stay although they are not live either.
      scene.DestroyUnbuilt(trial);
    }
  } catch (const DataError&) {
    scene.DestroyUnbuilt(built);
    // Also drops the templates registered so far, along with any earlier objects not kept across
    // scenes.
    scene.ClearForNewScene();
    throw;
  } catch (const std::exception& e) {
    // Whatever else a file can provoke still ends the start with one line.
    scene.DestroyUnbuilt(built);
    scene.ClearForNewScene();
    throw DataError(file.string() + ": cannot be loaded: " + e.what());
  }
  // Comes last, so no object joins the scene before every check has passed. MarkLive covers the
  // children, and creating the components is left to Scene::Activate.
  for (GameObject* o : built)
    if (!o->parent()) scene.MarkLive(*o);
}

}  // namespace eng
