/*
 * Prepares game content in memory from the shipped files, cut down so that components can run
 * without the levels. The constructor edits the JSON, `Link` can then fill in fields that it
 * removed, and `OpenWithManagers` starts the engine on the result. `Record` belongs after that,
 * since it listens to assets of the running engine.
 */
#include "support/game/test_game.h"

#include <nlohmann/json.hpp>

#include "channels/types.h"
#include "flow/types.h"

namespace tests {
namespace {

constexpr const char* kGameDataFile = "assets/game_data.json";

engine::Json Parse(std::string_view text) {
  return engine::Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

std::string ReadShipped(std::string_view path) {
  return engine::ContentFiles(ShippedContentFolder()).Read(path).value();
}

}  // namespace

TestGame::TestGame() {
  Register(TavikData::RegisterChannelTypes);
  Register(vaultrix::RegisterFlowTypes);
  PutShipped("assets/channels.json");

  engine::Json app = Parse(options.content.Read("app.json").value());
  // Only the layers are replaced; the name, version and start scene stay those of `TestEngine`.
  app["layers"] = Parse(ReadShipped("app.json"))["layers"];
  Put("app.json", app.dump());

  engine::Json registry = Parse(ReadShipped(kGameDataFile));
  // Left in, these fields would refer to assets that this engine doesn't have.
  for (const char* field : {"levels", "flags", "feedbacks"}) registry["GameData"].erase(field);
  Put(kGameDataFile, registry.dump());
}

void TestGame::PutShipped(const std::string& path) { Put(path, ReadShipped(path)); }

void TestGame::Link(std::string_view field, std::string_view assetName) {
  // Reads back what was put last, so that a second `Link` keeps the field set by the first.
  engine::Json registry = Parse(options.content.Read(kGameDataFile).value());
  registry["GameData"][std::string(field)] = assetName;
  Put(kGameDataFile, registry.dump());
}

void TestGame::OpenWithManagers(std::string_view objects) {
  engine::Json all = Parse(objects);
  // `objects` must be a JSON list, as `insert` throws on anything else.
  all.insert(all.begin(), Parse(R"({ "name": "Managers",
                                     "components": { "GameManager": {}, "Analytics": {} } })"));
  Open(all.dump());
}

void TestGame::Record(std::initializer_list<std::string_view> eventNames) {
  for (const std::string_view name : eventNames) {
    auto& event = Asset<TavikData::EventVar>(name);
    // The event is the owner of its own listener. Another `Open` brings a new engine, for which
    // `Record` has to be called again.
    event.BindListener({&event, [this, &event] { events.push_back(event.name()); }});
  }
}

}  // namespace tests
