// Reading the game's own JSON files (scenes, text tables, sound descriptions) safely: any fault of
// the text, a number beyond what a double holds (1e999) included, and nesting deeper than any of
// our files needs, becomes one message naming the file, never an exception from the library or a
// walk that recurses without end.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace json_file {

// Deeper than this is refused: the scene's deepest object path is about a dozen levels.
inline constexpr int kMaxDepth = 128;

// The document, or nothing with `error` set to "NAME: bad JSON: ..." (with line and column where the
// parser gives them) or "NAME: nested deeper than 128 levels".
std::optional<nlohmann::json> Parse(const std::string& name, const std::string& text, std::string& error);

// How deeply arrays and objects nest in `j` (a number or string is 0), without recursing.
int Depth(const nlohmann::json& j);

}  // namespace json_file
