/*
 * Builds the start-up, main menu, settings and games screens and the accessibility panel in code,
 * and registers scene builders with the runtime. A builder lays its widgets around the middle of
 * the background, hands a controller component pointers to those it must change, and connects the
 * buttons to the controller's methods; layout lives here, behaviour there. Registration only
 * stores callbacks, so the sound and game data they refer to must still exist when a scene is
 * loaded. Measurements that depend on the text size are taken while building and stay fixed until
 * the screen or panel is built again.
 */
#include "shell/ShellScenes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "ads/DesktopAds.h"
#include "ads/PrivacyPolicyPanel.h"
#include "core/GameKeys.h"
#include "core/SoundManager.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "puzzles/AboutGame.h"
#include "puzzles/PuzzleSelector.h"
#include "shell/AccessibilityPanel.h"
#include "shell/MainSceneScript.h"
#include "shell/MyGamesScene.h"
#include "shell/SettingsScene.h"
#include "shell/StartUpLoadingScene.h"
#include "shell/StatisticsScene.h"
#include "ui/Accessibility.h"
#include "ui/ChasingLights.h"
#include "ui/LoadingBar.h"
#include "ui/MessagePanel.h"
#include "ui/ModalLayer.h"
#include "ui/Style.h"
#include "wheels/WheelTurnManager.h"

namespace Vortanas {
namespace {

using namespace ui_style;

constexpr engine::Color kShadowBlue = engine::Color::Rgb(40, 52, 120);

/// The title laid out as a row of board tiles of width `tile`, centred at `y`.
void AddTitleTiles(engine::GameObject& parent, const std::string& title, float y,
                   float tile = 124) {
    // Splits by letter, not by byte, because a Greek letter takes two bytes in UTF-8. There is one
    // gap fewer than there are tiles, hence the subtraction below: seven letters at width 124 have
    // gaps of 12 and a row of 7 * 136 - 12 = 940.
    const auto letters = engine::utf8::Chars(title);
    const float gap = tile * 12 / 124;
    const float width = static_cast<float>(letters.size()) * (tile + gap) - gap;
    engine::GameObject& row = parent.CreateChild("TitleTiles");
    row.transform.localPosition = {0, y, 0};
    // A plate under the row, so that the tiles sit cleanly over whatever is behind.
    engine::Image& plate =
        AddPanel(row, "Plate", {width + 2 * gap + 24, tile * 1.3f + 2 * gap + 24}, kDeepBlue,
                 tile * 0.2f, 6, kGold);
    plate.raycastTarget = false;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        engine::Image& face =
            AddImage(row, "Tile" + std::to_string(i), {tile, tile * 1.3f}, kTileBlue, 14);
        face.borderWidth = 5;
        face.borderColor = engine::Color::White();
        // Places the tile's centre, measured from the middle of the row. With seven tiles of 124
        // the first is at -470 + 62 = -408, the next ones follow 136 apart and the last is at 408.
        face.transform().localPosition = {
            -width / 2 + tile / 2 + static_cast<float>(i) * (tile + gap), 0, 0};
        engine::Image& top = AddImage(face.gameObject(), "Top", {tile - 10, 22}, kTilePink, 8);
        top.transform().localPosition = {0, tile * 0.65f - 16, 0};
        AddText(face.gameObject(), "Letter", letters[i], {tile, tile}, tile * 96 / 124,
                engine::Color::White(), true)
            .transform()
            .localPosition = {0, -8, 0};
    }
}

/// The screen's canvas (origin at the bottom left) and its full-screen background,
/// whose object is the centre the screen is laid out from.
engine::GameObject& AddCanvas(engine::Scene& scene, engine::GameObject*& centre) {
    engine::GameObject& canvas = ui_style::AddCanvas(scene);
    // The builders use centre without a check, so the canvas must hold an object named Background.
    centre = canvas.Find("Background");
    return canvas;
}

/// Show lights around a circle of `radius`: white and pink bulbs in turn, chasing
/// round the ring.
void AddBulbs(engine::GameObject& parent, float radius) {
    // An even count keeps the colours alternating where the ring closes: bulb 23 is pink and its
    // neighbour, bulb 0, is white.
    constexpr int kBulbs = 24;
    engine::GameObject& ring = parent.CreateChild("Bulbs");
    auto& lights = ring.AddComponent<ChasingLights>();
    for (int i = 0; i < kBulbs; ++i) {
        // Clockwise from the top.
        const float angle = std::numbers::pi_v<float> / 2 -
                            static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kBulbs;
        const engine::Color color = i % 2 == 0 ? engine::Color::White() : kTilePink;
        engine::Image& bulb = AddImage(ring, "Bulb" + std::to_string(i), {34, 34}, color, 17);
        bulb.raycastTarget = false;
        // Bulb 0 is at (0, radius). The angle falls by 15 degrees a step, so bulb 6 is at (radius,
        // 0), on the right.
        bulb.transform().localPosition = {radius * std::cos(angle), radius * std::sin(angle), 0};
        // The two lists are parallel: Colors[i] belongs to Bulbs[i], so they must grow together.
        lights.Bulbs.push_back(&bulb);
        lights.Colors.push_back(color);
    }
}

/// A blue button with a gold rim and a white caption, for the secondary entries.
engine::Button& AddBlueButton(engine::GameObject& parent, std::string name, std::string caption,
                              engine::Vector2 size) {
    engine::Button& button = AddButton(parent, std::move(name), std::move(caption), size);
    // Relies on AddButton putting the Image on the button's own object; the result is used
    // unchecked.
    auto* face = button.gameObject().GetComponent<engine::Image>();
    face->color = kTileBlue;
    face->borderColor = kGold;
    Caption(button).style.color = engine::Color::White();
    return button;
}

/// A rounded band of the settings screen, `height` tall, centred at `y`.
engine::GameObject& AddBand(engine::GameObject& parent, std::string name, float y, float height) {
    engine::Image& band = AddImage(parent, std::move(name), {960, height}, kPanelBlue, 36);
    band.borderWidth = 5;
    band.borderColor = kGold.WithAlpha(0.8f);
    band.raycastTarget = false;
    band.transform().localPosition = {0, y, 0};
    return band.gameObject();
}

engine::Text& AddLeftText(engine::GameObject& parent, std::string name, std::string text,
                          engine::Vector2 size, float fontSize) {
    engine::Text& label =
        AddText(parent, std::move(name), std::move(text), size, fontSize, engine::Color::White());
    label.style.align = engine::TextAlign::Left;
    return label;
}

/// One choice of a group: a dark pill with a white caption, covered while chosen by
/// a gold pill with a check mark.
engine::Toggle& AddChoice(engine::GameObject& parent, std::string name, const std::string& caption,
                          engine::ToggleGroup& group, engine::Vector2 size = {420, 110}) {
    engine::Image& face = AddImage(parent, std::move(name), size, kShadowBlue, 40);
    face.borderWidth = 4;
    face.borderColor = engine::Color::White().WithAlpha(0.7f);
    auto& toggle = face.gameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = &face;
    toggle.group = &group;
    AddText(face.gameObject(), "Text", caption, {size.x - 30, size.y - 10}, 46,
            engine::Color::White());

    // A complete second face, caption included, covers the first while the choice is on, so the
    // face below never has to be recoloured. It ignores raycasts so that it does not come between
    // a tap and the toggle's own face.
    engine::Image& on = AddImage(face.gameObject(), "On", size, kGold, 40);
    on.borderWidth = 4;
    on.borderColor = kDarkGold;
    on.raycastTarget = false;
    AddText(on.gameObject(), "Text", "✓ " + caption, {size.x - 30, size.y - 10}, 46, kDeepBlue,
            true);
    toggle.graphic = &on.gameObject();
    return toggle;
}

/// A button's width `width` at normal text size, widened with the text size up to
/// `most` at the largest.
float Widened(engine::Runtime& runtime, float width, float most) {
    // Linear in the text scale: at scale 1 the added term is zero, at the largest scale the
    // fraction is 1 and the result is most. Halfway between the two, 420 and 500 give 460. The
    // largest scale must differ from 1, or the divisor would be zero.
    const float largest = Accessibility::TextScale(TextSize::Largest);
    return width + (most - width) * (TextScale(runtime) - 1) / (largest - 1);
}

/// Gives the captions of a row of choices, both faces of each, one size.
void ShareChoiceFontSize(engine::Renderer& renderer,
                         std::initializer_list<const engine::Toggle*> row) {
    // Each choice adds two captions to the one list, plain and chosen. Sizing them together keeps
    // a caption from jumping in size when its choice is picked.
    std::vector<engine::Text*> captions;
    for (const engine::Toggle* choice : row)
        choice->gameObject().GetComponentsInChildren(captions);
    ShareFontSize(renderer, captions);
}

/// The band of the number of puzzles of a family game (PuzzleSelector and its slider),
/// centred at `y`.
void AddPuzzlesBand(engine::GameObject& centre, MyTools::SettingsScene& settings, float y);
/// The "Προσβασιμότητα" button of the settings screen, opening the panel: `width`
/// wide at the right end of `band`.
void AddAccessibilityEntry(engine::GameObject& band, MyTools::SettingsScene& settings, float width);

engine::AudioSource& AddClickSound(engine::Scene& scene) {
    auto& source = scene.CreateObject("Sounds").AddComponent<engine::AudioSource>();
    source.clip = engine::synth::Tick("ButtonClicked");
    return source;
}

}  // namespace

// Lays out the loading screen and leaves the rest to StartUpLoadingScene, which gets the empty
// version label and the name of the next scene. Children of centre are placed from the middle of
// the screen, children of canvas from its bottom-left corner, which is why the version label needs
// x = w / 2 and the caption 0.
void BuildStartUpScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    engine::GameObject* centre = nullptr;
    engine::GameObject& canvas = AddCanvas(scene, centre);

    engine::Image& glow = AddImage(*centre, "Halo", {w * 0.9f, w * 0.9f}, kPanelBlue, w * 0.45f);
    glow.borderWidth = 14;
    glow.borderColor = kGold.WithAlpha(0.85f);
    glow.raycastTarget = false;
    glow.transform().localPosition = {0, 120, 0};

    AddTitleTiles(*centre, "ΒΟΡΤΑΝΑ", 170);

    engine::Text& caption =
        AddText(*centre, "Caption", "Φόρτωση…", {w - 120, 120}, 60, engine::Color::White());
    caption.transform().localPosition = {0, -110, 0};

    engine::Text& version =
        AddText(canvas, "VersionLabel", "", {600, 80}, 44, engine::Color::White().WithAlpha(0.85f));
    version.transform().localPosition = {w / 2, 110, 0};

    engine::GameObject& controllerObject = scene.CreateObject("StartUpLoadingScene");
    auto& controller = controllerObject.AddComponent<StartUpLoadingScene>();
    controller.VersionLabel = &version;
    // Only a name is passed on: the menu must be registered before the controller loads it, and
    // the short RegisterShellScenes does not do that.
    controller.NextScene = GameKeys::MAIN_SCENE;

    // The ads manager lives from the first scene on; the menu asks it about consent.
    MyUtilities::AddDesktopAdsManager(
        scene, MyUtilities::AdsSettings::Load(scene.runtime().dataDirectory()));
}

// Builds the menu for the modes it is given. Where familyGame or tournament is null, that mode's
// button is not created and its local pointer stays null, so each later step that uses it checks
// first. The trophies depend on the tournament in the same way.
void BuildMainScene(engine::Scene& scene, SoundManager& soundManager,
                    SinglePlayerData& singlePlayer, FamilyGameData* familyGame,
                    TournamentGameData* tournament) {
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    engine::GameObject* centre = nullptr;
    engine::GameObject& canvas = AddCanvas(scene, centre);

    const float haloSize = 600;
    const float haloY = 640;
    engine::Image& halo = AddImage(*centre, "Halo", {haloSize, haloSize}, kPanelBlue, haloSize / 2);
    halo.borderWidth = 14;
    halo.borderColor = kGold.WithAlpha(0.85f);
    halo.raycastTarget = false;
    halo.transform().localPosition = {0, haloY, 0};
    AddBulbs(halo.gameObject(), haloSize / 2);
    AddTitleTiles(*centre, "ΒΟΡΤΑΝΑ", haloY);
    engine::Text& tagline =
        AddText(*centre, "Tagline", "Γύρνα τον τροχό, βρες τη φράση!", {w - 120, 90}, 52, kGold);
    tagline.transform().localPosition = {0, 292, 0};
    // Offered once, in the tagline's place, on the first visit after consent.
    engine::Button& offer =
        AddBlueButton(*centre, "HowToPlayOffer", "Πρώτη φορά; Δες πώς παίζεται ▶", {860, 96});
    offer.transform().localPosition = {0, 292, 0};
    offer.gameObject().GetComponent<engine::Image>()->borderColor = kTilePink;
    SetFontSize(Caption(offer), 46);
    // The offer has the tagline's exact position, so the two must not be active together.
    offer.gameObject().SetActive(false);

    engine::Text& hint = AddText(*centre, "ToolTipText", "Πάτησε «ΕΝΑΣ ΠΑΙΚΤΗΣ» για να ξεκινήσεις!",
                                 {880, 130}, 48, engine::Color::White(), true);
    hint.transform().localPosition = {0, 155, 0};
    engine::Image& hintFrame =
        AddImage(hint.gameObject(), "Frame", {940, 160}, engine::Color::Clear(), 40);
    hintFrame.borderWidth = 5;
    hintFrame.borderColor = kTilePink;
    hintFrame.raycastTarget = false;
    hint.gameObject().SetActive(false);

    // Buttons in pairs; at a larger text size they widen into the screen's margins.
    const float pairWidth = Widened(runtime, 420, 500);
    // Puts the inner edges of a pair 10 from the middle. At normal text size the buttons are 420
    // wide with centres at -220 and 220, and together span 860, the same as rowWidth; at the
    // largest size the values are 500, 260 and 1020. Deriving all of them from pairWidth keeps
    // pairs and full rows flush.
    const float pairX = pairWidth / 2 + 10;
    const float rowWidth = 2 * pairWidth + 20;
    engine::Button& single =
        AddButton(*centre, "PlaySingleButton", "ΕΝΑΣ ΠΑΙΚΤΗΣ", {rowWidth, 170});
    single.transform().localPosition = {0, -10, 0};
    canvas.GetComponent<engine::FocusScope>()->defaultButton = &single;  // Enter plays
    SetFontSize(Caption(single), 76);
    // The modes of several players side by side; without the tournament the family
    // game takes the whole row.
    engine::Button* family = nullptr;
    // With a tournament this is the left half of a pair, at -220 and 420 wide at normal text size;
    // alone it is centred and 860 wide. The tournament block below makes the mirrored test on
    // familyGame, so a change in one has to be matched in the other.
    if (familyGame != nullptr) {
        const engine::Vector2 size = tournament != nullptr ? engine::Vector2{pairWidth, 160}
                                                           : engine::Vector2{rowWidth, 160};
        family = &AddButton(*centre, "PlayOfflineMatchButton", "ΟΙΚΟΓΕΝΕΙΑΚΟ", size);
        family->transform().localPosition = {tournament != nullptr ? -pairX : 0.0f, -185, 0};
        SetFontSize(Caption(*family), 52);
        Caption(*family).style.wrap = false;
        Caption(*family).bestFit = true;
    }
    engine::Button* tournamentButton = nullptr;
    engine::Button* trophies = nullptr;
    if (tournament != nullptr) {
        tournamentButton = &AddButton(*centre, "TournamentButton", "ΤΟΥΡΝΟΥΑ",
                                      {familyGame != nullptr ? pairWidth : rowWidth, 160});
        tournamentButton->transform().localPosition = {familyGame != nullptr ? pairX : 0.0f, -185,
                                                       0};
        SetFontSize(Caption(*tournamentButton), 52);
        trophies = &AddBlueButton(*centre, "TrophyButton", "ΤΡΟΠΑΙΑ", {pairWidth, 124});
        trophies->transform().localPosition = {-pairX, -345, 0};
        SetFontSize(Caption(*trophies), 50);
    }
    engine::Button& myGames =
        AddBlueButton(*centre, "MyGamesButton", "ΠΑΙΧΝΙΔΙΑ ΜΑΣ", {pairWidth, 124});
    // Without the tournament there is no trophy button beside it, so this one moves to the middle.
    // It keeps its half width, unlike the mode buttons above.
    myGames.transform().localPosition = {tournament != nullptr ? pairX : 0.0f, -345, 0};
    SetFontSize(Caption(myGames), 46);
    Caption(myGames).style.wrap = false;
    Caption(myGames).bestFit = true;
    engine::Button& profile = AddBlueButton(*centre, "ProfileButton", "ΠΡΟΦΙΛ", {pairWidth, 124});
    // Rows from the one above down to the last are 138 apart, which leaves 14 between buttons 124
    // tall.
    profile.transform().localPosition = {-pairX, -483, 0};
    SetFontSize(Caption(profile), 50);
    engine::Button& presents = AddBlueButton(*centre, "PresentsButton", "ΔΩΡΑ", {pairWidth, 124});
    presents.transform().localPosition = {pairX, -483, 0};
    SetFontSize(Caption(presents), 50);
    engine::Button& howToPlay =
        AddBlueButton(*centre, "HowToPlayButton", "ΠΩΣ ΠΑΙΖΕΤΑΙ", {pairWidth, 124});
    howToPlay.transform().localPosition = {-pairX, -621, 0};
    SetFontSize(Caption(howToPlay), 46);
    Caption(howToPlay).style.wrap = false;
    Caption(howToPlay).bestFit = true;
    engine::Button& statistics =
        AddBlueButton(*centre, "StatisticsButton", "ΣΤΑΤΙΣΤΙΚΑ", {pairWidth, 124});
    statistics.transform().localPosition = {pairX, -621, 0};
    SetFontSize(Caption(statistics), 46);
    Caption(statistics).style.wrap = false;
    Caption(statistics).bestFit = true;
    engine::Button& options =
        AddBlueButton(*centre, "OptionsButton", "ΡΥΘΜΙΣΕΙΣ", {pairWidth, 124});
    options.transform().localPosition = {-pairX, -759, 0};
    SetFontSize(Caption(options), 50);
    engine::Button& quit = AddBlueButton(*centre, "QuitButton", "ΕΞΟΔΟΣ", {pairWidth, 124});
    quit.transform().localPosition = {pairX, -759, 0};
    SetFontSize(Caption(quit), 50);
#ifdef __EMSCRIPTEN__
    // The button is hidden, not left out: it still shares a font size and gets its listener below,
    // so neither step needs a platform test.
    quit.gameObject().SetActive(false);  // a page is left, not quit
#endif
    engine::Renderer& renderer = runtime.renderer();
    // Comes after the text, size and wrapping of the captions are set, so that both buttons of a
    // row end with one common size. The first pair needs both modes; the next list carries a null
    // entry when there are no trophies, so nulls must be accepted there.
    if (family != nullptr && tournamentButton != nullptr)
        ShareFontSize(renderer, {&Caption(*family), &Caption(*tournamentButton)});
    ShareFontSize(renderer, {trophies ? &Caption(*trophies) : nullptr, &Caption(myGames)});
    ShareFontSize(renderer, {&Caption(profile), &Caption(presents)});
    ShareFontSize(renderer, {&Caption(howToPlay), &Caption(statistics)});
    ShareFontSize(renderer, {&Caption(options), &Caption(quit)});

    // The sound, as in the settings, in the top corner.
    AddSoundSwitch(*centre, soundManager).transform.localPosition = {410, 850, 0};

    // The puzzle of the day: a pill over the lower half of the halo, under the title.
    engine::Button& dayPuzzle =
        AddButton(*centre, "DayPuzzleButton", "ΓΡΙΦΟΣ ΤΗΣ ΗΜΕΡΑΣ", {640, 104});
    dayPuzzle.transform().localPosition = {0, 448, 0};
    dayPuzzle.gameObject().GetComponent<engine::Image>()->color = kTilePink;
    SetFontSize(Caption(dayPuzzle), 46);
    Caption(dayPuzzle).style.color = kDeepBlue;  // readable on the pink
    dayPuzzle.AddListener([&scene] { scene.runtime().LoadScene(GameKeys::DAY_PUZZLE_SCENE); });

    engine::Text& version = AddText(canvas, "VersionLabel", "v" + runtime.version(), {600, 80}, 40,
                                    engine::Color::White().WithAlpha(0.7f));
    version.transform().localPosition = {w / 2, 90, 0};

    engine::AudioSource& click = AddClickSound(scene);
    // The fields are filled after AddComponent returns, so nothing that runs inside that call can
    // use them. The three templates are builder functions: no panel or loading bar exists until
    // the controller instantiates one.
    auto& menu = scene.CreateObject("MainSceneScript").AddComponent<MainSceneScript>();
    menu.SoundManager = &soundManager;
    menu.AudioButtonClicked = &click;
    menu.PlayerSM = &singlePlayer;
    menu.FamilyGame = familyGame;
    menu.TournamentGame = tournament;
    menu.CanvasTransform = &canvas;
    menu.ToolTipText = &hint;
    menu.HowToPlayOffer = &offer.gameObject();
    menu.Tagline = &tagline.gameObject();
    menu.PrivacyPoliceTemplate = MyUtilities::BuildPrivacyPolicyPanel;
    menu.MessagePanelTemplate = BuildMessagePanel;
    menu.LoadingBarTemplate = LoadingBar::BuildTemplate;
    // menu is a reference, so the listeners refer to the component itself and not to a local
    // variable; they stay valid after this function returns, for as long as the component lives.
    single.AddListener([&menu] { menu.OnPlaySingle_Clicked(); });
    presents.AddListener([&menu] { menu.OnPresentsClicked(); });
    if (family != nullptr)
        family->AddListener([&menu] { menu.OnPlayOfflineMatch_Clicked(); });
    if (tournamentButton != nullptr)
        tournamentButton->AddListener([&menu] { menu.OnTournament_Clicked(); });
    if (trophies != nullptr)
        trophies->AddListener([&menu] { menu.OnTrophy_Clicked(); });
    myGames.AddListener([&menu] { menu.OnMyGamesButton_Clicked(); });
    profile.AddListener([&menu] { menu.OnProfile_Clicked(); });
    options.AddListener([&menu] { menu.OnOptions_Clicked(); });
    howToPlay.AddListener([&menu] { menu.OnHowToPlay_Clicked(); });
    offer.AddListener([&menu] { menu.OnHowToPlay_Clicked(); });
    statistics.AddListener([&menu] { menu.OnStatistics_Clicked(); });
    quit.AddListener([&menu] { menu.OnQuitButton_Clicked(); });
}

void BuildSettingsScene(engine::Scene& scene, SoundManager& soundManager) {
    engine::Runtime& runtime = scene.runtime();
    engine::GameObject* centre = nullptr;
    engine::GameObject& canvas = AddCanvas(scene, centre);
    // Created ahead of the widgets, because the steps and helpers below write into its fields as
    // they build.
    auto& settings = scene.CreateObject("SettingsScene").AddComponent<MyTools::SettingsScene>();
    settings.CanvasTransform = &canvas;
    settings.SoundManager = &soundManager;
    settings.PrivacyPolicyTemplate = MyUtilities::BuildPrivacyPolicyPanel;

    AddText(*centre, "Title", "ΡΥΘΜΙΣΕΙΣ", {960, 130}, 96, kGold, true).transform().localPosition =
        {0, 840, 0};

    // About the game.
    engine::GameObject& about = AddBand(*centre, "About", 600, 300);
    auto& aboutGame = about.AddComponent<AboutGame>();
    aboutGame.GameTitle = &AddText(about, "GameTitle", "", {900, 110}, 84, kGold, true);
    aboutGame.GameTitle->transform().localPosition = {0, 80, 0};
    aboutGame.TotalPuzzles =
        &AddText(about, "TotalPuzzles", "", {440, 80}, 50, engine::Color::White());
    aboutGame.TotalPuzzles->transform().localPosition = {-225, -10, 0};
    aboutGame.TotalCategories =
        &AddText(about, "TotalCategories", "", {440, 80}, 50, engine::Color::White());
    aboutGame.TotalCategories->transform().localPosition = {225, -10, 0};
    aboutGame.TotalPuzzles->SetEnabled(false);
    aboutGame.TotalCategories->SetEnabled(false);
    const LanguageManager language(MyTools::Language::Greek);
    AddText(about, "Version", language.GetText(MessageKeys::Version) + runtime.version(), {900, 70},
            40, engine::Color::White().WithAlpha(0.75f))
        .transform()
        .localPosition = {0, -100, 0};

    // Sound, and the way to the accessibility panel beside it.
    // The button widens with the text size; the switch makes room (the label is
    // left-aligned: its word keeps clear of the switch at every size).
    engine::GameObject& sound = AddBand(*centre, "Sound", 340, 150);
    const float entryWidth = Widened(runtime, 420, 470);
    // The amount by which the button outgrows its normal width, from 0 to 50. Its right edge is
    // fixed, so it grows to the left, and the switch moves left by the same amount: from -80 to
    // -130 while the button's left edge goes from 40 to -10.
    const float shift = entryWidth - 420;
    AddLeftText(sound, "Label", "Ήχος", {250, 100}, 54).transform().localPosition = {-330, 0, 0};
    settings.SoundToggle = &AddSwitch(sound, "SoundToggle");
    settings.SoundToggle->transform().localPosition = {-80 - shift, 0, 0};
    AddAccessibilityEntry(sound, settings, entryWidth);
    settings.SoundToggle->onValueChanged.push_back(
        [&settings](bool on) { settings.OnSoundButtonClicked(on); });

    // Tap or swipe.
    // Its choices grow taller with the text size; the bands under it move down.
    const float scale = TextScale(runtime);
    // Only the height follows the text scale. At a scale of 1.2 a choice is 132 tall, grown is 22
    // and the band is 272 tall. Its centre at 245 - 136 = 109 keeps the upper edge at 245, so all
    // the growth goes downwards.
    const engine::Vector2 choiceSize{420, 110 * scale};
    const float grown = choiceSize.y - 110;
    const float spinHeight = 250 + grown;
    engine::GameObject& spin = AddBand(*centre, "SpinMode", 245 - spinHeight / 2, spinHeight);
    AddLeftText(spin, "Label", "Γύρισμα του τροχού", {880, 80}, 50).transform().localPosition = {
        0, spinHeight / 2 - 60, 0};
    // Keeps the choices 25 above the band's lower edge: -125 + 25 + 55 = -45 at scale 1. Band and
    // choice grow by the same amount, so the result is the same at a larger scale.
    const float choiceY = -spinHeight / 2 + 25 + choiceSize.y / 2;
    auto& group = spin.AddComponent<engine::ToggleGroup>();
    auto& turn = spin.AddComponent<WheelTurnManager>();
    turn.SwipeToggle = &AddChoice(spin, "SwipeToggle", "Με σύρσιμο", group, choiceSize);
    turn.SwipeToggle->transform().localPosition = {-225, choiceY, 0};
    turn.TapToggle = &AddChoice(spin, "TapToggle", "Με πάτημα", group, choiceSize);
    turn.TapToggle->transform().localPosition = {225, choiceY, 0};
    turn.SwipeToggle->onValueChanged.push_back([&turn](bool on) { turn.OnSwipeButtonClicked(on); });
    turn.TapToggle->onValueChanged.push_back([&turn](bool on) { turn.OnTapButtonClicked(on); });
    ShareChoiceFontSize(runtime.renderer(), {turn.SwipeToggle, turn.TapToggle});

    // Number of puzzles of a family game: shown only while the menu offers that game,
    // which it does once the family game's first screen is registered.
    const bool familyOnMenu = runtime.HasScene(GameKeys::SELECT_PLAYERS_SCENE);
    // Otherwise settings.PuzzleSelector stays null, which SettingsScene::Start allows for.
    // Subtracting grown keeps a gap of 20 under the band above, whatever its height.
    if (familyOnMenu)
        AddPuzzlesBand(*centre, settings, -130 - grown);

    // Links, consent and exit (moved up into the band's room when it is absent).
    // They grow taller with the text size too, into the room under them.
    const engine::Vector2 linkSize{860, 130 * scale};
    const float linkStep = linkSize.y + 20;
    // The last term lowers the first button by half its extra height, so its upper edge depends
    // only on the bands above: -285 - grown with the puzzles band, -145 - grown without. At a
    // scale of 1.2 with the band, the button is 156 tall, its centre is at -350 - 22 - 13 = -385,
    // and with a step of 176 the others are at -561 and -737.
    const float linksY = (familyOnMenu ? -350 : -210) - grown - (linkSize.y - 130) / 2;
    engine::Button& rate =
        AddBlueButton(*centre, "RateButton", "Βαθμολόγησε το παιχνίδι", linkSize);
    rate.transform().localPosition = {0, linksY, 0};
    engine::Button& privacy =
        AddBlueButton(*centre, "PrivacyButton", "Πολιτική απορρήτου", linkSize);
    privacy.transform().localPosition = {0, linksY - linkStep, 0};
    engine::Button& consent =
        AddBlueButton(*centre, "ConsentButton", "Συγκατάθεση διαφημίσεων", linkSize);
    consent.transform().localPosition = {0, linksY - 2 * linkStep, 0};
    for (engine::Button* link : {&rate, &privacy, &consent})
        Caption(*link).style.wrap = false;  // one line, as large as the width allows
    engine::Button& exit = AddExitButton(canvas);

    rate.AddListener([&settings] { settings.OnRateButtonClicked(); });
    privacy.AddListener([&settings] { settings.OnPrivacyPolicyButtonClicked(); });
    consent.AddListener([&settings] { settings.OnGDBRButtonClicked(); });
    exit.AddListener([&settings] { settings.OnExitButtonClicked(); });
}

namespace {

// The unnamed namespaces of one source file are the same namespace, so this defines the function
// declared further up. The caption spans -450 to 330 and the number 330 to 450: they just meet, so
// widening one means moving the other.
void AddPuzzlesBand(engine::GameObject& centre, MyTools::SettingsScene& settings, float y) {
    engine::GameObject& puzzles = AddBand(centre, "NumberOfPuzzles", y, 210);
    AddLeftText(puzzles, "Caption", "Γρίφοι σε οικογενειακό παιχνίδι", {780, 80}, 44)
        .transform()
        .localPosition = {-60, 50, 0};
    engine::Text& label = AddText(puzzles, "Label", "", {120, 80}, 56, kGold, true);
    label.transform().localPosition = {390, 50, 0};
    settings.PuzzleSelector = &PuzzleSelector::Add(puzzles, label, 780, kShadowBlue);
}

void AddAccessibilityEntry(engine::GameObject& band, MyTools::SettingsScene& settings,
                           float width) {
    // OpenPanel ignores an empty template, so without this assignment the button would do nothing.
    settings.AccessibilityTemplate = BuildAccessibilityPanel;
    engine::Button& open =
        AddBlueButton(band, "AccessibilityButton", "Προσβασιμότητα", {width, 110});
    // Counts back from a fixed right edge at 460: a width of 420 gives 250, a width of 470 gives
    // 225.
    open.transform().localPosition = {460 - width / 2, 0, 0};
    SetFontSize(Caption(open), 44);
    open.AddListener([&settings] { settings.OnAccessibilityButtonClicked(); });
}

}  // namespace

// Fills the root object of a newly opened accessibility panel. As a template it runs again for
// each opening, so it picks up the text size in force at that moment.
void BuildAccessibilityPanel(engine::GameObject& root) {
    ModalLayer::Cover(root);
    auto& panel = root.AddComponent<AccessibilityPanel>();

    // The panel grows with the text size; rows are laid from the top down.
    const float scale = TextScale(root.runtime());
    const float titleHeight = 110 * scale;
    const float rowHeight = 140 * scale;
    const float captionHeight = 80 * scale;
    const float choiceHeight = 130 * scale;
    const float closeHeight = 140 * scale;
    // Adds up the margins, rows and gaps from top to bottom, 970 at scale 1. The pieces are placed
    // separately with next, so a row or gap added below must be added here too, or the content
    // runs past the bottom of the card.
    const float height = 80 + titleHeight + 20 + 2 * rowHeight + 20 + captionHeight + choiceHeight +
                         50 + closeHeight + 60;
    engine::GameObject& card =
        AddPanel(root, "Panel", {960, height}, kPanelBlue, 48, 10, kGold).gameObject();
    float top = height / 2 - 80;
    // Returns the centre of a row and moves top below that row and its gap. At scale 1 top starts
    // at 405: the title, 110 tall, gets centre 350 and leaves top at 275. Since each call moves
    // top, the calls must be made once per row and in the order of the rows on the screen.
    const auto next = [&top](float rowSize, float gapAfter) {
        const float centre = top - rowSize / 2;
        top -= rowSize + gapAfter;
        return centre;
    };
    AddText(card, "Title", "Προσβασιμότητα", {860, titleHeight}, 70, kGold, true)
        .transform()
        .localPosition = {0, next(titleHeight, 20), 0};
    // Pointers to members let one loop serve both switches: toggle selects the panel's field to
    // fill, changed the handler to call.
    struct Row {
        const char* name;
        const char* label;
        engine::Toggle* AccessibilityPanel::*toggle;
        void (AccessibilityPanel::*changed)(bool);
    };
    const Row rows[] = {
        {"HighContrast", "Υψηλή αντίθεση", &AccessibilityPanel::HighContrastToggle,
         &AccessibilityPanel::OnHighContrastChanged},
        {"LessMotion", "Λιγότερη κίνηση", &AccessibilityPanel::LessMotionToggle,
         &AccessibilityPanel::OnLessMotionChanged},
    };
    for (const Row& row : rows) {
        engine::GameObject& line = card.CreateChild(row.name);
        line.transform.localPosition = {0, next(rowHeight, 0), 0};
        AddLeftText(line, "Label", row.label, {580, rowHeight - 20}, 52).transform().localPosition =
            {-120, 0, 0};
        engine::Toggle& toggle = AddSwitch(line, std::string(row.name) + "Toggle");
        toggle.transform().localPosition = {310, 0, 0};
        panel.*row.toggle = &toggle;
        // Copied because the table is gone by the time the listener runs; a captured reference to
        // row would dangle.
        const auto changed = row.changed;
        toggle.onValueChanged.push_back([&panel, changed](bool on) { (panel.*changed)(on); });
    }
    top -= 20;

    // The text size: a caption over a row of three choices.
    engine::GameObject& sizes = card.CreateChild("TextSize");
    sizes.transform.localPosition = {0, next(captionHeight, 0), 0};
    AddLeftText(sizes, "Label", "Μέγεθος κειμένου", {860, captionHeight}, 52);
    auto& group = sizes.AddComponent<engine::ToggleGroup>();
    struct Size {
        const char* name;
        const char* caption;
        TextSize size;
    };
    const Size choices[] = {
        {"NormalText", "Κανονικό", TextSize::Normal},
        {"LargeText", "Μεγάλο", TextSize::Large},
        {"LargestText", "Πολύ μεγάλο", TextSize::Largest},
    };
    // next measures from the card's centre, but the choices are children of sizes, so the y of
    // sizes is taken off: at scale 1, -170 - (-65) = -105.
    const float choicesY = next(choiceHeight, 50) - sizes.transform.localPosition.y;
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        const Size& choice = choices[i];
        engine::Toggle& toggle =
            AddChoice(sizes, choice.name, choice.caption, group, {290, choiceHeight});
        // Centres at -300, 0 and 300 leave 10 between choices 290 wide, and the whole row of 890
        // fits the card's 960.
        toggle.transform().localPosition = {300.0f * (static_cast<float>(i) - 1), choicesY, 0};
        panel.TextSizeToggles[i] = &toggle;
        const TextSize size = choice.size;
        toggle.onValueChanged.push_back([&panel, size](bool on) {
            // Within a group one choice goes off as another comes on. Only the one turned on may
            // report its size, or the old size would be sent too.
            if (on)
                panel.OnTextSizeChosen(size);
        });
    }

    ShareChoiceFontSize(
        root.runtime().renderer(),
        {panel.TextSizeToggles[0], panel.TextSizeToggles[1], panel.TextSizeToggles[2]});

    engine::Button& close = AddButton(card, "CloseButton", "ΚΛΕΙΣΙΜΟ", {600, closeHeight});
    close.transform().localPosition = {0, next(closeHeight, 0), 0};
    close.gameObject().AddComponent<engine::BackButton>();
    close.AddListener([&panel] { panel.OnCloseClicked(); });
}

// Registers the first scene alone, which needs no shared data. The longer overload begins with
// this call and adds the menu and the screens behind it.
void RegisterShellScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(START_UP_SCENE, BuildStartUpScene);
}

// Builds the page from a table: an entry gives a button's name, its two texts, its vertical
// position and the controller method to call. Another game needs an entry here and a method in
// MyGamesScene. The buttons get an empty caption because the title and the line under it are
// separate texts of different sizes.
void BuildMyGamesScene(engine::Scene& scene) {
    engine::GameObject* centre = nullptr;
    engine::GameObject& canvas = AddCanvas(scene, centre);
    (void)canvas;
    AddText(*centre, "Title", "ΤΑ ΠΑΙΧΝΙΔΙΑ ΜΑΣ", {960, 140}, 84, kGold, true)
        .transform()
        .localPosition = {0, 700, 0};
    auto& screen = scene.CreateObject("MyGamesScene").AddComponent<QuorvinGame::MyGamesScene>();
    struct Link {
        const char* name;
        const char* title;
        const char* line;
        float y;
        void (QuorvinGame::MyGamesScene::*open)();
    };
    const Link links[] = {
        {"VortanaButton", "ΒΟΡΤΑΝΑ", "Ο τροχός με τις φράσεις", 330,
         &QuorvinGame::MyGamesScene::OnOpenVortanaUrlButton_Clicked},
        {"QuorvinButton", "QUORVIN", "Το επόμενο παιχνίδι μας", -30,
         &QuorvinGame::MyGamesScene::OnOpenQuorvinUrlButton_Clicked},
    };
    for (const Link& link : links) {
        engine::Button& button = AddBlueButton(*centre, link.name, "", {860, 300});
        button.transform().localPosition = {0, link.y, 0};
        AddText(button.gameObject(), "Name", link.title, {800, 110}, 80, kLightGold, true)
            .transform()
            .localPosition = {0, 50, 0};
        AddText(button.gameObject(), "Line", link.line, {800, 80}, 46, engine::Color::White())
            .transform()
            .localPosition = {0, -60, 0};
        // Copied so that the listener does not depend on the local table after this function
        // returns.
        const auto open = link.open;
        button.AddListener([&screen, open] { (screen.*open)(); });
    }
    engine::Button& exit = AddExitButton(canvas);
    exit.AddListener([&screen] { screen.OnExitButton_Clicked(); });
}

// Adds the menu, games, statistics and settings screens to the start-up one. The stored callbacks
// hold references to the sound manager and the game data, not copies, so those objects must live
// for as long as the scenes can be loaded. Both games are passed on as addresses of references, so
// the menu registered here has the buttons of all its modes.
void RegisterShellScenes(engine::Runtime& runtime, SoundManager& soundManager,
                         SinglePlayerData& singlePlayer, FamilyGameData& familyGame,
                         TournamentGameData& tournament) {
    RegisterShellScenes(runtime);
    runtime.RegisterScene(GameKeys::MAIN_SCENE, [&soundManager, &singlePlayer, &familyGame,
                                                 &tournament](engine::Scene& scene) {
        BuildMainScene(scene, soundManager, singlePlayer, &familyGame, &tournament);
    });
    runtime.RegisterScene(QuorvinGame::MY_GAMES_SCENE, BuildMyGamesScene);
    runtime.RegisterScene(STATISTICS_SCENE, BuildStatisticsScene);
    runtime.RegisterScene(GameKeys::SETTINGS_SCENE, [&soundManager](engine::Scene& scene) {
        BuildSettingsScene(scene, soundManager);
    });
}

}  // namespace Vortanas
