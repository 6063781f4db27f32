/*
 * Lays out the profiles screen in code and wires it to its controller. BuildCreateProfilesScene
 * places the main profile, the family grid and the two buttons on the canvas, then adds the
 * keyboard and the editor that covers them, and last creates the controller and gives it pointers
 * to what was built. Taps reach the controller and the editor through listeners that hold
 * references to them, so these objects have to live as long as the buttons. RegisterProfileScenes
 * hands the runtime a function that does all this when the scene is loaded.
 */
#include "profiles/CreateProfilesSceneBuilder.h"

#include "board/Keyboard.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/CreateProfilePanel.h"
#include "profiles/CreateProfilesScene.h"
#include "profiles/FamilyProfilesPanel.h"
#include "profiles/GameProfiles.h"
#include "profiles/GridLayout.h"
#include "profiles/ProfileButton.h"
#include "profiles/ScreenCanvas.h"
#include "profiles/SimpleAvatarButton.h"
#include "ui/MessagePanel.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

using namespace ui_style;

constexpr engine::Color kFieldBlue = engine::Color::Rgb(40, 52, 120);

// Makes a button with AddButton and recolours it. It relies on that button carrying an Image and
// having a child named "Text" with a Text component; both are used without a null check, so a
// change to AddButton's structure must be followed here.
engine::Button& AddBlueButton(engine::GameObject& parent, std::string name, std::string caption,
                              engine::Vector2 size) {
    engine::Button& button = AddButton(parent, std::move(name), std::move(caption), size);
    button.gameObject().GetComponent<engine::Image>()->color = kTileBlue;
    button.gameObject().GetComponent<engine::Image>()->borderColor = kGold;
    button.gameObject().Find("Text")->GetComponent<engine::Text>()->style.color =
        engine::Color::White();
    return button;
}

/// The editor: a full-screen cover with the two rows of pictures (five to a line,
/// so that each picture takes a finger's tap on a narrow phone), the name field
/// and the buttons, above the keyboard's place.
CreateProfilePanel& BuildEditor(engine::GameObject& canvas, Keyboard& keyboard) {
    const float w = canvas.transform.size.x;
    const float h = canvas.transform.size.y;
    engine::Image& cover = AddImage(canvas, "CreateProfilePanel", {w, h}, kDeepBlue);
    // Positions are centres: half the canvas size puts the cover exactly over the screen. The
    // children below are placed from the cover's centre, so y is positive above the middle and
    // negative below it.
    cover.transform().localPosition = {w / 2, h / 2, 0};
    engine::GameObject& root = cover.gameObject();
    auto& panel = root.AddComponent<CreateProfilePanel>();
    panel.Keyboard = &keyboard;
    panel.SimpleAvatarButtonTemplate = SimpleAvatarButton::BuildTemplate;

    // At 1130 high and centred on 385, the frame reaches from 950 down to -180, which takes in
    // everything from the title at 850 to the hint at -120.
    engine::Image& frame = AddPanel(root, "Frame", {w - 40, 1130}, kPanelBlue, 40, 6, kGold);
    // The frame is decoration only, so it takes no part in hit testing.
    frame.raycastTarget = false;
    frame.transform().localPosition = {0, 385, 0};
    AddLabel(root, "Title", "ΕΙΚΟΝΑ ΚΑΙ ΟΝΟΜΑ", {1000, 100}, 64, kGold).transform().localPosition =
        {0, 850, 0};
    const engine::Vector2 cell{176, MinTouchTarget(w)};
    for (int row = 0; row < 2; ++row) {
        engine::GameObject& images = root.CreateChild("ImagesRow" + std::to_string(row));
        // Each row of pictures gets the height of two grid lines, so the second starts two cells
        // lower: with a cell 120 high they start at 730 and 490. Two lines of five hold ten
        // pictures; an eleventh in the first row would run into the second.
        images.transform.localPosition = {0, 730.0f - static_cast<float>(row) * 2 * cell.y, 0};
        auto& grid = images.AddComponent<GridLayout>();
        grid.columns = 5;
        grid.cell = cell;
        panel.ImagesRows[static_cast<std::size_t>(row)] = &images;
    }

    Rimmed(AddLabel(root, "NameCaption", "Όνομα", {300, 70}, 50, engine::Color::Rgb(200, 214, 255)),
           kPanelBlue)
        .transform()
        .localPosition = {0, 225, 0};
    engine::Image& field =
        AddPanel(root, "NameField", {760, 120}, kFieldBlue, 30, 5, engine::Color::White());
    field.transform().localPosition = {0, 125, 0};
    auto& input = field.gameObject().AddComponent<engine::InputField>();
    input.targetGraphic = &field;
    input.textComponent =
        &AddLabel(field.gameObject(), "Text", "", {720, 110}, 64, engine::Color::White());
    // The placeholder has the size of the text label, so the two lie on top of each other, 20 in
    // from either side of the 760 wide field.
    input.placeholder = &AddLabel(field.gameObject(), "Placeholder", "Γράψε ένα όνομα", {720, 110},
                                  50, engine::Color::White().WithAlpha(0.45f));
    panel.NameField = &input;

    engine::Button& space = AddBlueButton(root, "SpaceButton", "ΚΕΝΟ", {300, 120});
    // The three buttons are 300 wide and 340 apart, which leaves gaps of 40 and a line from -490
    // to 490.
    space.transform().localPosition = {-340, -20, 0};
    space.AddListener([&panel] { panel.OnSpaceButton_Clicked(); });
    engine::Button& cancel = AddBlueButton(root, "CloseButton", "ΑΚΥΡΟ", {300, 120});
    cancel.transform().localPosition = {0, -20, 0};
    cancel.gameObject().AddComponent<engine::BackButton>();
    // Cancel only hides the editor. No notification goes out, so the profiles and their file stay
    // as they were.
    cancel.AddListener([&root] { root.SetActive(false); });
    engine::Button& done = AddButton(root, "DoneButton", "ΟΚ", {300, 120});
    done.transform().localPosition = {340, -20, 0};
    done.AddListener([&panel] { panel.OnDoneButton_Clicked(); });
    AddText(root, "Hint", "Διάλεξε εικόνα· η κενή εικόνα σβήνει το προφίλ.", {1000, 70}, 40,
            engine::Color::White().WithAlpha(0.75f))
        .transform()
        .localPosition = {0, -120, 0};
    // Hidden only after everything is in place. The controller's Start still adds the pictures
    // while it is hidden, before the first Open.
    root.SetActive(false);
    return panel;
}

}  // namespace

void BuildCreateProfilesScene(engine::Scene& scene, GameProfiles& profiles,
                              const AvatarsAtlas& atlas, SoundManager* soundManager) {
    engine::GameObject& canvas = AddScreenCanvas(scene);
    const float w = canvas.transform.size.x;
    const float cx = w / 2;
    AddScreenTitle(canvas, "ΠΡΟΦΙΛ ΠΑΙΚΤΩΝ", 1825);

    AddCaption(canvas, "MainCaption", "Κύριο προφίλ", cx, 1660);
    engine::GameObject& main = canvas.CreateChild("MainProfileButton");
    // The main button is built in place by the same function the family panel uses as its
    // template, so a change to that function shows in both.
    ProfileButton::BuildTemplate(main);
    main.transform.localPosition = {cx, 1470, 0};
    auto* mainButton = main.GetComponent<ProfileButton>();
    // ApplyEdit looks at this flag to choose between writing MainProfile and rebuilding the family
    // list.
    mainButton->IsMain = true;

    AddCaption(canvas, "FamilyCaption", "Οικογένεια", cx, 1270);
    engine::GameObject& list = canvas.CreateChild("FamilyProfilesList");
    list.transform.localPosition = {cx, 1090, 0};
    auto& grid = list.AddComponent<GridLayout>();
    grid.columns = 4;
    grid.cell = {250, 296};
    auto& family = canvas.AddComponent<FamilyProfilesPanel>();
    family.ProfileButtonTemplate = ProfileButton::BuildTemplate;
    family.FamilyProfilesList = &list;
    // The same limit GameProfiles applies when it reads the file, so each family profile it keeps
    // finds a place in the list, and a list saved from here is not cut at the next load.
    family.MaxButtons = GameProfiles::MAX_FAMILY_PROFILES;

    engine::Button& create =
        AddBlueButton(canvas, "CreateProfileButton", "+ ΝΕΟ ΠΡΟΦΙΛ", {860, 140});
    create.transform().localPosition = {cx, 270, 0};
    engine::Button& exit = AddButton(canvas, "ExitButton", "ΕΞΟΔΟΣ", {860, 140});
    exit.transform().localPosition = {cx, 100, 0};
    exit.gameObject().AddComponent<engine::BackButton>();

    // Built before the editor, which needs a reference to it.
    Keyboard& keyboard = BuildKeyboard(canvas, soundManager);
    CreateProfilePanel& editor = BuildEditor(canvas, keyboard);
    // The editor was added later and covers the whole screen, so it would lie over the keyboard;
    // moving the keyboard to the end puts it back on top.
    keyboard.gameObject().SetAsLastSibling();

    auto& controller =
        scene.CreateObject("CreateProfilesScene").AddComponent<CreateProfilesScene>();
    // The controller's Start uses these pointers to add the pictures and show the profiles, so
    // they have to be set before it runs.
    controller.AvatarsAtlas = &atlas;
    controller.CreateProfilePanel = &editor;
    controller.MainProfileButton = mainButton;
    controller.FamilyProfilesPanel = &family;
    controller.CreateProfileButton = &create;
    controller.Profiles = &profiles;
    controller.MessagePanelTemplate = BuildMessagePanel;
    controller.CanvasTransform = &canvas;
    // The editor shows its own dialogs about a missing picture or name. It gets the canvas as
    // their parent, not itself, so they don't depend on the editor's own object.
    editor.MessagePanelTemplate = BuildMessagePanel;
    editor.CanvasTransform = &canvas;
    create.AddListener([&controller] { controller.OnCreateProfileButton_Clicked(); });
    exit.AddListener([&controller] { controller.OnExitButton_Clicked(); });
}

void RegisterProfileScenes(engine::Runtime& runtime, GameProfiles& profiles,
                           const AvatarsAtlas& atlas, SoundManager& soundManager) {
    // The references are kept by the registered function, and the scene can be built more than
    // once (a removal loads it again). The profiles, the atlas and the sound manager must
    // therefore outlive the registration, not just one scene.
    runtime.RegisterScene(GameKeys::CREATE_PROFILES_SCENE,
                          [&profiles, &atlas, &soundManager](engine::Scene& scene) {
                              BuildCreateProfilesScene(scene, profiles, atlas, &soundManager);
                          });
}

}  // namespace Vortanas
