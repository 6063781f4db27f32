/*
 * Sends JSON command lines to the automation driver and checks the parsed answers, together with
 * their effect on the runtime. Each test gets a fresh harness, game and driver, and its commands
 * go through Send. Scenes and time are moved by the commands themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

using Json = nlohmann::json;
using testing_support::Harness;

struct DriverTest : ::testing::Test {
    // Declared first because the game and the driver are built on its runtime; members are
    // destroyed in reverse order, so it also outlives them.
    Harness h;
    Vortanas::Game game{h.runtime()};
    engine::AutomationDriver driver{h.runtime()};
    // Json::parse throws when the answer is not valid JSON, which fails the test.
    Json Send(const std::string& line) { return Json::parse(driver.Handle(line)); }
};

TEST_F(DriverTest, AnswersEveryCommandWithOneJsonObject) {
    ASSERT_TRUE(Send(R"({"cmd":"load","scene":"StartUpLoadingScene"})")["ok"]);
    const Json tree = Send(R"({"cmd":"tree"})");
    ASSERT_TRUE(tree["ok"]);
    bool sawVersion = false;
    for (const auto& o : tree["objects"]) {
        // The contains check has to come first: reading a missing key of a const JSON object with
        // [] is not allowed.
        if (o.contains("text") && o["text"] == "v1.0.0")
            sawVersion = true;
    }
    EXPECT_TRUE(sawVersion);

    // The serial limits the wait to log lines written from now on, so an earlier mention of the
    // scene cannot satisfy it.
    const Json waited = Send(R"({"cmd":"until","log":"MainScene","timeout":2,"since":)" +
                             std::to_string(engine::Log::NextSerial()) + "}");
    EXPECT_TRUE(waited["held"]);  // the start-up screen asks for the main menu after 0.5 s
    EXPECT_NEAR(waited["time"].get<double>(), 0.5, 0.05);

    const Json advanced = Send(R"({"cmd":"advance","seconds":1})");
    EXPECT_TRUE(advanced["ok"]);
    EXPECT_TRUE(Send(R"({"cmd":"prefs"})")["prefs"].is_object());
    EXPECT_TRUE(Send(R"({"cmd":"files"})")["files"].is_array());
    EXPECT_TRUE(Send(R"({"cmd":"quit"})")["ok"]);
    EXPECT_TRUE(driver.done());
}

TEST_F(DriverTest, ReportsBadCommandsAsErrors) {
    // The dates fail for different reasons: none given, a number instead of a string, a 29
    // February in a common year, and a day before 1 January 1970, which is day 0.
    const char* bad[] = {
        "not json",
        R"({"nocmd":1})",
        R"({"cmd":"fly"})",
        R"({"cmd":"load","scene":"Nowhere"})",
        R"({"cmd":"tap","target":"NoSuchButton"})",
        R"({"cmd":"key","key":"Hyper"})",
        R"({"cmd":"pointer","from":[1],"to":[2,3]})",
        R"({"cmd":"state","asset":"NoSuchData"})",
        R"({"cmd":"until","timeout":1})",
        R"({"cmd":"screenshot","path":"/tmp/never.png"})",  // null renderer has no pixels
        R"({"cmd":"date"})",
        R"({"cmd":"date","date":20270105})",
        R"({"cmd":"date","date":"2027-02-29"})",
        R"({"cmd":"date","date":"1969-12-31"})",
    };
    for (const char* line : bad) {
        // One driver takes all the lines, so it must still answer after each error.
        const Json answer = Send(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

TEST_F(DriverTest, DateFixesTheGamesLocalDayUntilLocalAgain) {
    const Json fixed = Send(R"({"cmd":"date","date":"2027-01-05"})");
    ASSERT_TRUE(fixed["ok"]);
    EXPECT_EQ(fixed["date"], "2027-01-05");
    // Days since 1 January 1970: 57 years of 365 days make 20805, 14 leap days make 20819, and 4
    // more days reach 5 January.
    EXPECT_EQ(h.runtime().today(), 20823);
    const Json local = Send(R"({"cmd":"date","date":"local"})");
    ASSERT_TRUE(local["ok"]);
    EXPECT_EQ(h.runtime().today(), engine::calendar::LocalToday());
}

TEST_F(DriverTest, TapGoesThroughTheInputSystem) {
    auto& canvas = h.runtime().CreateObject("Canvas");
    auto& object = canvas.CreateChild("OkButton");
    object.transform.localPosition = {300, 300, 0};
    object.transform.size = {200, 120};
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });

    EXPECT_TRUE(Send(R"({"cmd":"tap","target":"OkButton"})")["clicked"]);
    button.interactable = false;
    EXPECT_FALSE(Send(R"({"cmd":"tap","target":"Canvas/OkButton"})")["clicked"]);
    // Only the first tap ran the listener; the disabled button added nothing.
    EXPECT_EQ(clicks, 1);

    canvas.CreateChild("OkButton");  // a second object of the same name
    // The bare name now fits two objects, and the driver must report an error rather than pick
    // one.
    const Json ambiguous = Send(R"({"cmd":"tap","target":"OkButton"})");
    EXPECT_FALSE(ambiguous["ok"]);
}

}  // namespace
