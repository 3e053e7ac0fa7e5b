/*
 * Builds the text that documents the scene format by running each registered type's Reflect on a
 * fresh component and printing the fields it names. The registry must be filled beforehand, or
 * only the introduction comes out.
 */
#include "engine/ComponentDescription.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/SceneBuilder.h"

namespace eng {

namespace {

void AppendFields(const std::vector<FieldDescription>& fields, const std::string& indent, std::string& out) {
  for (const FieldDescription& f : fields) {
    out += indent + f.name + ": " + f.type;
    out += f.required ? " (required)\n" : " = " + f.defaultValue + "\n";
    // Nested fields follow their parent, two spaces deeper at each level.
    AppendFields(f.fields, indent + "  ", out);
  }
}

}  // namespace

std::string DescribeComponents() {
  std::string out =
      "The scene files under assets/scenes/ are JSON with comments (// and /* */).\n"
      "Each entry of an object's \"components\" list names its \"type\" and may say\n"
      "\"enabled\": false; every other key sets one of that type's fields, below.\n"
      "A field left out keeps its default; a required one must be given.\n";
  // Checks in a Reflect may look at the scene (its sorting layers): an empty one serves.
  Scene scratch;
  BuildContext context(scratch, "(description)");
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const std::string& type : registry.Names()) {
    // Never null, as the name came from the registry. The component has no owner here, so a
    // Reflect must not call gameObject(), transform() or scene().
    const auto component = registry.Create(type);
    const auto fields = FieldReader::DescribeFields(context, [&](FieldReader& f) { component->Reflect(f); });
    out += "\n" + type + "\n";
    if (fields.empty()) out += "  (no fields)\n";
    AppendFields(fields, "  ", out);
  }
  return out;
}

}  // namespace eng
