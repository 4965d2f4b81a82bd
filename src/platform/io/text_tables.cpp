/*
 * Loads one JSON table per language, makes sure they all share one shape, and replaces the "$text"
 * objects in scene documents by the texts they name. Load checks the leaves of each table and then
 * compares it with the first, so a loaded set answers a key either in every language or in none.
 * Expander walks a scene document and asks Find for each text. Faults in the tables travel as
 * TableError and come out of Load as a message, while faults in a scene leave as SceneLoadError.
 */
#include "platform/io/text_tables.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/fields.h"
#include "platform/io/json_file.h"
#include "platform/io/scene_file.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Thrown inside Load and turned into its error message at the end.
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& what) : std::runtime_error(what) {}
};

json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw TableError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // Parse reports a fault through `error` and an empty result; rethrowing it as TableError
    // leaves Load a single kind of failure to catch.
    auto j = json_file::Parse(file.string(), text.str(), error);
    if (!j) throw TableError(error);
    return std::move(*j);
}

// A code becomes a file name, so it may not reach outside the text folder.
bool IsLanguageCode(const std::string& code) {
    // The empty code would name the file ".json". Dots and slashes fail the character test below,
    // so "../en" is refused too.
    if (code.empty() || code.size() > 16) return false;
    for (char c : code) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_') return false;
    }
    return true;
}

// The root has the empty key, so "" and "items" give "items", then "items" and "Axe" give
// "items.Axe": the same dotted form that Find takes.
std::string Join(const std::string& key, const std::string& part) { return key.empty() ? part : key + "." + part; }

// "a number", "an object", for messages.
std::string TypeOf(const json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    if (value.is_null()) return "null";
    return std::string("a ") + value.type_name();
}

// Knows three kinds only and calls anything that is no object or list a text. That holds because
// CheckLeaves has already refused numbers, booleans and null.
const char* Kind(const json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    return "a text";
}

// Texts only at the leaves, and keys that a dotted reference can name.
void CheckLeaves(const json& value, const std::string& key, const std::string& file) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Find splits its key at every dot and refuses empty segments, so a member named "a.b"
            // could never be reached: it would be sought as "b" inside "a".
            if (it.key().empty() || it.key().find('.') != std::string::npos)
                throw TableError(file + ": " + Join(key, it.key()) + ": a key may not be empty or hold a dot");
            CheckLeaves(it.value(), Join(key, it.key()), file);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) CheckLeaves(value[i], Join(key, std::to_string(i)), file);
    } else if (!value.is_string()) {
        throw TableError(file + ": " + key + ": a text must be a string, not " + TypeOf(value));
    }
}

// Throws at the first place where `other` is not shaped like the first language's table.
void CompareShape(const json& first, const json& other, const std::string& key, const std::string& firstName,
                  const std::string& file) {
    // The conversion to std::string matters, since two const char* would be compared by address.
    // Once the kinds agree, the code below may use `other` as the same sort of container as
    // `first`.
    if (std::string(Kind(first)) != Kind(other))
        throw TableError(file + ": " + key + ": " + Kind(other) + ", " + firstName + " has " + Kind(first));
    if (first.is_object()) {
        for (auto it = first.begin(); it != first.end(); ++it) {
            auto found = other.find(it.key());
            if (found == other.end())
                throw TableError(file + ": " + Join(key, it.key()) + ": missing (" + firstName + " has it)");
            CompareShape(it.value(), *found, Join(key, it.key()), firstName, file);
        }
        // The loop above finds keys that are missing here, this one finds extra ones. Equal counts
        // would not be enough: {a, b} and {a, c} both have two.
        for (auto it = other.begin(); it != other.end(); ++it)
            if (!first.contains(it.key()))
                throw TableError(file + ": " + Join(key, it.key()) + ": not in " + firstName);
    } else if (first.is_array()) {
        // Checked before the loop, which indexes `other` with positions taken from `first`.
        if (first.size() != other.size())
            throw TableError(file + ": " + key + ": " + std::to_string(other.size()) + " entries, " + firstName +
                             " has " + std::to_string(first.size()));
        for (size_t i = 0; i < first.size(); ++i)
            CompareShape(first[i], other[i], Join(key, std::to_string(i)), firstName, file);
    }
}

// RFC 6901 escaping of one JSON pointer segment.
std::string PointerSegment(const std::string& key) {
    // Working character by character keeps an escape from being escaped again: "a/b~c" becomes
    // "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

// Serves one document. It only borrows the tables and the file name, so both must outlive it.
class Expander {
public:
    Expander(const TextTables& tables, const std::string& file) : tables_(tables), file_(file) {}

    void Walk(json& value) {
        if (value.is_object()) {
            if (value.contains("$text")) {
                // Resolve returns a complete new value before the assignment destroys the object
                // it was reading from.
                value = Resolve(value);
                return;  // texts hold no references
            }
            // Only the values are replaced, no key is added or removed, so the iterator stays
            // valid while children change.
            for (auto it = value.begin(); it != value.end(); ++it) {
                // The length is noted so that the segment can be cut off again after the visit:
                // "/0" grows to "/0/name" and shrinks back to "/0" for the next key.
                size_t mark = pointer_.size();
                pointer_ += "/" + PointerSegment(it.key());
                Walk(it.value());
                pointer_.resize(mark);
            }
        } else if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) {
                size_t mark = pointer_.size();
                pointer_ += "/" + std::to_string(i);
                Walk(value[i]);
                pointer_.resize(mark);
            }
        }
    }

private:
    const TextTables& tables_;
    const std::string& file_;
    std::string pointer_;  // JSON pointer of the value being walked; empty at the root

    [[noreturn]] void Fail(const std::string& message) const {
        throw SceneLoadError(file_ + ": " + (pointer_.empty() ? "/" : pointer_) + ": " + message);
    }

    json Resolve(const json& reference) const {
        // Refusing unknown keys catches a misspelt "language", which would otherwise quietly yield
        // the list of all languages.
        for (auto it = reference.begin(); it != reference.end(); ++it)
            if (it.key() != "$text" && it.key() != "as" && it.key() != "language")
                Fail("a text reference takes \"$text\", \"as\" and \"language\", not \"" + it.key() + "\"");

        const json& keyValue = reference["$text"];
        if (!keyValue.is_string()) Fail("\"$text\" must be a text key such as \"items.Axe\", not " + TypeOf(keyValue));
        const std::string key = keyValue.get<std::string>();

        std::optional<std::string> wrap;
        if (auto it = reference.find("as"); it != reference.end()) {
            if (!it->is_string() || it->get<std::string>().empty()) Fail("\"as\" must be a setting name");
            wrap = it->get<std::string>();
        }

        // Gives a copy of the text, or of the whole list or object if the key names one, so the
        // scene keeps no tie to the tables. With "as" the copy becomes the only member of a new
        // object.
        auto textIn = [&](int language) {
            const json* found = tables_.Find(language, key);
            if (!found) Fail("no text \"" + key + "\" in " + tables_.FileName(language));
            if (!wrap) return *found;
            json record = json::object();
            record[*wrap] = *found;
            return record;
        };

        if (auto it = reference.find("language"); it != reference.end()) {
            const int count = tables_.LanguageCount();
            // The type is tested first, so the conversions after it only see integers; 1.0 and "1"
            // are refused. With five languages, 0 to 4 pass.
            if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() >= count)
                Fail("language " + it->dump() + " is not one of the " + std::to_string(count) + " languages");
            return textIn(int(it->get<long long>()));
        }
        // Without "language" the result has one entry per language, and the position in the list
        // is the language number.
        json list = json::array();
        for (int language = 0; language < tables_.LanguageCount(); ++language) list.push_back(textIn(language));
        return list;
    }
};

}  // namespace

std::optional<TextTables> TextTables::Load(const fs::path& textDir, std::string* error) {
    try {
        const fs::path listFile = textDir / "languages.json";
        const json codes = ReadJson(listFile);
        if (!codes.is_array() || codes.empty())
            throw TableError(listFile.string() + ": must be a list of language codes, such as [\"en\", \"ko\"]");

        TextTables tables;
        std::set<std::string> seen;
        // The order of the codes fixes the language numbers, because each table is appended as it
        // is read.
        for (const json& code : codes) {
            if (!code.is_string() || !IsLanguageCode(code.get<std::string>()))
                throw TableError(listFile.string() + ": " + code.dump() +
                                 " is not a language code (letters, digits, - and _)");
            if (!seen.insert(code.get<std::string>()).second)
                throw TableError(listFile.string() + ": \"" + code.get<std::string>() + "\" is listed twice");

            Language language;
            language.code = code.get<std::string>();
            language.fileName = language.code + ".json";
            const fs::path file = textDir / language.fileName;
            language.table = ReadJson(file);
            if (!language.table.is_object()) throw TableError(file.string() + ": a table must be a JSON object");
            // Has to come before CompareShape, which relies on every leaf being a string. The
            // first table has nothing to be compared with and becomes the model for the rest.
            CheckLeaves(language.table, "", file.string());
            if (!tables.languages_.empty())
                CompareShape(tables.languages_.front().table, language.table, "", tables.languages_.front().fileName,
                             file.string());
            tables.languages_.push_back(std::move(language));
        }
        return tables;
    } catch (const TableError& e) {
        // The half-filled `tables` is gone by now, so a caller gets either the full set or
        // nothing.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Follows the key one segment per round: "messages.7" looks up "messages" in the table, then takes
// entry 7 of that list. The pointer refers into the table itself and is good only as long as these
// tables are.
const json* TextTables::Find(int language, std::string_view key) const {
    if (language < 0 || language >= LanguageCount()) return nullptr;
    const json* node = &languages_[size_t(language)].table;
    size_t start = 0;
    while (true) {
        const size_t end = key.find('.', start);
        const std::string_view segment = key.substr(start, end == std::string_view::npos ? end : end - start);
        // Covers the empty key, a leading or trailing dot and two dots in a row.
        if (segment.empty()) return nullptr;
        if (node->is_object()) {
            auto it = node->find(std::string(segment));
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array()) {
            size_t index = 0;
            auto [last, ec] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
            // The whole segment must be a number within the list: "7x" stops early, "-1" does not
            // parse as unsigned, and a number too large for size_t sets `ec`.
            if (ec != std::errc() || last != segment.data() + segment.size() || index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            // A text was reached with segments still to go, as in "ui.play.x".
            return nullptr;
        }
        if (end == std::string_view::npos) return node;
        start = end + 1;
    }
}

void ExpandTextReferences(SceneSource& source, const TextTables& tables) {
    // A new Expander per file starts with an empty pointer. If one throws, the files before it
    // stay expanded.
    for (SceneSource::File& file : source.files) Expander(tables, file.name).Walk(file.doc);
}
