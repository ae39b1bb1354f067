/*
 * Tests the components that connect channels with objects and callback lists in content. Each test
 * opens assets and a scene written as JSON, then sets a value, dispatches an event or switches an
 * object, and looks at the outcome. Most outcomes are lines in the diary, whose order shows who
 * heard what first. The last test runs one chain of components for each type of value in a table.
 */
#include "channels/channel_test.h"
#include "channels/components/event_components.h"
#include "flow/game_state.h"
#include "flow/toolkit/scene_field.h"

namespace TavikData {
namespace {

using ChannelComponent = ChannelTest;

// Listeners hear the newest first, so "code" comes before the reader at 1. Disabling the object
// takes the reader out, and only "code" hears 2. Enabled again, the reader joins as the newest and
// comes first at 3, without catching up on the 2 it missed.
TEST_F(ChannelComponent, AReaderHearsWhileEnabledAndReturnsAsTheNewestListener) {
  Open(R"("score": {"type": "IntVar"})", R"({"name": "Score", "components":
      {"ReadTavikInt": {"_data": [{"_tavikVar": "score", "_onUpdate": NUMBER}]}}})");
  auto& score = game.Asset<IntVar>("score");
  score.BindListener(Noting<int>("code"));

  score.setValue(1);
  game.Object("Score").setActive(false);
  score.setValue(2);
  game.Object("Score").setActive(true);
  score.setValue(3);
  EXPECT_THAT(Heard(), ElementsAre("code 1", "1", "code 2", "3", "code 3"));
}

// The empty entry {} refers to nothing, and this keeps even the valid "score" beside it from
// getting a listener. The two components without any entries report no error.
TEST_F(ChannelComponent, OneMissingReferenceKeepsThemAllOff) {
  Open(R"("score": {"type": "IntVar"})", R"({"name": "Score", "components": {
      "ReadTavikInt": {"_data": ["score", {}]}, "ReadTavikBool": {}, "WriteTavikIntSet": {}}})");
  EXPECT_THAT(game.errors, ElementsAre("Score=>ReadTavikInt  is missing a Tavik object reference"));
  EXPECT_EQ(game.Asset<IntVar>("score").relay().listenerCount(), 0);
  game.errors.clear();
}

TEST_F(ChannelComponent, ContentAloneWiresChannelsTogether) {
  Open(R"("onHit": {"type": "EventVar"}, "onDone": {"type": "EventVar"},
          "score": {"type": "IntVar"}, "keys": {"type": "IntSet", "_set": [7]})",
       R"({"components": {
          "ListenTavikEvent": {"_data": [
            {"_tavikEvent": "onHit", "_onEvent": [
              {"call": "WriteTavikInt.SetValue", "argument": 7},
              {"call": "DispatchTavikEvent.Dispatch"}]},
            {"_tavikEvent": "onDone", "_onEvent": WORD(done)}]},
          "WriteTavikInt": {"_data":
            {"_tavikVar": "score", "_onUpdate": [{"call": "WriteTavikIntSet.Add"}]}},
          "WriteTavikIntSet": {"_data": "keys"},
          "ReadTavikIntSet": {"_data": [{"_tavikSet": "keys", "_onAdd": NUMBER}]},
          "DispatchTavikEvent": {"_event": "onDone"}}})");
  // The event sets score to 7, whose update adds 7 to keys, whose add writes "7". Only then does
  // the second callback dispatch onDone, which writes "done", so each chain runs to its end before
  // the next callback.
  game.Asset<EventVar>("onHit").Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("7", "done"));
  // The 7 present from the start and the added one both count, so an IntSet keeps duplicates. The
  // first was not announced through _onAdd, as "7" is heard once.
  EXPECT_EQ(game.Asset<IntSet>("keys").count(), 2);
}

TEST_F(ChannelComponent, LifecycleEventsComeInOrder) {
  Open(R"("a": {"type": "EventVar"}, "b": {"type": "EventVar"}, "c": {"type": "EventVar"},
          "d": {"type": "EventVar"}, "e": {"type": "EventVar"})",
       R"({"name": "Thing", "components": {"TavikEventOnLifecycle": {
          "_onCreated": {"_tavikEvent": "a", "_onEvent": WORD(created)},
          "_onFirstFrame": {"_tavikEvent": "b", "_onEvent": WORD(first)},
          "_onEnabled": {"_tavikEvent": "c", "_onEvent": WORD(enabled)},
          "_onDisabled": {"_tavikEvent": "d", "_onEvent": WORD(disabled)},
          "_onDestroyed": {"_tavikEvent": "e", "_onEvent": WORD(destroyed)}}}})");
  game.RunFrames(1);
  // Dispatching the event from code runs the same callback again, which accounts for the second
  // "created" in the expected list. The component thus both dispatches its events and listens to
  // them.
  game.Asset<EventVar>("a").Dispatch();
  game.Object("Thing").Destroy();
  game.RunFrames(1);
  EXPECT_THAT(Heard(),
              ElementsAre("created", "enabled", "first", "created", "disabled", "destroyed"));
}

// One row of the table: the family completes type names such as WriteTavik$, the JSON is the value
// sent in, and the text is what ToString must give at the end.
struct Sample {
  const char* family;
  const char* json;
  const char* text;
};

class EveryFamily : public ChannelTest, public testing::WithParamInterface<Sample> {};

TEST_P(EveryFamily, CarriesAValueThroughItsAssetsAndComponents) {
  // These come on top of the types that ChannelTest registers, and before Open, which needs them
  // for rows such as GameState and SceneField.
  game.Register(&vaultrix::RegisterGameStateTypes);
  game.Register(&vaultrix::RegisterSceneFieldTypes);
  const auto filled = [](std::string text) {
    // Every $ is replaced but only the first %, which is enough as the scene has one and the
    // assets none. The value goes in last, so a $ inside it would stay as it is.
    for (size_t at = 0; (at = text.find('$')) != std::string::npos;) {
      text.replace(at, 1, GetParam().family);
    }
    return text.find('%') == std::string::npos ? text
                                               : text.replace(text.find('%'), 1, GetParam().json);
  };
  // The value travels from the event's callback through WriteTavik$ to multi, on to its element
  // var, then by way of the reader into set, and from there into result. For Int, a 3 sent in must
  // come out as "3". The CONST entry has no callback and takes no part in the chain.
  Open(filled(R"("onGo": {"type": "EventVar"}, "set": {"type": "$Set"}, "const": {"type": "$Const"},
                 "multi": {"type": "$Multi", "_persistent": ["var"]},
                 "var": {"type": "$Var"}, "result": {"type": "$Var"})"),
       filled(R"({"name": "Thing", "components": {
          "ListenTavikEvent": {"_data": [{"_tavikEvent": "onGo",
            "_onEvent": [{"call": "WriteTavik$.SetValue", "argument": %}]}]},
          "WriteTavik$": {"_data": {"_refType": "MULTI", "_tavikMulti": "multi"}},
          "ReadTavik$": {"_data": [{"_refType": "CONST", "_tavikConst": "const"},
            {"_tavikVar": "var", "_onUpdate": [{"call": "WriteTavik$Set.Add"}]}]},
          "WriteTavik$Set": {"_data": "set"},
          "ReadTavik$Set": {"_data": [{"_tavikSet": "set",
            "_onAdd": [{"asset": "result", "call": "$Var.SetValue"}]}]}}})"));
  game.Asset<EventVar>("onGo").Dispatch();
  // The common base class lets one test body check every family without knowing its type.
  EXPECT_EQ(game.Asset<TavikVarBase>("result").ToString(), GetParam().text);
}

// In the last two rows "." means the object that holds the callback, hence the text "Thing". Each
// test is named after its family, so the families must differ.
INSTANTIATE_TEST_SUITE_P(
    , EveryFamily,
    testing::Values(
        Sample{"Bool", "true", "True"}, Sample{"Int", "3", "3"}, Sample{"Float", "0.5", "0.5"},
        Sample{"String", R"("hi")", "hi"}, Sample{"Vector2", "[1, 2]", "(1, 2)"},
        Sample{"Vector3", "[1, 2, 3]", "(1, 2, 3)"}, Sample{"GameState", R"("Menu")", "Menu"},
        Sample{"SceneReference", R"("scenes/next")", "scenes/next"},
        Sample{"SceneField", R"({"scenePath": "a/b"})", "a/b"},
        Sample{"SceneObject", R"(".")", "Thing"}, Sample{"Transform", R"(".")", "Thing"}),
    [](const auto& info) { return info.param.family; });

}  // namespace
}  // namespace TavikData
