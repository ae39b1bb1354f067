/*
 * Sets up a test engine with the channel types, a diary and an empty second scene, and opens the
 * content that each test supplies. Tests pass fragments of JSON, which are wrapped in braces or
 * brackets and have their shorthands expanded before the engine reads them.
 */
#include "channels/channel_test.h"

namespace TavikData {
namespace {

std::string ExpandCallbacks(std::string text) {
  constexpr std::string_view kNumber = "NUMBER";
  constexpr std::string_view kWord = "WORD(";
  for (size_t at = 0; (at = text.find(kNumber)) != std::string::npos;) {
    text.replace(at, kNumber.size(), R"([{"asset": "diary", "call": "Diary.Number"}])");
  }
  for (size_t at = 0; (at = text.find(kWord)) != std::string::npos;) {
    text.replace(text.find(')', at), 1, "\"}]");
    text.replace(at, kWord.size(), R"([{"asset": "diary", "call": "Diary.Word", "argument": ")");
  }
  return text;
}

}  // namespace

void Holder::Describe(Type<Holder>& type) {
  type.Field("number", &Holder::number)
      .Field("other", &Holder::other)
      .Field("point", &Holder::point)
      .Field("event", &Holder::event)
      .Field("element", &Holder::element)
      .Field("eventElement", &Holder::eventElement)
      .Field("set", &Holder::set);
}

ChannelTest::ChannelTest() {
  game.Register(&RegisterChannelTypes);
  game.Register([](engine::TypeRegistry& types) { types.Add<Diary>().Add<Holder>(); });
  game.Put("assets/diary.json", R"({"diary": {"type": "Diary"}})");
  game.Put("scenes/next.json", R"({"objects": []})");
}

void ChannelTest::Open(std::string_view assets, std::string_view objects) {
  game.Put("assets/channels.json", ExpandCallbacks(fmt::format("{{{}}}", assets)));
  game.Open(ExpandCallbacks(fmt::format("[{}]", objects)));
}

Holder& ChannelTest::OpenHolder(std::string_view assets, std::string_view fields) {
  Open(assets, fmt::format(R"({{"name": "Holder", "components": {{"Holder": {{{}}}}}}})", fields));
  return game.Get<Holder>("Holder");
}

void ChannelTest::ChangeActiveScene() {
  const auto load = game->scenes().Load("scenes/next");
  // A failed ASSERT leaves only this function, so the test itself goes on with the old scene
  // active.
  ASSERT_TRUE(game.RunUntil([&] { return load->done(); }));
  game->scenes().SetActive(*game->scenes().FindByName("next"));
}

}  // namespace TavikData
