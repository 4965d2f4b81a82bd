// Input scripts: a player's session written as text, replayed on the headless driver, for
// reproducing a bug or walking through a puzzle. The format is described in docs/input-script.md:
// one command a line, "#" starts a comment.
//
//     click /Cabin/Wall2/Clock   # press at the collider's centre, release in the next frame
//     wait 0.5                   # seconds
//     key Escape
//     shot clock.png
//     expect position Clock      # a check the host understands; a failed one is reported
//     restart                    # the game quit and started again on the same data directory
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
        enum class Kind { Wait, Frames, Click, Press, Drag, Release, KeyDown, KeyUp, KeyTap, FocusLost, FocusBack, Shot, Expect, Restart };
        Kind kind = Kind::Frames;
        int line = 0;          // 1-based, for messages
        double seconds = 0;    // Wait
        int frames = 0;        // Frames
        Vec2 point{};          // Press, Drag, Release: world units
        Key key = Key::Escape; // KeyDown, KeyUp, KeyTap
        std::string text;      // Click: object path; Shot: file name; Expect: the expectation
    };

    // The script, or nothing with *error (when not null) set to "line N: what is wrong".
    static std::optional<InputScript> Parse(const std::string& text, std::string* error);

    // Checks one expectation (the text after "expect") against the game: "" when it holds, else
    // what was found instead.
    using Expect = std::function<std::string(HeadlessGame& game, const std::string& expectation)>;

    // Quits the game the script is playing and starts it again on the same data directory, as a
    // player's next start would; returns the new game, which the rest of the script plays.
    using Restart = std::function<HeadlessGame&()>;

    // Runs every command on `game`. `screenshot` receives the file name of each shot command,
    // `expect` the text of each expect command and `restart` each restart command. When one of them
    // is empty, a click names no object with a collider or a hidden one (it is not clicked), or an
    // expectation fails, a "script" diagnostic with the line says so (in the game playing then) and
    // the script goes on. Returns the number of expectations that failed or could not be checked.
    int Run(HeadlessGame& game, const std::function<void(const std::string& file)>& screenshot,
            const Expect& expect = {}, const Restart& restart = {}) const;

    const std::vector<Command>& Commands() const { return commands_; }

    // The longest wait and the most frames one command may ask for, so that a typo cannot run
    // for hours.
    static constexpr double kMaxWaitSeconds = 3600;
    static constexpr int kMaxFrames = 216000;

private:
    std::vector<Command> commands_;
};
