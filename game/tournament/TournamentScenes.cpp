/*
 * Builds the object trees of four tournament screens and registers them, along with the wheel
 * screen's builder, under their scene names. A builder makes a screen canvas, puts a controller
 * component on an object of its own, then adds widgets, storing in the controller the ones it must
 * change later and pointing their listeners back at it. Parts that depend on saved or running
 * state start blank or hidden and are left to the controller. The player and city screens share
 * the slots array; the city, programme and wheel screens share one TournamentGameData, which
 * carries the tournament from screen to screen.
 */
#include "tournament/TournamentScenes.h"

#include <string>

#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "help/HowToPlay.h"
#include "profiles/PlayersSelectionLayout.h"
#include "profiles/ScreenCanvas.h"
#include "puzzles/PuzzleGenerator.h"
#include "tournament/ProgramLine.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentSelectPlayersScene.h"
#include "tournament/TournamentWinnerPanel.h"
#include "tournament/TrophyRoomScene.h"
#include "tournament/TurnamentProgramScene.h"
#include "tournament/TurnamentSelectionScene.h"
#include "tournament/TurnamentWheelSceneBuilder.h"
#include "ui/MessagePanel.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

// With LINES at 8 the list's content is 8 * (200 + 14) = 1712 high, more than the 1200 of its
// viewport, so a full round has to scroll.
constexpr engine::Vector2 kLineSize{1000, 200};
// Each row owns one gap, half above it and half below, so rows stand 14 apart and the list starts
// and ends with 7 of empty space.
constexpr float kLineGap = 14;

// `controller` is a reference to a component owned by the scene, so the listeners that capture it
// reach the component itself and not a local of this function. The same holds in the other
// builders: a controller has to live as long as the buttons that call it.
void BuildTournamentSelectPlayersScene(engine::Scene& scene,
                                       std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots,
                                       GameProfiles& profiles, const AvatarsAtlas& atlas) {
    engine::GameObject& canvas = AddScreenCanvas(scene);
    const float cx = canvas.transform.size.x / 2;
    auto& controller = scene.CreateObject("TournamentSelectPlayersScene")
                           .AddComponent<TournamentSelectPlayersScene>();
    // These settings go in before the layout builder receives the controller, so they are already
    // in place for anything it reads from it.
    controller.TitleKey = MessageKeys::SelectPlayersForTournament;
    controller.SlotFileBase = GameKeys::AVATAR_TM_SAVE_FILE;
    controller.ShowVirtualPlayers = false;
    BuildPlayersSelectionLayout(canvas, slots, controller, profiles, atlas);
    engine::Button& next = AddButton(canvas, "ContinueButton", "ΣΥΝΕΧΕΙΑ", {860, 150});
    next.transform().localPosition = {cx, 265, 0};
    next.AddListener([&controller] { controller.OnContinueButton_Clicked(); });
    AddExitButton(canvas).AddListener([&controller] { controller.OnCloseButton_Clicked(); });
    HowToPlay::AddHelpButton(canvas, HelpPage::Tournaments, controller.TitleField);
    BuildCandidatesPanel(canvas, controller);
}

/// A padlock over a closed city's picture: a button of its own (the city's is
/// not interactable), shown while the city is closed.
engine::Button& AddCityLock(engine::GameObject& city) {
    engine::GameObject& lock = city.CreateChild("Lock");
    // Matches the city's button in size, so the cover dims all of it and takes presses over its
    // whole area.
    lock.transform.size = city.transform.size;
    auto& cover = lock.AddComponent<engine::Image>();
    cover.color = kDeepBlue.WithAlpha(0.45f);
    cover.cornerRadius = 32;
    auto& button = lock.AddComponent<engine::Button>();
    button.targetGraphic = &cover;
    // The clear fill with a 22 wide border leaves an outline only, and the radius of 55, half the
    // width, rounds its ends into an arch. It spans y 25 to 155 and the body -45 to 85, so the two
    // overlap by 60 and read as one padlock.
    engine::Image& shackle = AddImage(lock, "Shackle", {110, 130}, engine::Color::Clear(), 55);
    shackle.borderWidth = 22;
    shackle.borderColor = kGold;
    shackle.raycastTarget = false;
    shackle.transform().localPosition = {0, 90, 0};
    engine::Image& body = AddPanel(lock, "Body", {170, 130}, kGold, 22, 6, kDarkGold);
    // The drawn parts ignore the pointer; a press on the padlock itself must still land on the
    // cover, which is the button's target.
    body.raycastTarget = false;
    body.transform().localPosition = {0, 20, 0};
    engine::Image& hole = AddImage(body.gameObject(), "Keyhole", {30, 50}, kDeepBlue, 15);
    hole.raycastTarget = false;
    // Starts hidden, so a city looks open until its lock is activated.
    lock.SetActive(false);
    return button;
}

// One table-driven loop makes all the city buttons. Adding a city means extending the table, the
// sprite list, the loop bound and the placement rule together.
void BuildTurnamentSelectionScene(engine::Scene& scene, TournamentGameData& gameData,
                                  std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots) {
    engine::GameObject& canvas = AddScreenCanvas(scene);
    const float w = canvas.transform.size.x;
    auto& controller =
        scene.CreateObject("TurnamentSelectionScene").AddComponent<TurnamentSelectionScene>();
    controller.GameData = &gameData;
    controller.HumanPlayers = &slots;
    AddScreenTitle(canvas, "ΤΟΥΡΝΟΥΑ", 1820);
    AddCaption(canvas, "Caption", "Διάλεξε πόλη", w / 2, 1660);
    // Pointers to members let the loop fill a differently named button field and call a different
    // handler for each city without a switch.
    struct City {
        TournamentCity city;
        const char* name;
        engine::Button* TurnamentSelectionScene::*button;
        void (TurnamentSelectionScene::*clicked)();
    };
    const City cities[] = {
        {TournamentCity::Athens, "AthensButton", &TurnamentSelectionScene::AthensButton,
         &TurnamentSelectionScene::OnAthensButton_Clicked},
        {TournamentCity::Paris, "ParisButton", &TurnamentSelectionScene::ParisButton,
         &TurnamentSelectionScene::OnParisButton_Clicked},
        {TournamentCity::Kairo, "KairoButton", &TurnamentSelectionScene::KairoButton,
         &TurnamentSelectionScene::OnKairoButton_Clicked},
        {TournamentCity::Sydney, "SydneyButton", &TurnamentSelectionScene::SydneyButton,
         &TurnamentSelectionScene::OnSydneyButton_Clicked},
        {TournamentCity::London, "LondonButton", &TurnamentSelectionScene::LondonButton,
         &TurnamentSelectionScene::OnLondonButton_Clicked},
    };
    // Paired with `cities` by index: entry i here must be the picture of entry i there, or a
    // button would show one city and open another.
    const char* sprites[] = {"City-Athens", "City-Paris", "City-Kairo", "City-Sydney",
                             "City-London"};
    for (std::size_t i = 0; i < 5; ++i) {
        const City& c = cities[i];
        // The first four go in two columns and the fifth is centred below. On a canvas 1080 wide
        // the centres are 280 and 800, so buttons 480 wide cover 40 to 520 and 560 to 1040, and
        // the last sits at 540.
        const float x = i < 4 ? (i % 2 == 0 ? w / 4 + 10 : 3 * w / 4 - 10) : w / 2;
        // Integer division gives the row: i = 0, 1 lie at 1420, i = 2, 3 at 1000 and i = 4 at 580.
        // Steps of 420 leave 40 between buttons 380 high.
        const float y = 1420 - 420 * static_cast<float>(i / 2);
        engine::Button& button = AddButton(canvas, c.name, "", {480, 380});
        button.transform().localPosition = {x, y, 0};
        engine::Image& picture =
            AddImage(button.gameObject(), "Picture", {440, 280}, engine::Color::White(), 20);
        picture.sprite = sprites[i];
        picture.raycastTarget = false;
        // Raised by 30 to make room for the name: the picture covers y -110 to 170 and the label
        // -180 to -120, both inside the button's -190 to 190.
        picture.transform().localPosition = {0, 30, 0};
        engine::Text& label =
            AddLabel(button.gameObject(), "Label", TournamentCities::CityLabel(c.city), {440, 60},
                     46, kDeepBlue);
        label.transform().localPosition = {0, -150, 0};
        controller.*(c.button) = &button;
        // Copied out of the table because the listener runs long after `cities`, a local array, is
        // gone; capturing `c` by reference would leave it dangling.
        const auto clicked = c.clicked;
        button.AddListener([&controller, clicked] { (controller.*clicked)(); });
        // Captured by value for the same reason. The lock passes its city as an argument, so one
        // handler serves every closed city.
        const TournamentCity city = c.city;
        AddCityLock(button.gameObject()).AddListener([&controller, city] {
            controller.OnLockedCity_Clicked(city);
        });
    }
    controller.CanvasTransform = &canvas;
    controller.MessagePanelTemplate = BuildMessagePanel;
    AddExitButton(canvas).AddListener([&controller] { controller.OnExitButton_Clicked(); });
}

// Lays out the programme with empty texts and rows; the controller's Start fills them from
// GameData.
void BuildTurnamentProgramScene(engine::Scene& scene, TournamentGameData& gameData,
                                const AvatarsAtlas& atlas, SoundManager& soundManager) {
    // Simulated games fetch the generator through PuzzleGenerator::Instance(). Without one,
    // PlayGame logs an error and matches between computer players never advance.
    scene.CreateObject("PuzzleGenerator").AddComponent<PuzzleGenerator>();
    engine::GameObject& canvas = AddScreenCanvas(scene);
    const float w = canvas.transform.size.x;
    auto& controller =
        scene.CreateObject("TurnamentProgramScene").AddComponent<TurnamentProgramScene>();
    controller.GameData = &gameData;
    controller.AvatarsAtlas = &atlas;
    controller.CityText = &AddScreenTitle(canvas, "", 1830);
    controller.RoundText = &AddCaption(canvas, "RoundText", "", w / 2, 1675);
    SetFontSize(*controller.RoundText, 56);

    // The list of matches: a masked viewport, its content and the scroll bar.
    const float viewTop = 1620;
    // The buttons below are centred at 320 and 140 high, so they end at 390 and the list stays 30
    // clear of them.
    const float viewBottom = 420;
    const float viewHeight = viewTop - viewBottom;
    engine::Image& viewport =
        AddImage(canvas, "MatchList", {kLineSize.x + 20, viewHeight}, engine::Color::Clear());
    // Shifted 20 left to leave a strip for the scroll bar. On a canvas 1080 wide the viewport
    // covers x 10 to 1030 and the bar 1032 to 1060.
    viewport.transform().localPosition = {w / 2 - 20, (viewTop + viewBottom) / 2, 0};
    viewport.gameObject().AddComponent<engine::RectMask>();
    auto& list = viewport.gameObject().AddComponent<engine::ScrollRect>();
    engine::GameObject& content = viewport.gameObject().CreateChild("Content");
    // Sized for all LINES rows, however many matches the round has; unused rows are only hidden.
    content.transform.size = {kLineSize.x, TurnamentProgramScene::LINES * (kLineSize.y + kLineGap)};
    list.content = &content;
    for (int i = 0; i < TurnamentProgramScene::LINES; ++i) {
        engine::GameObject& line = content.CreateChild("Line" + std::to_string(i));
        // Positions count from the content's centre, with the first row on top. Row 0 lies at 856
        // - 7 - 100 = 749 and each next one 214 lower, down to -749 for row 7, so the rows fill
        // the content evenly.
        line.transform.localPosition = {0,
                                        content.transform.size.y / 2 - kLineGap / 2 -
                                            kLineSize.y / 2 -
                                            static_cast<float>(i) * (kLineSize.y + kLineGap),
                                        0};
        // Row i shows match i of GameData, and the controller uses the same index for both, so the
        // order here must be kept.
        controller.Matches[static_cast<std::size_t>(i)] = &ProgramLine::Build(line, kLineSize);
    }
    engine::Image& bar = AddImage(canvas, "MatchScrollbar", {28, viewHeight}, kPanelBlue, 14);
    bar.transform().localPosition = {w - 34, (viewTop + viewBottom) / 2, 0};
    auto& scrollbar = bar.gameObject().AddComponent<engine::Scrollbar>();
    scrollbar.targetGraphic = &bar;
    scrollbar.handle = &AddImage(bar.gameObject(), "Handle", {28, 200}, kGold, 14).gameObject();
    list.scrollbar = &scrollbar;
    // The controller holds the bar as well as the list because ScrollToTop sets both.
    controller.MatchScrollbar = &scrollbar;
    controller.MatchList = &list;

    engine::Button& playAll = AddButton(canvas, "PlayAllButton", "ΠΑΙΞΕ ΟΛΑ", {420, 140});
    playAll.transform().localPosition = {w / 4 + 10, 320, 0};
    playAll.AddListener([&controller] { controller.OnPlayAllButton_Clicked(); });
    controller.PlayAllButton = &playAll;
    // Starts the next round, or ends the tournament, in spite of its name; the play buttons of
    // single matches belong to the rows.
    engine::Button& next = AddButton(canvas, "PlayButton", "ΕΠΟΜΕΝΟΣ ΓΥΡΟΣ", {420, 140});
    next.transform().localPosition = {3 * w / 4 - 10, 320, 0};
    next.AddListener([&controller] { controller.OnTurnamentStartButton_Clicked(); });
    controller.PlayButton = &next;
    for (engine::Button* button : {&playAll, &next}) {
        if (auto* caption = button->gameObject().GetComponentInChildren<engine::Text>())
            caption->style.wrap = false;  // one line, shrunk to fit
    }
    // Gives both captions one font size, though one text is much longer than the other.
    ShareFontSize(scene.runtime().renderer(),
                  {playAll.gameObject().GetComponentInChildren<engine::Text>(),
                   next.gameObject().GetComponentInChildren<engine::Text>()});
    AddExitButton(canvas).AddListener([&controller] { controller.OnExitButton_Clicked(); });

    // Must be a child of the canvas: for a human winner the controller plays the celebration on
    // the panel's parent. Build leaves it hidden.
    engine::GameObject& winner = canvas.CreateChild("WinnerPanel");
    winner.transform.localPosition = {w / 2, canvas.transform.size.y / 2, 0};
    controller.WinnerPanel = &TournamentWinnerPanel::Build(winner);
    controller.SoundManager = &soundManager;
    auto& title =
        controller.gameObject().CreateChild("AudioTitle").AddComponent<engine::AudioSource>();
    // Only prepared here; the controller hands it to SoundManager when a person wins the title.
    title.clip = engine::synth::Fanfare("TournamentTitle");
    controller.audioTitle = &title;
}

// Builds every shelf with both its trophy and its hint; which of them counts is settled in the
// controller's Start from the saved keys.
void BuildTrophyRoomScene(engine::Scene& scene) {
    engine::GameObject& canvas = AddScreenCanvas(scene);
    const float w = canvas.transform.size.x;
    auto& controller = scene.CreateObject("TrophyRoomScene").AddComponent<TrophyRoomScene>();
    AddScreenTitle(canvas, "ΤΡΟΠΑΙΑ", 1820);
    // Start walks the same order, so Trophies[i], Hints[i], sprites[i] and cities[i] must all mean
    // one city. A change of order has to reach the sprite list too.
    const auto cities = TournamentCities::TrophyRoomOrder();
    const char* sprites[] = {"Trophy-Athens", "Trophy-Paris", "Trophy-Kairo", "Trophy-Sydney",
                             "Trophy-London"};
    for (std::size_t i = 0; i < 5; ++i) {
        const float x = i < 4 ? (i % 2 == 0 ? w / 4 + 10 : 3 * w / 4 - 10) : w / 2;
        // Same grid as the city screen with taller cells: rows at 1440, 1000 and 560, which leaves
        // 40 between shelves 400 high.
        const float y = 1440 - 440 * static_cast<float>(i / 2);
        engine::Image& shelf = AddPanel(canvas, "Shelf" + std::to_string(i), {460, 400}, kPanelBlue,
                                        30, 5, kGold.WithAlpha(0.8f));
        shelf.raycastTarget = false;
        shelf.transform().localPosition = {x, y, 0};
        engine::Image& trophy =
            AddImage(shelf.gameObject(), "Trophy", {300, 300}, engine::Color::White());
        trophy.sprite = sprites[i];
        trophy.preserveAspect = true;
        trophy.raycastTarget = false;
        trophy.transform().localPosition = {0, 30, 0};
        controller.Trophies[i] = &trophy;
        engine::Text& label =
            AddLabel(shelf.gameObject(), "Label", TournamentCities::CityLabel(cities[i]), {420, 60},
                     44, engine::Color::White());
        label.transform().localPosition = {0, -160, 0};
        engine::Text& hint =
            AddText(shelf.gameObject(), "Hint", "Κέρδισε το τουρνουά αυτής της πόλης", {400, 160},
                    44, engine::Color::White(), true);
        // Shares the trophy's centre, so the hint lies across the dimmed picture when it is shown.
        hint.transform().localPosition = {0, 30, 0};
        hint.gameObject().SetActive(false);
        controller.Hints[i] = &hint;
    }
    AddExitButton(canvas).AddListener([&controller] { controller.OnExitButton_Clicked(); });
}

}  // namespace

// The builders run when a scene is loaded, not here, and the lambdas hold plain references, so
// every object passed in must outlive the runtime's use of these scenes.
void RegisterTournamentScenes(engine::Runtime& runtime, TournamentGameData& gameData,
                              std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots,
                              GameProfiles& profiles, const AvatarsAtlas& avatars,
                              SoundManager& soundManager) {
    runtime.RegisterScene(GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE,
                          [&slots, &profiles, &avatars](engine::Scene& scene) {
                              BuildTournamentSelectPlayersScene(scene, slots, profiles, avatars);
                          });
    runtime.RegisterScene(GameKeys::TOURNAMENT_SELECTION_SCENE,
                          [&gameData, &slots](engine::Scene& scene) {
                              BuildTurnamentSelectionScene(scene, gameData, slots);
                          });
    runtime.RegisterScene(GameKeys::TOURNAMENT_PROGRAM_SCENE,
                          [&gameData, &avatars, &soundManager](engine::Scene& scene) {
                              BuildTurnamentProgramScene(scene, gameData, avatars, soundManager);
                          });
    runtime.RegisterScene(GameKeys::TOURNAMENT_WHEEL_SCENE,
                          [&gameData, &avatars, &soundManager](engine::Scene& scene) {
                              BuildTurnamentWheelScene(scene, gameData, avatars, soundManager);
                          });
    // Captures nothing, as the trophy room takes its state from the preferences and not from the
    // tournament's data.
    runtime.RegisterScene(GameKeys::TROPHY_ROOM_SCENE,
                          [](engine::Scene& scene) { BuildTrophyRoomScene(scene); });
}

}  // namespace Vortanas
