/*
 * Keeps one entry per template file and builds its hierarchy when first needed. Declare must come
 * first, since Find and BuildAll see only the entries it adds. Building fills an entry in place,
 * and map nodes do not move, so pointers taken earlier stay valid.
 */
#include "engine/content/templates.h"

#include "engine/engine.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "templates/";
constexpr std::string_view kSuffix = ".json";

}  // namespace

Template::Template() = default;
Template::~Template() = default;

Template* Templates::Find(std::string_view path) {
  const auto found = byPath_.find(path);
  return found == byPath_.end() ? nullptr : &found->second;
}

const Template& Templates::Built(const Node& path) {
  Template* found = Find(path.AsText());
  if (found == nullptr) path.Fail(fmt::format("there is no template \"{}\"", path.AsText()));
  if (found->building_) path.Fail(fmt::format("\"{}\" contains itself", path.AsText()));
  Build(path.AsText(), *found);
  return *found;
}

void Templates::Declare() {
  for (const std::string& file : engine_.content().List("templates")) {
    // "templates/ui/button.json" has 24 characters; less 10 and 5, that leaves the 9 of
    // "ui/button".
    byPath_.try_emplace(file.substr(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()));
  }
}

void Templates::BuildAll() {
  for (auto& [path, target] : byPath_) Build(path, target);
}

void Templates::Build(const std::string& path, Template& target) {
  if (target.root_) return;
  // While this is set, a request through Built for the same path fails instead of recursing.
  target.building_ = true;
  const auto document = engine_.content().Parse(fmt::format("{}{}{}", kPrefix, path, kSuffix));
  target.root_ = SceneBuilder(engine_).BuildTemplate(document->root());
  target.building_ = false;
}

}  // namespace engine
