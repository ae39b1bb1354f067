/*
 * Exercises the references through which a component reads and writes a channel, a constant or a
 * local value. A reference has its own list of calls, which runs either after the writer's own
 * change or, once it listens, as one of the channel's listeners; the tests pin down that it never
 * runs twice for one change. Automatic listening is put off: such a reference waits in the
 * registry until its channel is used through a reference or written.
 */
#include "channels/channel_test.h"
#include "channels/references/unbinder.h"
#include "channels/tooling/registry.h"

namespace TavikData {
namespace {

using Reference = ChannelTest;

constexpr std::string_view kScore =
    R"("score": {"type": "IntVar", "_value": 1, "_dataType": "STRUCT"})";

// There is no channel to bind to, so binding fails and the listening switch stays off. Over the
// three calls each own list runs once, reporting the written 6 for the local value and the
// unchanged 9 for the constant. SetToDefault returns the local value to 4.
TEST_F(Reference, LocalAndConstantValuesAreHeardByNobody) {
  Holder& holder = OpenHolder(R"("limit": {"type": "IntConst", "_value": 9})",
                              R"("number": {"_refType": "LOCAL", "_value": 4, "_onUpdate": NUMBER},
         "other": {"_refType": "CONST", "_tavikConst": "limit", "_onUpdate": NUMBER})");
  for (IntWriter* writer : {&holder.number, &holder.other}) {
    EXPECT_FALSE(writer->BindListener(Noting<int>("listener"), true));
    EXPECT_FALSE(writer->relay());
    writer->setEditorEventOnReceive(true);
    EXPECT_FALSE(writer->editorEventOnReceive());
    writer->setValue(6);
    writer->Dispatch();
    writer->SetToDefault();
  }
  EXPECT_THAT(Heard(), ElementsAre("6", "9"));
  EXPECT_EQ(holder.number.value(), 4);
  EXPECT_EQ(holder.number.name(), "");
  EXPECT_EQ(holder.other.name(), "limit");
}

TEST_F(Reference, AWritersOwnListRunsOncePerChange) {
  Holder& holder = OpenHolder(kScore, R"("number": {"_tavikVar": "score", "_onUpdate": WORD(on)},
                                        "other": {"_tavikVar": "score", "_onUpdate": NUMBER})");
  holder.number.BindListener(Noting<int>("listener"));
  // From here number's list is a bound listener, newer than the other one, so "on" comes first and
  // is not repeated after the write.
  holder.number.setEditorEventOnReceive(true);

  holder.number.setValue(2);
  holder.number.Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("on", "listener 2", "on", "listener 2"));
  // other does not listen, so its list runs after all listeners: "3" follows "listener 3", and the
  // default gives "1".
  holder.other.setValue(3);
  holder.other.SetToDefault();
  EXPECT_THAT(Heard(), ElementsAre("on", "listener 3", "3", "on", "listener 1", "1"));
}

TEST_F(Reference, ADispatchersOwnListRunsOncePerDispatch) {
  Holder& holder = OpenHolder(
      R"("onWin": {"type": "EventVar"})",
      R"("event": {"_tavikEvent": "onWin", "_autoListen": true, "_onEvent": WORD(own)})");
  holder.event.BindListener(Noting("listener"));
  game.Asset<EventVar>("onWin").Dispatch();
  // Dispatching the asset directly leaves the auto-listening reference waiting, so its list is
  // silent.
  EXPECT_THAT(Heard(), ElementsAre("listener")) << "an event never serves its queue";

  // Dispatched through the reference, the list follows the listeners; once it listens, it runs
  // before the older one.
  holder.event.Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("listener", "own"));
  holder.event.setEditorEventOnReceive(true);
  holder.event.Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("own", "listener"));
}

TEST_F(Reference, AutoListeningHearsTheFirstWriteAndEndsWithItsObject) {
  Holder& holder = OpenHolder(kScore, R"(
      "number": {"_tavikVar": "score", "_autoListen": true, "_onUpdate": NUMBER},
      "other": {"_tavikVar": "score", "_autoListen": true, "_onUpdate": WORD(other)})");
  auto& score = game.Asset<IntVar>("score");
  // Opening the scene binds nothing yet; both references are still waiting.
  EXPECT_EQ(score.relay().listenerCount(), 0);

  // The first write binds both waiting references before announcing, so neither misses the 2 and
  // number's own list does not run twice.
  holder.number.setValue(2);
  EXPECT_THAT(Heard(), ElementsAre("other", "2"));
  // One unbinder serves both references of the object, and destroying the object releases both
  // listeners.
  EXPECT_EQ(holder.object().FindAll<TavikRefUnbinder>().size(), 1u);

  holder.object().Destroy();
  game.RunFrames(1);
  EXPECT_EQ(score.relay().listenerCount(), 0);
}

TEST_F(Reference, ACopyAsksForItselfAndAWaitingOriginalMayDie) {
  Holder& holder = OpenHolder(
      kScore, R"("number": {"_tavikVar": "score", "_autoListen": true, "_onUpdate": NUMBER})");
  game->scenes().Copy(holder.object(), {}, engine::kNoRotation);
  // Registering a reference that already waits adds no further entry.
  TavikDataRegistry::RegisterReference(holder.number);
  EXPECT_EQ(TavikDataRegistry::GetTavikReferences().size(), 1u);
  holder.object().Destroy();
  game.RunFrames(1);

  // The original died while waiting and must be skipped. The single "2" comes from the copy, after
  // which nothing is left waiting.
  game.Asset<IntVar>("score").setValue(2);
  EXPECT_THAT(Heard(), ElementsAre("2"));
  EXPECT_THAT(TavikDataRegistry::GetTavikReferences(), IsEmpty());
}

TEST_F(Reference, AMissingAssetIsAnErrorThatNamesTheField) {
  Holder& holder = OpenHolder(kScore, R"("number": "score")");
  EXPECT_EQ(holder.number.value(), 1);
  EXPECT_FALSE(holder.other.isValid());

  // Each use is paired with the field that the error must name, since the message is what leads a
  // content author to the empty reference.
  const std::pair<const char*, std::function<void()>> uses[] = {
      {"other", [&] { holder.other.value(); }},
      {"other", [&] { holder.other.setValue(1); }},
      {"event", [&] { holder.event.Dispatch(); }},
      {"element", [&] { holder.element.value(); }},
      {"set", [&] { holder.set.Add(1); }}};
  for (const auto& use : uses) {
    EXPECT_THAT(use.second, ThrowsMessage<engine::MissingReference>(
                                HasSubstr(fmt::format("\"{}\" of Holder", use.first))));
  }
}

TEST_F(Reference, TheRegistryListsAnAssetOnce) {
  Open(kScore);
  auto& score = game.Asset<IntVar>("score");
  TavikDataRegistry::RegisterTavik(score);
  TavikDataRegistry::RegisterTavik(score);
  const auto listed = TavikDataRegistry::GetTavikDatas();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].second, typeid(IntVar));

  // Registrations are not counted, so one removal undoes both calls above.
  TavikDataRegistry::UnregisterTavik(score);
  EXPECT_THAT(TavikDataRegistry::GetTavikDatas(), IsEmpty());
}

}  // namespace
}  // namespace TavikData
