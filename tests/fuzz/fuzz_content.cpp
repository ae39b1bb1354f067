// Whatever content says, it is either refused with a `ContentError` or runs without a crash.
//
// An input is an asset file, the template "fuzzed" and the start-up scene, with form feeds between
// them. The rest of what they name comes from the shipped content.

#include <fmt/core.h>

#include <array>

#include "app/game.h"
#include "engine/picture/mesh.h"
#include "engine/picture/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "flow/game_manager.h"
#include "fuzz/json_mutator.h"
#include "fuzz/shipped_content.h"
#include "support/test_engine.h"

namespace fuzz {
namespace {

using engine::Json;
using Piece = ShippedContent::Piece;
using Kind = Piece::Kind;

/// Long frames, so that a few of them reach what happens after a second or two.
constexpr double kFramesPerSecond = 10;

struct Input {
  static Input Parse(std::string_view bytes) {
    Input input;
    for (std::string* file : {&input.assets, &input.fuzzed, &input.scene}) {
      *file = bytes.substr(0, bytes.find('\f'));
      bytes.remove_prefix(std::min(file->size() + 1, bytes.size()));
    }
    return input;
  }
  std::string Bytes() const { return fmt::format("{}\f{}\f{}", assets, fuzzed, scene); }

  std::string assets = "{}", fuzzed = "{}", scene;
};

/// What every input is made from and run with.
class Workshop {
 public:
  Workshop() {
    for (const char* name : {"app.json", "flags", "fonts", "shaders"}) {
      create_symlink(tests::ShippedContentFolder() / name, folder_.path() / name);
    }
    for (const Piece& piece : shipped_.pieces()) {
      mutator_.Learn(piece.json, piece.kind == Kind::Template ? "children[]" : "");
    }
    tests::TestEngine game;
    game.Register(&vaultrix::RegisterGameTypes);
    for (const auto& [name, type] : game->types().all()) {
      mutator_.LearnType(name, type.info().FieldNames());
    }
    // Every input loads some of the same files: parsing them once leaves its time to what differs.
    for (const Piece& piece : shipped_.pieces()) {
      const std::string path = PathOf(piece);
      const std::string text = piece.kind == Kind::Scene ? kEmptyScene : piece.text;
      parsed_.push_back({path, text, std::make_shared<const engine::Document>(path, text)});
    }
  }

  /// A shipped template or scene, and one of the assets that it needs.
  Input Seed(Dice& dice) const {
    const Piece* piece = nullptr;
    while (piece == nullptr || piece->kind == Kind::Asset) piece = &dice.Pick(shipped_.pieces());

    Input input{.scene = piece->text};
    if (piece->kind == Kind::Template) {
      input.fuzzed = piece->text;
      input.scene = dice.OneIn(2) ? R"({"objects":[{"template":"fuzzed"}]})" : kInTheRunnersWay;
    }
    const std::set<const Piece*> needs = shipped_.NamedBy(piece->text + kAlwaysNeeded);
    const Piece& need = *dice.Pick(needs);
    if (need.kind == Kind::Asset) input.assets = need.text;
    return input;
  }

  void Mutate(Input& input, Dice& dice) const {
    const std::array files{&input.assets, &input.assets, &input.fuzzed,
                           &input.fuzzed, &input.fuzzed, &input.scene};
    std::string* file = dice.Pick(files);
    mutator_.Mutate(*file == "{}" ? input.scene : *file, dice);
  }

  engine::ContentFiles ContentOf(const Input& input) const {
    engine::ContentFiles files(folder_.path());
    const auto put = [&](const Piece& piece) {
      const auto& [path, text, document] = parsed_[&piece - shipped_.pieces().data()];
      files.Put(path, text, document);
    };
    for (const Piece& piece : shipped_.pieces()) {
      if (piece.kind == Kind::Scene) put(piece);
    }
    for (const Piece* piece : shipped_.NamedBy(input.Bytes() + kAlwaysNeeded)) {
      // Unless the input brings its own asset of that name and type.
      if (piece->kind == Kind::Template ||
          !input.assets.starts_with(piece->text.substr(0, piece->text.find_first_of(",}")))) {
        put(*piece);
      }
    }
    files.Put("assets/fuzzed.json", input.assets);
    files.Put("templates/fuzzed.json", input.fuzzed);
    files.Put("scenes/Splash.json", input.scene);
    return files;
  }

 private:
  /// The assets that no other content has to name.
  static constexpr const char* kAlwaysNeeded = R"(["GameData","collisions"])";
  static constexpr const char* kInTheRunnersWay =
      R"({"objects":[{"template":"managers/game"},{"components":{"TouchManager":{}}},)"
      R"({"template":"runners/player"},{"template":"course/floor","scale":[5,1,40]},)"
      R"({"template":"fuzzed","position":[0,0,3]}]})";

  /// Where a shipped piece lies among an input's files. A scene stands there empty, only so that
  /// content can name it.
  std::string PathOf(const Piece& piece) const {
    switch (piece.kind) {
      case Kind::Scene:
        return piece.name + ".json";
      case Kind::Template:
        return fmt::format("templates/{}.json", piece.name);
      case Kind::Asset:
        return fmt::format("assets/{}.json", &piece - shipped_.pieces().data());
    }
    return {};
  }

  struct Parsed {
    std::string path, text;
    std::shared_ptr<const engine::Document> document;
  };

  static constexpr const char* kEmptyScene = R"({"objects":[]})";

  ShippedContent shipped_;
  JsonMutator mutator_;
  tests::TemporaryFolder folder_;
  /// What each shipped piece puts among an input's files, by the piece's place.
  std::vector<Parsed> parsed_;
};

const Workshop& workshop() {
  static const Workshop instance;
  return instance;
}

/// Does what drawing asks of the input's content, short of the graphics driver.
void PrepareToDraw(engine::Engine& engine, const Input& input) {
  const auto isFuzzed = [&](const engine::Asset& asset) {
    return input.assets.find(fmt::format("\"{}\":", asset.name())) != std::string::npos;
  };
  for (const auto* mesh : engine.assets().FindAll<engine::Mesh>()) {
    if (isFuzzed(*mesh)) mesh->slots();
  }
  for (const auto* texture : engine.assets().FindAll<engine::Texture>()) {
    if (isFuzzed(*texture)) texture->MakePixels();
  }
  engine::Sprites sprites(engine.content());
  engine::DrawList list;
  for (const auto* canvas : engine.ui().Canvases(engine::CanvasSpace::Screen)) {
    PaintCanvas(*canvas, 1, 1, sprites, list);
  }
}

void Play(tests::TestEngine& game) {
  game.RunFrames(2);
  if (auto* manager = game->scenes().FindFirst<vaultrix::GameManager>()) {
    game->log().Guard({}, [&] { manager->StartLevel(); });
  }
  game.RunFrames(6);
  const auto buttons = engine::ReachableButtons(game.engine());
  game->input().Press(0, buttons.empty() ? game->screenSize() / 2.0f : buttons.back().point);
  game->input().ReleaseAll();
  game.RunFrames(6);
}

}  // namespace
}  // namespace fuzz

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t room,
                                          unsigned seed) {
  using namespace fuzz;
  Dice dice(seed);
  Input input = Input::Parse(AsText(data, size));
  if (input.scene.empty() || dice.OneIn(10)) input = workshop().Seed(dice);
  workshop().Mutate(input, dice);
  return Deliver(input.Bytes(), data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace fuzz;
  const Input input = Input::Parse(AsText(data, size));
  tests::TestEngine game;
  game.options.content = workshop().ContentOf(input);
  game.framesPerSecond = kFramesPerSecond;
  game.Register(&vaultrix::RegisterGameTypes);
  try {
    game.engine();
  } catch (const engine::ContentError&) {
    return 0;
  }
  Play(game);
  PrepareToDraw(game.engine(), input);
  return 0;
}
