#include "platform/io/json_file.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace json_file {

namespace {

// The parser's own depth, counted as it goes, so a hostile file is refused before it is built.
struct DepthGuard {
    int depth = 0;
    bool tooDeep = false;
    bool operator()(int level, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using E = nlohmann::json::parse_event_t;
        if (event == E::object_start || event == E::array_start) {
            depth = level + 1;
            if (depth > kMaxDepth) tooDeep = true;
        }
        return !tooDeep;
    }
};

}  // namespace

std::optional<nlohmann::json> Parse(const std::string& name, const std::string& text, std::string& error) {
    DepthGuard guard;
    try {
        nlohmann::json j = nlohmann::json::parse(
            text, [&guard](int level, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                return guard(level, event, parsed);
            });
        if (guard.tooDeep || Depth(j) > kMaxDepth) {
            error = name + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return std::nullopt;
        }
        return j;
    } catch (const nlohmann::json::exception& e) {
        // The library's message carries the line and column after its own prefix.
        std::string what = e.what();
        for (const char* kind : {"parse error", "number overflow"}) {
            auto pos = what.find(kind);
            if (pos != std::string::npos) {
                what = what.substr(pos);
                break;
            }
        }
        // A number too large for a double is reported without a place: find its first appearance.
        const size_t open = what.find("parsing '");
        if (open != std::string::npos) {
            const std::string token = what.substr(open + 9, what.find('\'', open + 9) - open - 9);
            if (const size_t at = text.find(token); !token.empty() && at != std::string::npos)
                what += " at line " + std::to_string(1 + std::count(text.begin(), text.begin() + long(at), '\n'));
        }
        error = name + ": bad JSON: " + what;
        return std::nullopt;
    }
}

int Depth(const nlohmann::json& j) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> stack{{&j, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        if (deepest > kMaxDepth) return deepest;
        for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace json_file
