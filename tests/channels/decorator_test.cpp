/*
 * Exercises decorators on channel assets: some change a value on its way in, others mirror a
 * change outwards. The mirrors log through Note to the same diary that bound listeners write to,
 * so one Heard() shows sending and listening in order. Heard() also empties the diary, so an
 * expectation covers what happened since the previous call. The fixture registers the types and
 * writes the decorator assets before a test opens the channels that name them.
 */
#include "channels/channel_test.h"
#include "channels/decorators/event_decorator.h"
#include "channels/decorators/float_range_decorator.h"

namespace TavikData {
namespace {

using engine::Vector2;

// Decorators are created from JSON and hold no pointer to the fixture, so the diary is found by
// name through the asset's own engine.
void Note(const engine::Asset& asset, std::string line) {
  asset.engine().assets().Find<Diary>("diary")->Word(std::move(line));
}

// The returned value replaces the written one before it is stored.
class Doubling final : public TavikDataDecoratorBase<Vector2> {
  Vector2 OnUpdated(const Vector2& value) override { return value * 2.0f; }
};

class PointMirror final : public TavikNetworkDataDecoratorBase<Vector2> {
  void Send(const Vector2& value) override { Note(*this, "sent " + TextOf(value)); }
};

// The flag is ignored, so an element is doubled for removal too: Remove(3) looks for the 6 that
// Add(3) stored.
class DoublingElements final : public TavikSetDecoratorBase<int> {
  int OnChanged(const int& value, bool /*added*/) override { return value * 2; }
};

class SetMirror final : public TavikNetworkSetDecoratorBase<int> {
  void SendAdd(const int& value) override { Note(*this, "sent +" + TextOf(value)); }
  void SendRemove(const int& value) override { Note(*this, "sent -" + TextOf(value)); }
  void SendRemovedAt(const int& /*value*/, int index) override {
    Note(*this, "sent at " + TextOf(index));
  }
};

class EventMirror final : public TavikNetworkEventDecoratorBase {
  void OnDispatched() override { Note(*this, "sent"); }
};

class Decorator : public ChannelTest {
 protected:
  Decorator() {
    game.Register([](engine::TypeRegistry& types) {
      types.Add<Doubling>("Doubling").Add<PointMirror>("PointMirror");
      types.Add<DoublingElements>("DoublingElements").Add<SetMirror>("SetMirror");
      types.Add<EventMirror>("EventMirror");
    });
    game.Put("assets/decorators.json", R"({
      "unit": {"type": "TavikFloatRangeDecorator", "_min": 0, "_max": 1},
      "inverted": {"type": "TavikFloatRangeDecorator", "_min": 5, "_max": 1},
      "double": {"type": "Doubling"}, "idle": {"type": "Doubling", "_active": false},
      "doubleElements": {"type": "DoublingElements"}, "pointMirror": {"type": "PointMirror"},
      "setMirror": {"type": "SetMirror"}, "eventMirror": {"type": "EventMirror"}})");
  }
};

TEST_F(Decorator, TheRangeClampsAPlainVariableButNoPersistentOne) {
  Open(R"("plain": {"type": "TavikVar<float>", "_decorators": ["unit"]},
          "persistent": {"type": "FloatVar", "_decorators": ["unit"]})");
  // The clamp is reported before the listeners run: 1.5 gives "1 for 1.5" and then "is 1". 0.5
  // lies inside the range and gives no report.
  game.Asset<TavikFloatRangeDecorator>("unit").onRangeClamped().Bind(
      {&diary(), [&](const auto&, float kept, float written) {
         diary().Word(fmt::format("{} for {}", kept, written));
       }});
  auto& plain = game.Asset<TavikVar<float>>("plain");
  plain.BindListener(Noting<float>("is"));

  for (const float value : {1.5f, 0.5f, -2.0f}) plain.setValue(value);
  EXPECT_THAT(Heard(), ElementsAre("1 for 1.5", "is 1", "is 0.5", "0 for -2", "is 0"));

  game.Asset<FloatVar>("persistent").setValue(1.5f);
  EXPECT_EQ(game.Asset<FloatVar>("persistent").value(), 1.5f);
}

// One bound is applied per write, the minimum first. With 5 and 1, a 3 is below 5 and becomes 5
// without then being cut to 1; a 5 is not below 5 but exceeds 1, so it becomes 1, as does 7.
TEST_F(Decorator, ARangeWhoseMinimumLiesAboveItsMaximumKeepsTheMinimumBelowIt) {
  Open(R"("odd": {"type": "TavikVar<float>", "_decorators": ["inverted"]})");
  auto& odd = game.Asset<TavikVar<float>>("odd");
  for (const auto& [written, kept] : {std::pair{3.0f, 5.0f}, {5.0f, 1.0f}, {7.0f, 1.0f}}) {
    odd.setValue(written);
    EXPECT_EQ(odd.value(), kept) << written;
  }
}

TEST_F(Decorator, AWritersOwnListGetsTheValueAsWrittenUnlessItListens) {
  Holder& holder = OpenHolder(
      R"("point": {"type": "Vector2Var", "_decorators": ["double"]}, "seen": {"type": "Vector2Var"})",
      R"("point": {"_tavikVar": "point",
                   "_onUpdate": [{"asset": "seen", "call": "Vector2Var.SetValue"}]})");
  auto& seen = game.Asset<Vector2Var>("seen");
  holder.point.BindListener(Noting<Vector2>("kept"));

  // The listener gets the stored (2, 4), but the writer's own list, not bound as a listener, is
  // handed the (1, 2) passed in.
  holder.point.setValue({1, 2});
  EXPECT_THAT(Heard(), ElementsAre("kept (2, 4)"));
  EXPECT_EQ(seen.value(), Vector2(1, 2));

  // Once the own list listens to the variable it receives the decorated value, so (3, 1) arrives
  // as (6, 2).
  holder.point.setEditorEventOnReceive(true);
  holder.point.setValue({3, 1});
  EXPECT_EQ(seen.value(), Vector2(6, 2));
}

TEST_F(Decorator, OwnDecoratorsRunBeforeThoseOfAnArray) {
  Holder& holder = OpenHolder(R"(
      "point": {"type": "Vector2Var", "_decorators": ["idle", null, "double"]},
      "points": {"type": "Vector2Multi", "_persistent": ["point"], "_decorators": ["pointMirror"]})",
                              R"("point": "point")");
  // Sending (2, 4) shows that double ran before the array's pointMirror; the other order would
  // send (1, 2). The inactive idle and the null entry are passed over, and Dispatch sends nothing.
  holder.point.setValue({1, 2});
  holder.point.Dispatch();
  // Index 1 lies past the single persistent element, so this one has the array's mirror but not
  // point's own double.
  game.Asset<Vector2Multi>("points")[1].setValue({3, 3});
  EXPECT_THAT(Heard(), ElementsAre("sent (2, 4)", "sent (3, 3)"));
  EXPECT_THAT(game.warnings, IsEmpty());

  // True includes decorators that came from an array: idle, double and pointMirror make 3, the
  // inactive one counted and the null not. False leaves pointMirror out.
  EXPECT_EQ(holder.point.GetDecorators<TavikDecoratorBase>(true)->size(), 3u);
  EXPECT_THAT(*holder.point.GetDecorators<PointMirror>(false), IsEmpty());
  Doubling* first[1] = {};
  // Two Doublings match but the buffer holds one, so idle, the first in the list, fills it and the
  // result is 1.
  EXPECT_EQ(holder.point.GetDecoratorsNonAlloc<Doubling>(first, true), 1);
  EXPECT_EQ(first[0], &game.Asset<Doubling>("idle"));
  EXPECT_EQ(holder.number.GetDecoratorsNonAlloc<Doubling>(first, true), -1);
}

TEST_F(Decorator, GroupsOfTwoArraysAreWarnedOfAndCanBeTakenBack) {
  Open(R"("point": {"type": "Vector2Var"},
          "a": {"type": "Vector2Multi", "_persistent": ["point"], "_decorators": ["double"]},
          "b": {"type": "Vector2Multi", "_persistent": ["point"], "_decorators": ["double", "idle"]})");
  EXPECT_THAT(game.warnings,
              ElementsAre("TavikData point has external decorators from 2 TavikMultis. Order of "
                          "these groups of decorators is undefined.\na : 1 decorator(s)\nb : 2 "
                          "decorator(s)"));

  auto& point = game.Asset<Vector2Var>("point");
  // The empty list takes back the group of a alone; b's double still turns (1, 1) into (2, 2).
  point.SetMultiDecorators({}, game.Asset<Vector2Multi>("a"));
  point.setValue({1, 1});
  EXPECT_EQ(point.value(), Vector2(2, 2));
}

TEST_F(Decorator, OneOfAnotherKindFailsWhenItsChannelIsEnabled) {
  Open(R"("onWin": {"type": "EventVar", "_decorators": ["unit"]})");
  EXPECT_THAT(game.errors, ElementsAre(HasSubstr(R"("unit" can't decorate the EventVar "onWin")")));
  game.errors.clear();
}

// The listener hears the 3 that was passed in, while the writer's own _onAdd list gets the stored
// 6.
TEST_F(Decorator, ACollectionStoresTheDecoratedElementAndAnnouncesTheGivenOne) {
  IntSetWriter& writer =
      OpenHolder(R"("keys": {"type": "IntSet", "_decorators": ["doubleElements"]})",
                 R"("set": {"_tavikSet": "keys", "_onAdd": NUMBER})")
          .set;
  writer.BindListener(Noting<int, bool>("key"));
  writer.Add(3);
  writer.Remove(3);
  EXPECT_THAT(Heard(), ElementsAre("key 3 True", "6", "key 3 False"));
  EXPECT_EQ(writer.count(), 0);
}

TEST_F(Decorator, MirrorsSendLocalChangesButNotReceivedOnes) {
  Open(R"("point": {"type": "Vector2Var", "_decorators": ["pointMirror"]},
          "keys": {"type": "IntSet", "_decorators": ["setMirror"]},
          "onWin": {"type": "EventVar", "_decorators": ["eventMirror"]})");
  auto& keys = game.Asset<IntSet>("keys");
  auto& setMirror = game.Asset<SetMirror>("setMirror");
  game.Asset<EventVar>("onWin").BindListener(Noting("won"));

  // Received changes must not be sent again, or two mirrors could echo one change endlessly.
  // Listeners still hear the event. Of the keys 1, 2 and 3, removing 1 and then position 0 leaves
  // 3.
  game.Asset<PointMirror>("pointMirror").Receive({1, 1});
  for (const int key : {1, 2, 3}) setMirror.ReceiveAdd(key);
  setMirror.ReceiveRemove(1);
  setMirror.ReceiveRemoveAt(0);
  game.Asset<EventMirror>("eventMirror").Receive();
  EXPECT_THAT(Heard(), ElementsAre("won"));
  EXPECT_EQ(game.Asset<Vector2Var>("point").value(), Vector2(1, 1));

  // Local changes are sent once each, and the event goes out before its listener runs.
  keys.Add(4);
  keys.Remove(3);
  keys.RemoveAt(0);
  game.Asset<EventVar>("onWin").Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("sent +4", "sent -3", "sent at 0", "sent", "won"));
}

TEST_F(Decorator, AnInactiveEventDecoratorHearsNoneOfItsEvents) {
  Open(R"("doors": {"type": "EventMulti", "_decorators": ["eventMirror"]})");
  auto& doors = game.Asset<EventMulti>("doors");
  auto& mirror = game.Asset<EventMirror>("eventMirror");
  mirror.onActivated().Bind({&diary(), [&](const auto&, bool on) { diary().Word(TextOf(on)); }});
  const auto openBoth = [&] {
    doors[0].Dispatch();
    doors[1].Dispatch();
    return Heard();
  };
  EXPECT_THAT(openBoth(), ElementsAre("sent", "sent"));

  // The repeated call changes nothing, so "False" is announced once.
  mirror.setActive(false);
  mirror.setActive(false);
  EXPECT_THAT(openBoth(), ElementsAre("False"));
  // This fetch grows the array while the mirror is off. Switching it on afterwards must still give
  // one "sent" for each door opened.
  doors[2];
  mirror.setActive(true);
  EXPECT_THAT(openBoth(), ElementsAre("True", "sent", "sent"));
}

}  // namespace
}  // namespace TavikData
