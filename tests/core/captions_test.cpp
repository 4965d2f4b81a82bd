// The caption line: a captioned sound shows its line in the chosen language while captions are on,
// for its time, then fades and clears; a newer caption replaces it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "check/shipped_game.h"
#include "controller_fixture.h"
#include "core/captions.h"

namespace {

struct CaptionFixture : ControllerFixture {
    CaptionFixture() : ControllerFixture(Game()) {}
    static HeadlessGame Game() {
        HeadlessGame game = fixtures::FixtureEngine();
        for (const char* clip : {"sfx/1", "sfx/5", "sfx/7"}) game.AddClip(clip, 0.5);
        game.LoadText(fixtures::InventorySceneJson(R"([{"name": "Caption", "text": {"size": 60}, "components": [
            {"type": "Captions", "line": ".", "showTime": 1, "fadeTime": 0.5, "captions": [
              {"sound": 5, "clue": true, "text": ["[Bell: low]", "[종: 낮음]"]},
              {"sound": 7, "text": ["[A scream]", ""]}]}]}])"),
                      "captions.json");
        return game;
    }
    const TextLabel& Line() { return *Obj("/Caption").FindLabel(); }
};

}  // namespace

TEST(Captions, ShowOnlyWhileOnInTheChosenLanguageAndOnlyForSoundsTheyHave) {
    struct Case {
        bool on;
        int language, sound;
        std::string shown;
    };
    const Case cases[] = {
        {false, 0, 5, ""},           // captions off: nothing, whatever plays
        {true, 0, 5, "[Bell: low]"},
        {true, 1, 5, "[종: 낮음]"},
        {true, 0, 1, ""},            // a sound with no caption
        {true, 1, 7, ""},            // a caption left out in that language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + " in " + std::to_string(c.language) + (c.on ? " on" : " off"));
        CaptionFixture f;
        f.gm().comfort.captions = c.on;
        f.gm().languageNumber = c.language;
        f.audio().SFXPlay(c.sound);
        EXPECT_EQ(f.Line().text, c.shown);
    }
}

TEST(Captions, ACaptionStaysItsTimeFadesAndClearsAndANewerOneStartsAfresh) {
    CaptionFixture f;
    f.gm().comfort.captions = true;
    f.audio().SFXPlay(5);
    f.game.Advance(0.9);
    EXPECT_EQ(f.Line().color.a, 1.0f);
    f.audio().SFXPlay(7);  // replaces the line and its time
    EXPECT_EQ(f.Line().text, "[A scream]");
    f.game.Advance(0.9);
    EXPECT_EQ(f.Line().color.a, 1.0f) << "the first caption's time does not cut the second short";
    f.game.Advance(0.4);
    EXPECT_GT(f.Line().color.a, 0.0f);
    EXPECT_LT(f.Line().color.a, 1.0f);
    f.game.Advance(0.3);
    EXPECT_EQ(f.Line().text, "");
    f.audio().SFXPlay(5);
    EXPECT_EQ(f.Line().color.a, 1.0f) << "a caption after a fade shows in full";
}

// Without sound, the captions are what tells the dolls' notes, the bells and the clapped tones apart:
// in every language each of the three has a caption, and no two of them are the same.
TEST(Captions, TheShippedCluesTellTheirNotesApartInEveryLanguage) {
    ShippedGame shipped;
    ASSERT_NE(Captions::instance, nullptr);
    const int groups[][3] = {{44, 45, 46}, {75, 76, 77}, {85, 86, 87}};
    for (int language = 0; language < shipped.gm().textArr.size(); ++language)
        for (const auto& group : groups) {
            std::set<std::string> seen;
            for (int sound : group) {
                const std::string* text = Captions::instance->Find(sound, language);
                ASSERT_NE(text, nullptr) << "sound " << sound << " in language " << language;
                EXPECT_TRUE(seen.insert(*text).second) << *text;
            }
        }
}
