#pragma once

#include "engine/engine.h"
#include "engine/host/window.h"

namespace engine {

/// Runs an application in a window, in real time, until the window is closed or the process is
/// asked to end; the engine then quits and saves. Throws `HostError` when the device can't show it
/// and `ContentError` at a mistake in the content, in both cases before anything is logged.
void RunInWindow(const WindowOptions& windowOptions, EngineOptions options);

}  // namespace engine
