// The accessibility settings over the preferences store and the game's hub.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "engine/Preferences.h"
#include "support/Harness.h"
#include "ui/Accessibility.h"

namespace {

using Vortanas::Accessibility;

// Checks each accessibility setting by the value read back, by the value on disk and by the
// notification posted. The on/off settings share one test through a table of key, getter and
// setter, while the text size has a test of its own. The fixture observes the shared notification
// centre for as long as a test runs and collects the argument of each notification in posted.
// Building a second Preferences on the harness's data directory shows what a restarted game would
// read.
struct Setting {
    const char* key;
    bool (*get)(const engine::Preferences&);
    void (*set)(engine::Preferences&, bool);
};

const Setting kSettings[] = {
    {Accessibility::KEY_HIGH_CONTRAST, &Accessibility::HighContrast,
     &Accessibility::SetHighContrast},
    {Accessibility::KEY_LESS_MOTION, &Accessibility::LessMotion, &Accessibility::SetLessMotion},
};

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        MyTools::NotificationCenter::instance().AddObserver(
            MyTools::NotificationCenter::Handler::Make(this, &AccessibilityTest::OnChanged),
            Accessibility::OnChangedNotification);
    }
    void TearDown() override {
        // The centre is a singleton that outlives the fixture, so the handler is removed with the
        // same object, method and name it was added with. Otherwise a later post could call a
        // destroyed fixture.
        MyTools::NotificationCenter::instance().RemoveObserver(
            MyTools::NotificationCenter::Handler::Make(this, &AccessibilityTest::OnChanged),
            Accessibility::OnChangedNotification);
    }
    void OnChanged(const void*, const std::any& args) {
        // An argument that is not a string is kept as "?", so the post still counts but matches no
        // key.
        posted.push_back(MyTools::Unbox<std::string>(args).value_or("?"));
    }
    engine::Preferences& preferences() { return harness.runtime().preferences(); }

    testing_support::Harness harness;
    std::vector<std::string> posted;
};

TEST_F(AccessibilityTest, EverySettingIsOffUntilSetThenKeptOnDiskAndAnnounced) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.key);
        // The rows share one fixture, so the second row would otherwise start with the posts of
        // the first.
        posted.clear();
        EXPECT_FALSE(s.get(preferences()));

        s.set(preferences(), true);
        EXPECT_TRUE(s.get(preferences()));
        // Reads through a new store and not the live one, so the setter must already have written
        // to disk.
        EXPECT_TRUE(s.get(engine::Preferences(harness.runtime().dataDirectory())));
        EXPECT_EQ(posted, std::vector<std::string>{s.key});

        s.set(preferences(), true);  // no change: nothing announced
        EXPECT_EQ(posted.size(), 1u);

        s.set(preferences(), false);
        EXPECT_FALSE(s.get(engine::Preferences(harness.runtime().dataDirectory())));
        // One post for switching on, none for the repeat, one for switching off.
        EXPECT_EQ(posted.size(), 2u);
    }
}

TEST_F(AccessibilityTest, SettingsAreIndependent) {
    Accessibility::SetLessMotion(preferences(), true);
    EXPECT_TRUE(Accessibility::LessMotion(preferences()));
    EXPECT_FALSE(Accessibility::HighContrast(preferences()));
}

TEST_F(AccessibilityTest, TheTextSizeIsNormalUntilChosenThenKeptOnDiskAndAnnounced) {
    using Vortanas::TextSize;
    EXPECT_EQ(Accessibility::GetTextSize(preferences()), TextSize::Normal);
    Accessibility::SetTextSize(preferences(), TextSize::Largest);
    EXPECT_EQ(Accessibility::GetTextSize(engine::Preferences(harness.runtime().dataDirectory())),
              TextSize::Largest);
    EXPECT_EQ(posted, std::vector<std::string>{Accessibility::KEY_TEXT_SIZE});
    Accessibility::SetTextSize(preferences(), TextSize::Largest);  // no change: nothing announced
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_FALSE(Accessibility::HighContrast(preferences()));

    // A stored value out of range (an edited or older store) is read as normal.
    const struct {
        int stored;
        TextSize read;
        float scale;
    } table[] = {{0, TextSize::Normal, 1.0f},  {1, TextSize::Large, 1.2f},
                 {2, TextSize::Largest, 1.4f}, {3, TextSize::Normal, 1.0f},
                 {-1, TextSize::Normal, 1.0f}, {1000, TextSize::Normal, 1.0f}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.stored);
        // Writes the number past SetTextSize, which takes only the enum. 2 is the last valid
        // value, so 3 and -1 test the places just outside the range.
        preferences().SetInt(Accessibility::KEY_TEXT_SIZE, row.stored);
        EXPECT_EQ(Accessibility::GetTextSize(preferences()), row.read);
        EXPECT_FLOAT_EQ(Accessibility::TextScale(Accessibility::GetTextSize(preferences())),
                        row.scale);
    }
}

}  // namespace
