// The checks behind an input script's "expect" lines (see the header for the forms).
#include "check/script_expectations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/headless/headless_game.h"
#include "platform/scene.h"
#include "puzzles/goat_altar.h"
#include "services/audio_manager.h"
#include "services/data_manager.h"
#include "services/save_records.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits "verb rest of the line" once.
std::pair<std::string_view, std::string_view> Verb(std::string_view text) {
    // Both halves are views into the caller's text, which must outlive them. "no item Knife" gives
    // "no" and "item Knife", which can be split again; a lone word gives an empty rest.
    text = Trim(text);
    size_t space = text.find_first_of(" \t");
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), Trim(text.substr(space))};
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Asked afresh by each check rather than kept, since a script's restart can put a new game in
// place between two expectations.
GameManager* Controller() { return GameManager::instance; }

// Like the other checks here, returns an empty string when the expectation holds and otherwise the
// reason it does not. An unset position and an empty one both count as "none".
std::string Position(std::string_view want) {
    GameManager* gm = Controller();
    if (!gm) return "there is no game manager";
    const std::string now = gm->nowPosition.value_or("");
    const std::string wanted = want == "none" ? "" : std::string(want);
    if (now == wanted) return {};
    return "the position is " + (now.empty() ? std::string("none (the overview)") : Quoted(now));
}

std::string CameraAt(HeadlessGame& game, std::string_view args) {
    float x = 0, y = 0;
    char extra = 0;
    // The trailing %c catches anything left after the numbers: "10 20" converts two values and
    // passes, "10" converts one and "10 20 x" three, so both are refused.
    if (std::sscanf(std::string(args).c_str(), "%f %f %c", &x, &y, &extra) != 2) return "needs X Y";
    GameObject* camera = game.scene().MainCamera();
    if (!camera) return "there is no main camera";
    Vec3 p = camera->LocalPosition();
    // Each axis may be off by up to one unit, so 100.6 meets an expected 100; z is not compared.
    if (std::abs(p.x - x) <= 1 && std::abs(p.y - y) <= 1) return {};
    std::ostringstream out;
    out << "the camera is at " << p.x << " " << p.y;
    return out.str();
}

// Why a click at the object's collider centre would not reach it; "" when it would.
std::string WhyNotClickable(HeadlessGame& game, std::string_view path) {
    GameObject* o = game.scene().Find(path);
    if (!o) return "there is no object " + std::string(path);
    if (!o->FindCollider()) return std::string(path) + " has no collider";
    if (!o->ActiveInHierarchy()) return std::string(path) + " is hidden";
    if (!o->ColliderEnabled()) return std::string(path) + "'s collider is off";
    // The earlier tests look at the object itself, so the message names the nearest cause. What
    // remains is something lying in front: the hit must be this very object, and any other one is
    // named by its path.
    GameObject* hit = game.engine().HitTestScreen(game.ScreenPointOf(path));
    if (hit == o) return {};
    return "a click at its centre reaches " + (hit ? hit->Path() : std::string("nothing"));
}

// Whether the pointer shows the hand over the object's collider centre, as wanted.
std::string Hand(HeadlessGame& game, std::string_view path, bool wantHand) {
    GameObject* o = game.scene().Find(path);
    if (!o) return "there is no object " + std::string(path);
    if (!o->FindCollider()) return std::string(path) + " has no collider";
    // Only whether the pointer has a target at that point is compared, not which object provides
    // it; "clickable" is the check that asks for the object itself.
    if (game.engine().TargetAt(game.ScreenPointOf(path)) == wantHand) return {};
    return std::string("the pointer shows ") + (wantHand ? "no hand" : "the hand") + " over " + std::string(path);
}

std::string Shown(HeadlessGame& game, std::string_view path, bool wantShown) {
    GameObject* o = game.scene().Find(path);
    // A missing object fails "hidden" as well as "shown", so a misspelt path cannot pass as a
    // hidden object.
    if (!o) return "there is no object " + std::string(path);
    if (o->ActiveInHierarchy() == wantShown) return {};
    return std::string(path) + (wantShown ? " is hidden" : " is shown");
}

std::string Arrows(std::string_view names) {
    GameManager* gm = Controller();
    if (!gm) return "there is no game manager";
    std::vector<std::string> want, on;
    std::istringstream in{std::string(names)};
    for (std::string name; in >> name;) want.push_back(name);
    // An arrow counts as on only when it takes clicks and is practically opaque; one halfway
    // through a fade, with alpha 0.5, is still off.
    for (const Ref<GameObject>& arrow : gm->screenArrow)
        if (arrow && arrow->ColliderEnabled() && arrow->Tint().a > 0.99f) on.push_back(arrow->Name());
    // Both lists are sorted so that the script may name the arrows in any order. With no names
    // given, the check holds only when no arrow is on.
    std::sort(want.begin(), want.end());
    std::sort(on.begin(), on.end());
    if (want == on) return {};
    std::string found;
    for (const std::string& name : on) found += (found.empty() ? "" : " ") + name;
    return "the arrows on are " + (found.empty() ? std::string("none") : found);
}

std::string Item(std::string_view key, bool wantHeld) {
    GameManager* gm = Controller();
    if (!gm) return "there is no game manager";
    const auto& slots = gm->inventory.haveItem;
    // An empty slot holds no key and is passed over; the key must match in full, so "Photo piece"
    // does not find "Photo piece 1".
    bool held = std::any_of(slots.begin(), slots.end(), [&](const auto& s) { return s && *s == key; });
    if (held == wantHeld) return {};
    return wantHeld ? "the inventory does not hold " + Quoted(key) : "the inventory holds " + Quoted(key);
}

// Exactly these items are held, in slot order ("Knife, Photo piece 1"; nothing: the pockets are empty),
// so an item lost, duplicated or moved to another slot by a save and a load shows.
std::string Pockets(std::string_view list) {
    GameManager* gm = Controller();
    if (!gm) return "there is no game manager";
    std::vector<std::string> want, held;
    // For "Knife, Photo piece 1" (20 characters) the first pass takes 0 to 5 and moves start to 6;
    // the second finds no comma, takes the rest up to 20 and sets start to 21, which ends the
    // loop. A blank list skips the loop, leaving `want` empty, and so asks for empty pockets.
    for (size_t start = 0; !Trim(list).empty() && start <= list.size();) {
        size_t comma = std::min(list.find(',', start), list.size());
        want.emplace_back(Trim(list.substr(start, comma - start)));
        start = comma + 1;
    }
    for (const auto& slot : gm->inventory.haveItem)
        if (slot) held.push_back(*slot);
    if (want == held) return {};
    std::string found;
    for (const std::string& key : held) found += (found.empty() ? "" : ", ") + key;
    return found.empty() ? "the inventory is empty" : "the inventory holds " + found;
}

// A debug line reading exactly `text` has been written since the game started, or none has.
std::string Logged(HeadlessGame& game, std::string_view text, bool wantLogged) {
    // Refused for both forms: otherwise a "no log" with its text forgotten would hold whenever no
    // empty line had been logged.
    if (text.empty()) return "needs the line's text";
    const auto& lines = game.log().DebugLines();
    const bool logged = std::find(lines.begin(), lines.end(), text) != lines.end();
    if (logged == wantLogged) return {};
    return wantLogged ? "the debug log has no line " + Quoted(text) : "the debug log has the line " + Quoted(text);
}


// Reads a whole word as a number from 0 up. "12" gives 12; an empty word, "3x", "-1" and a value
// too large for int give nothing. from_chars accepts a minus sign and stops quietly at the first
// odd character, hence the tests on n and on end.
std::optional<int> Number(std::string_view word) {
    int n = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || n < 0) return std::nullopt;
    return n;
}

// Exactly state `want` of the cabin clock is shown.
std::string Clock(std::string_view want) {
    GameManager* gm = Controller();
    if (!gm) return "there is no game manager";
    auto n = Number(want);
    if (!n || *n >= gm->clockHands.size())
        return "needs a clock state from 0 to " + std::to_string(gm->clockHands.size() - 1);
    // Every state that is on is gathered, not just the wanted one: with hands 3 and 4 both active
    // this reads "3 4", which differs from "3", so a state left on by mistake fails the check.
    std::string shown;
    for (int i = 0; i < gm->clockHands.size(); ++i)
        if (gm->clockHands[i] && gm->clockHands[i]->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::to_string(i);
    if (shown == std::to_string(*n)) return {};
    return shown.empty() ? "the clock shows no state" : "the clock shows state " + shown;
}

// The piece of music playing is bgmClip[want], or ("none") nothing plays.
std::string Music(HeadlessGame& game, std::string_view want) {
    if (!AudioManager::instance) return "there is no audio manager";
    const auto& pieces = AudioManager::instance->bgmClip;
    auto n = Number(want);
    if (want != "none" && (!n || *n >= pieces.size()))
        return "needs none or a music number from 0 to " + std::to_string(pieces.size() - 1);
    // `playing` is the number of a piece found playing; `unknown` records a BGM source whose clip
    // is not in the list. Both are kept because "none" must fail in either case, and so that the
    // message can tell them apart.
    std::optional<int> playing;
    bool unknown = false;
    game.scene().ForEach([&](GameObject& o) {
        auto* source = o.FindComponent<AudioSource>();
        if (!source || source->group != MixerGroup::BGM || !source->IsPlaying()) return;
        // Assumed unknown until the loop below finds the clip among the numbered pieces and clears
        // it again.
        unknown = true;
        for (int i = 0; i < pieces.size(); ++i)
            if (source->clip.clip == pieces[i].clip) playing = i, unknown = false;
    });
    // `n` is empty only for "none" here, since other unreadable words were refused above. Asked
    // for 3 while piece 2 plays, this fails with "music 2 plays"; with nothing playing, the empty
    // `playing` never equals a number.
    if (n ? playing == n : !playing && !unknown) return {};
    if (unknown && !playing) return "music plays that is none of the numbered pieces";
    return playing ? "music " + std::to_string(*playing) + " plays" : std::string("no music plays");
}

bool Visible(const TextLabel& label) {
    // Any alpha above zero is enough, so a label still fading in or out counts as visible, unlike
    // an arrow in Arrows.
    return label.owner && label.owner->ActiveInHierarchy() && label.color.a > 0 && !label.text.empty();
}

// Message `want` of the current language stands in the message line or in the middle of the screen.
std::string MessageShown(std::string_view want) {
    GameManager* gm = Controller();
    if (!gm || gm->languageNumber >= gm->textArr.size()) return "there is no game manager";
    const auto& table = gm->textArr[gm->languageNumber].text;
    auto n = Number(want);
    // Message 0 is refused along with numbers past the table's end; a table of 50 entries allows 1
    // to 49.
    if (!n || *n == 0 || *n >= table.size()) return "needs a message number from 1 to " + std::to_string(table.size() - 1);
    // The table entry gets its line breaks converted first, since it is compared with the text as
    // the label holds it.
    const std::string text = GameManager::LineBreaks(table[*n]);
    // Either label will do. When neither matches, the loop below quotes whatever both of them
    // show.
    for (const Ref<TextLabel>& label : {gm->text, gm->middleText})
        if (label && Visible(*label) && label->text == text) return {};
    std::string found;
    for (const Ref<TextLabel>& label : {gm->text, gm->middleText})
        if (label && Visible(*label)) found += (found.empty() ? "" : " and ") + Quoted(label->text);
    return found.empty() ? "no message shows" : "the screen shows " + found;
}

// Some label shown reads exactly `want` ("\n" in it stands for a line break, as in the text tables).
std::string TextShown(HeadlessGame& game, std::string_view want) {
    if (want.empty()) return "needs the text";
    const std::string text = GameManager::LineBreaks(want);
    bool shown = false;
    game.scene().ForEach([&](GameObject& o) {
        // ForEach goes on through the remaining objects after a match, so `!shown` is needed to
        // keep a later label from setting the result back to false.
        if (const TextLabel* label = o.FindLabel(); label && !shown && Visible(*label)) shown = label->text == text;
    });
    return shown ? "" : "no label shown reads " + Quoted(want);
}

// The ending screen is on: the camera stands on it (as many screens right of the altar's wall as the
// ending moves it), the ending text reads the current language's ending, and no fade covers it.
std::string Ending(HeadlessGame& game) {
    GameManager* gm = Controller();
    if (!gm || !gm->endText || gm->languageNumber >= gm->clearTexts.size()) return "there is no game manager";
    const TextLabel& label = *gm->endText;
    const std::string ending = GameManager::LineBreaks(gm->clearTexts[gm->languageNumber]);
    if (!Visible(label)) return "the ending text is not shown";
    // Only the beginning has to match: the label may carry more text after the ending, but one
    // that stops short of it fails.
    if (label.text.compare(0, ending.size(), ending) != 0) return "the ending text reads " + Quoted(label.text);
    // Wall n's view has the camera at n screens right (local x); the altar is on wall 2.
    constexpr float kScreenWidth = 3840;
    constexpr int kAltarWall = 2;
    GameObject* camera = game.scene().MainCamera();
    // The zero vector only stands in so that a missing camera is not dereferenced; the test below
    // then fails on `!camera` whatever the position.
    const Vec3 eye = camera ? camera->LocalPosition() : Vec3{};
    // Wall 2 itself is at x = 7680, and each screen counted by kEndingScreen adds another 3840.
    // Using the altar's own constant keeps this check in step when the ending screen is moved.
    if (!camera || std::abs(eye.x - kScreenWidth * (kAltarWall + GoatStatueBowl::kEndingScreen)) > 1 || std::abs(eye.y) > 1)
        return "the camera is not on the ending screen";
    if (gm->fade && gm->fade->ActiveInHierarchy() && gm->fade->Tint().a > 0) return "the screen fade covers it";
    return {};
}

// The progress file holds the game as it stands: the same pockets, and every object of the save
// lists shown or hidden as it is now.
std::string SavedNow(HeadlessGame& game) {
    GameManager* gm = Controller();
    DataManager* dm = DataManager::instance;
    if (!gm || !dm) return "there is no game manager or data manager";
    const auto text = game.storage().Read("save1");
    if (!text) return "there is no progress file";
    std::string why;
    const auto data = ParseGameData(*text, &why);
    if (!data) return "the progress file does not read: " + why;
    // Compared slot by slot, so an item saved under another slot number is reported. An empty
    // slot, an empty saved name and a save with too few entries all read as "nothing".
    for (int i = 0; i < Inventory::kSlots; ++i) {
        const std::string held = gm->inventory.haveItem[i].value_or("");
        const std::string saved = size_t(i) < data->haveItem.size() ? data->haveItem[size_t(i)] : "";
        if (held != saved)
            return "slot " + std::to_string(i) + " holds " + (held.empty() ? "nothing" : Quoted(held)) + ", the save " +
                   (saved.empty() ? "nothing" : Quoted(saved));
    }
    // Each list of objects is paired with the flags saved for it, and the two are matched by
    // index, so the pairs must keep their numbers together.
    const std::pair<const SceneList<Ref<GameObject>>*, const std::vector<bool>*> lists[] = {
        {&dm->onOffObjects0, &data->objectActive0}, {&dm->onOffObjects1, &data->objectActive1},
        {&dm->onOffObjects2, &data->objectActive2}};
    for (const auto& [objects, flags] : lists)
        for (int i = 0; i < objects->size(); ++i) {
            const bool shown = (*objects)[i]->ActiveSelf();
            // Flags missing from the end of a shorter save read as hidden: with 10 objects and 8
            // flags, objects 8 and 9 pass only while they are off.
            const bool saved = size_t(i) < flags->size() && (*flags)[size_t(i)];
            if (shown != saved)
                return (*objects)[i]->Path() + " is " + (shown ? "shown" : "hidden") + ", the save has it " +
                       (saved ? "shown" : "hidden");
        }
    return {};
}

}  // namespace

// The first word picks the check and the rest is handed to it unparsed, each check reading its own
// arguments. A line that fits no form returns a reason as well, so a misspelt expectation fails
// rather than being skipped.
std::string CheckExpectation(HeadlessGame& game, const std::string& expectation) {
    auto [verb, rest] = Verb(expectation);
    // A bare "position" is refused because Position would take the empty text for the overview,
    // which a script has to ask for as "none".
    if (verb == "position") return rest.empty() ? "needs a position or none" : Position(rest);
    if (verb == "camera") return CameraAt(game, rest);
    if (verb == "clickable") return WhyNotClickable(game, rest);
    if (verb == "unclickable") {
        // Looked up first because WhyNotClickable also gives a reason for a missing object, and
        // here any reason means success. A hidden object, one without a collider and a covered one
        // all pass.
        if (!game.scene().Find(rest)) return "there is no object " + std::string(rest);
        return WhyNotClickable(game, rest).empty() ? std::string(rest) + " is clickable" : "";
    }
    if (verb == "hand") return Hand(game, rest, true);
    if (verb == "shown") return Shown(game, rest, true);
    if (verb == "hidden") return Shown(game, rest, false);
    if (verb == "arrows") return Arrows(rest);
    if (verb == "item") return Item(rest, true);
    // The rest is split a second time: "no item Knife" becomes "item" and "Knife". Any other word
    // after "no", as in "no clock", drops through to the unknown expectation at the end.
    if (verb == "no") {
        auto [what, key] = Verb(rest);
        if (what == "item") return Item(key, false);
        if (what == "hand") return Hand(game, key, false);
        if (what == "log") return Logged(game, key, false);
    }
    if (verb == "log") return Logged(game, rest, true);
    if (verb == "inventory") return Pockets(rest);
    if (verb == "clock") return Clock(rest);
    if (verb == "music") return Music(game, rest);
    if (verb == "message") return MessageShown(rest);
    if (verb == "text") return TextShown(game, rest);
    if (verb == "ending") return rest.empty() ? Ending(game) : "takes nothing after it";
    if (verb == "saved") {
        if (rest == "now") return SavedNow(game);
        if (!rest.empty()) return "takes nothing or now after it";
        // Plain "saved" asks only that a progress file exists, whatever it holds; "saved now" also
        // compares its contents with the running game.
        return game.storage().Read("save1") ? "" : "there is no progress file";
    }
    return "unknown expectation " + Quoted(verb) +
           " (position, camera, clickable, unclickable, hand, no hand, shown, hidden, arrows, item, no item, inventory, "
           "log, no log, "
           "clock, music, message, text, ending, saved)";
}
