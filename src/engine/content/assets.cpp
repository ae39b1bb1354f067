/*
 * Makes the assets described in content and runs their hooks. Load declares them all and then
 * fills them; while one is being read, Link notes which others it needs. EnableAll comes after
 * Load and uses those notes to enable needed assets first, and DisableAll ends their use.
 * `byName_` and `needs` hold indices into `entries_`, so entries must keep their places.
 */
#include "engine/content/assets.h"

#include "engine/content/type_registry.h"
#include "engine/engine.h"

namespace engine {

Assets::~Assets() = default;

// Unlike Link, records no dependency.
Asset* Assets::Find(std::string_view name, Reading::Filter accepts) const {
  const std::optional<size_t> index = IndexOf(name, accepts);
  return index ? entries_[*index].asset.get() : nullptr;
}

Asset* Assets::Link(std::string_view name, Reading::Filter accepts) {
  const std::optional<size_t> index = IndexOf(name, accepts);
  if (!index) return nullptr;
  // Outside Load nothing is being read, and Link then only finds.
  if (beingRead_) entries_[*beingRead_].needs.push_back(*index);
  return entries_[*index].asset.get();
}

std::optional<size_t> Assets::IndexOf(std::string_view name, Reading::Filter accepts) const {
  // Assets of different types may share a name; the first that the filter accepts is taken.
  for (auto [match, end] = byName_.equal_range(name); match != end; ++match) {
    if (accepts(*entries_[match->second].asset)) return match->second;
  }
  return std::nullopt;
}

void Assets::Load() {
  // All are declared before any is read, so that they can refer to each other in any order.
  std::vector<std::shared_ptr<const Document>> documents;
  std::vector<Node> records;
  for (const char* folder : {"assets", "materials"}) {
    for (const std::string& path : engine_.content().List(folder)) {
      documents.push_back(engine_.content().Parse(path));
      for (const Node::Member& description : documents.back()->root().members()) {
        Declare(description);
        records.push_back(description.value);
      }
    }
  }
  // Declare adds one entry per record, so both lists share an index as long as `entries_` was
  // empty before Load.
  for (size_t index = 0; index < records.size(); ++index) {
    beingRead_ = index;
    Asset& asset = *entries_[index].asset;
    engine_.types().Of(typeid(asset)).Read(asset, records[index], {engine_, nullptr}, "type");
  }
  beingRead_.reset();
}

void Assets::Declare(const Node::Member& description) {
  const Node typeName = description.value.Require("type");
  const RegisteredType& type = engine_.types().Named(typeName.AsText(), typeName);
  std::unique_ptr<Asset> asset = type.Make<Asset>(engine_);
  if (!asset) typeName.Fail(fmt::format("{} is no asset", type.name()));

  for (auto [match, end] = byName_.equal_range(description.key); match != end; ++match) {
    if (entries_[match->second].asset->typeName() == type.name()) {
      description.value.Fail(fmt::format("another {} has this name", type.name()));
    }
  }
  // Later declarations call `typeName()` on this asset, which needs its engine.
  Adopt(*asset, std::string(description.key));
  // The size before the push is the index that the new entry gets.
  byName_.emplace(description.key, entries_.size());
  entries_.push_back({.asset = std::move(asset)});
}

void Assets::Adopt(Asset& asset, std::string name) const {
  asset.engine_ = &engine_;
  asset.name_ = std::move(name);
}

void Assets::EnableAll() {
  // Every AfterLoad step comes before the first OnEnable, so hooks can count on it for other
  // assets too.
  for (const Entry& entry : entries_) {
    Asset& asset = *entry.asset;
    engine_.log().Guard(asset.name(),
                        [&] { engine_.types().Of(typeid(asset)).AfterLoad(asset, {engine_}); });
  }
  for (size_t index = 0; index < entries_.size(); ++index) Enable(index);
}

void Assets::Enable(size_t index) {
  Entry& entry = entries_[index];
  // Marked before its needs are visited, or two assets that refer to each other would recurse
  // forever. If A and B do, enabling A runs B's hook first, then A's.
  if (std::exchange(entry.enabled, true)) return;
  for (const size_t needed : entry.needs) Enable(needed);
  engine_.log().Guard(entry.asset->name(), [&] { entry.asset->OnEnable(); });
}

void Assets::DisableAll() {
  for (Entry& entry : entries_) {
    // Skips what was never enabled, and makes a second call do nothing. The order is that of
    // declaration, not of need.
    if (!std::exchange(entry.enabled, false)) continue;
    engine_.log().Guard(entry.asset->name(), [&] { entry.asset->OnDisable(); });
  }
}

}  // namespace engine
