/*
 * Exercises the path from JSON files to live objects and assets: templates are expanded and
 * overridden, references and callbacks resolved, hooks run, and assets enabled in order of
 * dependency. Components and assets log their life cycle, and Calls() returns and empties that log
 * so the tests can compare the order. The last test feeds in one broken file at a time and checks
 * that the error names the file and the exact place.
 */
#include "../scene/probe.h"
#include "engine/content/content_files.h"

namespace engine {
namespace {

using ContentTest = ProbeTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ContentTest, TemplatesNestAndTakeOverridesAndRepeats) {
  game.Put("templates/pair.json", R"({ "name": "Pair", "layer": "Player", "scale": 2,
    "components": { "Probe": { "number": 1, "other": "Inner", "spawn": "pair" } },
    "children": [{ "name": "Inner", "template": "probe" }] })");
  game.Open(R"([
    { "name": "Last", "template": "probe" },
    { "template": "pair", "position": [0, 1, 0],
      "repeat": { "count": 3, "step": [0, 0, 2], "arc": [0, 4, 0] },
      "set": { "Probe": { "number": 2 }, "Inner:Probe": { "other": "Last" },
               "Inner:Object": { "active": false } } }])");

  // Three copies step by 2 along z, while the arc adds nothing at the ends and its full 4 at the
  // middle copy, giving heights of 1, 5 and 1.
  std::vector<Vector3> positions;
  for (SceneObject* pair : game->scenes().roots()) {
    if (pair->name() != "Pair") continue;
    positions.push_back(pair->transform().position());
    const Probe& probe = pair->Require<Probe>();
    EXPECT_EQ(pair->layer(), 1);
    EXPECT_EQ(probe.number, 2);
    // The override belongs to the placed copies; the template that spawn refers to keeps its own
    // 1.
    EXPECT_EQ(probe.spawn->root().Require<Probe>().number, 1);
    // "Inner" exists in every copy, so the name has to resolve to the child of the same copy.
    EXPECT_EQ(&probe.other->object(), &pair->child(0));
    // The override on the nested object can name an object outside the template.
    EXPECT_EQ(probe.other->other->name(), "Last");
    EXPECT_FALSE(probe.other->running());
  }
  EXPECT_THAT(positions, ElementsAre(Vector3(0, 1, 0), Vector3(0, 5, 2), Vector3(0, 1, 4)));
}

TEST_F(ContentTest, CallbacksRunInOrderWithTheirOwnOrTheListsArgument) {
  game.Open(R"([{ "name": "b", "template": "probe" }, { "name": "gone", "template": "probe" },
    { "name": "a", "components": { "Probe": { "onNumber": [
      { "target": "gone", "call": "Probe.SetNumber" },
      { "call": "Probe.SetNumber" },
      { "target": "b", "call": "Probe.SetNumber", "argument": 9 },
      { "target": "b", "call": "Probe.Point", "argument": "a" },
      { "target": "b", "call": "Probe.SetEnabled", "argument": false },
      { "call": "Object.SetActive", "argument": false }] } } }])");
  // The first callback now points to a destroyed object and must be skipped without stopping those
  // after it.
  game.Object("gone").Destroy();
  game.RunFrames(1);
  // Empties the log of the start-up lines, so the last check sees the callbacks alone.
  Calls();
  // Without a target the call goes to the owner, and without an argument it gets the 4 passed
  // here; b gets the 9 from its own entry.
  game.Get<Probe>("a").onNumber.Invoke(4);
  EXPECT_EQ(game.Get<Probe>("a").number, 4);
  EXPECT_EQ(game.Get<Probe>("b").number, 9);
  EXPECT_EQ(game.Get<Probe>("b").other->name(), "a");
  EXPECT_EQ(Calls(), "b.disable a.disable");
}

struct Entry : Referable {
  static void Describe(Type<Entry>& type) { type.Field("tint", &Entry::tint); }
  Color tint;
};

// The hook sits in a plain record inside an entry inside an asset's list, so loading has to find
// it at that depth.
struct HookedRecord {
  static void Describe(Type<HookedRecord>& type) { type.Field("note", &HookedRecord::note); }
  void AfterLoad(const Loaded& loaded) const { loaded.engine.log().Info(note); }
  std::string note;
};

struct HookedEntry : Entry {
  static void Describe(Type<HookedEntry>& type) {
    // Describing the base as well is what lets a HookedEntry accept "tint".
    type.Base<Entry>().Field("record", &HookedEntry::record);
  }
  HookedRecord record;
};

struct Catalogue : Asset {
  static void Describe(Type<Catalogue>& type) {
    type.Field("entries", &Catalogue::entries).Field("links", &Catalogue::links);
  }
  void OnEnable() override { engine().log().Info(name() + ".enable"); }
  void OnDisable() override { engine().log().Info(name() + ".disable"); }

  std::vector<AnyOf<Entry>> entries;
  Dictionary<Ref<Catalogue>> links;
};

void RegisterCatalogue(TypeRegistry& types) {
  types.Add<Entry>().Add<HookedEntry>().Add<Catalogue>();
}

TEST_F(ContentTest, AssetsAreEnabledAfterTheHooksAndAfterWhatTheyReferTo) {
  game.Register(RegisterCatalogue);
  // a refers to b, so b is enabled first although a comes first by name; the link of a to itself
  // must not block it. Keys are written z before y to show that a dictionary keeps the written
  // order instead of sorting.
  game.Put("assets/a.json", R"({ "a": { "type": "Catalogue", "links": { "z": "b", "y": "a" } } })");
  game.Put("assets/deep/b.json", R"({ "b": { "type": "Catalogue", "entries": [ { "type": "Entry" },
    { "type": "HookedEntry", "tint": "#ff000000", "record": { "note": "hook" } }] } })");
  const Catalogue& a = game.Asset<Catalogue>("a");
  EXPECT_EQ(Calls(), "hook b.enable a.enable");
  EXPECT_EQ(a.links.begin()->first, "z");
  // The colour digits are read as red, green, blue, alpha: ff000000 is full red with alpha 0.
  EXPECT_EQ((*a.links.Find("z"))->entries.at(1)->tint, (Color{1, 0, 0, 0}));
  // Assets are disabled in reverse, so a can still use b while it shuts down.
  game.Quit();
  EXPECT_EQ(Calls(), "a.disable b.disable");
}

TEST(ContentFilesTest, AFileParsedAheadIsHandedOutUntilItsBytesArePutAgain) {
  ContentFiles files;
  const auto parsed = std::make_shared<const Document>("a.json", "[7]");
  files.Put("a.json", "[7]", parsed);
  // Comparing pointers shows that the supplied document is returned and the text is not parsed
  // again.
  EXPECT_EQ(files.Parse("a.json"), parsed);
  EXPECT_EQ(files.Read("a.json"), "[7]");

  // New bytes without a document must drop the old one, or Parse would still give 7.
  files.Put("a.json", "[8]");
  EXPECT_EQ(files.Parse("a.json")->root()[0].AsInt(), 8);
}

TEST(ContentErrorTest, EachMistakeNamesItsFileAndPlace) {
  struct Case {
    const char* file;
    std::string text;
    const char* error;
  };
  // Wraps the given fields in a Probe component; the doubled braces are how fmt writes a literal
  // brace.
  const auto probe = [](std::string_view fields) {
    return fmt::format(R"({{ "components": {{ "Probe": {{ {} }} }} }})", fields);
  };
  const char* t = "templates/t.json";
  // Places are written as a path with list positions from 0, so children[2].name is the third
  // child. Several cases sit at a limit: 4294967296 is one more than 32 bits can hold, and the
  // 100,000 open brackets must end in an error instead of exhausting the stack.
  const Case cases[] = {
      {t, "{\n  \"name\": }", "parse error at line 2"},
      {t, std::string(100'000, '['), "nested too deeply"},
      {t, R"({ "children": [1, {}, { "name": "a", "name": "b" }] })",
       "at children[2].name: this key is written twice"},
      {t, "[]", "at the top: expected a record"},
      {t, R"({ "nmae": "x" })", R"(at nmae: unknown field "nmae")"},
      {t, R"({ "position": [0, 0, -3e38] })", "at position[2]: the number is too large"},
      {t, R"({ "layer": "Sky" })", R"(at layer: unknown layer "Sky")"},
      {t, R"({ "children": [{}, { "scale": [1, 2] }] })", "at children[1].scale: expected 3"},
      {t, R"({ "components": { "Prbe": {} } })", R"(at components.Prbe: unknown type "Prbe")"},
      {t, R"({ "components": { "Catalogue": {} } })", "at components.Catalogue: Catalogue is no"},
      {t, R"({ "children": [{ "template": "t" }] })", R"(at children[0].template: "t" contains)"},
      {t, R"({ "set": { "Probe": {} } })", "at set.Probe: there is no Probe"},
      {t, R"({ "children": [{ "repeat": { "count": 2000000000 } }] })", "at children[0]: the file"},
      {t, probe(R"("numbr": 1)"), "at components.Probe.numbr: unknown field"},
      {t, probe(R"("number": 1.5)"), "at components.Probe.number: expected a whole number"},
      {t, probe(R"("number": 4294967296)"), "at components.Probe.number: the number is too large"},
      {t, probe(R"("other": "x")"), R"(at components.Probe.other: there is no object "x")"},
      {t, probe(R"("spawn": "../app")"), "at components.Probe.spawn: there is no Template"},
      {t, probe(R"("onNumber": [{ "call": "Probe.Fly" }])"),
       R"(at components.Probe.onNumber[0].call: unknown action "Probe.Fly")"},
      {t, probe(R"("onNumber": [{ "call": "Probe.Point" }])"),
       R"(at components.Probe.onNumber[0]: "Probe.Point" needs an "argument")"},
      {"assets/a.json", R"({ "a": { "type": "Catalogue", "links": { "k": "b" } } })",
       R"(at a.links.k: there is no Catalogue "b")"},
      {"assets/a.json", R"({ "a": { "type": "Catalogue", "entries": [{ "type": "Probe" }] } })",
       "at a.entries[0].type: expected a kind of Entry"},
  };
  // Each case gets a fresh engine, so content left from one mistake can't cause the next error.
  // Loading happens on the call to engine(), which is why the throw is expected there.
  for (const Case& mistake : cases) {
    tests::TestEngine game;
    game.Register([](TypeRegistry& types) { RegisterCatalogue(types.Add<Probe>()); });
    game.Put(mistake.file, mistake.text);
    EXPECT_THAT([&] { game.engine(); }, testing::ThrowsMessage<ContentError>(HasSubstr(
                                            fmt::format("{}: {}", mistake.file, mistake.error))));
  }
}

}  // namespace
}  // namespace engine
