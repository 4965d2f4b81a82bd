/*
 * Turns script text into a list of commands and replays them on a headless game. Parse cleans each
 * line and passes it to ParseCommand; the first fault ends the parse, so a script with a bad line
 * never runs in part. Run takes the commands in order and, unlike Parse, logs a fault and carries
 * on. Its result counts only expectations, and a restart changes which game the later commands
 * drive.
 */
#include "platform/io/input_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/headless/headless_game.h"

namespace {

using Kind = InputScript::Command::Kind;

// Returns a view into the argument, which must outlive it; a blank line gives an empty view.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The line without its comment: "#" at the start or after a space or tab.
std::string_view StripComment(std::string_view line) {
    // In "click /Room/Box#2 # open" the first "#" follows a digit's neighbour "x" and stays, while
    // the second follows a space and starts the comment.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number: "1.5s" stops at "s" and is refused. from_chars also accepts
// "inf" and "nan", which the isfinite test turns away.
std::optional<double> Number(std::string_view word) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "2.5" stops at the point and is refused, and a value too large for int sets ec.
std::optional<int> WholeNumber(std::string_view word) {
    int v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return v;
}

// Names match exactly, case included. A new key needs a row here and a mention in ParseCommand's
// "unknown key" message.
std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"Escape", Key::Escape}, {"Left", Key::Left}, {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down}, {"FullScreen", Key::FullScreen}, {"Space", Key::Space}};
    for (auto& [n, k] : kKeys)
        if (n == name) return k;
    return std::nullopt;
}

// Parses one command line (comment already removed, not empty); returns an error text or "".
std::string ParseCommand(std::string_view line, InputScript::Command& cmd) {
    // The line arrives trimmed and not empty, so words[0] exists and starts at offset 0; that is
    // why cutting verb.size() characters leaves the arguments.
    auto words = Words(line);
    std::string_view verb = words[0];
    std::string_view rest = Trim(line.substr(verb.size()));
    // Checks that exactly n words follow the verb and returns "" when they do. For "wait 1 2" with
    // n = 1 there are two, so words[2], the "2", is reported as unexpected.
    auto count = [&](size_t n, const char* what) -> std::string {
        if (words.size() - 1 < n) return std::string(verb) + " needs " + what;
        if (words.size() - 1 > n) return "unexpected \"" + std::string(words[n + 1]) + "\" after " + std::string(verb);
        return {};
    };
    if (verb == "wait") {
        if (auto e = count(1, "seconds"); !e.empty()) return e;
        auto s = Number(words[1]);
        if (!s || *s < 0 || *s > InputScript::kMaxWaitSeconds)
            return "wait needs seconds from 0 to " + std::to_string(int(InputScript::kMaxWaitSeconds)) + ", got \"" +
                   std::string(words[1]) + "\"";
        cmd.kind = Kind::Wait;
        cmd.seconds = *s;
    } else if (verb == "frames") {
        if (auto e = count(1, "a number of frames"); !e.empty()) return e;
        auto n = WholeNumber(words[1]);
        if (!n || *n < 0 || *n > InputScript::kMaxFrames)
            return "frames needs a whole number from 0 to " + std::to_string(InputScript::kMaxFrames) + ", got \"" +
                   std::string(words[1]) + "\"";
        cmd.kind = Kind::Frames;
        cmd.frames = *n;
    } else if (verb == "click") {
        // The rest of the line is the path: object names may hold spaces ("Main Camera").
        if (rest.empty()) return "click needs an object path";
        if (rest.front() != '/') return "click needs an absolute object path (\"/Cabin/Box\"), got \"" + std::string(rest) + "\"";
        cmd.kind = Kind::Click;
        cmd.text = rest;
    } else if (verb == "press" || verb == "drag" || verb == "release") {
        if (auto e = count(2, "a world point X Y"); !e.empty()) return e;
        auto x = Number(words[1]), y = Number(words[2]);
        if (!x || !y) return std::string(verb) + " needs a world point X Y, got \"" + std::string(rest) + "\"";
        cmd.kind = verb == "press" ? Kind::Press : (verb == "drag" ? Kind::Drag : Kind::Release);
        cmd.point = {float(*x), float(*y)};
    } else if (verb == "key") {
        std::string_view name;
        // Lower-case "down" and "up" are actions, while "Down" and "Up" are arrow keys: "key Down"
        // taps the arrow and "key down Left" holds Left.
        if (words.size() >= 2 && (words[1] == "down" || words[1] == "up")) {
            if (words.size() != 3) return words.size() < 3 ? "key " + std::string(words[1]) + " needs a key name"
                                                            : "unexpected \"" + std::string(words[3]) + "\" after key";
            cmd.kind = words[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
            name = words[2];
        } else {
            if (auto e = count(1, "a key name"); !e.empty()) return e;
            cmd.kind = Kind::KeyTap;
            name = words[1];
        }
        auto key = KeyNamed(name);
        if (!key) return "unknown key \"" + std::string(name) + "\" (Escape, Left, Right, Up, Down, FullScreen or Space)";
        cmd.key = *key;
    } else if (verb == "focus") {
        if (auto e = count(1, "lost or back"); !e.empty()) return e;
        if (words[1] != "lost" && words[1] != "back") return "focus needs lost or back, got \"" + std::string(words[1]) + "\"";
        cmd.kind = words[1] == "lost" ? Kind::FocusLost : Kind::FocusBack;
    } else if (verb == "shot") {
        // As with click, the rest of the line is taken whole, so a file name may hold spaces.
        if (rest.empty()) return "shot needs a file name";
        cmd.kind = Kind::Shot;
        cmd.text = rest;
    } else if (verb == "expect") {
        if (rest.empty()) return "expect needs something to check";
        cmd.kind = Kind::Expect;
        cmd.text = rest;
    } else if (verb == "restart") {
        // With n = 0 too few words is impossible, so the empty description is never shown.
        if (auto e = count(0, ""); !e.empty()) return e;
        cmd.kind = Kind::Restart;
    } else {
        return "unknown command \"" + std::string(verb) + "\"";
    }
    return {};
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Files with Windows line ends leave a "\r" that Trim, which knows only spaces and tabs,
        // would keep as part of the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // The view points into raw and is good only until the next getline; ParseCommand copies
        // what it keeps into cmd.
        std::string_view line = Trim(StripComment(raw));
        if (line.empty()) continue;
        Command cmd;
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        cmd.line = number;
        std::string fault = ParseCommand(line, cmd);
        if (!fault.empty()) {
            if (error) *error = "line " + std::to_string(number) + ": " + fault;
            return std::nullopt;
        }
        script.commands_.push_back(std::move(cmd));
    }
    return script;
}

int InputScript::Run(HeadlessGame& first, const std::function<void(const std::string&)>& screenshot,
                     const Expect& expect, const Restart& restart) const {
    int failed = 0;
    HeadlessGame* playing = &first;  // a restart replaces it
    auto fault = [&](const Command& cmd, const std::string& what) {
        playing->log().Diagnostic("script", "line " + std::to_string(cmd.line) + ": " + what);
    };
    for (const Command& cmd : commands_) {
        // Bound afresh for each command, so whatever follows a restart reaches the new game. After
        // restart() returns, this reference must not be used again in the same turn.
        HeadlessGame& game = *playing;
        switch (cmd.kind) {
        case Kind::Wait: game.Advance(cmd.seconds); break;
        case Kind::Frames: game.Step(cmd.frames); break;
        case Kind::Click: {
            // The checks go from missing to no collider to hidden, so each case gets its own
            // message and only a target that passes all three is clicked.
            GameObject* target = game.scene().Find(cmd.text);
            if (!target) { fault(cmd, "no object " + cmd.text); break; }
            if (!target->FindCollider()) { fault(cmd, cmd.text + " has no collider to click"); break; }
            if (!target->ActiveInHierarchy()) { fault(cmd, cmd.text + " is hidden, not clicked"); break; }
            game.Click(cmd.text);
            break;
        }
        case Kind::Press:
            // The pointer moves before the button goes down, and both land in the same frame.
            // Stepping once per command keeps a press and its release in different frames, which
            // Input needs to see the button change. The button stays held through any drag
            // commands until a release.
            game.PointerToWorld(cmd.point);
            game.PointerDown();
            game.Step();
            break;
        case Kind::Drag:
            game.PointerToWorld(cmd.point);
            game.Step();
            break;
        case Kind::Release:
            game.PointerToWorld(cmd.point);
            game.PointerUp();
            game.Step();
            break;
        case Kind::KeyDown: game.KeyDown(cmd.key); game.Step(); break;
        case Kind::KeyUp: game.KeyUp(cmd.key); game.Step(); break;
        case Kind::KeyTap: game.Key(cmd.key); break;
        case Kind::FocusLost: game.FocusLost(); game.Step(); break;
        case Kind::FocusBack: game.FocusBack(); game.Step(); break;
        case Kind::Shot:
            if (screenshot) screenshot(cmd.text);
            else fault(cmd, "no screenshots in this run; " + cmd.text + " not taken");
            break;
        case Kind::Restart:
            // Only the address is kept, so the host owns the new game and must keep it alive until
            // the next restart or the end of Run.
            if (restart) playing = &restart();
            else fault(cmd, "no restarts in this run; the game plays on");
            break;
        case Kind::Expect: {
            // Without a checker each expectation counts as failed, so a script cannot pass with
            // its checks skipped.
            std::string problem = expect ? expect(game, cmd.text) : "nothing checks expectations in this run";
            if (!problem.empty()) {
                ++failed;
                fault(cmd, "expect " + cmd.text + ": " + problem);
            }
            break;
        }
        }
    }
    return failed;
}
