#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "channels/channels.h"
#include "channels/references/element_reference.h"
#include "channels/references/set_reference.h"
#include "channels/types.h"
#include "support/test_engine.h"

namespace TavikData {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Writes down what listeners and callback lists hear.
class Diary final : public engine::Asset {
 public:
  static void Describe(Type<Diary>& type) {
    type.Action("Number", &Diary::Number).Action("Word", &Diary::Word);
  }

  void Number(int number) { Word(std::to_string(number)); }
  void Word(std::string word) { lines.push_back(std::move(word)); }

  std::vector<std::string> lines;
};

/// Holds one reference of each kind.
class Holder final : public engine::Component {
 public:
  static void Describe(Type<Holder>& type);

  IntWriter number;
  IntWriter other;
  Vector2Writer point;
  EventDispatcher event;
  IntMultiWriter element;
  EventMultiDispatcher eventElement;
  IntSetWriter set;
};

/// In the content that these tests give, `NUMBER` is a callback list that writes down its argument
/// and `WORD(w)` one that writes down `w`.
class ChannelTest : public testing::Test {
 protected:
  ChannelTest();

  /// Starts on `assets`, the members of an asset file, and `objects`, the items of a scene's list.
  void Open(std::string_view assets, std::string_view objects = "");
  /// As above, with one object, "Holder", whose `Holder` has these fields.
  Holder& OpenHolder(std::string_view assets, std::string_view fields);
  void ChangeActiveScene();

  Diary& diary() { return game.Asset<Diary>("diary"); }
  /// What was heard since the last call.
  std::vector<std::string> Heard() { return std::exchange(diary().lines, {}); }

  /// A listener that writes down `tag`, and after it each value that it hears.
  template <class... Args>
  Listener<Args...> Noting(std::string tag) {
    return {&diary(),
            [this, tag](const Args&... args) { diary().Word((tag + ... + (" " + TextOf(args)))); }};
  }

  tests::TestEngine game;
};

}  // namespace TavikData
