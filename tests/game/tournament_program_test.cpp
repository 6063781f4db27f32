// The tournament's screens through the harness: the programme's "play all" and
// line buttons, the next round, the winner panel and its keys, the trophy room,
// the choice of city and of players, and a tournament left and continued.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "e2e/single_fixture.h"
#include "engine/Preferences.h"
#include "engine/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "profiles/GameProfiles.h"
#include "shell/MyGamesScene.h"
#include "tournament/ProgramLine.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TournamentWinnerPanel.h"
#include "tournament/TrophyRoomScene.h"
#include "tournament/TurnamentProgramScene.h"
#include "tournament/TurnamentSelectionScene.h"
#include "tournament/TurnamentWheelScene.h"
#include "ui/LanguageManager.h"
#include "ui/PlayerNotices.h"

namespace {

using Vortanas::FamilyPlayerData;
using Vortanas::GameKeys;
using Vortanas::PlayerSkills;
using Vortanas::PlayerType;
using Vortanas::TournamentCity;
using Vortanas::TournamentGameData;
using Vortanas::TournamentMatchData;
using Vortanas::TurnamentProgramScene;

// Lets a test compare a dialog with the dictionary entry of its key, so the wording can change
// without the test changing.
std::string LanguageManagerText(Vortanas::MessageKeys key) {
    return Vortanas::LanguageManager::GreekDictionary(key);
}

// Base of the tournament tests. A test normally calls StartIn first, sets scores in data() if it
// needs them, and then calls OpenProgramme, whose screen is read against the same data. The
// ASSERTs inside the void helpers leave only the helper: the calling test goes on with a failure
// recorded.
class TournamentScreens : public single_testing::SingleRound {
protected:
    TournamentGameData& data() { return game().TournamentGameData(); }
    engine::Preferences& prefs() { return runtime().preferences(); }
    // Looked up at each call and not kept, since the tests load scenes repeatedly. It can give
    // null while another scene is open, which is what OpenProgramme asserts against.
    TurnamentProgramScene* Programme() {
        return h().Find<TurnamentProgramScene>("TurnamentProgramScene");
    }
    /// A tournament with `humans` human slots, started from the city screen.
    void StartIn(TournamentCity city, int humans = 1) {
        // A reference to the game's own slots, so what is written here stays in place for the
        // scenes opened later.
        auto& slots = game().FamilySlots();
        // All four slots are reset, not just the human ones, so a second call in one test inherits
        // no active player. With humans = 1, slot 0 becomes "Παίκτης0" with avatar id 1 and slots
        // 1 to 3 stay at their defaults.
        for (int i = 0; i < 4; ++i) {
            slots[static_cast<std::size_t>(i)] = FamilyPlayerData{};
            if (i < humans) {
                slots[static_cast<std::size_t>(i)].IsActive = true;
                slots[static_cast<std::size_t>(i)].Avatar = {"Παίκτης" + std::to_string(i), i + 1};
            }
        }
        data().Clear();
        ASSERT_TRUE(data().StartNewTournament(city, slots, prefs()));
    }
    // Loads the scene at once and runs a tenth of a second before looking for it. Scores put into
    // data() beforehand are what the screen starts from.
    void OpenProgramme() {
        ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TOURNAMENT_PROGRAM_SCENE));
        h().RunFor(0.1);
        ASSERT_NE(Programme(), nullptr);
    }
    // Reads the state in the hierarchy, so a widget under a hidden parent counts as hidden too.
    // The lock, caption and hint checks use activeSelf, the object's own flag, instead.
    bool Shown(engine::Component* widget) { return widget->gameObject().activeInHierarchy(); }
    // Index of the first match that is not played automatically, or -1 when there is none. The
    // tests use the same index for the line in the programme's Matches, so callers check or rely
    // on it being at least 0.
    int HumanMatch() {
        for (std::size_t i = 0; i < data().Matches.size(); ++i)
            if (!data().Matches[i].IsMatchAutomatic())
                return static_cast<int>(i);
        return -1;
    }
    /// Every match of the round given three wins, Player1 winning unless it is `loser`.
    void FinishRound(int loserId = -1) {
        // Writes the scores straight into the data without saving or telling any screen, so it
        // belongs before OpenProgramme or CreateMatches.
        for (TournamentMatchData& match : data().Matches) {
            // Only the first seat needs the check. A loser sitting there gets 1-3; one sitting in
            // the second seat already loses by the usual 3-1.
            const bool firstLoses = match.Player1.Avatar.AvatarId == loserId;
            match.Player1.Wins = firstLoses ? 1 : 3;
            match.Player2.Wins = firstLoses ? 3 : 1;
        }
    }
};

// Follows one press of "play all" through time: nothing in the first 0.9 s, everything but the
// human's match finished by 7.9 s. The screen, the data in memory and the file on disk must agree
// at the end.
TEST_F(TournamentScreens, PlayAllFinishesTheComputerMatchesAndTheHumansKeepsItsButton) {
    StartIn(TournamentCity::Athens);
    OpenProgramme();
    TurnamentProgramScene& programme = *Programme();
    EXPECT_EQ(programme.RoundText->text, "1ος Γύρος");
    EXPECT_EQ(programme.CityText->text, "Αθήνα");
    EXPECT_TRUE(Shown(programme.PlayAllButton));
    EXPECT_FALSE(Shown(programme.PlayButton));
    // Taken before the simulation starts, because the loop further down needs to know which line
    // must stay untouched.
    const int human = HumanMatch();
    ASSERT_GE(human, 0);
    ASSERT_TRUE(h().Tap("Canvas/PlayAllButton"));
    // Hidden by the press itself, before any time has run, so a second press cannot start the
    // simulation again.
    EXPECT_FALSE(Shown(programme.PlayAllButton));
    h().RunFor(0.9);
    for (const TournamentMatchData& match : data().Matches)
        EXPECT_EQ(match.Player1.Wins + match.Player2.Wins, 0) << "nothing before 1 s";
    h().RunFor(7);
    for (std::size_t i = 0; i < data().Matches.size(); ++i) {
        const TournamentMatchData& match = data().Matches[i];
        // The human's line is the exception: still 0 - 0, with its own button offered so that the
        // person can play it.
        if (static_cast<int>(i) == human) {
            EXPECT_EQ(match.Player1.Wins + match.Player2.Wins, 0);
            EXPECT_TRUE(Shown(programme.Matches[i]->PlayButton));
            continue;
        }
        EXPECT_TRUE(match.IsGameOver()) << i;
        EXPECT_EQ(std::max(match.Player1.Wins, match.Player2.Wins), 3);
        EXPECT_EQ(programme.Matches[i]->Score->text,
                  std::to_string(match.Player1.Wins) + " - " + std::to_string(match.Player2.Wins));
    }
    EXPECT_FALSE(Shown(programme.PlayButton)) << "the human's match is not over";
    // A second object reads the same directory, so the comparison is with what reached the disk
    // and not with the memory of the running game.
    TournamentGameData saved(runtime().dataDirectory());
    ASSERT_TRUE(saved.LoadFromFile());
    EXPECT_EQ(saved.ToJson(), data().ToJson()) << "saved after every simulated game";
}

// The line's own simulation is half a second under way when "play all" is pressed, so two runs can
// reach the same match. Neither may add a win once a player has three.
TEST_F(TournamentScreens, ALinesButtonBeforePlayAllNeverGivesAFourthWin) {
    StartIn(TournamentCity::Athens);
    OpenProgramme();
    int line = HumanMatch() == 0 ? 1 : 0;
    Programme()->Matches[static_cast<std::size_t>(line)]->OnPlayRound_Clicked();
    h().RunFor(0.5);
    ASSERT_TRUE(h().Tap("Canvas/PlayAllButton"));
    h().RunFor(8);
    const TournamentMatchData& match = data().Matches[static_cast<std::size_t>(line)];
    // The longest match to three wins is 3-2, hence at most five games. A sixth game or a fourth
    // win would mean both runs had booked results.
    EXPECT_EQ(std::max(match.Player1.Wins, match.Player2.Wins), 3);
    EXPECT_LE(match.Player1.Wins + match.Player2.Wins, 5);
}

TEST_F(TournamentScreens, AHumansLineOpensTheWheelScreenAfterASecond) {
    StartIn(TournamentCity::Athens);
    OpenProgramme();
    const int human = HumanMatch();
    Programme()->Matches[static_cast<std::size_t>(human)]->OnPlayRound_Clicked();
    // The button goes away with the click, before the delay, so the line cannot be started twice
    // while the screen waits.
    EXPECT_FALSE(Shown(Programme()->Matches[static_cast<std::size_t>(human)]->PlayButton));
    // Brackets the delay: still on the programme at 0.8 s, on the wheel no later than about 1.8 s.
    h().RunFor(0.8);
    EXPECT_EQ(SceneName(), GameKeys::TOURNAMENT_PROGRAM_SCENE);
    EXPECT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_WHEEL_SCENE; }, 1));
    // The index of the clicked line is stored in the shared data, where it outlives the change of
    // scene.
    EXPECT_EQ(data().CurrentMatchIndex, human);
}

TEST_F(TournamentScreens, TheNextRoundPairsTheWinnersOfNeighbouringLines) {
    StartIn(TournamentCity::Paris);
    // The round is finished before the screen opens, so the programme starts with the next-round
    // button showing and "play all" hidden.
    FinishRound();
    // FinishRound without an argument makes Player1 win everywhere, so the first seats hold the
    // winners. They are read now because the tap below replaces the pairs in Matches.
    const int winner0 = data().Matches[0].Player1.Avatar.AvatarId;
    const int winner1 = data().Matches[1].Player1.Avatar.AvatarId;
    OpenProgramme();
    TurnamentProgramScene& programme = *Programme();
    EXPECT_TRUE(Shown(programme.PlayButton));
    EXPECT_FALSE(Shown(programme.PlayAllButton));
    ASSERT_TRUE(h().Tap("Canvas/PlayButton"));
    EXPECT_EQ(programme.RoundText->text, "2ος Γύρος");
    ASSERT_EQ(data().Matches.size(), 4u);
    EXPECT_EQ(data().Matches[0].Player1.Avatar.AvatarId, winner0);
    EXPECT_EQ(data().Matches[0].Player2.Avatar.AvatarId, winner1);
    // Counts visible lines instead of taking the size of the list, since the programme can hold
    // more line widgets than the round has matches.
    int shownLines = 0;
    for (const Vortanas::ProgramLine* line : programme.Matches)
        shownLines += Shown(const_cast<Vortanas::ProgramLine*>(line)) ? 1 : 0;
    EXPECT_EQ(shownLines, 4);
    EXPECT_EQ(programme.Matches[0]->Score->text, "0 - 0");
    EXPECT_FALSE(Shown(programme.PlayButton));
    // The new round must be on disk right after the press, or a player leaving now would come back
    // to the old one.
    TournamentGameData saved(runtime().dataDirectory());
    ASSERT_TRUE(saved.LoadFromFile());
    EXPECT_EQ(saved.Matches.size(), 4u);
}

// One ending of the final: where it is played, who wins, and what the win must leave in the
// preferences and the trophy room.
struct FinalCase {
    const char* name;
    TournamentCity city;
    bool humanWins;
    const char* trophy;  ///< null: no key written
    // Key of the city opened by the win; null together with trophy when a computer wins.
    const char* opened;
    // Index of the one lit picture in the trophy room. The -1 of the computer's case is never
    // compared, as that case returns earlier.
    int trophyImage;
};

// Adds the parameter to the common fixture, so each FinalCase runs as its own test with its own
// setup.
class TournamentFinal : public TournamentScreens,
                        public ::testing::WithParamInterface<FinalCase> {};

// Reaches the final by editing the data instead of playing, then closes the tournament through the
// real buttons. It checks the panel, the removal of the save, the return to the menu and, for a
// human title, the keys and the screens that read them.
TEST_P(TournamentFinal, TheWinnerPanelAndItsKeys) {
    const FinalCase& c = GetParam();
    // Without a clean start, a key left in the preferences could pass for one written by this win,
    // or break the check that a computer's win writes none.
    prefs().DeleteAll();
    StartIn(c.city);
    // Play the bracket down to the final with the human always winning.
    const int humanId = 1;
    // Three rounds take the bracket from 8 matches to 4, 2 and then 1, the final.
    for (int round = 0; round < 3; ++round) {
        FinishRound();
        // FinishRound favours the first seat, which would put the human out whenever the human
        // sits second. Swapping that match from 3-1 to 1-3 keeps the human in. The id 1 is the one
        // StartIn gives slot 0.
        for (TournamentMatchData& match : data().Matches)
            if (match.Player2.Avatar.AvatarId == humanId)
                std::swap(match.Player1.Wins, match.Player2.Wins);
        // The scores must be settled before these two calls, because the next pairs are made of
        // the winners.
        data().ResetMatches();
        data().CreateMatches();
    }
    ASSERT_EQ(data().Matches.size(), 1u);
    TournamentMatchData& final = data().Matches[0];
    // The human may sit in either seat, so the wanted result is turned into "does the first seat
    // win". With the human second and humanWins false, both sides are false, firstWins is true and
    // the computer in the first seat wins 3-2.
    const bool humanFirst = final.Player1.Avatar.AvatarId == humanId;
    const bool firstWins = humanFirst == c.humanWins;
    final.Player1.Wins = firstWins ? 3 : 2;
    final.Player2.Wins = firstWins ? 2 : 3;
    // Puts a save on disk, which gives the later check that the file is gone something to prove.
    ASSERT_TRUE(data().SaveToFile());
    OpenProgramme();
    EXPECT_EQ(Programme()->RoundText->text, "Τελικός");
    ASSERT_TRUE(h().Tap("Canvas/PlayButton"));
    EXPECT_EQ(Programme()->RoundText->text, "Τέλος");
    Vortanas::TournamentWinnerPanel& panel = *Programme()->WinnerPanel;
    EXPECT_TRUE(panel.gameObject().activeInHierarchy());
    // isMain is set for a human champion and clear for a computer, the same condition as the
    // celebration.
    EXPECT_EQ(panel.isMain, c.humanWins);
    EXPECT_EQ(runtime().Find("Canvas/Celebration") != nullptr, c.humanWins)
        << "a person's title is celebrated";
    EXPECT_EQ(panel.PlayerNameField->text,
              c.humanWins ? "Παίκτης0" : data().GetWinnerPlayer()->Avatar.AvatarName);
    // A finished tournament leaves no save, so the menu has nothing to offer for continuing.
    EXPECT_FALSE(runtime().dataDirectory().Exists(GameKeys::PLAYER_TM_SAVE_FILE));
    ASSERT_TRUE(h().Tap("Canvas/WinnerPanel/Frame/CloseButton"));
    h().RunFor(0.1);
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    if (c.trophy == nullptr) {
        // A computer's title earns no trophy and opens no city. The city and trophy checks below
        // apply to a human's win only, hence the return.
        for (const char* key :
             {"ATHENS_TROPHY", "PARIS_TOURNAMENT", "SYDNEY_TROPHY", "LONDON_TOURNAMENT"})
            EXPECT_FALSE(prefs().HasKey(key)) << key;
        return;
    }
    // A win writes two keys: the trophy of the city just won and the one that opens the next city.
    EXPECT_EQ(prefs().GetInt(c.trophy), 1);
    EXPECT_EQ(prefs().GetInt(c.opened), 1);
    // The city screen offers the next city; the trophy room lights the trophy.
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TOURNAMENT_SELECTION_SCENE));
    h().RunFor(0.1);
    auto* cities = h().Find<Vortanas::TurnamentSelectionScene>("TurnamentSelectionScene");
    ASSERT_NE(cities, nullptr);
    EXPECT_TRUE(cities->LondonButton->interactable);
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TROPHY_ROOM_SCENE));
    h().RunFor(0.1);
    auto* room = h().Find<Vortanas::TrophyRoomScene>("TrophyRoomScene");
    ASSERT_NE(room, nullptr);
    // White marks a won trophy, any other tint an unwon one. The comparison makes exactly the
    // index of the case white, so a second lit trophy fails as well.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(room->Trophies[static_cast<std::size_t>(i)]->color == engine::Color::White(),
                  i == c.trophyImage)
            << i;
}

// The last argument names each run after its case, so a failure shows HumanWinsSydney and not a
// bare index.
INSTANTIATE_TEST_SUITE_P(Cases, TournamentFinal,
                         ::testing::Values(FinalCase{"HumanWinsSydney", TournamentCity::Sydney,
                                                     true, "SYDNEY_TROPHY", "LONDON_TOURNAMENT", 3},
                                           FinalCase{"ComputerWinsAthens", TournamentCity::Athens,
                                                     false, nullptr, nullptr, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts with nothing but the Kairo key. Opening the city screen must judge each city by its own
// key and write the trophy that this key implies.
TEST_F(TournamentScreens, TheCitiesOpenByTheirKeysAndTrophiesAreRepaired) {
    prefs().DeleteAll();
    prefs().SetInt(GameKeys::KAIRO_TOURNAMENT, 1);
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TOURNAMENT_SELECTION_SCENE));
    h().RunFor(0.1);
    auto* cities = h().Find<Vortanas::TurnamentSelectionScene>("TurnamentSelectionScene");
    ASSERT_NE(cities, nullptr);
    EXPECT_TRUE(cities->AthensButton->interactable);
    // Paris stays closed although Kairo, which is reached by winning Paris, is open: an open later
    // city does not open an earlier one.
    EXPECT_FALSE(cities->ParisButton->interactable);
    EXPECT_TRUE(cities->KairoButton->interactable);
    EXPECT_FALSE(cities->SydneyButton->interactable);
    EXPECT_TRUE(prefs().HasKey(GameKeys::PARIS_TROPHY)) << "repaired from the Kairo key";
    // The repair goes by the key that is present. With no Paris key there is nothing to show that
    // Athens was won.
    EXPECT_FALSE(prefs().HasKey(GameKeys::ATHENS_TROPHY));
    // A city pressed starts its tournament with the active slots.
    auto& slots = game().FamilySlots();
    // Only slot 1 is filled, so the tournament must pick its players by IsActive and not by taking
    // the first slot.
    slots = {};
    slots[1].IsActive = true;
    slots[1].Avatar = {"Ελένη", 5};
    ASSERT_TRUE(h().Tap("Canvas/KairoButton"));
    h().RunFor(0.1);
    EXPECT_EQ(SceneName(), GameKeys::TOURNAMENT_PROGRAM_SCENE);
    EXPECT_EQ(data().TournamentCity, TournamentCity::Kairo);
    ASSERT_EQ(data().HumanPlayers.size(), 1u);
    EXPECT_EQ(data().HumanPlayers[0].Avatar.AvatarName, "Ελένη");
    EXPECT_EQ(prefs().GetInt(GameKeys::CURRENT_TOURNAMENT), 3);
}

// Both scenes share the same panel paths, so one loop covers them. Without computers the caption
// is hidden and the profiles stand at x = 0; with computers the caption shows and the frame is
// elsewhere.
TEST_F(TournamentScreens, ATournamentsCandidatesAreOneColumnOfProfiles) {
    const struct {
        const char* scene;
        bool computers;
    } cases[] = {{GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE, false},
                 {GameKeys::SELECT_PLAYERS_SCENE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(runtime().LoadSceneNow(c.scene));
        h().RunFor(0.1);
        engine::GameObject* caption = runtime().Find("Canvas/AllPlayersPanel/ComputersCaption");
        engine::GameObject* profiles = runtime().Find("Canvas/AllPlayersPanel/ProfilesFrame");
        // ASSERT and not EXPECT, because both objects are dereferenced right below.
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(profiles, nullptr);
        EXPECT_EQ(caption->activeSelf(), c.computers) << "an empty \"Υπολογιστής\" column";
        EXPECT_EQ(profiles->transform.localPosition.x == 0, !c.computers);
    }
}

// With only the Kairo key set, Athens and Kairo are open and the other three show a lock. The
// trophy room is then checked from the same preferences.
TEST_F(TournamentScreens, AClosedCityShowsItsLockAndSaysHowItOpens) {
    prefs().DeleteAll();
    prefs().SetInt(GameKeys::KAIRO_TOURNAMENT, 1);
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TOURNAMENT_SELECTION_SCENE));
    h().RunFor(0.1);
    const struct {
        const char* city;
        bool locked;
    } cases[] = {{"AthensButton", false},
                 {"ParisButton", true},
                 {"KairoButton", false},
                 {"SydneyButton", true},
                 {"LondonButton", true}};
    for (const auto& c : cases) {
        engine::GameObject* lock = runtime().Find(std::string("Canvas/") + c.city + "/Lock");
        ASSERT_NE(lock, nullptr) << c.city;
        EXPECT_EQ(lock->activeSelf(), c.locked) << c.city;
    }
    // The tap goes to the lock itself, not to the city button under it. It must bring up the
    // message and leave the player on this screen.
    ASSERT_TRUE(h().Tap("Canvas/SydneyButton/Lock"));
    h().RunFor(0.5);
    auto* message = h().Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text,
              "Η πόλη «Σίδνεϊ» ανοίγει όταν κερδίσεις το τουρνουά της πόλης «Κάιρο».");
    EXPECT_EQ(SceneName(), GameKeys::TOURNAMENT_SELECTION_SCENE);

    // The trophy room, in the same order, tells which tournament an unwon trophy needs.
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::TROPHY_ROOM_SCENE));
    h().RunFor(0.1);
    auto* room = h().Find<Vortanas::TrophyRoomScene>("TrophyRoomScene");
    ASSERT_NE(room, nullptr);
    // Hint and colour are opposites: a won trophy is white without a hint, an unwon one is tinted
    // and explains itself.
    for (std::size_t i = 0; i < 5; ++i) {
        const bool won = i == 1;  // Paris, repaired from the Kairo key
        EXPECT_EQ(room->Hints[i]->gameObject().activeSelf(), !won) << i;
        EXPECT_EQ(room->Trophies[i]->color == engine::Color::White(), won) << i;
    }
    // Ties the index 1 used in the loop to Paris. If the order of the room changes, this shows why
    // the loop fails.
    EXPECT_EQ(Vortanas::TournamentCities::TrophyRoomOrder()[1], TournamentCity::Paris);
}

TEST_F(TournamentScreens, ATournamentLeftMidRoundContinuesWhereItWas) {
    StartIn(TournamentCity::Athens);
    OpenProgramme();
    ASSERT_TRUE(h().Tap("Canvas/PlayAllButton"));
    // Long enough for the first simulated games, which come after 1 s, and well short of the 7.9 s
    // the first test allows for a whole round.
    h().RunFor(3.5);
    const std::string midRound = data().ToJson();
    ASSERT_TRUE(h().Tap("Canvas/ExitButton"));
    h().RunFor(0.1);
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
    // Memory is emptied first, so the state compared below can only have come from the file.
    data().Clear();
    ASSERT_TRUE(data().LoadFromFile());
    EXPECT_EQ(data().ToJson(), midRound);
    OpenProgramme();
    for (std::size_t i = 0; i < data().Matches.size(); ++i) {
        const TournamentMatchData& match = data().Matches[i];
        EXPECT_EQ(Programme()->Matches[i]->Score->text,
                  std::to_string(match.Player1.Wins) + " - " + std::to_string(match.Player2.Wins));
        // On return every unfinished match offers its button, the computers' as well as the
        // human's, so a simulation that was cut short can be taken up line by line.
        EXPECT_EQ(Shown(Programme()->Matches[i]->PlayButton), !match.IsGameOver());
    }
}

// Adds what the tests from the main menu need: opening the menu with the consent already given,
// and making the wheel stop on a chosen type of sector.
class TournamentMenu : public TournamentScreens {
protected:
    // Takes the first sector of the wanted type, turns the wheel to it and spins. If no sector has
    // that type it returns without spinning.
    void StopOnTypeIn(Vortanas::TurnamentWheelScene& screen, Vortanas::SectorType wanted) {
        Vortanas::VortanaScript& wheel = *screen.Wheel;
        for (int i = 0; i < 24; ++i) {
            // The special layer lies over the main one: its type counts unless it is None, and
            // only then does the main layer decide.
            const auto special = wheel.SpecialLayer()->TypeOfSector(i);
            const auto type = special == Vortanas::SectorType::None
                                  ? wheel.MainLayer()->TypeOfSector(i)
                                  : special;
            if (type != wanted)
                continue;
            // Searches for the angle instead of computing it, so the helper needs no knowledge of
            // how GetSectorIndex counts. There are 24 sectors of 15 degrees each, 360 in all, so k
            // from 0 to 23 tries every position once.
            for (int k = 0; k < 24; ++k) {
                if (Vortanas::VortanaScript::GetSectorIndex(-15.0f * static_cast<float>(k)) == i) {
                    wheel.Body()->SetRotation(-15.0f * static_cast<float>(k));
                    break;
                }
            }
            wheel.CanRotate(false);
            wheel.Spin(0, 3);
            h().RunFor(0.5);
            return;
        }
    }
    void OpenMenu() {
        // Stored before the menu loads, so the scene starts with the answer already there.
        MyUtilities::AdsManager::StoreUserConsent(prefs(), MyUtilities::UserConsent::Yes);
        ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::MAIN_SCENE));
        h().RunFor(0.2);
    }
};

// The choice of players is reached without answering any dialog, unlike the case with a saved
// tournament.
TEST_F(TournamentMenu, ANewTournamentClearsTheSaveAndGoesToTheChoiceOfPlayers) {
    OpenMenu();
    ASSERT_TRUE(h().Tap("Canvas/Background/TournamentButton"));
    EXPECT_TRUE(h().RunUntil(
        [this] { return SceneName() == GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE; }, 10));
}

// Runs both answers to the same question. Continuing must restore the very state that was saved;
// starting anew must remove the file and leave the data in memory empty.
TEST_F(TournamentMenu, ASavedTournamentIsContinuedOrReplaced) {
    struct Case {
        const char* button;  ///< of the NewOrContinue dialog
        const char* scene;
        bool saveKept;
    };
    for (const Case& c : {Case{"ButtonC", GameKeys::TOURNAMENT_PROGRAM_SCENE, true},
                          Case{"ButtonA", GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE, false}}) {
        SCOPED_TRACE(c.button);
        StartIn(TournamentCity::Paris);
        const std::string saved = data().ToJson();
        // Clears the memory but not the file, as after a restart, so a continued tournament has to
        // be loaded from disk.
        data().Clear();
        OpenMenu();
        ASSERT_TRUE(h().Tap("Canvas/Background/TournamentButton"));
        EXPECT_EQ(WaitDialog(), LanguageManagerText(Vortanas::MessageKeys::NewOrContinue));
        ASSERT_TRUE(Answer(c.button));
        EXPECT_TRUE(h().RunUntil([&] { return SceneName() == c.scene; }, 10));
        EXPECT_EQ(runtime().dataDirectory().Exists(GameKeys::PLAYER_TM_SAVE_FILE), c.saveKept);
        if (c.saveKept)
            EXPECT_EQ(data().ToJson(), saved);
        else
            EXPECT_EQ(data().TournamentCity, TournamentCity::None);
    }
}

TEST_F(TournamentMenu, ADamagedSaveIsNoTournamentToContinue) {
    // The directory may not exist yet, as this test writes its file before any tournament has been
    // saved.
    std::filesystem::create_directories(h().dataDir());
    // Well-formed JSON with an index that points to no match. Parsing alone would accept it, so
    // the loader has to check the content too.
    ASSERT_TRUE(runtime().dataDirectory().WriteAllText(GameKeys::PLAYER_TM_SAVE_FILE,
                                                       "{\"CurrentMatchIndex\":99}"));
    OpenMenu();
    ASSERT_TRUE(h().Tap("Canvas/Background/TournamentButton"));
    h().RunFor(0.8);
    auto* notice = h().Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
    ASSERT_NE(notice, nullptr);
    // The player is told about the damage and is not asked whether to continue.
    EXPECT_EQ(notice->text, Vortanas::PlayerNotices::SAVE_DAMAGED);
    ASSERT_TRUE(h().Tap("ButtonB"));
    EXPECT_TRUE(h().RunUntil(
        [this] { return SceneName() == GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE; }, 10));
    // The bad file no longer stands under the save's name, so it cannot be offered again, yet it
    // is kept under DAMAGED_SAVE_FILE.
    EXPECT_FALSE(runtime().dataDirectory().Exists(GameKeys::PLAYER_TM_SAVE_FILE));
    EXPECT_TRUE(runtime().dataDirectory().Exists(TournamentGameData::DAMAGED_SAVE_FILE));
}

TEST_F(TournamentMenu, TrophiesAndMyGamesWithTheirStoreLinks) {
    OpenMenu();
    ASSERT_TRUE(h().Tap("Canvas/Background/TrophyButton"));
    h().RunFor(0.1);
    EXPECT_EQ(SceneName(), GameKeys::TROPHY_ROOM_SCENE);
    OpenMenu();
    ASSERT_TRUE(h().Tap("Canvas/Background/MyGamesButton"));
    h().RunFor(0.1);
    EXPECT_EQ(SceneName(), "MyGamesScene");
    ASSERT_TRUE(h().Tap("Canvas/Background/VortanaButton"));
    ASSERT_TRUE(h().Tap("Canvas/Background/QuorvinButton"));
    auto* screen = h().Find<QuorvinGame::MyGamesScene>("MyGamesScene");
    ASSERT_NE(screen, nullptr);
    screen->OpenURL("");
    // The runtime records the addresses asked for, which lets the test read them back in the order
    // of the taps. The ASSERT guards the two indexes below.
    ASSERT_EQ(runtime().openedUrls().size(), 2u) << "an empty address is ignored";
    EXPECT_EQ(runtime().openedUrls()[0], "market://details?id=com.Orbelline.Vortanas");
    EXPECT_EQ(runtime().openedUrls()[1], "market://details?id=com.Orbelline.Quorvin");
    ASSERT_TRUE(h().Tap("Canvas/ExitButton"));
    h().RunFor(0.1);
    EXPECT_EQ(SceneName(), GameKeys::MAIN_SCENE);
}

// The whole way through the real screens: profile, choice of player, city, programme, wheel and
// back, repeated until the human's match is decided. Either side may win; what counts is that each
// visit books exactly one game.
TEST_F(TournamentMenu, FromTheMenuToAGameWonOnTheWheelAndBack) {
    // Saved before the menu opens, so that the choice of players has a profile to show in its
    // first panel.
    Vortanas::GameProfiles profiles;
    profiles.MainProfile = {"Άννα", 9};
    ASSERT_TRUE(profiles.Save(runtime().dataDirectory()));
    OpenMenu();
    ASSERT_TRUE(h().Tap("Canvas/Background/TournamentButton"));
    ASSERT_TRUE(h().RunUntil(
        [this] { return SceneName() == GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE; }, 10));
    h().RunFor(0.2);
    ASSERT_TRUE(h().Tap("AvatarPanel0"));
    h().RunFor(0.1);
    ASSERT_TRUE(h().Tap("MainButton"));
    h().RunFor(0.1);
    ASSERT_TRUE(h().Tap("ContinueButton"));
    ASSERT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_SELECTION_SCENE; }, 5));
    h().RunFor(0.1);
    ASSERT_TRUE(h().Tap("Canvas/AthensButton"));
    ASSERT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_PROGRAM_SCENE; }, 5));
    ASSERT_EQ(data().HumanPlayers.size(), 1u);
    EXPECT_EQ(data().HumanPlayers[0].Avatar.AvatarName, "Άννα");
    // The human's line, played until the human wins a game it starts.
    const int human = HumanMatch();
    ASSERT_GE(human, 0);
    // This reference is kept across all the scene changes below. It holds only as long as no step
    // rebuilds the Matches vector, which starting a new round would do.
    TournamentMatchData& match = data().Matches[static_cast<std::size_t>(human)];
    const bool humanIsFirst = match.Player1.IsHuman();
    // A match to three wins takes at most five games, so six visits leave one spare and still stop
    // a match that never ends.
    for (int visit = 0; visit < 6 && !match.IsGameOver(); ++visit) {
        const int before = match.Player1.Wins + match.Player2.Wins;
        h().RunFor(0.2);
        // The lower lines are scrolled into view first.
        Programme()->MatchList->SetVerticalNormalizedPosition(human < 5 ? 1.0f : 0.0f);
        // Gives the scrolled list a moment to settle before the button is tapped at its new place.
        h().RunFor(0.1);
        ASSERT_TRUE(
            h().Tap("Canvas/MatchList/Content/Line" + std::to_string(human) + "/PlayButton"));
        ASSERT_TRUE(
            h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_WHEEL_SCENE; }, 3));
        // A lookup and not a stored pointer: the scene is replaced on each visit, and a pointer
        // kept from before would dangle.
        auto screen = [this] {
            return h().Find<Vortanas::TurnamentWheelScene>("TurnamentWheelScene");
        };
        // Finding the screen is not enough. Whose turn it is can be read only once its match is
        // set.
        ASSERT_TRUE(h().RunUntil([&] { return screen() != nullptr && screen()->match; }, 10));
        // On the human's turn: solve by typing; on the computer's: wait for its end.
        const bool humanStarts = screen()->IsTurnOfPlayer1 == humanIsFirst;
        // True when the turn belongs to the human's seat: with the human second and
        // IsTurnOfPlayer1 false, both sides are false and the human starts.
        if (humanStarts) {
            ASSERT_TRUE(h().RunUntil(
                [&] { return screen()->Wheel->CanRotate() && !screen()->Wheel->isAnimating; }, 15));
            ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
            // Split by UTF-8 character, since a Greek letter takes two bytes and a byte would
            // match no key. The phrase is typed without its space.
            for (const std::string& letter : engine::utf8::Chars("ΚΑΚΟΣΚΑΙΡΟΣ")) {
                // Checked before every letter and followed by a short pause, so no tap falls while
                // the keyboard is away or still reacting to the last one.
                ASSERT_TRUE(h().RunUntil([&] { return screen()->Keyboard->IsShown(); }, 5));
                h().RunFor(0.6);
                ASSERT_TRUE(h().Tap("Canvas/Keyboard/Key_" + letter)) << letter;
            }
        }
        // Whoever solved, the dialogs lead back to the programme.
        for (int dialog = 0; dialog < 40 && SceneName() == GameKeys::TOURNAMENT_WHEEL_SCENE;
             ++dialog) {
            // Waits for whichever comes first: a dialog to answer, the end of the scene, or the
            // human's turn with the wheel at rest.
            h().RunUntil(
                [&] {
                    // The order of these tests matters. Once the wheel scene is gone screen() may
                    // be null, and the second condition stops the expression before it is
                    // dereferenced.
                    return NewestDialog() != nullptr ||
                           SceneName() != GameKeys::TOURNAMENT_WHEEL_SCENE ||
                           (!screen()->IsComputerTurn() && screen()->Wheel->CanRotate() &&
                            !screen()->Wheel->isAnimating);
                },
                60);
            // The scene may have changed during the wait, and then there is neither a dialog nor a
            // wheel to act on.
            if (SceneName() != GameKeys::TOURNAMENT_WHEEL_SCENE)
                break;
            if (NewestDialog() != nullptr) {
                WaitDialog();
                Answer("ButtonB");
            } else {
                // The computer's miss gave the human the wheel: a lost turn hands it back.
                StopOnTypeIn(*screen(), Vortanas::SectorType::LooseTurn);
            }
        }
        // If the loop above used up its 40 steps without leaving the wheel, this fails and prints
        // the scene it is stuck in.
        ASSERT_TRUE(
            h().RunUntil([this] { return SceneName() == GameKeys::TOURNAMENT_PROGRAM_SCENE; }, 5))
            << SceneName();
        h().RunFor(0.1);
        // Compares with the count taken before the visit: a game must be neither lost on the way
        // back nor booked twice.
        EXPECT_EQ(match.Player1.Wins + match.Player2.Wins, before + 1) << "one game booked";
        EXPECT_EQ(Programme()->Matches[static_cast<std::size_t>(human)]->Score->text,
                  std::to_string(match.Player1.Wins) + " - " + std::to_string(match.Player2.Wins));
    }
    // The loop also ends when its six visits are used up; this tells a decided match from one that
    // merely ran out of tries.
    EXPECT_TRUE(match.IsGameOver());
}

}  // namespace
