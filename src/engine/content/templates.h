#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/node.h"
#include "engine/core/ref.h"

namespace engine {

class Engine;
class SceneObject;

/// A hierarchy that is in no scene and runs no code; `Scenes::Copy` brings a copy of it to life.
/// Content names one by its path below templates/, without ".json".
class Template final : public Referable {
 public:
  Template();
  ~Template() override;

  SceneObject& root() const { return *root_; }

 private:
  friend class Templates;

  std::unique_ptr<SceneObject> root_;
  bool building_ = false;
};

/// Every template of the content.
class Templates {
 public:
  explicit Templates(Engine& engine) : engine_(engine) {}

  /// Null when there is no such file.
  Template* Find(std::string_view path);
  /// The template that `path` names, built now if its turn has not come yet. Fails at `path` when
  /// it is missing or contains itself.
  const Template& Built(const Node& path);

 private:
  friend class Engine;

  /// Lists the files, so that assets can refer to templates that are not built yet.
  void Declare();
  void BuildAll();
  void Build(const std::string& path, Template& target);

  Engine& engine_;
  std::map<std::string, Template, std::less<>> byPath_;
};

}  // namespace engine
