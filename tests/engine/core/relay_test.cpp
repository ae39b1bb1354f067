/*
 * Checks how listeners are bound to a relay, called, switched off and dropped. Speakers append a
 * letter to one shared string, so the string after a dispatch shows who was called and in which
 * order, newest first. The last test covers the reference type that notices when its target is
 * gone.
 */
#include "engine/core/relay.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct Speaker : Owner {
  Speaker(std::string& heard, char letter) : heard(heard), letter(letter) {}
  void Speak() { heard += letter; }
  void Shout() { heard += '!'; }

  std::string& heard;
  char letter;
};

class RelayTest : public testing::Test {
 protected:
  std::string Dispatch() {
    heard.clear();
    relay.Dispatch();
    return heard;
  }

  // Declared first because both speakers keep a reference to it.
  std::string heard;
  Speaker a{heard, 'a'};
  Speaker b{heard, 'b'};
  Relay<> relay;
};

TEST_F(RelayTest, AMemberFunctionIsBoundOncePerObjectAndALambdaEveryTime) {
  EXPECT_TRUE(relay.Bind({&a, &Speaker::Speak}));
  EXPECT_FALSE(relay.Bind({&a, &Speaker::Speak}));
  EXPECT_TRUE(relay.Bind({&a, &Speaker::Shout}));
  EXPECT_TRUE(relay.Bind({&b, &Speaker::Speak}));
  // Lambdas cannot be compared, so even the same listener counts as new at a second bind.
  const Listener<> lambda(&a, [this] { heard += 'x'; });
  relay.Bind(lambda);
  relay.Bind(lambda);
  EXPECT_EQ(Dispatch(), "xxb!a");
}

TEST_F(RelayTest, AListenerSwitchedOnAgainIsTheNewest) {
  const ListenerBinding first = relay.Bind({&a, &Speaker::Speak});
  relay.Bind({&b, &Speaker::Speak});
  first.Enable(false);
  EXPECT_EQ(Dispatch(), "b");
  first.Enable(true);
  // Enabling twice must not add it twice. Had it kept its old place, the result would be "ba".
  first.Enable(true);
  EXPECT_EQ(Dispatch(), "ab");
}

TEST_F(RelayTest, ChangesDuringADispatch) {
  const ListenerBinding removed = relay.Bind({&a, &Speaker::Speak});
  ListenerBinding self;
  // The newest listener runs first, so it releases `removed` before that one's turn. Its closure
  // must outlive its own release, as it still uses its captures, and the speaker bound here waits
  // for the next dispatch.
  self = relay.Bind({&a, [&] {
                       self.Release();
                       removed.Release();
                       relay.Bind({&b, &Speaker::Speak});
                       heard += 'x';
                     }});
  EXPECT_EQ(Dispatch(), "x");
  EXPECT_EQ(Dispatch(), "b");
}

TEST_F(RelayTest, ListenersEndWithTheirOwnerOrTheirRelay) {
  const int before = RelayBase::liveListeners();
  std::optional<Speaker> brief(std::in_place, heard, 'c');
  relay.Bind({&*brief, &Speaker::Speak});
  relay.Bind({&*brief, &Speaker::Shout}).Enable(false);
  brief.reset();
  EXPECT_EQ(Dispatch(), "");

  // The temporary relay dies at the end of this statement, so the binding is already dead and
  // enabling it does nothing.
  const ListenerBinding outlived = Relay<>().Bind({&a, &Speaker::Speak});
  EXPECT_FALSE(outlived);
  outlived.Enable(true);
  EXPECT_EQ(RelayBase::liveListeners(), before);
}

TEST_F(RelayTest, AnExceptionLeavesItUsable) {
  relay.Bind({&a, &Speaker::Speak});
  const ListenerBinding faulty = relay.Bind({&b, [] { throw std::runtime_error("fault"); }});
  EXPECT_THROW(Dispatch(), std::runtime_error);
  faulty.Release();
  EXPECT_EQ(Dispatch(), "a");
}

TEST(RefTest, StaysEmptyWhenItsSlotIsReused) {
  std::optional<Owner> target(std::in_place);
  const Ref<Owner> ref(*target);
  EXPECT_EQ(ref.get(), &*target);
  // The new owner sits at the same address, so comparing addresses alone would not notice the
  // change.
  target.emplace();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(*ref, MissingReference);
}

}  // namespace
}  // namespace engine
