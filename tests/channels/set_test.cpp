/*
 * Exercises collections, which announce an element together with whether it was added or removed.
 * The same operations are tried on the asset, through a writer bound to it, and on a writer that
 * holds a list of its own without any channel. Refused operations must stay silent, and the three
 * cases differ in which operations reach the writer's own lists.
 */
#include "channels/channel_test.h"

namespace TavikData {
namespace {

using Collection = ChannelTest;

constexpr std::string_view kKeys =
    R"("keys": {"type": "IntSet", "_set": [1], "_resetOnSceneChange": true})";

TEST_F(Collection, AnnouncesOnlyRealChanges) {
  Open(kKeys);
  auto& keys = game.Asset<IntSet>("keys");
  keys.BindListener(Noting<int, bool>("key"));

  // The second argument allows duplicates: with false, the 1 already present is refused.
  EXPECT_FALSE(keys.Add(1, false));
  EXPECT_FALSE(keys.Remove(7));
  EXPECT_THROW(keys.RemoveAt(1), std::out_of_range);
  EXPECT_THROW(keys.SetAt(-1, 0), std::out_of_range);
  EXPECT_THAT(Heard(), IsEmpty());

  // The elements go from [1] to [1, 2] and [1, 2, 1]; Remove takes the first 1, leaving [2, 1],
  // and SetAt makes it [3, 1]. Replacing the 2 announces the new element but no removal.
  EXPECT_TRUE(keys.Add(2, false));
  EXPECT_TRUE(keys.Add(1, true));
  EXPECT_TRUE(keys.Remove(1));
  keys.SetAt(0, 3);
  EXPECT_THAT(Heard(), ElementsAre("key 2 True", "key 1 True", "key 1 False", "key 3 True"));
  EXPECT_THAT(std::vector(keys.begin(), keys.end()), ElementsAre(3, 1));
}

TEST_F(Collection, ASceneChangeRemovesBackwardsAndAddsTheInitialElements) {
  Open(kKeys);
  auto& keys = game.Asset<IntSet>("keys");
  // Added before the listener is bound, so this 2 is heard only when the scene change removes it.
  keys.Add(2);
  keys.BindListener(Noting<int, bool>("key"));
  ChangeActiveScene();
  EXPECT_THAT(Heard(), ElementsAre("key 2 False", "key 1 False", "key 1 True"));
}

TEST_F(Collection, AWriterReportsOnlyWhatChanged) {
  IntSetWriter& writer =
      OpenHolder(kKeys,
                 R"("set": {"_tavikSet": "keys", "_onAdd": NUMBER, "_onRemove": WORD(gone)})")
          .set;
  writer.BindListener(Noting("listener"));

  EXPECT_FALSE(writer.Add(1, false));
  EXPECT_FALSE(writer.Remove(7));
  EXPECT_THAT(Heard(), IsEmpty());

  EXPECT_TRUE(writer.Add(2));
  EXPECT_TRUE(writer.Remove(2));
  // Remove runs the listeners and then the writer's own list, but RemoveAt reaches the listener
  // alone.
  EXPECT_TRUE(writer.RemoveAt(0));
  EXPECT_THAT(Heard(), ElementsAre("listener", "2", "listener", "gone", "listener"));
}

TEST_F(Collection, AnAutoListeningWriterHearsItsFirstAddOnce) {
  IntSetWriter& writer = OpenHolder(kKeys, R"("set":
      {"_tavikSet": "keys", "_autoListen": true, "_onAdd": NUMBER, "_onRemove": WORD(gone)})")
                             .set;
  // The add makes the waiting writer listen, and its list must not run again afterwards. RemoveAt
  // on the asset itself is then heard too.
  writer.Add(2);
  game.Asset<IntSet>("keys").RemoveAt(0);
  EXPECT_THAT(Heard(), ElementsAre("2", "gone"));
}

TEST_F(Collection, AnOwnListReportsOnlyRemoveAt) {
  IntSetWriter& writer = OpenHolder("", R"("set":
      {"_useList": true, "_list": [1, 2], "_onAdd": WORD(added), "_onRemove": NUMBER})")
                             .set;
  EXPECT_EQ(writer.name(), std::nullopt);
  EXPECT_FALSE(writer.BindListener(Noting("listener")));

  // From [1, 2] the list becomes [1, 2, 3], [2, 3] and [2, 4]. Index 2 is then past the end and
  // throws, and RemoveAt(1) reports the 4 it took out.
  EXPECT_FALSE(writer.Add(1, false));
  EXPECT_TRUE(writer.Add(3, false));
  EXPECT_TRUE(writer.Remove(1));
  writer.SetAt(1, 4);
  EXPECT_THROW(writer.RemoveAt(2), std::out_of_range);
  EXPECT_TRUE(writer.RemoveAt(1));
  EXPECT_THAT(Heard(), ElementsAre("4"));

  // The default is the list as loaded, [1, 2], not the last state.
  writer.SetToDefault();
  EXPECT_EQ(writer.count(), 2);
  EXPECT_EQ(writer[0], 1);
}

}  // namespace
}  // namespace TavikData
