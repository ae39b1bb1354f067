/*
 * Tests the graph that decides which views are visible and how buttons, game events and time lead
 * from node to node. OpenGraph builds one scene for most tests, with two views made from the same
 * template and a node for each situation. Script components record the callbacks and can act in
 * the middle of creation or of entering a node. The tests then send messages or taps, and compare
 * the current node, the visible texts and the notes.
 */
#include "engine/ui/navigation.h"

#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Script final : public Component {
 public:
  static void Describe(Type<Script>& type) {
    type.Field("jumpTo", &Script::jumpTo)
        .Action("Note", &Script::Note)
        .Action("PassOn", &Script::PassOn);
  }

  // Runs while the scene is still being created, with Early listed ahead of Graph, so the jump
  // comes before the graph has entered a first node.
  void OnCreate() override {
    if (!jumpTo.empty()) engine().ui().navigation()->GoTo(jumpTo);
  }
  void Note(const std::string& text) { notes += text + " "; }
  // Called from the onEnter of a node, so the message arrives while that node is still being
  // entered. The canvas it switches off must be back when the view is shown again.
  void PassOn() {
    engine().scenes().FindObject("Result")->Require<Canvas>().setEnabled(false);
    engine().ui().SendButtonMessage("Leave");
  }

  std::string jumpTo;
  std::string notes;
};

class Navigating : public tests::Screen {
 protected:
  // An empty jumpTo leaves the graph to start at Menu, its first node.
  void OpenGraph(const std::string& jumpTo = "") {
    Register([](TypeRegistry& types) { types.Add<Script>(); });
    Put("templates/view.json", R"({
      "components": {"Rect": {}, "Canvas": {}, "CanvasGroup": {}, "View": {"whileVisible": ["Part"], "hideDuration": 0.2},
        "Label": {"text": "menu"},
        "Button": {"message": "Leave", "onClick": [{"target": "Script", "call": "Script.Note", "argument": "click"}]}},
      "children": [{"name": "Part"}, {"name": "Script", "components": {"Script": {}}}]})");
    Open(R"([
      {"name": "Early", "components": {"Script": {"jumpTo": ")" +
         jumpTo + R"("}}},
      {"name": "Menu", "template": "view"},
      {"name": "Result", "template": "view",
       "set": {"View": {"showDelay": 0.5, "showDuration": 0.5}, "Label": {"text": "result"}}},
      {"name": "Graph", "components": {"Script": {}, "Navigation": {
        "nodes": [
          {"name": "Menu", "views": ["Menu"], "buttons": {"Leave": "Away"},
           "events": {"won": "Result", "pass": "Passing", "skip": "Skipping"},
           "onEnter": [{"call": "Script.Note", "argument": "menu"}]},
          {"name": "Away", "events": {"back": "Menu"}},
          {"name": "Skipping", "next": "Menu", "events": {"won": "Result"}},
          {"name": "Result", "views": ["Result"], "buttons": {"Leave": "Menu"}},
          {"name": "Passing", "views": ["Result"], "buttons": {"Leave": "Menu"},
           "onEnter": [{"call": "Script.PassOn"}, {"call": "Script.Note", "argument": "passed"}]}]}}}])");
    RunFrames(1);
  }

  std::string_view node() { return Get<Navigation>("Graph").currentNode(); }
  const std::string& notes() { return Get<Script>("Graph").notes; }
};

TEST_F(Navigating, AButtonThatLeavesItsViewActsOnceWhileTheViewFadesOut) {
  OpenGraph();
  Tap({270, 480});
  // The button is still drawn, fading out, but its view has been left: the click must not be noted
  // again.
  Tap({270, 480});
  EXPECT_EQ(Object("Menu").FindChild("Script")->Require<Script>().notes, "click ");
  EXPECT_THAT(VisibleTexts(engine()), ElementsAre("menu"));
  // Away has no views, so there is no current one although the menu's text is still on screen.
  EXPECT_EQ(CurrentView(engine()), "");

  // Longer than the hideDuration of 0.2. The view's object stays active while hidden; only the
  // parts listed in whileVisible are switched off.
  Run(0.3);
  EXPECT_THAT(VisibleTexts(engine()), IsEmpty());
  EXPECT_TRUE(Object("Menu").activeInScene());
  EXPECT_FALSE(Object("Menu").FindChild("Part")->active());
  engine().ui().SendGameEvent("back");
  Run(0.5);
  EXPECT_EQ(CurrentView(engine()), "Menu");
}

TEST_F(Navigating, AViewAppearsAfterItsDelayAndWorksOnceItIsThere) {
  OpenGraph();
  // With the game at a hundredth of its speed, the delays below pass in time only because the
  // interface ignores the time scale.
  engine().ui().setIgnoreTimeScale(true);
  engine().time().setTimeScale(0.01f);
  engine().ui().SendButtonMessage("won");  // Events and button messages don't mix.
  EXPECT_EQ(node(), "Menu");
  engine().ui().SendGameEvent("skip");
  // Leaves Skipping before its automatic step to Menu has happened; the last check makes sure that
  // this step was dropped.
  engine().ui().SendGameEvent("won");
  EXPECT_EQ(CurrentView(engine()), "Result");

  const SceneObject& part = *Object("Result").FindChild("Part");
  // The view waits 0.5 seconds and fades in for another 0.5. At 0.4 nothing shows, at 0.8 Part is
  // on but the button can't be used yet, and at 1.2 it can.
  Run(0.4);
  EXPECT_FALSE(part.active());
  Run(0.4);
  EXPECT_TRUE(part.active());
  EXPECT_THAT(ReachableButtons(engine()), IsEmpty());
  Run(0.4);
  EXPECT_EQ(ReachableButtons(engine()).size(), 1u);
  EXPECT_EQ(node(), "Result") << "a node that was left still moved on by itself";
}

TEST_F(Navigating, AMessageSentOnEnteringWaitsForTheOtherCallbacks) {
  OpenGraph();
  engine().ui().SendGameEvent("pass");
  // Leave is sent by the first callback, yet "passed" comes before the second "menu": the message
  // had to wait until all callbacks of the node were done.
  EXPECT_EQ(notes(), "menu passed menu ");
  Run(2);
  EXPECT_THAT(VisibleTexts(engine()), ElementsAre("menu"));

  // PassOn switched off the canvas of Result, and entering the node must make it visible again.
  engine().ui().SendGameEvent("won");
  Run(2);
  EXPECT_THAT(VisibleTexts(engine()), ElementsAre("result"));
}

TEST_F(Navigating, AJumpDuringCreationChoosesWhereItStarts) {
  OpenGraph("Result");
  EXPECT_EQ(node(), "Result");
  // Menu's onEnter would have noted "menu", so the graph never entered its usual first node.
  EXPECT_EQ(notes(), "");
}

TEST_F(Navigating, AWayToNowhereIsAMistakeInContent) {
  // The missing node is found while the scene opens, not when the step is taken, and the error
  // names it.
  EXPECT_THAT(
      [&] { Open(R"([{"components": {"Navigation": {"nodes": [{"name": "A", "next": "B"}]}}}])"); },
      testing::ThrowsMessage<ContentError>(HasSubstr("\"B\"")));
}

}  // namespace
}  // namespace engine
