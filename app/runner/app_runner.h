#pragma once
// Start-up and the frame loop of the executable: data directory and log, random seed, input
// script, the start scene, then frames until the count is reached or the app is told to quit.

#include "app/runner/command_line.h"

namespace engine {
class Backend;
}

namespace playtown {

// Runs the game with the backend the options ask for: the SDL window, or with --headless the
// headless backend (paced to real time when no frame count is given). Answers the process exit
// code: 0 when it ran, 1 when it could not start (the start scene or the input script failed to
// load) or a screenshot could not be written, 2 when there is no display for the window.
[[nodiscard]] int RunApp(const CommandLine& options);
// The same on a given backend (tests run the game in-process on a headless one).
[[nodiscard]] int RunApp(const CommandLine& options, engine::Backend& backend);

}  // namespace playtown
