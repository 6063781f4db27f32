// A round as a screen reader meets it: what the game announces when the puzzle is
// laid out, the wheel stops, a letter opens and a dialog asks, and the buttons it
// publishes for a page, pressed by their ids.

#include <algorithm>

#include "engine/ui/PageButtons.h"
#include "round/RoundSceneBuilder.h"
#include "single_fixture.h"
#include "support/PageButtonsProbe.h"

namespace single_testing {
namespace {

// Adds two views of the running round to the fixture: the announcements, read in batches through a
// cursor, and the page buttons, found by caption and pressed by id. The counter of published
// button sets lets a test see that the page was told of a change.
class ScreenReaderPlay : public SingleRound {
protected:
    // Also called by hand after Use(), to put the cursor back to the first announcement and set
    // the listener again. The published counter is left as it is.
    void SetUp() override {
        seen_ = 0;
        runtime().pageButtons().SetListener([this](const std::vector<engine::PageButton>& set) {
            ++published;
            // Compares addresses, not contents: the listener must be handed the very list that
            // buttons() returns.
            EXPECT_EQ(&set, &runtime().pageButtons().buttons());
        });
    }

    /// The announcements made since the last call, each as said.
    std::vector<std::string> Said(engine::Politeness politeness = engine::Politeness::Polite) {
        std::vector<std::string> out;
        const auto& all = runtime().announcements();
        for (std::size_t i = seen_; i < all.size(); ++i) {
            if (all[i].politeness == politeness)
                out.push_back(all[i].text);
        }
        // The cursor passes entries of the other politeness too, so reading the polite ones also
        // drops the assertive ones not yet read, and the other way round.
        seen_ = all.size();
        return out;
    }
    static bool Has(const std::vector<std::string>& said, const std::string& text) {
        return std::find(said.begin(), said.end(), text) != said.end();
    }

    std::vector<std::string> Captions() { return testing_support::PageCaptions(runtime()); }
    int IdOf(const std::string& caption) {
        return testing_support::PageButtonId(runtime(), caption);
    }
    bool PressByCaption(const std::string& caption) {
        // An id of 0 means no button has that caption; nothing is pressed and the result is false.
        const int id = IdOf(caption);
        return id != 0 && runtime().pageButtons().Press(id);
    }

    int published = 0;

private:
    std::size_t seen_ = 0;
};

TEST_F(ScreenReaderPlay, TheLayOutASpinALetterAndADialogAreSaid) {
    Start();
    const std::vector<std::string> laidOut = Said();
    EXPECT_TRUE(Has(laidOut, "Ένας παίκτης: γύρος"));
    // One blank is said for each hidden tile: the puzzle's words have 5 and 6 letters.
    EXPECT_TRUE(Has(laidOut,
                    "Κατηγορία: ΔΟΚΙΜΗ. Λέξη 1: κενό, κενό, κενό, κενό, κενό. "
                    "Λέξη 2: κενό, κενό, κενό, κενό, κενό, κενό."));
    EXPECT_TRUE(Has(laidOut, "Σειρά σου. Γύρισε τον τροχό. Σκορ γύρου: 0."));

    const int amount = StopOnAmount();
    ASSERT_TRUE(h().RunUntil([this] { return Keys()->IsShown(); }, 10));
    const std::vector<std::string> stopped = Said();
    EXPECT_TRUE(Has(stopped, "Ο τροχός σταμάτησε στο " + std::to_string(amount) + "."));
    EXPECT_TRUE(Has(stopped, "Διάλεξε σύμφωνο."));

    h().RunFor(0.6);  // the keyboard slides in
    ASSERT_TRUE(PressByCaption("Κ"));
    ASSERT_TRUE(WaitForWheel());
    const std::vector<std::string> found = Said();
    // Κ is the first and third letter of ΚΑΚΟΣ and the first of ΚΑΙΡΟΣ, which makes the three
    // times and the places said here.
    EXPECT_TRUE(Has(found,
                    "Το Κ υπάρχει 3 φορές. Λέξη 1: Κ, κενό, Κ, κενό, κενό. "
                    "Λέξη 2: Κ, κενό, κενό, κενό, κενό, κενό."))
        << (found.empty() ? "" : found.front());
    // The score counts the amount once per opened tile: a stop on 200 would be said as 600.
    EXPECT_TRUE(
        Has(found, "Σειρά σου. Γύρισε τον τροχό. Σκορ γύρου: " + std::to_string(3 * amount) + "."));

    // A letter that is not there is told by its banner.
    StopOnAmount();
    ASSERT_TRUE(Press("Δ"));
    ASSERT_TRUE(h().RunUntil(
        [this] {
            // Each poll consumes what it reads, so the whole batch has to be searched at once; a
            // line passed over here is not returned by a later poll.
            const std::vector<std::string> said = Said();
            return std::any_of(said.begin(), said.end(), [](const std::string& text) {
                // Matches the start of the text only, so whatever the banner adds after it does
                // not matter.
                return text.rfind("Το Δ δεν υπάρχει", 0) == 0;
            });
        },
        5));

    // A dialog's text is said at once.
    ASSERT_TRUE(WaitForWheel());
    // The result is dropped on purpose: the call moves the cursor to the end, so that the exact
    // comparison below sees only what the exit question adds.
    Said(engine::Politeness::Assertive);
    ASSERT_TRUE(h().Tap("ExitButton"));
    const std::string question = WaitDialog();
    ASSERT_FALSE(question.empty());
    EXPECT_EQ(Said(engine::Politeness::Assertive), std::vector<std::string>{question});
}

TEST_F(ScreenReaderPlay, ADialogsButtonsReplaceTheRoundsAndPressByTheirIds) {
    Start();
    h().Step();
    const std::vector<std::string> round = Captions();
    for (const char* caption : {Vortanas::round_scene::SPIN_CAPTION, "Αγόρασε φωνήεν",
                                "Λύσε τον γρίφο", Vortanas::ui_style::EXIT_NAME, "Ήχος"}) {
        EXPECT_TRUE(Has(round, caption)) << caption;
    }
    EXPECT_FALSE(Has(round, "Κ")) << "the keyboard is away: no letter keys";

    // The spin by the page: the wheel turns.
    const int spinId = IdOf(Vortanas::round_scene::SPIN_CAPTION);
    // The id is kept from before the spin, so that the same one can be pressed again below and be
    // refused while the wheel turns.
    ASSERT_TRUE(runtime().pageButtons().Press(spinId));
    h().Step();
    EXPECT_TRUE(Wheel()->isRotating);
    EXPECT_FALSE(Has(Captions(), Vortanas::round_scene::SPIN_CAPTION));
    EXPECT_FALSE(runtime().pageButtons().Press(spinId)) << "no second spin while it turns";
    ASSERT_TRUE(h().RunUntil([this] { return !Wheel()->isRotating; }, 30));

    // Only the enabled letters are keys: consonants, without the one called before.
    Use(kPuzzle);
    // The second part starts on a new round, so the cursor and the listener are set up again for
    // it.
    SetUp();
    Start();
    StopOnAmount();
    ASSERT_TRUE(Press("Κ"));
    ASSERT_TRUE(WaitForWheel());
    StopOnAmount();
    ASSERT_TRUE(h().RunUntil([this] { return Keys()->IsShown(); }, 5));
    h().RunFor(0.6);
    const std::vector<std::string> keys = Captions();
    EXPECT_TRUE(Has(keys, "Σ"));
    EXPECT_TRUE(Has(keys, "Β"));
    EXPECT_FALSE(Has(keys, "Κ")) << "called already";
    EXPECT_FALSE(Has(keys, "Α")) << "a vowel is not offered for a consonant";
    ASSERT_TRUE(PressByCaption("Σ"));
    ASSERT_TRUE(WaitForWheel());

    // The exit question: its two answers replace every button of the round.
    const int published0 = published;
    ASSERT_TRUE(h().Tap("ExitButton"));
    ASSERT_FALSE(WaitDialog().empty());
    const std::vector<engine::PageButton>& dialog = runtime().pageButtons().buttons();
    // The order matters as well: the next lines take the first button to be Ναι.
    ASSERT_EQ(Captions(), (std::vector<std::string>{"Ναι", "Όχι"}));
    EXPECT_TRUE(dialog[0].isDefault);
    EXPECT_GT(published, published0) << "the page heard of the change";
    // Copied now, because the list holds the round's buttons again once the dialog is closed.
    const int yes = dialog[0].id;
    ASSERT_TRUE(PressByCaption("Όχι"));
    ASSERT_TRUE(h().RunUntil([this] { return Dialogs().empty(); }, 3));
    h().Step();
    EXPECT_EQ(SceneName(), Vortanas::GameKeys::SINGLE_PLAYER_SCENE);
    EXPECT_TRUE(Has(Captions(), "Λύσε τον γρίφο")) << "the round's buttons are back";
    EXPECT_FALSE(runtime().pageButtons().Press(yes)) << "a closed dialog's button is gone";
    // Ναι would have left for another scene, so staying in this one shows that the old id had no
    // effect.
    EXPECT_EQ(SceneName(), Vortanas::GameKeys::SINGLE_PLAYER_SCENE);
}

}  // namespace
}  // namespace single_testing
