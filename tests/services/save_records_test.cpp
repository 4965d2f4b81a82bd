/*
 * Checks the text form of the two save records without a game. A record is turned into JSON, its
 * layout is examined, and it is parsed back and compared. Parsing returns nothing for a broken
 * text and gives one reason through an optional string pointer, which may be null.
 */
#include <gtest/gtest.h>

#include "services/save_records.h"

TEST(SaveRecords, FilesAreOneLineWithMembersInDeclarationOrderAndFloatsThatReadBack) {
    // Neither -7.3 nor 0.1 has an exact float value, so they show that the short text still reads
    // back as the very same float.
    OptionData o{3, -450.5f, -7.3f, 0.1f, -20};
    EXPECT_EQ(ToJson(o),
              R"({"languageNumber":3,"resolutionPosX":-450.5,"masterVolume":-7.3,"bgmVolume":0.1,"effectVolume":-20.0})");
    auto back = ParseOptionData(ToJson(o), nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->masterVolume, -7.3f);
    EXPECT_EQ(back->bgmVolume, 0.1f);

    GameData g;
    g.haveItem = {"Ear", "", "", "", "", "", "", "Blood", "", ""};
    g.itemImages = {true, false};
    g.itemImageX = {964, 0};
    g.itemImageY = {-200, 1260};
    g.objectActive0 = {true};
    g.cameraPositionY = -2160;
    std::string text = ToJson(g);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const char* order[] = {"haveItem", "haveItemNames", "itemImages", "itemImageX", "itemImageY", "objectActive0",
                           "objectActive1", "objectActive2", "objectActive3", "objectActive4", "cameraPositionY"};
    // The opening brace takes position 0, so even the first name is found beyond the starting
    // value. Searching with both quotes keeps "haveItem" from matching inside "haveItemNames".
    size_t at = 0;
    for (const char* name : order) {
        size_t found = text.find(std::string("\"") + name + "\"");
        ASSERT_NE(found, std::string::npos) << name;
        EXPECT_GT(found, at) << name;
        at = found;
    }
    auto g2 = ParseGameData(text, nullptr);
    ASSERT_TRUE(g2);
    EXPECT_EQ(g2->haveItem, g.haveItem);
    EXPECT_EQ(g2->itemImageY, g.itemImageY);
    EXPECT_EQ(g2->cameraPositionY, -2160);
}

TEST(SaveRecords, BrokenFilesAreRefusedWithAReason) {
    std::string good = ToJson(OptionData{});
    struct Case { std::string text; const char* why; };
    const Case cases[] = {
        {"", "the file is empty"},
        {good.substr(0, good.size() / 2), "not JSON (damaged or cut short)"},
        {"[1,2]", "not a JSON object"},
        {R"({"languageNumber":"two","resolutionPosX":0,"masterVolume":0,"bgmVolume":0,"effectVolume":0})",
         "\"languageNumber\" has the wrong type"},
        {R"({"languageNumber":1,"resolutionPosX":0,"masterVolume":0,"bgmVolume":0})", "missing \"effectVolume\""},
    };
    // The reasons are compared in full, so rewording one in the parser means changing it here.
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseOptionData(c.text, &why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    // Members we do not know are ignored.
    EXPECT_TRUE(ParseOptionData(
        R"({"languageNumber":1,"resolutionPosX":0,"masterVolume":0,"bgmVolume":0,"effectVolume":0,"extra":[1]})", nullptr));
    std::string why;
    // The other members are missing as well, yet the wrong type of haveItem is the reason given.
    EXPECT_FALSE(ParseGameData(R"({"haveItem":[1]})", &why));
    EXPECT_EQ(why, "\"haveItem\" has the wrong type");
}
