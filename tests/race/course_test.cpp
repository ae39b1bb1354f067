/*
 * Builds a complete small game out of JSON for the course tests and drives it. The constructor
 * registers the types and writes the templates, materials and feedbacks; `Load` then writes the
 * level, opens the main scene with the managers and lets `Reload` bring the level in. `Play` goes
 * one step further and starts the run, after which the `Run...` helpers and `Tap` move it along.
 * `mainObjects` and `raceFields` are read inside `Load`, so a test has to fill them first.
 */
#include "race/course_test.h"

#include "engine/input/input.h"
#include "flow/levels/level_manager.h"
#include "presentation/feedback/feedback_data.h"
#include "presentation/feedback/feedback_type.h"
#include "presentation/feedback/feedbacks.h"
#include "presentation/feedback/types.h"
#include "race/types.h"

namespace vaultrix {
namespace {

/// An effect that only notes where it was played.
struct NotedFeedback final : FeedbackData {
  void Execute(GameData&) override { positions.push_back(position); }

  // In order of request. Nothing here clears the list, so a count covers what came before as well.
  std::vector<Vector3> positions;
};

// Writes one `FeedbackObject` per name in `FeedbackType`, each holding a single `NotedFeedback`,
// and a list "All" that refers to them in the order of the enum.
std::string NotedFeedbacks() {
  std::string objects;
  std::string names;
  for (const char* name : MemberNames(FeedbackType{})) {
    objects += fmt::format(
        R"("{}": {{ "type": "FeedbackObject", "feedbacks": [{{ "type": "NotedFeedback" }}] }},)",
        name);
    // The list is closed right after the last name, so commas go between names: A and B give
    // "A","B". The objects above can each end in a comma because "All" follows them.
    names += fmt::format(R"({}"{}")", names.empty() ? "" : ",", name);
  }
  return fmt::format(R"({{ {} "All": {{ "type": "Feedbacks", "objects": [{}] }} }})", objects,
                     names);
}

// The name is used twice, hence the numbered `{0}`: "Bot" names the object and also selects the
// component "BotBehavior". Both runners get the same body and settings.
std::string RunnerTemplate(std::string_view name) {
  return fmt::format(R"({{ "name": "{0}", "layer": "Player", "position": [0, 1, 0],
    "components": {{
      "Figure": {{}},
      "Body": {{ "mass": 50, "lockX": true, "upright": true }},
      "CapsuleCollider": {{ "radius": 0.4, "friction": 0 }},
      "{0}Behavior": {{ "maximumSpeed": 10, "gravity": 20, "head": "Head", "HoldingAutoJump": true,
               "trampolineParent": "Stack", "trampolineTemplate": "trampoline",
               "trampolineTrigger": "Reach", "hitParticles": "Sparks", "HoldingDelay": 1 }} }},
    "children": [
      {{ "name": "Head", "position": [0, 1, 0] }},
      {{ "name": "Stack" }},
      {{ "name": "Sparks", "components": {{ "ParticleSystem": {{}} }} }},
      {{ "name": "Reach", "layer": "Collector",
         "components": {{ "BoxCollider": {{ "size": [1, 2.4, 1.6], "isTrigger": true }} }} }}] }})",
                     name);
}

}  // namespace

CourseTest::CourseTest() {
  Register(RegisterFeedbackTypes);
  Register(RegisterRaceTypes);
  Register([](engine::TypeRegistry& types) { types.Add<NotedFeedback>(); });
  PutShipped("assets/collisions.json");
  Put("assets/feedbacks.json", NotedFeedbacks());
  Link("feedbacks", "All");
  // The looping list has a single entry, so any level number the tests use loads the same course.
  // A test can choose the number just for the rules that go with it.
  Put("assets/course.json", R"({
    "Levels": { "type": "LevelList", "loopingLevels": ["levels/course"] },
    "red": { "type": "Material", "colors": { "_BaseColor": "#ff0000" } },
    "blue": { "type": "Material", "colors": { "_BaseColor": "#0000ff" } },
    "sparks": { "type": "ParticleEffect" } })");
  Link("levels", "Levels");

  Put("templates/player.json", RunnerTemplate("Player"));
  Put("templates/bot.json", RunnerTemplate("Bot"));
  // Both material slots start out red; the tests look at slot 1 for a new colour.
  Put("templates/trampoline.json", R"({ "layer": "Trampoline", "children": [{ "name": "Marker" }],
    "components": { "TrampolineBehavior": { "botMaterial": "blue" },
                    "BoxCollider": { "size": [0.8, 0.2, 0.8] },
                    "MeshRenderer": { "materials": ["red", "red"] } } })");
  // "Gem" starts inactive, so finding it active shows that it was switched on after loading.
  Put("templates/diamond.json", R"({ "layer": "Pickup",
    "components": { "DiamondBehavior": { "collectedParticles": "Burst" },
                    "SphereCollider": { "radius": 0.4, "isTrigger": true } },
    "children": [{ "name": "Gem", "active": false },
                 { "name": "Burst", "components": { "ParticleSystem": { "effect": "sparks" } } }] })");
  Put("templates/beam.json",
      R"({ "name": "Beam", "components": { "MeshRenderer": { "materials": ["red"] } } })");
  // The target is a child set off from the root, which lets a test tell the two positions apart.
  Put("templates/target.json", R"({ "children": [{ "layer": "Target", "position": [0, 0.01, 0.5],
    "scale": [1, 0.1, 3],
    "components": { "Target": { "rank": "Yellow", "beamTemplate": "beam" }, "BoxCollider": {},
                    "MeshRenderer": { "materials": ["blue"] } } }] })");
  // Wide and high enough to catch a runner in a side lane or in a jump, but only one unit deep, so
  // it is entered half a unit before its position.
  Put("templates/trigger.json", R"({ "layer": "Pickup",
    "components": { "BoxCollider": { "size": [20, 40, 1], "isTrigger": true } } })");
  Put("templates/line.json", R"({ "template": "trigger",
    "components": { "Finishline": { "endLevel": false },
                    "ParticleSystem": { "effect": "sparks" } } })");
}

// The floor is centred at z = 45 and 100 long, so it runs from -5 to 95. It is 4 wide, and its top
// lies at y = 0. The level has to be written before `Reload` asks for it.
void CourseTest::Load(std::string_view pieces, int number) {
  Put("levels/course.json", fmt::format(R"({{ "objects": [
    {{ "name": "Player", "template": "player", "position": [0, 1, 0] }},
    {{ "name": "Floor", "position": [0, -0.5, 45], "scale": [4, 1, 100],
       "components": {{ "BoxCollider": {{}} }} }} {} {} ] }})",
                                        pieces.empty() ? "" : ",", pieces));
  OpenWithManagers(fmt::format(R"([{} {{ "components": {{
    "LevelManager": {{}}, "TouchManager": {{}}, "FeedbackDispatcher": {{}},
    "RaceManager": {{ {} "bot": "bot", "finishRace": "line" }} }} }}])",
                               mainObjects, raceFields));
  Reload(number);
}

void CourseTest::Reload(int number) {
  data().levelNumber.setValue(number);
  data().levelManager()->LoadLevel(number);
  manager().MainMenu();
  // Loading goes on over several frames, and the objects of the new level can be relied on only
  // once it has ended. A failed ASSERT leaves just this function, not the test that called it.
  ASSERT_TRUE(RunUntil([this] { return !data().isLoadingLevel.value(); }));
}

void CourseTest::Play(std::string_view pieces, int number) {
  Load(pieces, number);
  manager().StartLevel();
}

void CourseTest::RunPast(float z) {
  ASSERT_TRUE(RunUntil([&] { return player().transform().position().z > z; }));
}

// Returns on a win as well as on a death, so the caller has to check which it was.
void CourseTest::RunToTheEnd() {
  ASSERT_TRUE(RunUntil([this] { return data().gameState.value() != GameState::Playing; }));
}

// Press and release come without a frame between them, so this does not count as holding. The two
// frames let the game react before the caller checks.
void CourseTest::Tap() {
  engine().input().Press(0, {1, 1});
  engine().input().Release(0, {1, 1});
  RunFrames(2);
}

// The cast holds because `NotedFeedbacks` puts exactly one `NotedFeedback` into each object. The
// name has to be one of `FeedbackType`, and the reference points into the asset, so later requests
// show up in it.
const std::vector<Vector3>& CourseTest::Requests(std::string_view feedbackType) {
  return static_cast<NotedFeedback&>(*Asset<FeedbackObject>(feedbackType).feedbacks.front())
      .positions;
}

}  // namespace vaultrix
