/*
 * Builds the widgets for choosing players and stores pointers to them in the controller, which
 * runs the flow afterwards. BuildPlayersSelectionLayout sets the shared fields and calls
 * BuildPlayerSlots for the title and the four seats; BuildCandidatesPanel is a separate call that
 * makes the full-size list and leaves it hidden. The builders take the canvas size from its
 * transform, so that must be set first. Slots are placed in canvas coordinates, whereas the list's
 * children are placed from the centre of its cover.
 */
#include "profiles/PlayersSelectionLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profiles/AllPlayersPanel.h"
#include "profiles/AvatarButton.h"
#include "profiles/AvatarPanel.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GridLayout.h"
#include "profiles/PlayersSelectionScene.h"
#include "profiles/ScreenCanvas.h"
#include "ui/MessagePanel.h"
#include "ui/Style.h"

namespace Vortanas {

using namespace ui_style;

void BuildPlayerSlots(engine::GameObject& canvas, std::array<FamilyPlayerData, 4>& slots,
                      PlayersSelectionScene& controller) {
    const float w = canvas.transform.size.x;
    // The title is built empty; the controller's OnEnable writes the text of its TitleKey into it.
    controller.TitleField = &AddScreenTitle(canvas, "", 1825);
    engine::GameObject& seats = canvas.CreateChild("GamePlayers");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject& object = seats.CreateChild("AvatarPanel" + std::to_string(i));
        // Even indexes go left and odd ones right, the first two in the upper row: slot 2 lands at
        // (w/2 - 265, 900), below slot 0. The index is also the slot's file number, so the order
        // of the slots must not change.
        const float x = i % 2 == 0 ? w / 2 - 265 : w / 2 + 265;
        const float y = i < 2 ? 1430.0f : 900.0f;
        object.transform.localPosition = {x, y, 0};
        controller.GamePlayers[i] =
            &AvatarPanel::Build(object, "Παίκτης " + std::to_string(i + 1), slots[i]);
    }
}

void BuildCandidatesPanel(engine::GameObject& canvas, PlayersSelectionScene& controller) {
    const float w = canvas.transform.size.x;
    const float h = canvas.transform.size.y;
    engine::Image& cover = AddImage(canvas, "AllPlayersPanel", {w, h}, kDeepBlue);
    // With the cover at the middle of the canvas, the positions below count from the screen's
    // centre, and x -265 and 265 are the two columns.
    cover.transform().localPosition = {w / 2, h / 2, 0};
    engine::GameObject& root = cover.gameObject();
    auto& panel = root.AddComponent<AllPlayersPanel>();
    AddLabel(root, "Title", "ΔΙΑΛΕΞΕ ΠΑΙΚΤΗ", {1000, 110}, 70, kGold).transform().localPosition = {
        0, 860, 0};

    // Profiles on the left, computer players on the right.
    engine::Image& left =
        AddPanel(root, "ProfilesFrame", {500, 1580}, kPanelBlue, 30, 4, kGold.WithAlpha(0.7f));
    left.raycastTarget = false;
    left.transform().localPosition = {-265, 0, 0};
    engine::Image& right =
        AddPanel(root, "ComputersFrame", {500, 1580}, kPanelBlue, 30, 4, kGold.WithAlpha(0.7f));
    right.raycastTarget = false;
    right.transform().localPosition = {265, 0, 0};
    const engine::Color caption = engine::Color::Rgb(200, 214, 255);
    AddLabel(root, "ProfilesCaption", "Παίκτες", {460, 70}, 48, caption).transform().localPosition =
        {-265, 730, 0};
    AddLabel(root, "ComputersCaption", "Υπολογιστής", {460, 70}, 48, caption)
        .transform()
        .localPosition = {265, 730, 0};

    engine::GameObject& main = root.CreateChild("MainPlayer");
    main.transform.localPosition = {-265, 600, 0};
    engine::GameObject& mainButton = main.CreateChild("MainButton");
    // The main profile's button exists from the start, made by the same builder as the template
    // for the other candidates, and is filled later by ShowLoadedProfiles.
    AvatarButton::BuildTemplate(mainButton);
    controller.MainButton = mainButton.GetComponent<AvatarButton>();

    engine::GameObject& family = root.CreateChild("FamilyPlayers");
    family.transform.localPosition = {-265, 414, 0};
    auto& familyGrid = family.AddComponent<GridLayout>();
    // Twelve family profiles, the most that are kept, make six rows of 190: the last row sits at y
    // 414 - 5 * 190 = -536.
    familyGrid.columns = 2;
    familyGrid.cell = {230, 190};

    engine::GameObject& virtuals = root.CreateChild("VirtualPlayers");
    virtuals.transform.localPosition = {265, 600, 0};
    // Each list is a single column of cells 230 wide, so offsets of -115 and 115 put the two side
    // by side. Sixteen computer players make eight rows in each, the last at y 600 - 7 * 174 =
    // -618, above the back button at -855.
    for (std::size_t column = 0; column < 2; ++column) {
        engine::GameObject& list =
            virtuals.CreateChild("VirtualPlayersList" + std::to_string(column));
        list.transform.localPosition = {column == 0 ? -115.0f : 115.0f, 0, 0};
        auto& grid = list.AddComponent<GridLayout>();
        grid.columns = 1;
        grid.cell = {230, 174};
        controller.VirtualPlayersList[column] = &list;
    }

    engine::Button& back = AddButton(root, "BackButton", "ΠΙΣΩ", {500, 120});
    back.transform().localPosition = {0, -855, 0};
    back.gameObject().AddComponent<engine::BackButton>();
    // The listener holds the controller by reference, so the controller must live as long as the
    // button.
    back.AddListener([&controller] { controller.OnBackButton_Clicked(); });

    if (!controller.ShowVirtualPlayers) {
        // Profiles only: one column in the middle, no empty computers' column.
        for (const char* name : {"ComputersFrame", "ComputersCaption", "VirtualPlayers"})
            root.Find(name)->SetActive(false);
        // Find looks widgets up by the names given above, so renaming one means changing it here
        // too. Only x moves to the middle; the heights stay.
        for (const char* name : {"ProfilesFrame", "ProfilesCaption", "MainPlayer", "FamilyPlayers"})
            root.Find(name)->transform.localPosition.x = 0;
    }

    panel.MainPlayer = &main;
    panel.FamilyPlayers = &family;
    panel.VirtualPlayers = &virtuals;
    controller.AllPlayersPanel = &panel;
    controller.FamilyPlayersList = &family;
    // The template is the builder function itself, which the controller passes to Instantiate for
    // each candidate.
    controller.AvatarButtonTemplate = AvatarButton::BuildTemplate;
    // The list stays hidden until a tap on a slot makes the controller activate its object.
    root.SetActive(false);
}

void BuildPlayersSelectionLayout(engine::GameObject& canvas, std::array<FamilyPlayerData, 4>& slots,
                                 PlayersSelectionScene& controller, GameProfiles& profiles,
                                 const AvatarsAtlas& atlas) {
    controller.CanvasTransform = &canvas;
    controller.MessagePanelTemplate = BuildMessagePanel;
    controller.Profiles = &profiles;
    controller.AvatarsAtlas = &atlas;
    BuildPlayerSlots(canvas, slots, controller);
}

}  // namespace Vortanas
