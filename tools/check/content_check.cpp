#include "check/content_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "check/content_rules.h"
#include "core/captions.h"
#include "core/game_manager.h"
#include "game_registry.h"
#include "navigation/back_navigation.h"
#include "navigation/camera_move.h"
#include "navigation/camera_zoom.h"
#include "navigation/screen_arrow_bottom.h"
#include "platform/component_type.h"
#include "platform/headless/headless_game.h"
#include "platform/io/content_loader.h"
#include "platform/io/scene_file.h"
#include "platform/io/text_tables.h"
#include "platform/scene.h"
#include "platform/setting_values.h"
#include "services/audio_manager.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

std::string Finding::Line() const {
    std::string line = level == Level::Warning ? "warning: " : "";
    if (!where.empty()) line += where + ": ";
    if (!setting.empty()) line += setting + ": ";
    return line + message;
}

bool HasFaults(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.level == Finding::Level::Fault; });
}

namespace {

using SK = SettingValue::Kind;
using MK = fields::Meaning::Kind;
namespace nav = back_navigation;

// An SVG file's width and height attributes (plain numbers or px), else its viewBox size.
std::optional<Vec2> SvgSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const std::string tag = head.substr(open, head.find('>', open) - open);
    auto attribute = [&](const char* name) -> std::optional<std::string> {
        const std::string key = std::string(" ") + name + "=\"";
        size_t at = tag.find(key);
        if (at == std::string::npos) return std::nullopt;
        at += key.size();
        return tag.substr(at, tag.find('"', at) - at);
    };
    auto length = [](const std::string& v) -> std::optional<float> {
        char* end = nullptr;
        float f = std::strtof(v.c_str(), &end);
        if (end == v.c_str() || (*end && std::string(end) != "px") || f <= 0) return std::nullopt;
        return f;
    };
    auto w = attribute("width"), h = attribute("height");
    if (w && h)
        if (auto fw = length(*w), fh = length(*h); fw && fh) return Vec2{*fw, *fh};
    if (auto box = attribute("viewBox")) {
        float x = 0, y = 0, bw = 0, bh = 0;
        if (std::sscanf(box->c_str(), "%f %f %f %f", &x, &y, &bw, &bh) == 4 && bw > 0 && bh > 0) return Vec2{bw, bh};
    }
    return std::nullopt;
}
namespace rules = content_rules;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

bool IsSequencePosition(std::string_view p) {
    auto s = rules::SequencePositions();
    return std::find(s.begin(), s.end(), p) != s.end();
}

bool LeadsTo(const SettingValue& v) { return v.meaning.kind == MK::LeadsTo; }
bool TestsPosition(const SettingValue& v) { return v.meaning.kind == MK::TestsPosition; }

// The component types the scene files name, by object path, so that singletons that destroyed
// themselves while loading are still counted.
class FileIndex {
public:
    explicit FileIndex(const SceneSource* source) {
        if (!source) return;
        for (const auto& file : source->files) {
            const json& doc = file.doc;
            if (doc.is_array()) Add(doc, "");
            else if (doc.is_object()) {
                auto parent = doc.find("parent");
                auto objects = doc.find("objects");
                std::string prefix = parent != doc.end() && parent->is_string() ? parent->get<std::string>() : "";
                if (objects != doc.end()) Add(*objects, prefix);
            }
        }
    }

    // Every component entry's object path and type, in file order.
    const std::vector<std::pair<std::string, std::string>>& Types() const { return types_; }

private:
    void Add(const json& list, const std::string& parentPath) {
        if (!list.is_array()) return;
        for (const json& o : list) {
            if (!o.is_object()) continue;
            auto name = o.find("name");
            if (name == o.end() || !name->is_string()) continue;
            std::string path = parentPath + "/" + name->get<std::string>();
            if (auto comps = o.find("components"); comps != o.end() && comps->is_array())
                for (const json& c : *comps)
                    if (c.is_object() && c.contains("type") && c["type"].is_string())
                        types_.emplace_back(path, c["type"].get<std::string>());
            if (auto children = o.find("children"); children != o.end()) Add(*children, path);
        }
    }

    std::vector<std::pair<std::string, std::string>> types_;
};

struct Entry {
    GameObject* object;
    std::string type;  // the name the scene files use
    ComponentSettings settings;
};

class Checker {
public:
    Checker(Scene& scene, const SceneSource* source, const CheckOptions& options)
        : scene_(scene), files_(source), options_(options), haveSource_(source != nullptr) {}

    std::vector<Finding> Run() {
        Collect();
        Declarations();
        Singletons();
        Languages();
        GatherPositionsAndKeys();
        for (GameObject* o : objects_) SpriteImage(*o);
        for (const Entry& e : entries_) {
            References(e);
            Lengths(e);
            Numbers(e);
            Positions(e);
            ItemKeys(e);
            Parts(e);
        }
        ZoomsAndMoves();
        Framings();
        UnderTheControls();
        OpenInTheOverview();
        BackNavigation();
        FixedUses();
        UnaskedItems();
        CaptionTable();
        LanguageCodes();
        return std::move(findings_);
    }

private:
    // ---- reporting ------------------------------------------------------------------------------

    void Report(Finding::Level level, std::string where, std::string setting, std::string message) {
        findings_.push_back({level, std::move(where), std::move(setting), std::move(message)});
    }
    void Fault(const Entry& e, const std::string& path, std::string message) {
        Report(Finding::Level::Fault, e.object->Path(), e.type + (path.empty() ? "" : "." + path), std::move(message));
    }
    void Warn(const Entry& e, const std::string& path, std::string message) {
        Report(Finding::Level::Warning, e.object->Path(), e.type + (path.empty() ? "" : "." + path), std::move(message));
    }

    std::string LanguageName(int l) const {
        if (size_t(l) < options_.languages.size()) return options_.languages[size_t(l)];
        return "language " + std::to_string(l);
    }

    // ---- the scene ------------------------------------------------------------------------------

    void Collect() {
        scene_.ForEach([&](GameObject& o) {
            objects_.push_back(&o);
            for (int i = 0; i < o.ComponentCount(); ++i) {
                Component& c = o.ComponentAt(i);
                entries_.push_back({&o, c.TypeName(), {&c, c.Type().values(c)}});
                if (std::find(types_.begin(), types_.end(), &c.Type()) == types_.end()) types_.push_back(&c.Type());
            }
        });
    }

    // A declaration that reads a setting under a flag names a bool setting of the same class; a
    // rule about a setting that is not there would never apply.
    void Declarations() {
        for (const ComponentType* type : types_) {
            const auto settings = type->describe();
            for (const auto& field : settings) {
                if (!field.meaning.usedWhen) continue;
                const std::string flag = field.meaning.usedWhen;
                auto it = std::find_if(settings.begin(), settings.end(), [&](const auto& f) { return f.name == flag; });
                if (it == settings.end() || it->type != "bool")
                    Report(Finding::Level::Fault, "/", type->name + "." + field.name,
                           "declared as used when " + Quoted(flag) + " is set, but the class has no such flag");
            }
        }
    }

    // A second controller or audio manager is gone by the time the scene has loaded (one of the
    // two destroys itself), so the scene files are counted when they are at hand.
    void Singletons() {
        for (const char* type : {"GameManager", "AudioManager"}) {
            std::vector<std::string> at;
            if (haveSource_) {
                for (const auto& [path, t] : files_.Types())
                    if (t == type) at.push_back(path);
            } else {
                for (const Entry& e : entries_)
                    if (e.type == type) at.push_back(e.object->Path());
            }
            if (at.empty())
                Report(Finding::Level::Fault, "/", "", std::string("no ") + type +
                       (type == std::string("GameManager") ? ": every game component works through it"
                                                           : ": every sound and piece of music is played by it"));
            for (size_t i = 1; i < at.size(); ++i)
                Report(Finding::Level::Fault, at[i], type, std::string("a second ") + type + " (the first is " + at[0] +
                       "); only one of them is kept");
        }
        if (const Entry* e = FirstOf("GameManager")) {
            gm_ = dynamic_cast<GameManager*>(e->settings.component);
            gmEntry_ = e;
        }
        if (const Entry* e = FirstOf("AudioManager")) {
            audio_ = dynamic_cast<AudioManager*>(e->settings.component);
            audioEntry_ = e;
        }
    }

    void Languages() {
        languages_ = int(options_.languages.size());
        if (!gm_) return;
        if (languages_ == 0) languages_ = gm_->textArr.size();
        // Every language's message table must be as long as the first: a number is valid in all or none.
        for (int l = 1; l < gm_->textArr.size(); ++l)
            if (gm_->textArr[l].text.size() != gm_->textArr[0].text.size())
                Fault(*gmEntry_, "textArr[" + std::to_string(l) + "].text",
                      std::to_string(gm_->textArr[l].text.size()) + " messages in " + LanguageName(l) + ", but " +
                          std::to_string(gm_->textArr[0].text.size()) + " in " + LanguageName(0));
    }

    void GatherPositionsAndKeys() {
        for (const Entry& e : entries_)
            for (const SettingValue& v : e.settings.values) {
                if (IsExempt(e, v) || v.kind != SK::Text || !v.text || v.text->empty()) continue;
                if (LeadsTo(v)) reached_.insert(*v.text);
                if (v.meaning.kind == MK::ItemNames && v.path == v.top + "[0]") {
                    if (!itemKeys_.count(*v.text)) itemKeys_[*v.text] = &e;
                    if (v.topMeaning.keepsake) keepsakes_.insert(*v.text);
                }
                if (ComparesItem(v)) askedKeys_.insert(*v.text);
            }
        for (const ComponentType* type : types_)
            for (const FixedUse& use : type->fixedUses)
                if (use.kind == FixedUse::Kind::ItemKey) askedKeys_.insert(use.key);
    }

    // ---- rules shared by the checks ------------------------------------------------------------

    // May be left empty, or holds running state: only its length is checked. Applies to the
    // component's own setting and everything inside it.
    static bool IsExempt(const Entry&, const SettingValue& v) { return v.topMeaning.mayBeEmpty || v.topMeaning.state; }

    // Whether the component reads this setting, given its flags.
    static bool IsUsed(const Entry& e, const SettingValue& v) {
        const fields::Meaning& m = v.topMeaning;
        return !m.usedWhen || e.settings.Flag(m.usedWhen, m.usedWhenValue) == m.usedWhenValue;
    }

    bool Applies(const Entry& e, const SettingValue& v) const { return !IsExempt(e, v) && IsUsed(e, v); }

    static bool ComparesItem(const SettingValue& v) { return v.meaning.kind == MK::ItemKey; }

    // ---- per component ---------------------------------------------------------------------------

    void References(const Entry& e) {
        for (const SettingValue& v : e.settings.values) {
            if (!v.empty || !Applies(e, v)) continue;
            if (v.kind == SK::Reference) Fault(e, v.path, "empty reference");
            else if (v.kind == SK::Clip) Fault(e, v.path, "no clip");
        }
    }

    void Lengths(const Entry& e) {
        using K = fields::Meaning::Length;
        for (const SettingValue& value : e.settings.values) {
            const fields::Meaning& r = value.meaning;
            // An exempt list may hold empty entries, but it still needs its length.
            if (r.length == K::Any || value.kind != SK::List || value.entry || !IsUsed(e, value)) continue;
            const SettingValue* v = &value;
            const std::string has = std::to_string(v->size) + (v->size == 1 ? " entry" : " entries");
            const std::string why = " (" + std::string(r.why) + ")";
            switch (r.length) {
            case K::Any: break;
            case K::Exactly:
                if (v->size != r.count) Fault(e, v->path, has + ", needs exactly " + std::to_string(r.count) + why);
                break;
            case K::AtLeast:
                if (v->size < r.count) Fault(e, v->path, has + ", needs at least " + std::to_string(r.count) + why);
                break;
            case K::NoneOrAtLeast:
                if (v->size != 0 && v->size < r.count)
                    Fault(e, v->path, has + ", needs none or at least " + std::to_string(r.count) + why);
                break;
            case K::PerLanguage:
                if (languages_ > 0 && v->size != languages_)
                    Fault(e, v->path, has + ", needs " + std::to_string(languages_) + why);
                for (int l = 0; l < v->size; ++l) {
                    const SettingValue* item = e.settings.Find(v->path + "[" + std::to_string(l) + "]");
                    if (item && item->kind == SK::Text && item->text && item->text->empty())
                        Fault(e, item->path, "empty text for " + LanguageName(l));
                }
                break;
            }
        }
    }

    void Numbers(const Entry& e) {
        for (const SettingValue& v : e.settings.values) {
            if (v.kind != SK::Number || !Applies(e, v)) continue;
            switch (v.meaning.kind) {
            case MK::Message: Message(e, v); break;
            case MK::Sound: Clip(e, v, audio_ ? &audio_->sfxClip : nullptr, "sound", "sfxClip"); break;
            case MK::Music: Clip(e, v, audio_ ? &audio_->bgmClip : nullptr, "music", "bgmClip"); break;
            case MK::BubbleImage:
                if (gm_ && (v.number < 0 || v.number >= gm_->selfBubbleImages.size()))
                    Fault(e, v.path, "picture " + std::to_string(v.number) + " is beyond GameManager.selfBubbleImages (" +
                                         std::to_string(gm_->selfBubbleImages.size()) + " entries)");
                break;
            default: break;
            }
        }
    }

    // The languages that lack message `number`, by name, or empty when all have it.
    std::string MissingIn(long long number) const {
        std::string missing;
        for (int l = 0; l < gm_->textArr.size(); ++l) {
            const auto& table = gm_->textArr[l].text;
            if (number < table.size() && !table[number].empty()) continue;
            missing += (missing.empty() ? "" : ", ") + LanguageName(l);
        }
        return missing;
    }

    void Message(const Entry& e, const SettingValue& v) {
        if (v.number == 0 || !gm_) return;  // 0 prints nothing
        if (v.number < 0) return Fault(e, v.path, "message " + std::to_string(v.number) + " cannot exist");
        std::string missing = MissingIn(v.number);
        if (!missing.empty()) Fault(e, v.path, "message " + std::to_string(v.number) + " is missing in " + missing);
    }

    void Clip(const Entry& e, const SettingValue& v, const SceneList<ClipRef>* list, const char* what, const char* listName) {
        // 0 is "none" to most components and the first clip to the rest; an empty list is reported on its own.
        if (v.number == 0 || !list) return;
        const std::string number = std::string(what) + " " + std::to_string(v.number);
        if (v.number < 0 || v.number >= list->size())
            Fault(e, v.path, number + " is beyond AudioManager." + listName + " (" + std::to_string(list->size()) + " entries)");
        else if (!(*list)[v.number])
            Fault(e, v.path, number + " is an empty entry of AudioManager." + listName);
    }

    void Positions(const Entry& e) {
        for (const SettingValue& v : e.settings.values) {
            if (v.kind != SK::Text || !v.text || v.text->empty() || !Applies(e, v)) continue;
            const std::string& p = *v.text;
            if (LeadsTo(v) && !nav::FindRow(p) && !IsSequencePosition(p))
                Fault(e, v.path, Quoted(p) + " has no row in the back-navigation table");
            else if (TestsPosition(v) && !KnownPosition(p))
                Fault(e, v.path, Quoted(p) + " is a position nothing leads to");
        }
    }

    bool KnownPosition(const std::string& p) const {
        if (nav::FindRow(p) || IsSequencePosition(p) || reached_.count(p)) return true;
        for (const auto& row : nav::Table())
            if (row.newPosition && p == row.newPosition) return true;
        return false;
    }

    void ItemKeys(const Entry& e) {
        auto none = rules::KeysOfNoItem();
        for (const SettingValue& v : e.settings.values)
            if (v.kind == SK::Text && v.text && !v.text->empty() && ComparesItem(v) && Applies(e, v) &&
                !itemKeys_.count(*v.text) && std::find(none.begin(), none.end(), *v.text) == none.end())
                Fault(e, v.path, Quoted(*v.text) + " is the key of no item (no itemName list starts with it)");
    }

    void Parts(const Entry& e) {
        for (const SettingValue& v : e.settings.values) {
            if (v.kind != SK::Reference || !v.target || !Applies(e, v)) continue;
            NeedParts(e, v.path, *v.target, v.meaning.needsSprite, v.meaning.needsCollider, "");
        }
    }

    void NeedParts(const Entry& e, const std::string& path, const GameObject& target, bool sprite, bool collider,
                   const std::string& because) {
        std::string lacks;
        if (sprite && !target.FindSprite()) lacks = "no sprite";
        if (collider && !target.FindCollider()) lacks += lacks.empty() ? "no collider" : " and no collider";
        if (!lacks.empty()) Fault(e, path, target.Path() + " has " + lacks + because);
    }

    void SpriteImage(const GameObject& o) {
        const Sprite* s = o.FindSprite();
        if (!s || s->image.empty() || options_.artDir.empty()) return;
        const fs::path image(s->image);
        bool outside = image.is_absolute();
        for (const auto& part : image) outside = outside || part == "..";
        if (outside)
            Report(Finding::Level::Fault, o.Path(), "sprite.image", Quoted(s->image) + " lies outside content/art/");
        else if (std::error_code ec; !fs::is_regular_file(options_.artDir / image, ec))
            Report(Finding::Level::Fault, o.Path(), "sprite.image", Quoted(s->image) + " does not exist under content/art/");
    }

    // ---- across components -----------------------------------------------------------------------

    // A zoom is undone by resetting the background its row names; a camera move by moving the camera
    // back as many screens as its row says.
    void ZoomsAndMoves() {
        using B = nav::Background::Kind;
        for (const Entry& e : entries_) {
            if (auto* zoom = dynamic_cast<CameraZoom*>(e.settings.component)) {
                const nav::Row* row = zoom->changePosition ? nav::FindRow(*zoom->changePosition) : nullptr;
                if (!row) continue;
                const std::string p = Quoted(row->position);
                if (row->background.kind == B::CameraBack) {
                    Fault(e, "changePosition", "the back arrow leaves " + p + " by moving the camera back " +
                                                   std::to_string(row->background.screens) + " screens, which a zoom never moved");
                } else if (gm_ && row->background.index < gm_->backGround_Cabin.size() && zoom->backGround &&
                           zoom->backGround.Get() != gm_->backGround_Cabin[row->background.index].Get()) {
                    GameObject* reset = gm_->backGround_Cabin[row->background.index].Get();
                    Fault(e, "backGround", "the back arrow restores backGround_Cabin[" + std::to_string(row->background.index) +
                                               "] (" + (reset ? reset->Path() : "empty") + ") on leaving " + p +
                                               ", not " + zoom->backGround->Path());
                }
            } else if (auto* move = dynamic_cast<CameraMove*>(e.settings.component)) {
                const nav::Row* row = move->changePosition ? nav::FindRow(*move->changePosition) : nullptr;
                if (!row) continue;
                const std::string p = Quoted(row->position);
                if (row->background.kind != B::CameraBack)
                    Fault(e, "changePosition", "the back arrow leaves " + p + " without moving the camera back");
                else if (move->moveX != row->background.screens || move->moveY != 0)
                    Fault(e, "moveX", "moves the camera (" + std::to_string(move->moveX) + ", " + std::to_string(move->moveY) +
                                          ") screens, but the back arrow leaves " + p + " by moving it back " +
                                          std::to_string(row->background.screens));
            }
        }
    }

    // ---- layout ---------------------------------------------------------------------------------

    struct Rect {
        Vec2 min, max;
    };

    // A zoom frames background point c at scale s by placing the background at −c·s; the screen then
    // shows c ± (1920, 1080)/s, which must lie inside the background's picture or the view shows
    // black beside the art.
    void Framings() {
        for (const Entry& e : entries_) {
            auto* zoom = dynamic_cast<CameraZoom*>(e.settings.component);
            if (!zoom || !zoom->backGround || zoom->zoomX <= 0 || zoom->zoomY <= 0) continue;
            auto size = PictureSize(*zoom->backGround);
            if (!size) continue;
            const float cx = -zoom->moveX / zoom->zoomX, cy = -zoom->moveY / zoom->zoomY;
            const float halfW = kScreenW / 2 / zoom->zoomX, halfH = kScreenH / 2 / zoom->zoomY;
            // A little slack for framings written to a few decimals.
            constexpr float kSlack = 0.5f;
            if (std::abs(cx) + halfW > size->x / 2 + kSlack || std::abs(cy) + halfH > size->y / 2 + kSlack)
                Fault(e, "moveX", "frames " + Point(cx, cy) + " at ×" + Number(zoom->zoomX) + ", which shows " +
                                      Point(std::abs(cx) + halfW, std::abs(cy) + halfH) + " from the centre of " +
                                      zoom->backGround->Path() + "'s " + Number(size->x) + " × " + Number(size->y) +
                                      " picture");
        }
    }

    // The inventory column lies over the right edge of every screen, and the bottom arrow over the
    // bottom middle of every view that has it; both take the clicks there. A target there cannot be
    // clicked where the player sees it, and a clue's text or an answering glyph there cannot be read.
    // Targets count by their centre or by a quarter of their area; clue texts by any part.
    struct Control {
        std::string name;
        Rect area;  // camera-local
        bool inOverview;
    };
    struct View {
        std::string name;
        const GameObject* root = nullptr;  // a zoom's background, or a screen elsewhere
        const CameraZoom* zoom = nullptr;  // null for a screen, seen at scale 1 round its root
        bool bottomArrow = true;
    };

    void UnderTheControls() {
        if (!gm_) return;
        std::vector<Control> controls;
        if (auto column = InventoryColumn()) controls.push_back({"the inventory column", *column, true});
        if (gm_->screenArrow.size() > 1)
            if (auto arrow = CameraLocal(gm_->screenArrow[1].Get())) controls.push_back({"the bottom arrow", *arrow, false});
        if (controls.empty()) return;

        std::map<std::string, View> views;       // by the position that opens them
        std::map<std::string, bool> moveArrows;  // camera moves' positions: is the bottom arrow shown
        std::vector<const CameraZoom*> zooms;
        for (const Entry& e : entries_) {
            auto* zoom = dynamic_cast<CameraZoom*>(e.settings.component);
            auto* move = dynamic_cast<CameraMove*>(e.settings.component);
            const std::optional<std::string>* now = zoom ? &zoom->nowPosition : move ? &move->nowPosition : nullptr;
            if (!now) continue;
            if (zoom && zoom->changePosition && zoom->backGround) {
                views.emplace(*zoom->changePosition, View{*zoom->changePosition, zoom->backGround.Get(), zoom,
                                                          zoom->arrowNuber_Bottom1_Middle2_Top3_None4 == 1});
                zooms.push_back(zoom);
            }
            if (move && move->changePosition) moveArrows.emplace(*move->changePosition, move->Arrow_Bottom1_Middle2_Top3_None4 == 1);
            const GameObject* wall = WallOf(*e.object);
            if (now->value_or("").empty() && wall && e.object->FindCollider()) {
                Vec2 p = LocalTo(*wall, *e.object);
                for (const Control& c : controls)
                    if (c.inOverview && Inside(c.area, p))
                        Fault(e, "", "its centre " + Point(p.x, p.y) + " lies under " + c.name);
            }
        }

        std::set<std::pair<const GameObject*, std::string>> reported;
        auto check = [&](const Entry* e, const GameObject& o, const View& view, Rect seen, bool clue) {
            const Vec2 centre{(seen.min.x + seen.max.x) / 2, (seen.min.y + seen.max.y) / 2};
            for (const Control& c : controls) {
                if (c.name == "the bottom arrow" && !view.bottomArrow) continue;
                if (!reported.insert({&o, c.name}).second) continue;
                std::string in = "in " + Quoted(view.name) + " ";
                std::string message;
                if (clue) {
                    constexpr float kTouch = 8;  // an edge grazing the control is no fault
                    Rect inner{{c.area.min.x + kTouch, c.area.min.y + kTouch}, {c.area.max.x - kTouch, c.area.max.y - kTouch}};
                    if (Overlap(inner, seen) > 0)
                        message = in + "its text " + Point(seen.min.x, seen.min.y) + " … " + Point(seen.max.x, seen.max.y) +
                                  " runs under " + c.name;
                } else if (Inside(c.area, centre)) {
                    message = in + "its centre shows at " + Point(centre.x, centre.y) + ", under " + c.name;
                } else if (float area = (seen.max.x - seen.min.x) * (seen.max.y - seen.min.y);
                           area > 0 && Overlap(c.area, seen) >= area / 4) {
                    message = in + Number(std::round(100 * Overlap(c.area, seen) / area)) + " % of it lies under " + c.name;
                }
                if (message.empty()) reported.erase({&o, c.name});
                else if (e) Fault(*e, "", message);
                else Report(Finding::Level::Fault, o.Path(), "", message);
            }
        };
        auto seenIn = [&](const View& view, Rect r) {
            if (!view.zoom) return r;
            const CameraZoom& z = *view.zoom;
            auto map = [&](Vec2 p) { return Vec2{(p.x + z.moveX / z.zoomX) * z.zoomX, (p.y + z.moveY / z.zoomY) * z.zoomY}; };
            return Rect{map(r.min), map(r.max)};
        };
        // The view that frames an object no position test ties to one: the screen it lies on, or
        // the closest zoom on its wall that shows all of it.
        auto framing = [&](const GameObject& o, Rect local) -> std::optional<View> {
            if (const GameObject* screen = ScreenOf(o)) {
                View v{screen->Name(), screen, nullptr, true};
                for (const auto& [position, bottom] : moveArrows)
                    if (auto it = views.find(position); it == views.end() && ScreenShowing(position) == screen) v.bottomArrow = bottom;
                return v;
            }
            const GameObject* wall = WallOf(o);
            std::optional<View> best;
            for (const CameraZoom* z : zooms) {
                if (z->backGround.Get() != wall || !IsBelow(o, *z->backGround)) continue;
                View v{*z->changePosition, wall, z, z->arrowNuber_Bottom1_Middle2_Top3_None4 == 1};
                Rect r = seenIn(v, local);
                bool whole = r.min.x >= -kScreenW / 2 && r.max.x <= kScreenW / 2 && r.min.y >= -kScreenH / 2 && r.max.y <= kScreenH / 2;
                if (whole && (!best || z->zoomX > best->zoom->zoomX)) best = v;
            }
            return best;
        };

        for (const Entry& e : entries_) {
            if (!e.object->FindCollider()) continue;
            const bool clue = e.type == "OnClickTextPrint";
            const SettingValue* v = PositionTest(e);
            std::optional<View> view;
            if (v && v->kind == SK::Text && v->text && !v->text->empty()) {
                if (auto it = views.find(*v->text); it != views.end() && IsBelow(*e.object, *it->second.root)) {
                    view = it->second;
                } else if (const GameObject* screen = ScreenOf(*e.object)) {
                    auto arrow = moveArrows.find(*v->text);
                    view = View{*v->text, screen, nullptr, arrow == moveArrows.end() || arrow->second};
                }
            } else if (!v && (clue || e.settings.component->Type().reactsToClicks) && !IsOpenProp(*e.object)) {
                const GameObject* base = ScreenOf(*e.object) ? ScreenOf(*e.object) : WallOf(*e.object);
                if (base) view = framing(*e.object, BoundsIn(*base, *e.object));
            }
            if (!view) continue;
            const Rect seen = seenIn(*view, BoundsIn(*view->root, *e.object));
            // A message on a whole piece of furniture is a target; on a plaque or a line of
            // engraving, it is that text.
            const bool small = (seen.max.x - seen.min.x) * (seen.max.y - seen.min.y) < kScreenW * kScreenH / 8;
            check(&e, *e.object, *view, seen, clue && small);
        }

        // Bare colliders a view frames: puzzle parts whose components come with their puzzle, and
        // click blockers. Those smaller than an eighth of the screen as seen count as targets.
        std::set<const GameObject*> withComponents;
        for (const Entry& e : entries_) withComponents.insert(e.object);
        for (GameObject* o : objects_) {
            if (!o->FindCollider() || withComponents.count(o) || !o->Parent()) continue;
            const GameObject* base = ScreenOf(*o) ? ScreenOf(*o) : WallOf(*o);
            if (!base || base == o) continue;
            auto view = framing(*o, BoundsIn(*base, *o));
            if (!view) continue;
            Rect seen = seenIn(*view, BoundsIn(*view->root, *o));
            if ((seen.max.x - seen.min.x) * (seen.max.y - seen.min.y) < kScreenW * kScreenH / 8)
                check(nullptr, *o, *view, seen, false);
        }

        // Glyphs painted on a picture that the player reads or answers with, marked by empty objects.
        for (const auto& [parentPath, size] : content_rules::GlyphMarkers()) {
            GameObject* parent = scene_.Find(parentPath);
            if (!parent) continue;
            const GameObject* screen = ScreenOf(*parent);
            const GameObject* base = screen ? screen : WallOf(*parent);
            if (!base) continue;
            for (int i = 0; i < parent->ChildCount(); ++i) {
                const GameObject& glyph = parent->Child(i);
                Vec3 w = glyph.WorldMatrix().TransformPoint({0, 0, 0});
                Vec3 l = base->WorldMatrix().InverseAffine().TransformPoint(w);
                const float half = size / 2 * parent->LossyScale().x / base->LossyScale().x;
                Rect local{{l.x - half, l.y - half}, {l.x + half, l.y + half}};
                if (auto view = framing(glyph, local)) check(nullptr, glyph, *view, seenIn(*view, local), true);
            }
        }
    }

    // Props that answer in the room overview on purpose are clicked there, not in a view.
    static bool IsOpenProp(const GameObject& o) {
        auto open = content_rules::OpenProps();
        return std::find(open.begin(), open.end(), o.Name()) != open.end();
    }

    static bool Inside(const Rect& r, Vec2 p) { return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y; }
    static float Overlap(const Rect& a, const Rect& b) {
        float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
        float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
        return w > 0 && h > 0 ? w * h : 0;
    }

    // The screen elsewhere (a child of the root "Screens") the object lies on, if any.
    static const GameObject* ScreenOf(const GameObject& o) {
        for (const GameObject* p = &o; p && p->Parent(); p = p->Parent())
            if (!p->Parent()->Parent() && p->Parent()->Name() == "Screens") return p;
        return nullptr;
    }
    // The screen holding the objects that test the position, if they share one.
    const GameObject* ScreenShowing(const std::string& position) const {
        for (const Entry& e : entries_) {
            const SettingValue* v = PositionTest(e);
            if (v && v->kind == SK::Text && v->text && *v->text == position)
                if (const GameObject* screen = ScreenOf(*e.object)) return screen;
        }
        return nullptr;
    }

    // A click component that tests no position works wherever its object can be clicked. Inside a
    // view that is what the design wants; in the room overview only an overview hotspot covering it
    // keeps it from answering, so one outside every hotspot answers there too. Those that do so on
    // purpose are listed in the rules; any other is worth a look.
    void OpenInTheOverview() {
        if (!gm_) return;
        std::map<const GameObject*, std::vector<Rect>> hotspots;  // overview hotspots by wall
        for (const Entry& e : entries_) {
            auto* zoom = dynamic_cast<CameraZoom*>(e.settings.component);
            auto* move = dynamic_cast<CameraMove*>(e.settings.component);
            const std::optional<std::string>* now = zoom ? &zoom->nowPosition : move ? &move->nowPosition : nullptr;
            const GameObject* wall = WallOf(*e.object);
            if (!now || !now->value_or("").empty() || !wall || !e.object->FindCollider()) continue;
            hotspots[wall].push_back(BoundsIn(*wall, *e.object));
        }
        auto open = rules::OpenProps();
        std::set<const GameObject*> reported;
        for (const Entry& e : entries_) {
            const bool clicks = e.settings.component->Type().reactsToClicks;
            if (!clicks || HasPositionTest(e) || !e.object->FindCollider()) continue;
            const GameObject* wall = WallOf(*e.object);
            if (!wall || wall == e.object || reported.count(e.object)) continue;
            if (std::find(open.begin(), open.end(), e.object->Name()) != open.end()) continue;
            const Vec2 p = LocalTo(*wall, *e.object);
            bool covered = false;
            for (const Rect& r : hotspots[wall])
                covered = covered || (p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y);
            if (covered) continue;
            reported.insert(e.object);
            Warn(e, "", "tests no position and lies outside every overview hotspot, so it answers in the room "
                        "overview too");
        }
    }

    // The setting that compares the current position, if the component has one.
    static const SettingValue* PositionTest(const Entry& e) {
        for (const SettingValue& v : e.settings.values)
            if (v.meaning.kind == MK::TestsPosition) return &v;
        return nullptr;
    }
    static bool HasPositionTest(const Entry& e) { return PositionTest(e) != nullptr; }

    // The object's collider rectangle in the ancestor's local units.
    static Rect BoundsIn(const GameObject& ancestor, const GameObject& o) {
        const Collider& c = *o.FindCollider();
        const Mat4 toAncestor = ancestor.WorldMatrix().InverseAffine();
        Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
        for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            Vec3 w = o.WorldMatrix().TransformPoint({c.offset.x + corner.x * c.size.x / 2, c.offset.y + corner.y * c.size.y / 2, 0});
            Vec3 l = toAncestor.TransformPoint(w);
            r.min = {std::min(r.min.x, l.x), std::min(r.min.y, l.y)};
            r.max = {std::max(r.max.x, l.x), std::max(r.max.y, l.y)};
        }
        return r;
    }

    static constexpr float kScreenW = 3840, kScreenH = 2160;

    // The object's collider rectangle in camera-local units.
    std::optional<Rect> CameraLocal(const GameObject* o) const {
        GameObject* camera = scene_.MainCamera();
        if (!camera || !o || !o->FindCollider()) return std::nullopt;
        const Mat4 toCamera = camera->WorldMatrix().InverseAffine();
        const Collider& c = *o->FindCollider();
        const Vec2 h{c.size.x / 2, c.size.y / 2};
        std::optional<Rect> r;
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, h.y}}) {
            Vec3 l = toCamera.TransformPoint(o->WorldMatrix().TransformPoint({c.offset.x + corner.x, c.offset.y + corner.y, 0}));
            if (!r) r = Rect{{l.x, l.y}, {l.x, l.y}};
            r->min = {std::min(r->min.x, l.x), std::min(r->min.y, l.y)};
            r->max = {std::max(r->max.x, l.x), std::max(r->max.y, l.y)};
        }
        return r;
    }

    // The first page's slot frames and the page arrows, in camera-local units.
    std::optional<Rect> InventoryColumn() const {
        std::optional<Rect> r;
        auto add = [&](const GameObject* o) {
            auto part = CameraLocal(o);
            if (!part) return;
            if (!r) r = part;
            r->min = {std::min(r->min.x, part->min.x), std::min(r->min.y, part->min.y)};
            r->max = {std::max(r->max.x, part->max.x), std::max(r->max.y, part->max.y)};
        };
        for (int i = 0; i < gm_->inventorys.size() && i < 5; ++i) add(gm_->inventorys[i].Get());
        for (const auto& arrow : gm_->inventoryArrows) add(arrow.Get());
        return r;
    }

    // The background of backGround_Cabin the object lies under, if any.
    const GameObject* WallOf(const GameObject& o) const {
        for (const auto& b : gm_->backGround_Cabin)
            if (b && IsBelow(o, *b)) return b.Get();
        return nullptr;
    }

    static bool IsBelow(const GameObject& o, const GameObject& ancestor) {
        for (const GameObject* p = &o; p; p = p->Parent())
            if (p == &ancestor) return true;
        return false;
    }

    // The object's collider centre in the ancestor's local units.
    static Vec2 LocalTo(const GameObject& ancestor, const GameObject& o) {
        Vec2 c = o.FindCollider()->Centre();
        Vec3 w = o.WorldMatrix().TransformPoint({c.x, c.y, 0});
        Vec3 l = ancestor.WorldMatrix().InverseAffine().TransformPoint(w);
        return {l.x, l.y};
    }

    // The size of the object's picture in world units: its sprite's size, or the SVG's own.
    std::optional<Vec2> PictureSize(const GameObject& o) const {
        const Sprite* s = o.FindSprite();
        if (!s) return std::nullopt;
        if (s->size.x > 0 && s->size.y > 0) return s->size;
        if (s->image.empty() || options_.artDir.empty()) return std::nullopt;
        return SvgSize(options_.artDir / s->image);
    }

    static std::string Number(float v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    }
    static std::string Point(float x, float y) { return "(" + Number(x) + ", " + Number(y) + ")"; }

    // The bottom arrow's objects are the ones the table names, the parts the table's rows need are
    // on them, and every row is reached by something.
    void BackNavigation() {
        for (const Entry& e : entries_) {
            if (!dynamic_cast<ScreenArrow_Bottom*>(e.settings.component)) continue;
            for (int i = 0; i < nav::kCabinObjectCount; ++i) {
                const SettingValue* v = e.settings.Find("cabinObjects[" + std::to_string(i) + "]");
                if (v && v->target && v->target->Name() != nav::kCabinObjectNames[size_t(i)])
                    Fault(e, v->path, "holds " + v->target->Path() + ", but the back-navigation table's entry " +
                                          std::to_string(i) + " is " + Quoted(nav::kCabinObjectNames[size_t(i)]));
            }
            std::set<std::pair<int, bool>> checked;  // (index, collider) already looked at
            auto need = [&](int i, bool sprite, bool collider, const nav::Row& row) {
                const SettingValue* v = e.settings.Find("cabinObjects[" + std::to_string(i) + "]");
                if (!v || !v->target || !checked.insert({i, collider}).second) return;
                std::string does = collider && sprite ? "makes it opaque and clickable"
                                   : collider         ? "enables its collider"
                                                      : "makes it opaque";
                NeedParts(e, v->path, *v->target, sprite, collider, "; leaving " + Quoted(row.position) + " " + does);
            };
            for (const auto& row : nav::Table()) {
                for (int i : row.colliders) need(i, false, true, row);
                for (const nav::Step& step : row.effects)
                    if (step.effect == nav::Effect::Opaque) need(step.object, true, false, row);
                    else if (step.effect == nav::Effect::OpaqueWithCollider) need(step.object, true, true, row);
            }
            if (&e != FirstOf("ScreenArrow_Bottom")) continue;
            // Reported as warnings: while the scenes are being built, a view may not have its zoom yet,
            // and a puzzle's own sequence may lead there.
            for (const auto& row : nav::Table())
                if (!reached_.count(std::string(row.position)))
                    Warn(e, "", "back-navigation row " + Quoted(row.position) + ": nothing in the scene leads to it");
        }
    }

    const Entry* FirstOf(std::string_view type) const {
        for (const Entry& e : entries_)
            if (e.type == type) return &e;
        return nullptr;
    }

    // The sounds, music, messages and items the code of the classes in the scene uses by fixed
    // number or key, whatever the scene says; one finding per use, naming every class that makes it.
    void FixedUses() {
        using K = FixedUse::Kind;
        std::vector<std::pair<const FixedUse*, std::string>> uses;  // the first class's use, and by whom
        for (const ComponentType* type : types_)
            for (const FixedUse& use : type->fixedUses) {
                auto same = std::find_if(uses.begin(), uses.end(), [&](const auto& u) {
                    return u.first->kind == use.kind && u.first->number == use.number && u.first->key == use.key;
                });
                if (same == uses.end()) uses.emplace_back(&use, type->name);
                else same->second += ", " + type->name;
            }
        for (const auto& [use, by] : uses) {
            const FixedUse& f = *use;
            if (f.kind == K::ItemKey) {
                if (!itemKeys_.count(f.key))
                    Report(Finding::Level::Fault, "/", by, "its code asks for the item " + Quoted(f.key) + " (" + f.why +
                                                               "), which no item carries");
                continue;
            }
            if (f.kind == K::Message) {
                if (!gm_) continue;
                std::string missing = MissingIn(f.number);
                if (!missing.empty())
                    Fault(*gmEntry_, "textArr", "message " + std::to_string(f.number) + ", printed by " + by + " for " +
                                                    std::string(f.why) + ", is missing in " + missing);
                continue;
            }
            if (!audio_) continue;
            const bool sound = f.kind == K::Sound;
            const auto& list = sound ? audio_->sfxClip : audio_->bgmClip;
            if (f.number >= list.size())
                Fault(*audioEntry_, sound ? "sfxClip" : "bgmClip",
                      std::to_string(list.size()) + " entries, but " + by + " plays " + (sound ? "sound " : "music ") +
                          std::to_string(f.number) + " for " + std::string(f.why));
        }
    }

    // The caption table: one caption a sound (a second would never show), and a clue's caption in
    // every language, as the puzzle it belongs to cannot be solved without sound otherwise. That
    // each caption's sound exists is the sound rule's (the entries' `sound` is declared a sound).
    void CaptionTable() {
        for (const Entry& e : entries_) {
            const auto* table = e.type == "Captions" ? dynamic_cast<const Captions*>(e.settings.component) : nullptr;
            if (!table) continue;
            std::map<int, int> first;
            for (int i = 0; i < table->captions.size(); ++i) {
                const Caption& c = table->captions[i];
                const std::string at = "captions[" + std::to_string(i) + "]";
                const std::string sound = "sound " + std::to_string(c.sound);
                if (auto [it, fresh] = first.emplace(c.sound, i); !fresh)
                    Fault(e, at + ".sound", sound + " has a caption already (captions[" + std::to_string(it->second) +
                                                "]); only that one shows");
                if (c.sound == 0) Fault(e, at + ".sound", "no sound given (0 is the pick-up's, no clue or story beat)");
                if (!c.clue) continue;
                std::string missing;
                for (int l = 0; l < std::max(languages_, int(c.text.size())); ++l)
                    if (l >= c.text.size() || c.text[l].empty()) missing += (missing.empty() ? "" : ", ") + LanguageName(l);
                if (!missing.empty())
                    Fault(e, at + ".text", sound + " is a clue, but its caption is missing in " + missing);
            }
        }
    }

    // The system's language is matched by code: the codes must be the text tables' own, in order.
    void LanguageCodes() {
        if (options_.languages.empty()) return;
        for (const Entry& e : entries_) {
            if (e.type != "SystemLanguage") continue;
            for (int l = 0; l < int(options_.languages.size()); ++l) {
                const SettingValue* v = e.settings.Find("codes[" + std::to_string(l) + "]");
                if (v && v->text && *v->text != options_.languages[size_t(l)])
                    Fault(e, v->path, Quoted(*v->text) + " is not language " + std::to_string(l) + "'s code (" +
                                          Quoted(options_.languages[size_t(l)]) + " in languages.json)");
            }
        }
    }

    void UnaskedItems() {
        for (const auto& [key, e] : itemKeys_)
            if (!askedKeys_.count(key) && !keepsakes_.count(key))
                Warn(*e, "itemName[0]", "no component asks for the item " + Quoted(key));
    }

    Scene& scene_;
    FileIndex files_;
    const CheckOptions& options_;
    bool haveSource_;

    std::vector<GameObject*> objects_;
    std::vector<Entry> entries_;
    std::vector<Finding> findings_;
    GameManager* gm_ = nullptr;
    const Entry* gmEntry_ = nullptr;
    AudioManager* audio_ = nullptr;
    const Entry* audioEntry_ = nullptr;
    int languages_ = 0;
    std::set<std::string> reached_;                    // positions some setting leads to
    std::map<std::string, const Entry*> itemKeys_;     // item keys, by their first carrier
    std::set<std::string> askedKeys_;                  // item keys some component compares
    std::set<std::string> keepsakes_;                  // item keys given to keep: nothing need ask for them
    std::vector<const ComponentType*> types_;          // the classes in the scene, by first appearance
};

}  // namespace

std::vector<Finding> CheckScene(Scene& scene, const SceneSource* source, const CheckOptions& options) {
    return Checker(scene, source, options).Run();
}

std::vector<Finding> CheckContent(const fs::path& contentDir) {
    HeadlessGame game;
    RegisterGameComponents(game.registry());
    const std::string where = contentDir.string();
    SceneSource source;
    CheckOptions options;
    try {
        LoadContent(game.engine(), contentDir);
        // The files once more as the loader saw them, for the classes read from them.
        source = SceneSource::FromDirectory(contentDir / "scenes");
        std::error_code ec;
        if (fs::is_directory(contentDir / "text", ec)) {
            std::string error;
            auto tables = TextTables::Load(contentDir / "text", &error);
            if (!tables) throw SceneLoadError(error);
            ExpandTextReferences(source, *tables);
            for (int l = 0; l < tables->LanguageCount(); ++l) options.languages.push_back(tables->Code(l));
        }
    } catch (const std::exception& e) {
        return {{Finding::Level::Fault, where, "", std::string("the scene does not load: ") + e.what()}};
    }
    options.artDir = contentDir / "art";

    std::vector<Finding> findings;
    for (const auto& d : game.log().Diagnostics())
        findings.push_back({Finding::Level::Fault, "", "", "while loading: " + d});
    const size_t loading = game.log().Diagnostics().size();

    auto checks = CheckScene(game.scene(), &source, options);
    findings.insert(findings.end(), checks.begin(), checks.end());

    // Two frames: the first frame's own calls, and what they start without a delay.
    try {
        game.Step(2);
    } catch (const std::exception& e) {
        findings.push_back({Finding::Level::Fault, "", "", std::string("the first frames stopped: ") + e.what()});
    }
    const auto& diagnostics = game.log().Diagnostics();
    for (size_t i = loading; i < diagnostics.size(); ++i)
        findings.push_back({Finding::Level::Fault, "", "", "in the first frames: " + diagnostics[i]});
    return findings;
}
