// The game's words, one table per language, under content/text/:
//   languages.json   ["en", "ko", "de", "fr", "es"]   the language numbers, in order
//   en.json ...      { "language": "English", "messages": ["", ...], "ending": "...",
//                      "items": {"Axe": "Axe", ...}, "ui": {"play": "Play", ...},
//                      "recipe": {"title": "Grandma's Christmas Turkey", ...} }   (the recipe card's labels)
// Every table has the same shape as the first: the same keys, lists of the same length, and text
// (strings) at the leaves. A stored line break is the two characters backslash and n; the text
// operations that print messages and the ending turn it into a real one, item names and labels
// never hold one.
//
// Scene files name these texts instead of repeating them. A JSON value
//   {"$text": "items.Axe"}                     becomes ["Axe", "도끼", "Axt", "Hache", "Hacha"]
//   {"$text": "messages", "as": "text"}        becomes [{"text": [...en...]}, {"text": [...ko...]}, ...]
//   {"$text": "ui.play", "language": 0}        becomes "Play" (a label fixed to one language)
// A key is a dotted path through a table; a number segment picks a list entry ("messages.7").
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SceneSource;

class TextTables {
public:
    // Reads languages.json and one table per language from `textDir`. On failure returns nothing
    // and, when `error` is given, one message naming the file and the key of the first fault.
    static std::optional<TextTables> Load(const std::filesystem::path& textDir, std::string* error);

    int LanguageCount() const { return int(languages_.size()); }
    // The language's code ("ko") and its table's file name ("ko.json"); `language` in range.
    const std::string& Code(int language) const { return languages_.at(size_t(language)).code; }
    const std::string& FileName(int language) const { return languages_.at(size_t(language)).fileName; }
    // The whole table of a language; `language` in range.
    const nlohmann::json& Table(int language) const { return languages_.at(size_t(language)).table; }
    // The value at `key` in that language's table, or null when there is none.
    const nlohmann::json* Find(int language, std::string_view key) const;

private:
    struct Language {
        std::string code;
        std::string fileName;
        nlohmann::json table;
    };
    std::vector<Language> languages_;
};

// Replaces every text reference in every file of `source` by its texts. Throws SceneLoadError
// naming the file, the JSON path of the reference and what is wrong with it.
void ExpandTextReferences(SceneSource& source, const TextTables& tables);
