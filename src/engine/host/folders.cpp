/*
 * Turns the folder names that SDL allocates into paths, throwing HostError with SDL's reason when
 * there is none.
 */
#include "engine/host/folders.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

#include "engine/host/window.h"

namespace engine {
namespace {

std::filesystem::path TakeFolder(char* path, std::string_view what) {
  // Owned before the check and freed only after the returned path has copied the text.
  const std::unique_ptr<char, void (*)(void*)> owned(path, &SDL_free);
  if (!owned) throw HostError(fmt::format("cannot find {} ({})", what, SDL_GetError()));
  return owned.get();
}

}  // namespace

std::filesystem::path ProgramContentFolder() {
  // Resolves the dots in the text alone: "/opt/game/bin/" gives "/opt/game/content".
  return (TakeFolder(SDL_GetBasePath(), "the program's folder") / "../content").lexically_normal();
}

std::filesystem::path UserDataFolder(const std::string& application) {
  return TakeFolder(SDL_GetPrefPath("", application.c_str()), "a folder to save in");
}

}  // namespace engine
