/*
 * These tests follow a remote set of keys and texts on its way into RemoteConfig::CONFIG. They
 * first hand JSON straight to RemoteConfigLoader::LoadRemoteConfig. Later ones go through
 * InitRemoteConfig, which reads sdk_settings.json in the data directory and takes the set from the
 * file or URL named there. Loader and CONFIG are static state shared by all tests, so the fixture
 * resets them on both sides of each one. A set that is accepted raises the loaded event once; a
 * refused or missing one must leave the values as they were and raise nothing.
 */
#include "game/sdk/remote_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/storage/files.h"
#include "game/sdk/remote_config_loader.h"
#include "tests/game/sdk/remote_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"
#include "tests/support/world_fixture.h"

namespace game {
namespace {

using Set = std::set<std::string, std::less<>>;

class RemoteConfigTest : public testing_support::WorldTest {
protected:
    // The reset comes first so that the test starts from defaults whatever ran before. The handler
    // captures this, so it must not be raised once the fixture is gone; the reset in the
    // destructor runs while the counter still exists.
    RemoteConfigTest() {
        RemoteConfigLoader::Reset();
        RemoteConfigLoader::eventRemoteConfigLoaded().Add([this] { ++loadedEvents; });
    }
    ~RemoteConfigTest() override { RemoteConfigLoader::Reset(); }

    // A failed ASSERT in a void helper only leaves the helper. The test itself runs on, so a
    // failed write shows up again in the checks that follow.
    void WriteSettings(const std::string& json) {
        ASSERT_TRUE(engine::Files::WriteText(dir / "sdk_settings.json", json));
    }
    // Starts the load from the settings and hands its answer over.
    void InitAndAnswer(double timeoutSeconds = RemoteConfigLoader::kFetchTimeoutSeconds) {
        RemoteConfigLoader::InitRemoteConfig(world, timeoutSeconds);
        // The client is looked up rather than assumed, because a load without a download may have
        // none in the world; then there is nothing to wait for.
        if (auto* client = world.FindSystem<engine::HttpClient>()) {
            ASSERT_TRUE(client->WaitAnswered(5));
        }
        // Waiting only ensures that the answer is in. The frame then delivers it, so callers can
        // check CONFIG and the event count as soon as this helper returns.
        Frames(1);
    }

    testing_support::TempDataDirectory dir;
    int loadedEvents = 0;
};

TEST_F(RemoteConfigTest, WithoutRemoteValuesEveryFieldHasItsDefault) {
    const RemoteConfig& c = RemoteConfig::CONFIG;
    EXPECT_EQ(c.appVersion, 0);
    EXPECT_EQ(c.adsConfigStr, "");
    EXPECT_EQ(c.blockAdsStr, "test1,test2");
    EXPECT_TRUE(c.setBlockAds.empty());  // the default text is decoded only with a remote set
    EXPECT_EQ(c.costumePriceConfigVersion, 0);
    EXPECT_EQ(c.costumePriceConfigURL, "");
    EXPECT_EQ(c.numberCustomCharFree, 1);
    EXPECT_EQ(c.emojiConfigVersion, 0);
    EXPECT_EQ(c.hairConfigVersion, 0);
    EXPECT_EQ(c.clothesShopConfigVersion, 0);
    EXPECT_EQ(c.bedRoomConfigVersion, 0);
    EXPECT_EQ(c.adsInterConfigStr, "");
    EXPECT_TRUE(c.isShowAdsTabItem);
    EXPECT_EQ(c.itemAdsConfigVersion, 0);
    EXPECT_EQ(c.adsConfig.listTimeStartToShowInterstitial, (std::vector<float>{60, 300}));
    EXPECT_TRUE(c.adsInterConfig.isShowChangeRoom && c.adsInterConfig.isShowRandomCostumeBtn);
    // The lookup goes by the decoded set and not by the text: "test1" stands in blockAdsStr, yet
    // it is not blocked while setBlockAds is empty.
    EXPECT_FALSE(c.IsBlockAds("test1"));

    // No settings: InitRemoteConfig leaves the defaults and raises nothing.
    InitAndAnswer();
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 1);
}

TEST_F(RemoteConfigTest, EachKeyConvertsItsTextAndABadValueKeepsOnlyItsDefault) {
    // Fields of type int, bool and string share one table because read turns each of them into
    // text, which is compared with expected.
    struct Case {
        const char* key;
        const char* json;  // the value in the remote set
        std::function<std::string(const RemoteConfig&)> read;
        std::string expected;
    };
    // Takes a pointer to an int member and returns a reader for it. The inner lambda copies f,
    // since the parameter is gone by the time the reader is called.
    auto i = [](int RemoteConfig::*f) {
        return [f](const RemoteConfig& c) { return std::to_string(c.*f); };
    };
    auto b = [](bool RemoteConfig::*f) {
        return [f](const RemoteConfig& c) { return std::string(c.*f ? "true" : "false"); };
    };
    auto s = [](std::string RemoteConfig::*f) {
        return [f](const RemoteConfig& c) { return c.*f; };
    };
    // Numbers and flags may come quoted or bare, with spaces around them, and flags in any case: "
    // 7 " gives 7 and " FALSE " gives false. A fraction, a word, an empty text or 99999999999,
    // which is above the 32-bit limit of 2147483647, leaves numberCustomCharFree at 1. "no" is not
    // a flag, so isShowAdsTabItem stays true. An object given for a string field is stored as
    // compact JSON text, without the space after the colon.
    const std::vector<Case> cases = {
        {"appVersion", R"("42")", i(&RemoteConfig::appVersion), "42"},
        {"appVersion", R"(" 7 ")", i(&RemoteConfig::appVersion), "7"},
        {"appVersion", R"(12)", i(&RemoteConfig::appVersion), "12"},
        {"numberCustomCharFree", R"("2.5")", i(&RemoteConfig::numberCustomCharFree), "1"},
        {"numberCustomCharFree", R"("two")", i(&RemoteConfig::numberCustomCharFree), "1"},
        {"numberCustomCharFree", R"("")", i(&RemoteConfig::numberCustomCharFree), "1"},
        {"numberCustomCharFree", R"("99999999999")", i(&RemoteConfig::numberCustomCharFree), "1"},
        {"numberCustomCharFree", R"("-3")", i(&RemoteConfig::numberCustomCharFree), "-3"},
        {"costumePriceConfigVersion", R"("3")", i(&RemoteConfig::costumePriceConfigVersion), "3"},
        {"emojiConfigVersion", R"("4")", i(&RemoteConfig::emojiConfigVersion), "4"},
        {"hairConfigVersion", R"("5")", i(&RemoteConfig::hairConfigVersion), "5"},
        {"clothesShopConfigVersion", R"("6")", i(&RemoteConfig::clothesShopConfigVersion), "6"},
        {"itemAdsConfigVersion", R"("8")", i(&RemoteConfig::itemAdsConfigVersion), "8"},
        {"isShowAdsTabItem", R"("false")", b(&RemoteConfig::isShowAdsTabItem), "false"},
        {"isShowAdsTabItem", R"(" FALSE ")", b(&RemoteConfig::isShowAdsTabItem), "false"},
        {"isShowAdsTabItem", R"(false)", b(&RemoteConfig::isShowAdsTabItem), "false"},
        {"isShowAdsTabItem", R"("no")", b(&RemoteConfig::isShowAdsTabItem), "true"},
        {"costumePriceConfigURL", R"("https://t.example/c.csv")",
         s(&RemoteConfig::costumePriceConfigURL), "https://t.example/c.csv"},
        {"adsConfigStr", R"({"showAppOpenFirst": true})", s(&RemoteConfig::adsConfigStr),
         R"({"showAppOpenFirst":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.json);
        // Several rows expect a default, so each starts from a reset; otherwise a value left by
        // the row before could be taken for the result of this one.
        RemoteConfigLoader::Reset();
        // Another good key beside the bad one stands: one bad value does not fail the load.
        ASSERT_TRUE(RemoteConfigLoader::LoadRemoteConfig(
            std::string("{\"") + c.key + "\": " + c.json + R"(, "bedRoomConfigVersion": "9"})"));
        EXPECT_EQ(c.read(RemoteConfig::CONFIG), c.expected);
        EXPECT_EQ(RemoteConfig::CONFIG.bedRoomConfigVersion, 9);
    }
}

TEST_F(RemoteConfigTest, DecodingTheThreeTexts) {
    // An empty set decodes the default block text.
    ASSERT_TRUE(RemoteConfigLoader::LoadRemoteConfig("{}"));
    EXPECT_EQ(RemoteConfig::CONFIG.setBlockAds, (Set{"test1", "test2"}));
    // Even a set without keys counts as a successful load and raises the event.
    EXPECT_EQ(loadedEvents, 1);

    // Two of the texts are JSON inside a JSON string, hence the escaped quotes; they are parsed a
    // second time. The block text is a plain comma list whose entries are trimmed.
    ASSERT_TRUE(RemoteConfigLoader::LoadRemoteConfig(R"({
        "adsConfigStr": "{\"listTimeBetweenShowInterstitial\": [30]}",
        "blockAdsStr": "  ChangeRoom ,  house_icon ",
        "adsInterConfigStr": "{\"isShowChangeRoom\": false}"})"));
    const RemoteConfig& c = RemoteConfig::CONFIG;
    EXPECT_EQ(c.adsConfig.listTimeBetweenShowInterstitial, (std::vector<float>{30}));
    // A key absent from the inner JSON keeps its own default: only the other list was sent, so
    // this one is still 60 and 300.
    EXPECT_EQ(c.adsConfig.listTimeStartToShowInterstitial, (std::vector<float>{60, 300}));
    EXPECT_TRUE(c.IsContain("BtnClose_Emoji_Menu"));
    // The remote list replaces the default one; test1 and test2 are no longer in the set.
    EXPECT_EQ(c.setBlockAds, (Set{"ChangeRoom", "house_icon"}));
    EXPECT_TRUE(c.IsBlockAds("ChangeRoom"));
    EXPECT_FALSE(c.IsBlockAds(""));
    EXPECT_FALSE(c.adsInterConfig.isShowChangeRoom);
    EXPECT_TRUE(c.adsInterConfig.isShowBtnHouseIcon);

    // Broken JSON in one text gives that field its defaults; the rest stands.
    testing_support::LogCapture log;
    // The first text is cut off before its closing bracket, while the second is valid JSON with a
    // word where a flag belongs. Both count as broken.
    ASSERT_TRUE(RemoteConfigLoader::LoadRemoteConfig(R"({
        "adsConfigStr": "{\"listTimeBetweenShowInterstitial\": [30",
        "adsInterConfigStr": "{\"isShowChangeRoom\": \"maybe\"}",
        "numberCustomCharFree": "3"})"));
    // The load before left 30 here. Getting 40 and 22 shows that a broken text falls back to the
    // defaults and not to the previous values.
    EXPECT_EQ(RemoteConfig::CONFIG.adsConfig.listTimeBetweenShowInterstitial,
              (std::vector<float>{40, 22}));
    EXPECT_TRUE(RemoteConfig::CONFIG.adsInterConfig.isShowChangeRoom);
    EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 3);
    // One error is logged for each of the two broken texts.
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 2u);
}

TEST_F(RemoteConfigTest, ARemoteSetThatIsNotAnObjectChangesNothing) {
    // The value 4 differs from the default 1, so the checks below would notice a refused set that
    // cleared CONFIG as well as one that changed it.
    ASSERT_TRUE(RemoteConfigLoader::LoadRemoteConfig(R"({"numberCustomCharFree": "4"})"));
    for (const char* text : {"", "not json", "[1, 2]", "\"text\"", R"({"a": )"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RemoteConfigLoader::LoadRemoteConfig(text));
        EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 4);
    }
    // The single event belongs to the good load at the start; the five refused texts add none.
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(RemoteConfigTest, SingleValuesAreReadDirectly) {
    ASSERT_TRUE(RemoteConfigLoader::LoadRemoteConfig(
        R"({"n": "12", "f": "0.5", "b": "True", "s": "text", "empty": "", "bad": "x"})"));
    // The getters read keys of the loaded set by name, and their second argument is the fallback.
    // With -1 as fallback, a parsed 12 cannot be confused with it.
    EXPECT_EQ(RemoteConfigLoader::GetIntValueConfig("n", -1), 12);
    EXPECT_EQ(RemoteConfigLoader::GetIntValueConfig("bad", -1), -1);
    EXPECT_EQ(RemoteConfigLoader::GetIntValueConfig("missing", -1), -1);
    EXPECT_DOUBLE_EQ(RemoteConfigLoader::GetFloatValueConfig("f", 0), 0.5);
    EXPECT_TRUE(RemoteConfigLoader::GetBoolValueConfig("b", false));
    EXPECT_EQ(RemoteConfigLoader::GetStringValueConfig("s", "def"), "text");
    // An empty text is treated like a missing key here and yields the fallback.
    EXPECT_EQ(RemoteConfigLoader::GetStringValueConfig("empty", "def"), "def");
}

TEST_F(RemoteConfigTest, LoadsTheFileTheSettingsName) {
    // The settings give a bare file name, which is looked up in the data directory beside the
    // settings file.
    WriteSettings(R"({"remoteConfig": "remote_config.json", "logServiceUrl": ""})");
    ASSERT_TRUE(engine::Files::WriteText(dir / "remote_config.json",
                                         R"({"numberCustomCharFree": "2", "hairConfigVersion":
                                             "oops", "emojiConfigVersion": "3"})"));
    InitAndAnswer();
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 2);
    EXPECT_EQ(RemoteConfig::CONFIG.hairConfigVersion, 0);
    EXPECT_EQ(RemoteConfig::CONFIG.emojiConfigVersion, 3);
}

TEST_F(RemoteConfigTest, AMissingFileOrBadSettingsKeepTheDefaults) {
    // In turn: a file that does not exist, a number where a name belongs, and settings that are
    // not JSON.
    for (const char* settings :
         {R"({"remoteConfig": "absent.json"})", R"({"remoteConfig": 5})", "not json"}) {
        SCOPED_TRACE(settings);
        WriteSettings(settings);
        InitAndAnswer();
        EXPECT_EQ(loadedEvents, 0);
    }
}

TEST_F(RemoteConfigTest, DownloadsFromTheUrlAndAFailedDownloadChangesNothing) {
    remote_testing::RemoteServer server;
    server.Answer("/ok.json", R"({"numberCustomCharFree": "5"})");
    server.Answer("/error.json", R"({"numberCustomCharFree": "6"})", 500);
    server.Answer("/bad.json", "<html>not json</html>");
    server.Answer("/stall.json", R"({"numberCustomCharFree": "7"})");
    // Stall has to follow Answer, because Answer replaces the whole reply and clears the stall
    // flag.
    server.Stall("/stall.json");

    // The body of /error.json is a valid set with the value 6, so only its status 500 can rule it
    // out. /missing.json was never given an answer and gets the server's default status 404.
    for (const char* path : {"/error.json", "/bad.json", "/missing.json"}) {
        SCOPED_TRACE(path);
        WriteSettings(std::string(R"({"remoteConfig": ")") + server.Url(path) + "\"}");
        InitAndAnswer();
        EXPECT_EQ(loadedEvents, 0);
        EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 1);
    }
    // A stalled server is cut off at the timeout, and the game goes on with the defaults.
    WriteSettings(R"({"remoteConfig": ")" + server.Url("/stall.json") + "\"}");
    // The timeout of 0.3 seconds must stay well below the 5 seconds the helper waits, or the wait
    // would fail before the request is given up.
    InitAndAnswer(0.3);
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 1);

    WriteSettings(R"({"remoteConfig": ")" + server.Url("/ok.json") + "\"}");
    InitAndAnswer();
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 5);
}

TEST_F(RemoteConfigTest, PlainHttpIsRefusedOutsideTests) {
    std::string url;
    int requests = 0;
    {
        remote_testing::RemoteServer server;
        server.Answer("/ok.json", R"({"numberCustomCharFree": "5"})");
        url = server.Url("/ok.json");
        // This must come after the server is built, since its constructor allows plain http.
        engine::HttpClient::AllowPlainHttpForTests(false);
        WriteSettings(R"({"remoteConfig": ")" + url + "\"}");
        InitAndAnswer();
        requests = server.requests("/ok.json");
    }
    // No request reached the server, so the refusal happens before anything is sent and not when
    // the answer arrives.
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_EQ(RemoteConfig::CONFIG.numberCustomCharFree, 1);
}

}  // namespace
}  // namespace game
