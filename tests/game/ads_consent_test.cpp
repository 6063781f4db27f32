// The consent answer: where it is kept, what every ad request and the placement
// network's metadata carry, and the panel that asks for it.

#include "ads_fixture.h"

#include <optional>

#include "ads/PrivacyPolicyPanel.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "ui/Style.h"

namespace {

using MyUtilities::AdsManager;
using MyUtilities::UserConsent;
using namespace ads_test;

// Checks how one stored integer steers the ads: 1 means yes, 2 means no, and other values count as
// no answer. A test stores a value or answers through the manager or the panel, then looks at what
// the simulated networks received. Ad requests pick up a changed answer at the next load, while
// the placement network is told only when the manager starts. Settings and stored answers must
// therefore be in place before Start. Harness.Restart begins a new run with the preferences kept,
// and the scenes have to be registered again after it.
class AdsConsentTest : public AdsFixture {
protected:
    void StoreConsent(int value) {
        harness.runtime().preferences().SetInt(AdsManager::KEY_USER_CONSENT, value);
    }
    int StoredConsent() {
        // The default of -1 tells a missing answer apart from the stored values 1 and 2.
        return harness.runtime().preferences().GetInt(AdsManager::KEY_USER_CONSENT, -1);
    }
};

// One row of the table: a stored answer and the two extras it must produce. Both strings are null
// together, and the test looks only at npa to tell that case.
struct ExtrasCase {
    std::optional<int> stored;  ///< nothing: no answer stored
    const char* npa;            ///< null: no such extra
    const char* rdp;
};

class AdsExtrasTest : public AdsConsentTest, public ::testing::WithParamInterface<ExtrasCase> {};

TEST_P(AdsExtrasTest, EveryRequestCarriesTheAnswer) {
    const ExtrasCase c = GetParam();
    if (c.stored)
        StoreConsent(*c.stored);
    settings.IsTestingOn = true;  // the interstitial loads at once
    Start();
    const auto& loads = adUnit().Loads();
    ASSERT_EQ(loads.size(), 2u);  // the interstitial and the rewarded video
    for (const auto& load : loads) {
        SCOPED_TRACE(load.adUnitId);
        const std::string* npa = load.request.Extra("npa");
        const std::string* rdp = load.request.Extra("rdp");
        // Without a valid answer the request must carry no extras at all, not merely lack these
        // two.
        if (c.npa == nullptr) {
            EXPECT_TRUE(load.request.extras.empty());
        } else {
            // A fatal check, because the next lines dereference both pointers.
            ASSERT_TRUE(npa != nullptr && rdp != nullptr);
            EXPECT_EQ(*npa, c.npa);
            EXPECT_EQ(*rdp, c.rdp);
            EXPECT_EQ(load.request.extras.size(), 2u);
        }
    }
}

// Yes (1) gives "0" for both extras and no (2) gives "1". The values 0 and 7 are no known answers
// and behave as if nothing were stored.
INSTANTIATE_TEST_SUITE_P(Answers, AdsExtrasTest,
                         ::testing::Values(ExtrasCase{std::nullopt, nullptr, nullptr},
                                           ExtrasCase{0, nullptr, nullptr}, ExtrasCase{1, "0", "0"},
                                           ExtrasCase{2, "1", "1"},
                                           ExtrasCase{7, nullptr, nullptr}));

TEST_F(AdsConsentTest, ChangedAnswerReachesTheNextRequestAtOnce) {
    Start();
    manager()->SetUserConsent(UserConsent::No);
    EXPECT_EQ(StoredConsent(), 2);
    // The first screen's requests have already gone out. Opening another screen creates new
    // components, and their load is the first to carry the new answer.
    OpenScreen();
    // Used up before the next OpenScreen, which adds further loads to the list.
    const auto& last = adUnit().Loads().back();
    ASSERT_NE(last.request.Extra("npa"), nullptr);
    EXPECT_EQ(*last.request.Extra("npa"), "1");
    manager()->SetUserConsent(UserConsent::Yes);
    OpenScreen();
    EXPECT_EQ(*adUnit().Loads().back().request.Extra("rdp"), "0");
}

// The two categories differ when there is no valid answer: "gdpr" is left out, while "privacy" is
// still sent as "false".
struct MetaCase {
    std::optional<int> stored;
    const char* gdpr;  ///< null: no "gdpr" metadata
    const char* privacy;
};

class AdsMetaDataTest : public AdsConsentTest, public ::testing::WithParamInterface<MetaCase> {};

TEST_P(AdsMetaDataTest, PlacementNetworkGetsTheAnswerAtStart) {
    const MetaCase c = GetParam();
    if (c.stored)
        StoreConsent(*c.stored);
    Start();
    std::vector<std::string> seen;
    for (const auto& data : placement().MetaData()) {
        const std::string* consent = data.Get("consent");
        ASSERT_NE(consent, nullptr);
        seen.push_back(data.category + "=" + *consent);
    }
    std::vector<std::string> expected;
    if (c.gdpr != nullptr)
        expected.push_back(std::string("gdpr=") + c.gdpr);
    expected.push_back(std::string("privacy=") + c.privacy);
    // Comparing whole lists also checks the order and that nothing else was sent. A stored 2 must
    // give "gdpr=false" and then "privacy=false".
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, AdsMetaDataTest,
                         ::testing::Values(MetaCase{std::nullopt, nullptr, "false"},
                                           MetaCase{1, "true", "true"},
                                           MetaCase{2, "false", "false"},
                                           MetaCase{5, nullptr, "false"}));

TEST_F(AdsConsentTest, MetaDataFollowsAChangedAnswerFromTheNextStart) {
    Start();
    manager()->SetUserConsent(UserConsent::Yes);
    EXPECT_EQ(placement().MetaData().size(), 1u);  // only "privacy", sent before the answer
    // The stored answer survives the restart but the registered scenes do not, hence the Register
    // call before Start.
    harness.Restart();
    Register();
    Start();
    ASSERT_EQ(placement().MetaData().size(), 2u);
    EXPECT_EQ(placement().MetaData()[0].category, "gdpr");
    EXPECT_EQ(*placement().MetaData()[1].Get("consent"), "true");
}

// --- the consent panel ---

class PrivacyPanelTest : public AdsConsentTest {
protected:
    static constexpr char kMenuScene[] = "ConsentMenu";

    /// A menu with a button under where the panel will lie, and the panel when
    /// the manager says it is needed.
    void OpenMenu() {
        // The builder runs later, when the scene loads, and captures this, so the fixture has to
        // outlive the runtime's use of it.
        harness.runtime().RegisterScene(kMenuScene, [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            // With the pivot in the lower left corner, a child's local position is also its canvas
            // position. That is why a tap at (540, 120) meets the play button.
            canvas.transform.pivot = {0, 0};
            engine::Button& play =
                Vortanas::ui_style::AddButton(canvas, "PlayButton", "Παίξε", {500, 150});
            play.transform().localPosition = {540, 120, 0};
            play.AddListener([this] { ++playClicks; });
        });
        // Start brings up the manager in its own scene. It lives on when the menu replaces that
        // scene, so it can be asked about the panel below.
        Start();
        harness.runtime().LoadScene(kMenuScene);
        // LoadScene takes effect at the end of a frame; before this step there is no menu canvas
        // to find.
        harness.Step();
        if (manager()->ShouldShowPrivacyPanel()) {
            harness.runtime().Instantiate(MyUtilities::BuildPrivacyPolicyPanel, "PrivacyPanel",
                                          harness.runtime().Find("Canvas"), {540, 960, 0});
        }
        harness.Step();
    }
    MyUtilities::PrivacyPolicyPanel* Panel() {
        engine::GameObject* o = harness.runtime().Find("Canvas/PrivacyPanel");
        // A panel already marked as destroyed may still be found by name, so it is counted as
        // gone.
        return o != nullptr && !o->IsDestroyed()
                   ? o->GetComponent<MyUtilities::PrivacyPolicyPanel>()
                   : nullptr;
    }

    int playClicks = 0;
};

TEST_F(PrivacyPanelTest, NoAnswerStoredShowsThePanelAndEitherAnswerClosesIt) {
    struct Case {
        const char* button;
        int stored;
    };
    for (const Case c : {Case{"AgreeButton", 1}, Case{"NoThanksButton", 2}}) {
        SCOPED_TRACE(c.button);
        harness.Restart();
        // Erases the answer of the round before. Otherwise the second round would start with 1
        // stored and no panel would appear.
        harness.runtime().preferences().DeleteAll();
        Register();
        OpenMenu();
        ASSERT_NE(Panel(), nullptr);
        EXPECT_TRUE(harness.Tap(std::string("Canvas/PrivacyPanel/Panel/ButtonBar/") + c.button));
        harness.Step();
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(StoredConsent(), c.stored);
        EXPECT_FALSE(manager()->ShouldShowPrivacyPanel());

        harness.Restart();  // the answer is kept across runs
        Register();
        OpenMenu();
        EXPECT_EQ(Panel(), nullptr);
        // The enumerators have the same numbers as the stored values, so the cast can be compared
        // directly.
        EXPECT_EQ(static_cast<int>(manager()->UserConsent()), c.stored);
    }
}

TEST_F(PrivacyPanelTest, PolicyLinkOpensThePageAndKeepsThePanel) {
    OpenMenu();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(harness.Tap("Canvas/PrivacyPanel/Panel/PrivacyPolicyButton"));
    harness.Step();
    ASSERT_EQ(harness.runtime().openedUrls().size(), 1u);
    EXPECT_EQ(harness.runtime().openedUrls()[0], "https://www.orbelline.com/privacy-policy");
    EXPECT_NE(Panel(), nullptr);
    // Reading the policy is not an answer: nothing is stored and the question stays open.
    EXPECT_EQ(StoredConsent(), -1);
}

TEST_F(PrivacyPanelTest, PolicyAddressIsASetting) {
    // Has to come before OpenMenu, which starts the manager with these settings. The page's path
    // is then appended to this address.
    settings.PrivacyPolicyAddress = "https://example.org/vortana";
    OpenMenu();
    EXPECT_TRUE(harness.Tap("Canvas/PrivacyPanel/Panel/PrivacyPolicyButton"));
    ASSERT_FALSE(harness.runtime().openedUrls().empty());
    EXPECT_EQ(harness.runtime().openedUrls().back(), "https://example.org/vortana/privacy-policy");
}

TEST_F(PrivacyPanelTest, PanelTakesThePressesMeantForTheMenu) {
    OpenMenu();
    ASSERT_NE(Panel(), nullptr);
    // This is the middle of the play button, which the open panel covers.
    harness.TapAt({540, 120});
    EXPECT_EQ(playClicks, 0);
    EXPECT_TRUE(harness.Tap("Canvas/PrivacyPanel/Panel/ButtonBar/AgreeButton"));
    harness.Step();
    // The same tap counts once the panel is gone, which shows that the panel stopped the first one
    // and not a wrong position.
    harness.TapAt({540, 120});
    EXPECT_EQ(playClicks, 1);
}

TEST_F(PrivacyPanelTest, WorksWithoutAnAdsManager) {
    harness.runtime().RegisterScene("Bare", [](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.transform.size = {1080, 1920};
        canvas.transform.pivot = {0, 0};
    });
    // LoadSceneNow loads at once, so the canvas can be found without a frame in between.
    ASSERT_TRUE(harness.runtime().LoadSceneNow("Bare"));
    harness.runtime().Instantiate(MyUtilities::BuildPrivacyPolicyPanel, "PrivacyPanel",
                                  harness.runtime().Find("Canvas"), {540, 960, 0});
    harness.Step();
    EXPECT_TRUE(harness.Tap("Canvas/PrivacyPanel/Panel/ButtonBar/NoThanksButton"));
    harness.Step();
    // With no manager in the scene, the panel's answer must still reach the preferences under the
    // same key.
    EXPECT_EQ(StoredConsent(), 2);
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
