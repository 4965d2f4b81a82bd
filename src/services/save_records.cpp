/*
 * Turns the progress, option and comfort records into one-line JSON text and back. GameData and
 * OptionData share one path: their own Declare hands each member to a Writer or a Reader, so a
 * single list fixes the names and order for both directions. ComfortSettings is converted by hand,
 * since its members may be absent. Malformed text does not throw: the parsers return nothing and
 * put the reason in `why`, which may be null.
 */
#include "services/save_records.h"

#include <nlohmann/json.hpp>

namespace {

// Insertion-ordered members, floats kept as floats so they print in their shortest exact form.
using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

// Declare's visitor for saving: each call adds one member to `out`, so the order of Declare's
// calls becomes the order in the file.
struct Writer {
    SaveJson out = SaveJson::object();
    template <class T> void operator()(const char* name, const T& value) {
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
            SaveJson list = SaveJson::array();
            for (bool b : value) list.push_back(b);
            out[name] = std::move(list);
        } else {
            out[name] = value;
        }
    }
};

// Declare's visitor for loading. Once `problem` is set, later calls do nothing, so the reason
// names the first bad member in declaration order.
struct Reader {
    const SaveJson& in;
    std::string problem;

    template <class T> void operator()(const char* name, T& value) {
        if (!problem.empty()) return;
        auto it = in.find(name);
        // A member newly added to Declare makes every file written before it fail here.
        if (it == in.end()) {
            problem = std::string("missing \"") + name + "\"";
            return;
        }
        if (!Read(*it, value)) problem = std::string("\"") + name + "\" has the wrong type";
    }

    static bool Read(const SaveJson& j, int& v) {
        if (!j.is_number_integer()) return false;
        v = int(j.get<std::int64_t>());
        return true;
    }
    static bool Read(const SaveJson& j, float& v) {
        // Whole numbers pass too, so 1 reads as 1.0, whereas the int overload refuses 1.0.
        if (!j.is_number()) return false;
        v = j.get<float>();
        return true;
    }
    static bool Read(const SaveJson& j, std::vector<std::string>& v) {
        if (!j.is_array()) return false;
        v.clear();
        for (auto& e : j) {
            if (e.is_null()) v.emplace_back();  // tolerated: an empty slot written as null
            else if (e.is_string()) v.push_back(e.get<std::string>());
            else return false;
        }
        return true;
    }
    static bool Read(const SaveJson& j, std::vector<bool>& v) {
        if (!j.is_array()) return false;
        v.clear();
        for (auto& e : j) {
            // A bad element leaves `v` partly filled; that does no harm because Parse then drops
            // the whole record.
            if (!e.is_boolean()) return false;
            v.push_back(e.get<bool>());
        }
        return true;
    }
    static bool Read(const SaveJson& j, std::vector<float>& v) {
        if (!j.is_array()) return false;
        v.clear();
        for (auto& e : j) {
            if (!e.is_number()) return false;
            v.push_back(e.get<float>());
        }
        return true;
    }
};

template <class Record> std::string Write(const Record& record) {
    Writer w;
    // Declare is not const because Reader fills the members through it. Writer takes each by const
    // reference, so the record stays unchanged.
    const_cast<Record&>(record).Declare(w);
    return w.out.dump();  // one line, no spaces
}

template <class Record> std::optional<Record> Parse(const std::string& text, std::string* why) {
    // With exceptions turned off, bad text gives a discarded value, which has to be ruled out
    // before any member is looked up.
    SaveJson j = SaveJson::parse(text, nullptr, false);
    auto fail = [&](std::string problem) -> std::optional<Record> {
        if (why) *why = std::move(problem);
        return std::nullopt;
    };
    if (j.is_discarded()) return fail(text.empty() ? "the file is empty" : "not JSON (damaged or cut short)");
    if (!j.is_object()) return fail("not a JSON object");
    Record record;
    Reader r{j, {}};
    record.Declare(r);
    if (!r.problem.empty()) return fail(r.problem);
    return record;
}

}  // namespace

std::string ToJson(const GameData& data) { return Write(data); }
std::string ToJson(const OptionData& data) { return Write(data); }
std::optional<GameData> ParseGameData(const std::string& text, std::string* why) { return Parse<GameData>(text, why); }
std::optional<OptionData> ParseOptionData(const std::string& text, std::string* why) {
    return Parse<OptionData>(text, why);
}

std::string ToJson(const ComfortSettings& settings) {
    SaveJson out = SaveJson::object();
    out["flashes"] = comfort::LevelName(settings.flashes);
    out["shakes"] = comfort::LevelName(settings.shakes);
    out["captions"] = settings.captions;
    return out.dump();
}

std::optional<ComfortSettings> ParseSettings(const std::string& text, std::string* why) {
    SaveJson j = SaveJson::parse(text, nullptr, false);
    std::string problem;
    ComfortSettings settings;
    auto level = [&](const char* name, EffectLevel& out) {
        auto it = j.find(name);
        // An absent member leaves `out` at its default: {"flashes":"off"} changes flashes and
        // nothing else.
        if (it == j.end() || !problem.empty()) return;
        std::optional<EffectLevel> parsed = it->is_string() ? comfort::ParseLevel(it->get<std::string>()) : std::nullopt;
        if (parsed) out = *parsed;
        else problem = std::string("\"") + name + "\" is none of \"full\", \"reduced\", \"off\"";
    };
    // The lookups run only in the last branch, once `j` is known to be an object.
    if (j.is_discarded()) problem = text.empty() ? "the file is empty" : "not JSON (damaged or cut short)";
    else if (!j.is_object()) problem = "not a JSON object";
    else {
        level("flashes", settings.flashes);
        level("shakes", settings.shakes);
        if (auto it = j.find("captions"); problem.empty() && it != j.end()) {
            if (it->is_boolean()) settings.captions = it->get<bool>();
            else problem = "\"captions\" has the wrong type";
        }
    }
    if (problem.empty()) return settings;
    if (why) *why = std::move(problem);
    return std::nullopt;
}
