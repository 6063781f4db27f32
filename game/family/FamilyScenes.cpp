/*
 * Registers the three screens of the family mode with the runtime and builds the first of them,
 * the choice of players and number of puzzles. The same FamilyGameData is passed to all three, so
 * it carries the game from the selection through the rounds to the final wheel. Each registration
 * holds a builder that the runtime calls with the scene to fill.
 */
#include "family/FamilyScenes.h"

#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/FamilyFinalWheelSceneBuilder.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeSceneBuilder.h"
#include "family/SelectPlayersScene.h"
#include "help/HowToPlay.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/PlayersSelectionLayout.h"
#include "profiles/ScreenCanvas.h"
#include "puzzles/PuzzleSelector.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

// Children are placed relative to the band's centre, and the band is 960 wide, so its edges lie at
// -480 and 480. The caption covers -440 to 260 and the number 300 to 440, leaving a margin of 40
// on both sides.
PuzzleSelector& AddPuzzleSelector(engine::GameObject& canvas, float y) {
    const float w = canvas.transform.size.x;
    engine::Image& band =
        AddPanel(canvas, "NumberOfPuzzles", {960, 220}, kPanelBlue, 36, 5, kGold.WithAlpha(0.8f));
    // The band is only a background; as a raycast target it could take touches meant for the
    // selector on it.
    band.raycastTarget = false;
    band.transform().localPosition = {w / 2, y, 0};
    engine::GameObject& root = band.gameObject();
    engine::Text& caption =
        AddLabel(root, "Caption", "Αριθμός γρίφων", {700, 80}, 50, engine::Color::White());
    caption.style.align = engine::TextAlign::Left;
    caption.transform().localPosition = {-90, 55, 0};
    engine::Text& label = AddLabel(root, "Label", "", {140, 90}, 70, kGold);
    label.transform().localPosition = {370, 55, 0};
    return PuzzleSelector::Add(root, label, 800, engine::Color::Rgb(40, 52, 120));
}

}  // namespace

void BuildSelectPlayersScene(engine::Scene& scene, FamilyGameData& game,
                             std::array<FamilyPlayerData, 4>& slots, GameProfiles& profiles,
                             const AvatarsAtlas& atlas) {
    engine::GameObject& canvas = AddScreenCanvas(scene);
    const float cx = canvas.transform.size.x / 2;
    auto& controller = scene.CreateObject("SelectPlayersScene").AddComponent<SelectPlayersScene>();
    // These four fields are set before BuildPlayersSelectionLayout receives the controller, so the
    // layout can rely on them.
    controller.GameData = &game;
    controller.TitleKey = MessageKeys::SelectPlayers;
    controller.SlotFileBase = GameKeys::AVATAR_FM_SAVE_FILE;
    controller.ShowVirtualPlayers = true;
    BuildPlayersSelectionLayout(canvas, slots, controller, profiles, atlas);

    controller.PuzzleSelector = &AddPuzzleSelector(canvas, 470);
    // The button spans y 190 to 340 and the puzzle band above it 360 to 580, so moving or
    // enlarging either uses up a gap of 20.
    engine::Button& start = AddButton(canvas, "ContinueButton", "ΣΥΝΕΧΕΙΑ", {860, 150});
    start.transform().localPosition = {cx, 265, 0};
    // The listener captures the controller by reference; this holds because the button and the
    // controller belong to the same scene.
    start.AddListener([&controller] { controller.OnContinueButton_Clicked(); });
    engine::Button& close = AddExitButton(canvas, "CloseButton");
    close.AddListener([&controller] { controller.OnCloseButton_Clicked(); });
    // Uses controller.TitleField, which nothing in this function assigns, so the call stays after
    // the layout call that is given the controller.
    HowToPlay::AddHelpButton(canvas, HelpPage::Family, controller.TitleField);

    BuildCandidatesPanel(canvas, controller);
}

void RegisterFamilyScenes(engine::Runtime& runtime, FamilyGameData& game,
                          std::array<FamilyPlayerData, 4>& slots, GameProfiles& profiles,
                          const AvatarsAtlas& atlas, SoundManager& soundManager) {
    // The captured references are used after this function has returned, so game, slots, profiles
    // and atlas must live as long as the scene can be opened. The slots are shared, not copied, so
    // a later visit sees the same four.
    runtime.RegisterScene(GameKeys::SELECT_PLAYERS_SCENE,
                          [&game, &slots, &profiles, &atlas](engine::Scene& scene) {
                              BuildSelectPlayersScene(scene, game, slots, profiles, atlas);
                          });
    // The key must equal the one EndOfPuzzle writes to CurrentScene, because the loading bar opens
    // the next screen by that name. The same holds for the final wheel below.
    runtime.RegisterScene(GameKeys::FAMILY_MODE_SCENE,
                          [&game, &atlas, &soundManager](engine::Scene& scene) {
                              BuildFamilyModeScene(scene, game, atlas, soundManager);
                          });
    runtime.RegisterScene(GameKeys::FAMILY_FINAL_WHEEL_SCENE,
                          [&game, &atlas, &soundManager](engine::Scene& scene) {
                              BuildFamilyFinalWheelScene(scene, game, atlas, soundManager);
                          });
}

}  // namespace Vortanas
