#pragma once
// A recorded or hand-written list of timed touches and keys, replayed by InputScriptPlayer
// (`playtown --input FILE`), so a session seen once can be replayed frame for frame.
//
// The file is a JSON object (// and /* */ comments allowed):
//
//   {
//     "version": 1,
//     "events": [
//       {"frame": 30, "type": "tap", "at": [640, 360]},
//       {"frame": 60, "type": "drag", "from": [200, 500], "to": [900, 500], "frames": 20},
//       {"frame": 100, "type": "down", "at": [300, 300], "finger": 1},
//       {"frame": 104, "type": "move", "at": [340, 310], "finger": 1},
//       {"frame": 110, "type": "up", "at": [340, 310], "finger": 1},
//       {"frame": 120, "type": "keyPress", "key": "Escape"},
//       {"frame": 130, "type": "focusLost"}
//     ]
//   }
//
// "version" is optional and must be 1. Each event has a "frame" and a "type"; the other fields
// depend on the type, and any field not listed for the type is an error:
//   down, move, up   "at"; "finger" (default 0)
//   cancel           "finger" (default 0): the system takes the touch away
//   tap              "at"; "finger"; "frames" (default 1): down at frame, up frames later
//   drag             "from", "to", "frames"; "finger": down at "from" at frame, one move a frame
//                    reaching "to" at frame + frames, up at "to" the frame after
//   keyDown, keyUp   "key": a key name (key.h: "Escape", "Space", "A", "Digit1", "F12", ...)
//   keyPress         "key": down at frame, up the frame after
//   focusLost        no more fields: every touch is cancelled and every key released
//
// "frame" is the world's frame count (Time::frameCount) when the event is applied: the first
// frame is 1. Events need not be in order; events of one frame keep their order in the file.
// Positions are [x, y] in pixels of the 1280x720 reference screen (origin top-left, y down) and
// are scaled to the Screen size when played. "finger" and "frames" are whole numbers, finger >= 0,
// frames from 1 to 100000.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {

// A script that cannot be read; the message names the source and the JSON location
// ("level1.json: events[3].key: unknown key 'Esc'").
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript {
public:
    // The screen size script positions are written for.
    static constexpr Vec2 kReferenceSize{1280, 720};

    // One raw event due at a frame; its position is in reference pixels.
    struct TimedEvent {
        int64_t frame = 1;
        InputEvent event;
        constexpr bool operator==(const TimedEvent&) const = default;
    };

    // Reads a script file. Throws InputScriptError.
    [[nodiscard]] static InputScript Load(const std::string& path);
    // Reads a script from text; `source` names it in error messages. Throws InputScriptError.
    [[nodiscard]] static InputScript Parse(std::string_view text,
                                           std::string_view source = "input script");

    // Every raw event (taps, drags and key presses expanded), by frame, file order within a frame.
    [[nodiscard]] const std::vector<TimedEvent>& events() const { return _events; }
    // The frame of the last event; 0 for an empty script.
    [[nodiscard]] int64_t lastFrame() const { return _events.empty() ? 0 : _events.back().frame; }

private:
    std::vector<TimedEvent> _events;
};

}  // namespace engine
