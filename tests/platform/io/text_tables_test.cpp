/*
 * Checks the text tables, one JSON file for each language, and the references in scene files that
 * are replaced by texts from them. One group of tests reads the game's own tables and, where
 * fontconfig is available, looks up their characters in the label fonts. The others write a small
 * English and Korean fixture to a temporary directory, load it, expand references in a scene
 * source and compare the resulting JSON or the error message. Expansion works on the source's JSON
 * in place and has to come before the scene is loaded.
 */
#include "platform/io/text_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/headless/headless_game.h"
#include "platform/io/scene_file.h"
#include "../../temp_dir.h"

#ifdef HM_HAVE_SDL
#include <fontconfig/fontconfig.h>
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The tables the game itself uses, found under the content directory that the build passes in as a
// macro.
const fs::path kTextDir = fs::path(HM_CONTENT_DIR) / "text";

// Two small languages, the shape of the game's own tables.
const std::map<std::string, std::string> kFixture = {
    {"languages.json", R"(["en", "ko"])"},
    {"en.json", R"({"language": "English", "messages": ["", "Locked.", "The end?\\nNo."], "ending": "Gone.",
                    "items": {"Axe": "Axe", "Photo piece 1": "Photo piece 1"}, "ui": {"play": "Play"}})"},
    {"ko.json", R"({"language": "한국어", "messages": ["", "잠겼다.", "끝?\\n아니."], "ending": "사라졌다.",
                    "items": {"Axe": "도끼", "Photo piece 1": "사진 조각 1"}, "ui": {"play": "시작"}})"},
};

// Writes the fixture into the caller's directory and loads it. On failure the error is recorded
// and empty tables are returned, so the caller does not read an empty optional.
TextTables LoadFixture(const TempDir& dir) {
    for (const auto& [name, text] : kFixture) dir.Write(name, text);
    std::string error;
    std::optional<TextTables> tables = TextTables::Load(dir.path(), &error);
    EXPECT_TRUE(tables) << error;
    return tables ? std::move(*tables) : TextTables{};
}

// Every text of a table with its dotted key.
void CollectTexts(const json& value, const std::string& key, std::vector<std::pair<std::string, std::string>>& out) {
    // A string ends the recursion. Load has already refused a table with a number where a text
    // belongs, so what is left here is an object or a list.
    if (value.is_string()) {
        out.emplace_back(key, value.get<std::string>());
        return;
    }
    // The position is counted by hand because nlohmann's iterators give a key for objects only;
    // asking for one in a list throws.
    size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        std::string part = value.is_object() ? it.key() : std::to_string(i);
        // The keys have the form that Find and references use: the second entry of messages
        // becomes "messages.1". At the top the prefix is empty, and no dot is put in front.
        CollectTexts(it.value(), key.empty() ? part : key + "." + part, out);
    }
}

std::vector<std::pair<std::string, std::string>> TextsOf(const TextTables& tables, int language) {
    std::vector<std::pair<std::string, std::string>> out;
    CollectTexts(tables.Table(language), "", out);
    return out;
}

// The code points of valid UTF-8 (the JSON reader has already rejected anything else).
std::vector<char32_t> CodePoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        // The first byte tells the length, and the mask strips its length bits. For "é", bytes C3
        // A9, the length is 2 and the mask 0x7F >> 2 = 0x1F leaves 3; the next byte adds its low
        // six bits, so (3 << 6) | 0x29 = 0xE9.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // The second condition keeps the loop inside the string if a sequence were cut short at
        // its end.
        for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
        out.push_back(c);
        i += size_t(length);
    }
    return out;
}

}  // namespace

// ---- the game's own tables ---------------------------------------------------------------------

TEST(TextTables, TheGameTablesAgreeAndHoldEveryText) {
    std::string error;
    std::optional<TextTables> tables = TextTables::Load(kTextDir, &error);
    // Stops the test here, since everything below reads through the optional.
    ASSERT_TRUE(tables) << error;
    ASSERT_EQ(tables->LanguageCount(), 5);

    // The language screen's order and the buttons' own names.
    const std::vector<std::pair<std::string, std::string>> languages = {
        {"en", "English"}, {"ko", "한국어"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(tables->FileName(n));
        EXPECT_EQ(tables->Code(n), languages[size_t(n)].first);
        EXPECT_EQ(tables->Find(n, "language")->get<std::string>(), languages[size_t(n)].second);
        EXPECT_EQ(tables->Find(n, "messages.0")->get<std::string>(), "");  // message 0 means "no message"

        for (const auto& [key, text] : TextsOf(*tables, n)) {
            SCOPED_TRACE(key);
            if (key != "messages.0") {
                EXPECT_FALSE(text.empty()) << "untranslated";
            }
            // A stored line break is backslash-n; only printed messages, the hints (printed on the
            // message line) and the ending convert it.
            const bool printed = key.rfind("messages.", 0) == 0 || key.rfind("hints.", 0) == 0 || key == "ending";
            // Elsewhere, as in item names and button labels, nothing turns the two characters into
            // a line break, so the player would see them.
            if (!printed) {
                EXPECT_EQ(text.find("\\n"), std::string::npos) << "shown as is, with the backslash";
            }
            // A stored line break is a printable backslash and an n, so it passes. A real line
            // feed in a table is caught here, as are the control codes from 0x7F to 0x9F.
            for (char32_t c : CodePoints(text))
                EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c < 0xA0)) << "control character U+" << std::hex << unsigned(c);
        }
    }

    // An item's English name is its key, which the puzzles compare.
    for (auto& [key, name] : tables->Find(0, "items")->items()) EXPECT_EQ(name, key);

    // Expansion needs no valid scene, just JSON, so a bare setting without an object name is
    // enough. The result lists the languages in the order of the language file.
    SceneSource source = SceneSource::FromText("content/scenes/cabin.json", R"([{"itemName": {"$text": "items.Axe"}}])");
    ExpandTextReferences(source, *tables);
    EXPECT_EQ(source.files[0].doc[0]["itemName"], json({"Axe", "도끼", "Axt", "Hache", "Hacha"}));
}

#ifdef HM_HAVE_SDL
// Every character of every table is drawn by one of the label fonts, in the regular and in the
// bold face: Latin from DejaVu Sans, Hangul from WenQuanYi Micro Hei.
TEST(TextTables, EveryCharacterIsInTheLabelFonts) {
    std::string error;
    std::optional<TextTables> tables = TextTables::Load(kTextDir, &error);
    ASSERT_TRUE(tables) << error;

    // A configuration of the test's own, separate from fontconfig's current one, which is why it
    // is destroyed at the end.
    FcConfig* config = FcInitLoadConfigAndFonts();
    ASSERT_NE(config, nullptr);
    std::vector<FcCharSet*> faces[2];  // [0] regular, [1] bold
    for (int bold = 0; bold < 2; ++bold) {
        for (const char* family : {"DejaVu Sans", "WenQuanYi Micro Hei"}) {
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
            FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            // FcFontMatch expects a pattern that has been through both substitutions; without them
            // the match may not be the one the system would choose.
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            // The match is the nearest font, not necessarily the one asked for: with the family
            // missing, another font comes back. The family name is therefore compared below before
            // its characters are accepted.
            FcPattern* match = FcFontMatch(config, pattern, &result);
            FcPatternDestroy(pattern);
            FcChar8* name = nullptr;
            FcCharSet* charset = nullptr;
            // The name and the character set belong to the matched pattern. The set is kept
            // through FcCharSetCopy, which takes a reference of its own, so it outlives the
            // pattern destroyed just after.
            if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
                FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0 &&
                FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch)
                faces[bold].push_back(FcCharSetCopy(charset));
            else
                ADD_FAILURE() << family << (bold ? " Bold" : "") << " is not installed";
            if (match) FcPatternDestroy(match);
        }
    }

    for (int n = 0; n < tables->LanguageCount(); ++n) {
        for (const auto& [key, text] : TextsOf(*tables, n)) {
            for (char32_t c : CodePoints(text)) {
                if (c < 0x20) continue;  // line breaks and such are the other test's concern
                // A character has to be in at least one of the fonts for each weight: Hangul may
                // be missing from the Latin font as long as the other has it. Regular and bold are
                // judged separately, so a glyph found in one does not excuse the other.
                for (int bold = 0; bold < 2; ++bold) {
                    bool found = false;
                    for (FcCharSet* set : faces[bold]) found = found || FcCharSetHasChar(set, FcChar32(c));
                    EXPECT_TRUE(found) << tables->FileName(n) << " " << key << ": U+" << std::hex << unsigned(c)
                                       << (bold ? " (bold)" : "") << " has no glyph";
                }
            }
        }
    }
    // Releases the references taken by FcCharSetCopy above, before the configuration goes.
    for (auto& list : faces)
        for (FcCharSet* set : list) FcCharSetDestroy(set);
    FcConfigDestroy(config);
}
#endif

// ---- references in scene files -----------------------------------------------------------------

TEST(TextTables, ReferencesExpandToOneEntryPerLanguage) {
    TempDir dir{"hollowmere-text"};
    TextTables tables = LoadFixture(dir);
    // Covers the forms a reference can take. Plain, it becomes a list with one entry per language;
    // with "as" each entry is wrapped in an object under that name; with "language" it becomes
    // that one language's value and no list. The object under "keep" has "text" without the dollar
    // sign, so it must come through unchanged, and the reference inside nested lists is replaced
    // where it stands.
    SceneSource source = SceneSource::FromText("content/scenes/cabin.json", R"([
      {"name": "GameManager", "components": [{"type": "GameManager",
        "textArr": {"$text": "messages", "as": "text"}, "clearTexts": {"$text": "ending"}}]},
      {"name": "Photo", "components": [{"type": "GetItem", "itemName": {"$text": "items.Photo piece 1"},
        "nested": [[{"$text": "messages.2"}]], "keep": {"text": "not a reference"}}]},
      {"name": "Korean", "text": {"text": {"$text": "language", "language": 1}}}
    ])");
    ExpandTextReferences(source, tables);
    // Both sides are parsed JSON, so spacing and the order of keys do not matter. In these raw
    // strings "\\n" is JSON for a backslash followed by n, the stored form of a line break, which
    // expansion leaves as it is.
    EXPECT_EQ(source.files[0].doc, json::parse(R"([
      {"name": "GameManager", "components": [{"type": "GameManager",
        "textArr": [{"text": ["", "Locked.", "The end?\\nNo."]}, {"text": ["", "잠겼다.", "끝?\\n아니."]}],
        "clearTexts": ["Gone.", "사라졌다."]}]},
      {"name": "Photo", "components": [{"type": "GetItem", "itemName": ["Photo piece 1", "사진 조각 1"],
        "nested": [[["The end?\\nNo.", "끝?\\n아니."]]], "keep": {"text": "not a reference"}}]},
      {"name": "Korean", "text": {"text": "한국어"}}
    ])"));
}

namespace {
// The controller's text settings alone, to show the expanded lists load into its records.
class TextHolder final : public Component {
public:
    SceneList<TextClass> textArr;
    SceneList<std::string> clearTexts;
    // The names must match the settings in the scene text below; an undeclared one would stop the
    // load.
    template <class F> void Declare(F& f) { f("textArr", textArr); f("clearTexts", clearTexts); }
};
}  // namespace

TEST(TextTables, ExpandedMessagesLoadAsTheControllersTables) {
    TempDir dir{"hollowmere-text"};
    TextTables tables = LoadFixture(dir);
    SceneSource source = SceneSource::FromText("content/scenes/game.json", R"([{"name": "Texts", "components": [
      {"type": "TextHolder", "textArr": {"$text": "messages", "as": "text"}, "clearTexts": {"$text": "ending"}}]}])");
    // Has to run before Load: until then textArr is a reference object, not the list that the
    // setting expects.
    ExpandTextReferences(source, tables);
    HeadlessGame game;
    game.registry().Add<TextHolder>("TextHolder");
    game.Load(source);
    auto& holder = game.Object("/Texts").GetComponent<TextHolder>();
    // The outer index is the language and the inner one the message, so [1].text[1] is the second
    // Korean message.
    ASSERT_EQ(holder.textArr.size(), 2u);
    EXPECT_EQ(holder.textArr[1].text[1], "잠겼다.");
    EXPECT_EQ(holder.clearTexts[0], "Gone.");
}

TEST(TextTables, ABrokenReferenceNamesFilePathAndKey) {
    TempDir dir{"hollowmere-text"};
    TextTables tables = LoadFixture(dir);
    struct Case {
        std::string reference;  // placed at /0/children/0/components/0/itemName
        std::string message;
    };
    // The path counts positions in the JSON instead of naming objects: the first root object, its
    // first child, that child's first component, then the setting.
    const std::string at = "content/scenes/cabin.json: /0/children/0/components/0/itemName: ";
    // The fixture has three messages, numbered 0 to 2, so 3 is just past the end. "ending.0" tries
    // to step into a text, and "items." ends in an empty part. Languages are 0 and 1; the string
    // "1" and the number 0.5 are refused, not converted.
    const std::vector<Case> cases = {
        {R"({"$text": "items.Axx"})", at + R"(no text "items.Axx" in en.json)"},
        {R"({"$text": "messages.3"})", at + R"(no text "messages.3" in en.json)"},
        {R"({"$text": "messages.-1"})", at + R"(no text "messages.-1" in en.json)"},
        {R"({"$text": "ending.0"})", at + R"(no text "ending.0" in en.json)"},
        {R"({"$text": "items."})", at + R"(no text "items." in en.json)"},
        {R"({"$text": ""})", at + R"(no text "" in en.json)"},
        {R"({"$text": 3})", at + R"("$text" must be a text key such as "items.Axe", not a number)"},
        {R"({"$text": "ui.play", "lang": 1})", at + R"(a text reference takes "$text", "as" and "language", not "lang")"},
        {R"({"$text": "ui.play", "language": 2})", at + "language 2 is not one of the 2 languages"},
        {R"({"$text": "ui.play", "language": -1})", at + "language -1 is not one of the 2 languages"},
        {R"({"$text": "ui.play", "language": "1"})", at + R"(language "1" is not one of the 2 languages)"},
        {R"({"$text": "ui.play", "language": 0.5})", at + "language 0.5 is not one of the 2 languages"},
        {R"({"$text": "messages", "as": ""})", at + R"("as" must be a setting name)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        SceneSource source = SceneSource::FromText(
            "content/scenes/cabin.json",
            R"([{"name": "Cabin", "children": [{"name": "Axe", "components": [{"type": "GetItem", "itemName": )" +
                c.reference + "}]}]}]");
        try {
            ExpandTextReferences(source, tables);
            // Reached only if no exception was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "expanded";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }

    // A setting name holding a slash is escaped in the path, as a JSON pointer does.
    SceneSource odd = SceneSource::FromText("odd.json", R"({"a/b~c": {"$text": "nope"}})");
    try {
        ExpandTextReferences(odd, tables);
        ADD_FAILURE() << "expanded";
    } catch (const SceneLoadError& e) {
        // "/" is written as "~1" and "~" as "~0", so the name a/b~c stays one step of the path
        // instead of reading as two.
        EXPECT_EQ(std::string(e.what()), R"(odd.json: /a~1b~0c: no text "nope" in en.json)");
    }
}

// ---- broken tables -----------------------------------------------------------------------------

TEST(TextTables, ABrokenTableGivesOneErrorNamingFileAndKey) {
    struct Case {
        std::string name;
        // The changed files replace whole files of the fixture, so a case has to spell out the
        // parts it does not mean to break.
        std::map<std::string, std::string> changes;  // files written over the fixture; "" deletes
        std::string file;                            // the file the message names
        std::string message;                         // what follows "<dir>/<file>: "
    };
    const std::string en = R"({"language": "English", "messages": ["", "Locked."], "ending": "Gone.", "items": {"Axe": "Axe"}})";
    // The Korean table is compared with the English one in both directions, so a missing key and
    // an extra one are both faults. When en.json itself is broken it is the one named, although
    // ko.json no longer matches it either. With several faults a single one is reported: nlohmann
    // keeps keys sorted, so "ending" is met before "items" and "messages".
    const std::vector<Case> cases = {
        {"missing key", {{"ko.json", R"({"language": "한국어", "messages": ["", "잠겼다.", "끝?\\n아니."],
                           "ending": "사라졌다.", "items": {"Axe": "도끼"}, "ui": {"play": "시작"}})"}},
         "ko.json", "items.Photo piece 1: missing (en.json has it)"},
        {"extra key", {{"ko.json", R"({"language": "한국어", "messages": ["", "잠겼다.", "끝?\\n아니."],
                         "ending": "사라졌다.", "items": {"Axe": "도끼", "Photo piece 1": "사진 조각 1"},
                         "ui": {"play": "시작", "quit": "종료"}})"}},
         "ko.json", "ui.quit: not in en.json"},
        {"message list of another length", {{"ko.json", R"({"language": "한국어", "messages": ["", "잠겼다."],
                           "ending": "사라졌다.", "items": {"Axe": "도끼", "Photo piece 1": "사진 조각 1"},
                           "ui": {"play": "시작"}})"}},
         "ko.json", "messages: 2 entries, en.json has 3"},
        {"the first of two faults", {{"languages.json", R"(["en", "ko"])"}, {"en.json", en},
                                     {"ko.json", R"({"language": "한국어", "messages": [""], "ending": ["끝"], "items": {}})"}},
         "ko.json", "ending: a list, en.json has a text"},
        {"a text that is not a string", {{"en.json", R"({"language": "English", "messages": ["", 7]})"}},
         "en.json", "messages.1: a text must be a string, not a number"},
        {"a key a reference cannot name", {{"en.json", R"({"items": {"Photo.1": "Photo"}})"}},
         "en.json", "items.Photo.1: a key may not be empty or hold a dot"},
        {"a table that is not an object", {{"ko.json", R"(["잠겼다."])"}}, "ko.json", "a table must be a JSON object"},
        {"bad JSON", {{"ko.json", R"({"language": )"}}, "ko.json", "bad JSON: parse error"},
        {"a listed table is missing", {{"languages.json", R"(["en", "ko", "de"])"}}, "de.json", "cannot be read"},
        {"no language list", {{"languages.json", ""}}, "languages.json", "cannot be read"},
        {"an empty language list", {{"languages.json", "[]"}}, "languages.json", "must be a list of language codes"},
        {"a code that leaves the folder", {{"languages.json", R"(["en", "../ko"])"}},
         "languages.json", R"("../ko" is not a language code (letters, digits, - and _))"},
        {"a language listed twice", {{"languages.json", R"(["en", "en"])"}}, "languages.json", R"("en" is listed twice)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so that files changed or removed for one do not affect
        // the next.
        TempDir dir{"hollowmere-text"};
        for (const auto& [name, text] : kFixture) dir.Write(name, text);
        for (const auto& [name, text] : c.changes) {
            // Empty text stands for a missing file, which is a different fault from a file that is
            // there but holds nothing.
            if (text.empty()) fs::remove(dir.path() / name);
            else dir.Write(name, text);
        }
        std::string error;
        EXPECT_FALSE(TextTables::Load(dir.path(), &error));
        const std::string expected = (dir.path() / c.file).string() + ": " + c.message;
        // Compares the beginning only, because after "bad JSON: parse error" the JSON reader adds
        // details of its own.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << "expected: " << expected << "\ngot:      " << error;
        EXPECT_FALSE(TextTables::Load(dir.path(), nullptr));  // the message is optional
    }
}
