/*
 * Loads the ads settings three times from one data directory: before any file is written the
 * defaults hold, a valid file replaces just the keys it names, and a damaged one changes nothing
 * but leaves a log entry naming the file.
 */
#include <gtest/gtest.h>

#include "ads/AdsSettings.h"
#include "engine/Log.h"
#include "support/Harness.h"

namespace {

using MyUtilities::AdsSettings;

TEST(AdsSettingsTest, TheFileOverridesOnlyTheKeysItHolds) {
    testing_support::Harness h;
    const auto& dir = h.runtime().dataDirectory();
    EXPECT_EQ(AdsSettings::Load(dir).PrivacyPolicyUrl(),
              std::string(AdsSettings::DEFAULT_PRIVACY_POLICY_ADDRESS) + "/privacy-policy");

    ASSERT_TRUE(
        dir.WriteAllText(AdsSettings::FILE_NAME,
                         R"({"IsTestingOn":true,"PrivacyPolicyAddress":"https://example.gr"})"));
    const AdsSettings loaded = AdsSettings::Load(dir);
    EXPECT_TRUE(loaded.IsTestingOn);
    EXPECT_EQ(loaded.PrivacyPolicyUrl(), "https://example.gr/privacy-policy");
    EXPECT_EQ(loaded.PlacementAppId, AdsSettings::DEFAULT_PLACEMENT_APP_ID);

    // The closing brace is missing, so this is not valid JSON.
    ASSERT_TRUE(dir.WriteAllText(AdsSettings::FILE_NAME, R"({"IsTestingOn":"yes")"));
    // Taken before the load, so an older log entry cannot satisfy the check below.
    const auto since = engine::Log::NextSerial();
    EXPECT_FALSE(AdsSettings::Load(dir).IsTestingOn);  // damaged: the defaults stay
    EXPECT_TRUE(engine::Log::Contains(AdsSettings::FILE_NAME, since));
}

}  // namespace
