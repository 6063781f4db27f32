/*
 * Builds two scenes from objects and components and registers them under their keys. The final
 * round takes its canvas from FinalWheelSceneBuilder::Build, adds the present box to it and
 * connects the box and PlayerSM to the controller. The presents room is laid out here in full, as
 * a grid of three by three cells whose names, images and components are handed to the room's
 * controller by present index.
 */
#include "single/SingleFinalWheelSceneBuilder.h"

#include <array>
#include <string>

#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/FinalWheelSceneBuilder.h"
#include "single/BoxUIScript.h"
#include "single/GiftCell.h"
#include "single/PresentsRoomSceneScript.h"
#include "single/SingleFinalWheelScene.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

/// Sprite of a cell whose present has not been won.
constexpr char kLockedSprite[] = "Present-Locked";
/// Names of the presents under their cells.
constexpr const char* kPresentNames[PRESENT_COUNT] = {
    "Εκτυπωτής", "Βιντεοκάμερα", "Ποδήλατο",           "Ρολόι",     "Κινητό",
    "Λάπτοπ",    "Υπολογιστής",  "Φωτογραφική μηχανή", "Αυτοκίνητο"};

engine::GameObject& Place(engine::GameObject& object, float x, float y) {
    object.transform.localPosition = {x, y, 0};
    return object;
}

BoxUIScript& BuildBox(engine::GameObject& canvas) {
    engine::GameObject& group =
        Place(canvas.CreateChild("BoxUIGroup"), FinalWheelSceneBuilder::SIDE_SLOT.x,
              FinalWheelSceneBuilder::SIDE_SLOT.y);
    engine::Text& caption =
        Rimmed(AddLabel(group, "Caption", "ΔΩΡΟ", {200, 40}, 30, kLightGold), kDeepBlue);
    Place(caption.gameObject(), 0, 76);
    engine::GameObject& object = group.CreateChild("BoxUI");
    object.transform.size = {130, 130};
    auto& preview = object.AddComponent<engine::Image>();
    preview.sprite = BoxUIScript::BOX_SPRITE;
    preview.preserveAspect = true;
    preview.raycastTarget = false;
    auto& box = object.AddComponent<BoxUIScript>();
    box.Preview = &preview;
    // Copied index by index, so a present's number picks the same image here as in the presents
    // room, which uses PRESENT_SPRITES too.
    for (std::size_t i = 0; i < box.Sprites.size(); ++i)
        box.Sprites[i] = BoxUIScript::PRESENT_SPRITES[i];
    return box;
}

}  // namespace

void BuildSingleFinalWheelScene(engine::Scene& scene, SinglePlayerData& playerSM,
                                SoundManager& soundManager) {
    engine::GameObject& controllerObject = scene.CreateObject("SingleFinalWheelScene");
    auto& controller = controllerObject.AddComponent<SingleFinalWheelScene>();
    controller.PlayerSM = &playerSM;
    engine::GameObject& canvas = FinalWheelSceneBuilder::Build(scene, controller, soundManager);
    // The box is a child of the canvas that Build returns, so the controller's BoxUI is still null
    // while Build runs.
    controller.BoxUI = &BuildBox(canvas);
    // Drawn with the board and the displays, below the keyboard and the dialogs.
    canvas.Find("BoxUIGroup")->SetAsLastSibling();
    // Each call moves its object to the end of the siblings, so the order of the calls decides the
    // result: the box, then the keyboard, then the overlay on top. Swapping them would put the
    // keyboard over the dialogs.
    if (engine::GameObject* keyboard = canvas.Find("Keyboard"))
        keyboard->SetAsLastSibling();
    if (engine::GameObject* overlay = canvas.Find("Overlay"))
        overlay->SetAsLastSibling();
}

void BuildPresentsRoomScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());

    engine::GameObject& controllerObject = scene.CreateObject("PresentsRoomSceneScript");
    auto& room = controllerObject.AddComponent<PresentsRoomSceneScript>();

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::FocusScope>();
    canvas.transform.size = {w, h};
    // With the pivot in the corner, the positions of the children count from the lower left, which
    // makes w / 2, h / 2 the middle of the screen.
    canvas.transform.pivot = {0, 0};
    engine::Image& background = AddImage(canvas, "Background", {w, h}, kDeepBlue);
    background.raycastTarget = false;
    Place(background.gameObject(), w / 2, h / 2);

    engine::Text& title = AddLabel(canvas, "Title", "ΤΑ ΔΩΡΑ ΜΟΥ", {w - 300, 120}, 80, kGold);
    title.style.outline = 4;
    title.style.outlineColor = kDarkGold;
    Place(title.gameObject(), w / 2, h - 150);

    AddExitButton(canvas).AddListener([&room] { room.OnExitClicked(); });

    constexpr float kCell = 300;
    constexpr float kGap = 40;
    // These are the coordinates of the first cell's centre. On a screen 1080 wide the columns lie
    // at 200, 540 and 880, so the outer cells end 50 units from the edges. Rows step down by 470,
    // which leaves 170 under a cell for its name.
    const float left = w / 2 - kCell - kGap;
    const float top = h - 470;
    std::array<engine::Text*, PRESENT_COUNT> names{};
    for (int i = 0; i < PRESENT_COUNT; ++i) {
        const float x = left + static_cast<float>(i % 3) * (kCell + kGap);
        const float y = top - static_cast<float>(i / 3) * (kCell + 170);
        engine::Image& frame = AddPanel(canvas, "GiftCell" + std::to_string(i), {kCell, kCell},
                                        kPanelBlue, 40, 6, kGold);
        auto& press = frame.gameObject().AddComponent<engine::Button>();  // tells about it
        press.targetGraphic = &frame;
        // The index is copied because the loop variable is gone by the time of a press; the room
        // is a component of this same scene and can be held by reference.
        press.AddListener([&room, i] { room.OnPresentClicked(static_cast<std::size_t>(i)); });
        engine::GameObject& cellObject = Place(frame.gameObject(), x, y);
        engine::GameObject& picture = cellObject.CreateChild("Image");
        picture.transform.size = {kCell - 50, kCell - 50};
        auto& image = picture.AddComponent<engine::Image>();
        image.sprite = kLockedSprite;
        image.preserveAspect = true;
        // The picture covers most of the frame and must let presses through to it, since the
        // button sits on the frame.
        image.raycastTarget = false;
        auto& cell = cellObject.AddComponent<GiftCell>();
        cell.Image = &image;
        engine::Text& name = AddText(cellObject, "Name", kPresentNames[i], {kCell, 110}, 40,
                                     engine::Color::White(), true);
        // The cell's lower edge is at -150. Centred at -215 with a height of 110, the name spans
        // -160 to -270 and stays clear of the next row, whose cells begin at -320.
        Place(name.gameObject(), 0, -kCell / 2 - 65);
        names[static_cast<std::size_t>(i)] = &name;
        // Names, cells and sprites share the index i with the won flags, so an entry out of step
        // would show or name the wrong present.
        room.GiftNames[static_cast<std::size_t>(i)] = kPresentNames[i];
        room.GiftCells[static_cast<std::size_t>(i)] = &cell;
        room.GiftSprites[static_cast<std::size_t>(i)] =
            BoxUIScript::PRESENT_SPRITES[static_cast<std::size_t>(i)];
    }
    // One size for every name, the longest's.
    ShareFontSize(runtime.renderer(), {names[0], names[1], names[2], names[3], names[4], names[5],
                                       names[6], names[7], names[8]});
    room.CanvasTransform = &canvas;
}

void RegisterSingleFinalScenes(engine::Runtime& runtime, SinglePlayerData& playerSM,
                               SoundManager& soundManager) {
    // The builder is stored and runs later, so playerSM and soundManager, captured by reference,
    // must still exist whenever the scene is loaded. The presents room needs neither, as it reads
    // its flags from the runtime's preferences.
    runtime.RegisterScene(GameKeys::SINGLE_FINAL_WHEEL_SCENE,
                          [&playerSM, &soundManager](engine::Scene& scene) {
                              BuildSingleFinalWheelScene(scene, playerSM, soundManager);
                          });
    runtime.RegisterScene(GameKeys::PRESENTS_SCENE, BuildPresentsRoomScene);
}

}  // namespace Vortanas
