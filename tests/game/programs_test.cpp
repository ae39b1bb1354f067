// Starts the game and the playtest tool as a user would, on a small content folder of their own.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/picture/pixels.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using std::filesystem::path;
using testing::EndsWith;
using testing::HasSubstr;

/// A shell command that runs beside the test, and is ended with it.
class Process {
 public:
  explicit Process(std::string command) {
    // With exec the shell turns into the command, so `id_` is the command's own process and
    // signals reach it instead of a shell around it.
    command.insert(0, "exec ");
    std::string shell = "sh";
    std::string option = "-c";
    const std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
    // An id of 0 means that there is nothing to signal or wait for; Wait() then gives -1.
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, arguments.data(), environ) != 0) id_ = 0;
  }
  // Two owners of one process id would both signal it and wait for it.
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { End(SIGTERM); }

  /// Its exit status; -1 when it didn't exit by itself.
  int Wait() {
    int status = 0;
    // The id is cleared before the wait, so a second call, or the destructor after it, can't
    // signal a process that has since been given the same number.
    if (id_ == 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Returns once the process is gone. The status is -1 if the signal killed it, and its own exit
  // status if it handled the signal and exited.
  int End(int signal) {
    if (id_ != 0) kill(id_, signal);
    return Wait();
  }

 private:
  pid_t id_ = 0;
};

// `holds` is called again every 20 ms or so, and anything it does, such as a click, is repeated
// with it. The limit is looked at only between calls, so a slow one can overrun it.
bool Eventually(const std::function<bool()>& holds, std::chrono::seconds patience = 30s) {
  const auto limit = std::chrono::steady_clock::now() + patience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

/// Two buttons, in the upper and the lower half, save 1 and 2 in a variable.
class Programs : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"assets", "scenes"}) create_directories(In("content") / name);
    for (const char* name : {"shaders", "fonts"}) {
      // Links, so a test can remove them from its content folder without touching the shipped
      // files.
      create_symlink(tests::ShippedContentFolder() / name, In("content") / name);
    }
    Write("content/app.json", R"({ "startScene": "scenes/Menu", "layers": ["Default"] })");
    Write("content/assets/channels.json",
          R"({ "combo": { "type": "IntVar", "_save": true }, "onNever": { "type": "EventVar" } })");
    // Anchors count from the bottom, so 0.5 to 1 is the upper half. Only that half has an image,
    // which lets a screenshot tell the two apart.
    Write("content/scenes/Menu.json", R"({ "objects": [
      { "components": { "Rect": {}, "Canvas": {} }, "children": [
        { "name": "Upper", "components": { "Rect": { "anchor": [0, 0.5, 1, 1], "size": 0 },
          "Image": { "color": "#ff0000" },
          "Button": { "onClick": [{ "asset": "combo", "call": "IntVar.SetValue", "argument": 1 }] } } },
        { "name": "Lower", "components": { "Rect": { "anchor": [0, 0, 1, 0.5], "size": 0 },
          "Button": { "onClick": [{ "asset": "combo", "call": "IntVar.SetValue", "argument": 2 }] } } }
      ] } ] })");
  }

  path In(std::string_view name) const { return folder_.path() / name; }
  // The stream is closed at the end of the statement, so the file is complete before a program
  // starts to read it.
  void Write(std::string_view name, std::string_view text) { std::ofstream(In(name)) << text; }
  std::string Read(std::string_view name) const {
    // A file that can't be opened reads as empty text, which lets a test poll for one that is yet
    // to come.
    return (std::stringstream() << std::ifstream(In(name)).rdbuf()).str();
  }

  /// Its output goes to the files "out" and "log".
  std::string Command(std::string_view program, std::string_view environment = "") const {
    // The relative folders are found from the test's folder because of -C, but the shell opens the
    // output files before that, so they need the full path. `environment` comes after the -u
    // options and can set a variable that they removed.
    return fmt::format(
        "env -C {0} -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {1} {2}/{3} --content content "
        "--data-dir data >{0}/out 2>{0}/log",
        folder_.path().string(), environment, VAULTRIX_PROGRAMS, program);
  }
  int Playtest(std::string_view script, std::string_view options = "") {
    Write("script", script);
    // Options may follow the redirections, as the shell passes them on all the same.
    return Process(fmt::format("{} {} <{}", Command("vaultrix-playtest"), options,
                               In("script").string()))
        .Wait();
  }

  int SavedChoice() const { return Saved("_plixcombo"); }
  // Gives 0 if the database, its table or the key doesn't exist yet, so 0 can't be told from a
  // saved 0.
  int Saved(std::string_view key) const {
    sqlite3* database = nullptr;
    int choice = 0;
    sqlite3_open_v2(In("data/settings.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const auto take = [](void* result, int, char** values, char**) {
      *static_cast<int*>(result) = std::stoi(values[0]);
      return 0;
    };
    const std::string query = fmt::format("SELECT value FROM settings WHERE key = '{}'", key);
    sqlite3_exec(database, query.c_str(), take, &choice, nullptr);
    // A handle has to be closed even when opening it failed.
    sqlite3_close(database);
    return choice;
  }

 private:
  tests::TemporaryFolder folder_;
};

TEST_F(Programs, TheToolAnswersEachCommandWithTheStateAndSavesAtTheEnd) {
  ASSERT_EQ(Playtest("wait 0.5  # a comment\n\npress Upper\nshot shot.png\ntap 0.5 0.2\n",
                     "--fps 30 --size 90x160"),
            0)
      << Read("log");
  std::vector<nlohmann::json> states;
  std::istringstream lines(Read("out"));
  for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
  // One answer each for wait, press, shot and tap; the comment and the empty line give none.
  ASSERT_EQ(states.size(), 4);
  EXPECT_EQ(states[0]["time"], 0.5);
  // Half a second at 30 frames a second.
  EXPECT_EQ(states[0]["frames"]["count"], 15);
  EXPECT_EQ(states[0]["buttons"], nlohmann::json::parse(R"(["Upper", "Lower"])"));
  EXPECT_EQ(states[1]["channels"]["combo"], 1);
  // The tap at height 0.2 hits the lower button, after the upper one had saved 1.
  EXPECT_EQ(SavedChoice(), 2);

  const engine::Pixels shot = engine::DecodePng(Read("shot.png")).value();
  EXPECT_EQ(shot.width, 90);
  // Rows count from the bottom: 150 of 160 is in the red upper button, and 10 is in the lower one,
  // which has no image.
  EXPECT_EQ(shot.At(45, 150), engine::kRed);
  EXPECT_EQ(shot.At(45, 10), engine::kBlack);
}

TEST_F(Programs, TheToolSaysWhyACommandFailed) {
  for (const auto& [script, reason] :
       std::map<std::string, std::string>{{"wait 0\njump", "line 2: unknown command"},
                                          {"wait nan", "expected: wait SECONDS"},
                                          {"tap 0.5", "expected: tap"},
                                          {"until onNever 2", "not dispatched within 2 s"},
                                          {"until onNothing", "no event"},
                                          {"press Middle", "\"Middle\" within 15 s"},
                                          {"shot no/such/folder.png", "no/such/folder.png"}}) {
    EXPECT_EQ(Playtest(script), 1) << script;
    // Each run overwrites the log, so the reason comes from this script.
    EXPECT_THAT(Read("log"), HasSubstr(reason));
  }
}

TEST_F(Programs, TheGameThatCannotStartSaysWhyInOneLine) {
  // The log must hold the reason and exactly one line break, so a second message fails the test
  // too.
  const auto expectFailure = [&](std::string_view environment, const std::string& reason) {
    EXPECT_EQ(Process(Command("vaultrix", environment)).Wait(), 1);
    const std::string log = Read("log");
    EXPECT_THAT(log, HasSubstr(reason));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  };
  expectFailure("-u DISPLAY", "no display");

  const char* const offScreen = "SDL_VIDEODRIVER=offscreen";
  // Removes only the link. The faults pile up from here, so the order counts: the broken scene has
  // to be reported ahead of the missing shaders, and the broken asset ahead of both.
  remove(In("content/shaders"));
  expectFailure(offScreen, "shaders/canvas.glsl");

  Write("content/scenes/Later.json", R"({ "objects": [{ "template": "missing" }] })");
  expectFailure(offScreen, "scenes/Later.json");
  EXPECT_EQ(Playtest("wait 0"), 1);

  Write("content/assets/late.json", R"({ "late": { "type": "Material", "shader": "glas" } })");
  expectFailure(offScreen, "assets/late.json");
}

/// The same on a display of its own.
class ProgramsOnADisplay : public Programs {
 protected:
  void SetUp() override {
    Programs::SetUp();
    // The server writes the number of its display once it has picked one. The line break shows
    // that the number is complete.
    ASSERT_TRUE(Eventually([&] { return Read("display").ends_with('\n'); }));
    // Without an address the window library tries to start a desktop bus, and that attempt leaks.
    display =
        "DBUS_SESSION_BUS_ADDRESS=disabled: DISPLAY=:" + std::to_string(std::stoi(Read("display")));
  }

  // False also when no such window is visible yet, so it can be polled. In `actions`, %1 is the
  // first window found.
  bool OnWindow(std::string_view actions) const {
    return Process(fmt::format("env {} xdotool search --onlyvisible --name Vaultrix {} >{}",
                               display, actions, In("answer").string()))
               .Wait() == 0;
  }

  // The server picks a free display number itself, so tests can run side by side, and -noreset
  // keeps it from starting over when its last client leaves. It starts before SetUp() and ends
  // before the folder is destroyed.
  Process server{fmt::format("Xvfb -noreset -displayfd 1 -screen 0 800x600x24 >{} 2>/dev/null",
                             In("display").string())};
  std::string display;
};

TEST_F(ProgramsOnADisplay, TheWindowTakesQuickClicksAtAnySizeAndEndsCleanlyOnASignal) {
  // One click can come too early to count, so it is repeated until the save shows the choice.
  const auto clickUntilSaved = [&](int y, int choice) {
    return Eventually([&] {
      OnWindow(fmt::format("mousemove --window %1 100 {} mousedown 1 mouseup 1", y));
      return SavedChoice() == choice;
    });
  };

  Process game(Command("vaultrix", display));
  ASSERT_TRUE(Eventually([&] { return OnWindow("getwindowgeometry"); })) << Read("log");
  EXPECT_THAT(Read("answer"), EndsWith("310x552\n")) << "it shrinks to fit the display";
  // Here y counts from the top: 200 is in the upper half of a window 552 high, but in the lower
  // half once it is 300 high.
  EXPECT_TRUE(clickUntilSaved(200, 1));
  ASSERT_TRUE(OnWindow("windowsize --sync %1 200 300"));
  EXPECT_TRUE(clickUntilSaved(200, 2));
  // A status of 0 means that the game caught the signal and exited by itself.
  EXPECT_EQ(game.End(SIGINT), 0) << Read("log");
}

TEST_F(ProgramsOnADisplay, ALevelOfTheShippedGameIsPlayedInTheWindow) {
  // Links inside the folder are removed, not followed, so the shipped content stays whole.
  remove_all(In("content"));
  create_symlink(tests::ShippedContentFolder(), In("content"));
  Process game(Command("vaultrix", display) + " --size 180x320");
  const auto clickUntilTheLevelEnds = [&] {
    // The button is held for 0.7 seconds at the middle of the window of 180 by 320.
    OnWindow("mousemove --window %1 90 160 mousedown 1 sleep 0.7 mouseup 1");
    // A lost level ends the wait as well as a won one.
    return Saved("_plixwinCount") + Saved("_plixfailCount") > 0;
  };
  EXPECT_TRUE(Eventually(clickUntilTheLevelEnds, 400s)) << Read("log");
  EXPECT_EQ(game.End(SIGTERM), 0) << Read("log");
  // Read after the game has exited, when its last save is done.
  EXPECT_GT(Saved("_plixdiamondsNumber"), 0);
}

}  // namespace
