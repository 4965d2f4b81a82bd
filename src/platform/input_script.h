// Input scripts: a player's session written as text, replayed on the headless driver, for
// reproducing a bug or walking through a puzzle. The format is described in docs/input-script.md:
// one command a line, "#" starts a comment.
//
//     click /Cabin/Wall2/Clock   # press at the collider's centre, release in the next frame
//     wait 0.5                   # seconds
//     key Escape
//     shot clock.png
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

class HeadlessGame;

class InputScript {
public:
    struct Command {
        enum class Kind { Wait, Frames, Click, Press, Drag, Release, KeyDown, KeyUp, KeyTap, Shot };
        Kind kind = Kind::Frames;
        int line = 0;          // 1-based, for messages
        double seconds = 0;    // Wait
        int frames = 0;        // Frames
        Vec2 point{};          // Press, Drag, Release: world units
        Key key = Key::Escape; // KeyDown, KeyUp, KeyTap
        std::string text;      // Click: object path; Shot: file name
    };

    // The script, or nothing with *error (when not null) set to "line N: what is wrong".
    static std::optional<InputScript> Parse(const std::string& text, std::string* error);

    // Runs every command on `game`. `screenshot` receives the file name of each shot command; when
    // it is empty, or a click names no object with a collider, a "script" diagnostic says so and
    // the script goes on.
    void Run(HeadlessGame& game, const std::function<void(const std::string& file)>& screenshot) const;

    const std::vector<Command>& Commands() const { return commands_; }

    // The longest wait and the most frames one command may ask for, so that a typo cannot run
    // for hours.
    static constexpr double kMaxWaitSeconds = 3600;
    static constexpr int kMaxFrames = 216000;

private:
    std::vector<Command> commands_;
};
