/*
 * Exercises arrays of channels whose elements are created when an index is first fetched. A fetch
 * also serves references that wait for an element, so it can grow the array further than asked or
 * fail on another's behalf. The later tests cover writers tied to one index: which element they
 * follow, and when their own list runs relative to the bound listeners.
 */
#include "channels/channel_test.h"
#include "channels/errors.h"

namespace TavikData {
namespace {

using IndexedArray = ChannelTest;

// first starts at 10 because its data type is given, and scores accepts the indices 0 to 5.
constexpr std::string_view kArrays = R"(
    "first": {"type": "IntVar", "_value": 10, "_dataType": "STRUCT"},
    "second": {"type": "IntVar"},
    "scores": {"type": "IntMulti", "_persistent": ["first", "second"], "_maxSize": 6},
    "doors": {"type": "EventMulti"})";

TEST_F(IndexedArray, GrowsOnDemandUpToItsMaximum) {
  Open(kArrays);
  auto& scores = game.Asset<IntMulti>("scores");
  EXPECT_EQ(scores.GetValue(0), 10);
  // Two elements are persistent, so reaching index 3 creates 2 and 3 and the count becomes 4.
  EXPECT_EQ(scores.GetValue(3), 0);
  EXPECT_EQ(scores.count(), 4);

  EXPECT_THAT([&] { scores[6]; },
              ThrowsMessage<AccessViolation>(testing::StrEq(
                  "Attempting to get index 6 from a TavikMulti with a maximum size of 6")));
  EXPECT_THAT([&] { scores[-1]; },
              ThrowsMessage<std::out_of_range>(HasSubstr("-1 is outside \"scores\"")));
  // Neither refused index added an element.
  EXPECT_EQ(scores.count(), 4);
  EXPECT_EQ(scores.GetValue(5), 0);
}

TEST_F(IndexedArray, AnyFetchServesTheWaitingReferences) {
  OpenHolder(kArrays, R"(
      "number": {"_refType": "MULTI", "_tavikMulti": "scores", "_multiIndex": 5,
                 "_autoListen": true, "_onUpdate": NUMBER},
      "event": {"_useMulti": true, "_tavikMulti": "doors", "_multiIndex": 1,
                "_autoListen": true, "_onEvent": WORD(door)})");
  auto& scores = game.Asset<IntMulti>("scores");
  // Fetching index 1 would need no growth, but the reference waiting for index 5 is served by the
  // same call, which brings the count to 6.
  EXPECT_EQ(&scores[1], &game.Asset<IntVar>("second"));
  EXPECT_EQ(scores.count(), 6);

  scores[4].setValue(4);
  scores[5].setValue(5);
  game.Asset<EventMulti>("doors")[1].Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("5", "door"));
}

TEST_F(IndexedArray, ARequestBeyondTheMaximumBlocksGrowthOnlyWhileItsReferenceLives) {
  Holder& holder = OpenHolder(kArrays, R"("number":
      {"_refType": "MULTI", "_tavikMulti": "scores", "_multiIndex": 8, "_autoListen": true})");
  auto& scores = game.Asset<IntMulti>("scores");
  // Index 2 is within the maximum of 6, yet the waiting request for 8 is tried as well and makes
  // the fetch throw before anything grows.
  EXPECT_THAT([&] { scores[2]; }, ThrowsMessage<AccessViolation>(HasSubstr("index 8")));
  EXPECT_EQ(scores.count(), 2);

  holder.object().Destroy();
  game.RunFrames(1);
  EXPECT_EQ(scores.GetValue(2), 0);
}

TEST_F(IndexedArray, AnElementReferencesListFollowsItsIndex) {
  IntMultiWriter& element =
      OpenHolder(kArrays, R"("element": {"_tavikMulti": "scores", "_onUpdate": NUMBER})").element;
  auto& scores = game.Asset<IntMulti>("scores");
  // Element i is given the value i, so the number heard names the index being followed.
  const auto writeAll = [&] {
    for (int i = 0; i < 3; ++i) scores[i].setValue(i);
    return Heard();
  };

  element.setEditorEventOnReceive(true);
  element.setIndex(2);
  EXPECT_THAT(writeAll(), ElementsAre("2"));
  element.setIndex(0);
  EXPECT_THAT(writeAll(), ElementsAre("0"));

  // An index set while the list is not listening takes effect when listening is switched on again.
  element.setEditorEventOnReceive(false);
  element.setIndex(1);
  EXPECT_THAT(writeAll(), IsEmpty());
  element.setEditorEventOnReceive(true);
  EXPECT_THAT(writeAll(), ElementsAre("1"));
}

TEST_F(IndexedArray, ElementWritersRunTheListenersAndThenTheirOwnList) {
  Holder& holder = OpenHolder(kArrays, R"(
      "element": {"_tavikMulti": "scores", "_onUpdate": NUMBER},
      "eventElement": {"_tavikMulti": "doors", "_multiIndex": 2, "_onEvent": WORD(own)})");
  holder.element.BindListener(Noting<int>("old"));
  // Passing true announces the current value, and the 10 reaches both listeners, newest first.
  holder.element.BindListener(Noting<int>("new"), true);
  EXPECT_THAT(Heard(), ElementsAre("new 10", "old 10"));

  holder.element.setValue(3);
  EXPECT_EQ(static_cast<int>(holder.element), 3);
  holder.element.SetToDefault();
  EXPECT_THAT(Heard(), ElementsAre("new 3", "old 3", "3", "new 10", "old 10", "10"));

  game.Asset<EventMulti>("doors").BindListener(Noting("door"), 2);
  holder.eventElement.Dispatch();
  // A listening list is bound as the newest listener, so "own" moves ahead of "door" and is not
  // run a second time after it.
  holder.eventElement.setEditorEventOnReceive(true);
  holder.eventElement.Dispatch();
  EXPECT_THAT(Heard(), ElementsAre("door", "own", "own", "door"));
}

}  // namespace
}  // namespace TavikData
