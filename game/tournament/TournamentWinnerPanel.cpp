/*
 * Shows the champion of a finished tournament and, when a person won, opens the next one on
 * closing. Build creates the widgets and leaves the panel hidden; its user calls Load with the
 * winner and the city, then activates it. Load keeps the human flag and the city in the component,
 * and the close button acts on those stored values before it leaves for the main scene.
 */
#include "tournament/TournamentWinnerPanel.h"

#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tournament/TournamentCities.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

// Gives the city's place in CitySprites, so the two orders must agree: Kairo is 2 and
// CitySprites[2] is "City-Kairo". Any other value gives -1, which means no picture.
int CityIndex(TournamentCity city) {
    switch (city) {
        case TournamentCity::Athens:
            return 0;
        case TournamentCity::Paris:
            return 1;
        case TournamentCity::Kairo:
            return 2;
        case TournamentCity::Sydney:
            return 3;
        case TournamentCity::London:
            return 4;
        default:
            return -1;
    }
}

}  // namespace

void TournamentWinnerPanel::Load(const std::string& avatarSprite, const std::string& playerName,
                                 bool main, TournamentCity city) {
    if (AvatarImage != nullptr)
        AvatarImage->sprite = avatarSprite;
    if (PlayerNameField != nullptr)
        PlayerNameField->text = playerName;
    // Kept for OnCloseButton_Clicked, which receives no arguments of its own.
    isMain = main;
    tournamentCity = city;
    SetCityImage(city);
}

void TournamentWinnerPanel::SetCityImage(TournamentCity city) {
    const int index = CityIndex(city);
    for (engine::Image* image : CityImage) {
        if (image == nullptr)
            continue;
        // Switched both ways on each call, so a panel hidden for a city without a picture shows
        // its images again for the next city that has one.
        image->gameObject().SetActive(index >= 0);
        if (index >= 0)
            image->sprite = CitySprites[static_cast<std::size_t>(index)];
    }
}

void TournamentWinnerPanel::UnlockNextTournament(TournamentCity city) {
    TournamentCities::UnlockNextTournament(runtime().preferences(), city);
}

// Does the same write as UnlockTournament; the key alone decides what is opened.
void TournamentWinnerPanel::UnlockTrophy(const char* key) {
    TournamentCities::Unlock(runtime().preferences(), key);
}

void TournamentWinnerPanel::UnlockTournament(const char* key) {
    TournamentCities::Unlock(runtime().preferences(), key);
}

void TournamentWinnerPanel::OnCloseButton_Clicked() {
    // The unlock comes before the scene change and is skipped for a computer champion, who opens
    // nothing.
    if (isMain)
        UnlockNextTournament(tournamentCity);
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

TournamentWinnerPanel& TournamentWinnerPanel::Build(engine::GameObject& root) {
    using namespace ui_style;
    auto& panel = root.AddComponent<TournamentWinnerPanel>();
    engine::Image& shade = AddImage(root, "Shade", {1080, 1920}, kDeepBlue.WithAlpha(0.85f));
    (void)shade;
    engine::Image& frame = AddImage(root, "Frame", {960, 1300}, engine::Color::White());
    frame.sprite = "WinnerPanel";
    frame.raycastTarget = false;
    engine::GameObject& body = frame.gameObject();
    // On the ribbon of the frame's picture, inside its folds.
    engine::Text& title = AddLabel(body, "Title", "1η ΘΕΣΗ", {540, 84}, 72, kDeepBlue);
    title.transform().localPosition = {0, 478, 0};
    // Two city pictures: the city behind, and its postcard under the name.
    for (std::size_t i = 0; i < 2; ++i) {
        // The large picture covers y -90 to 430, behind the avatar at -70 to 230. The small one
        // covers -425 to -235, between the name, which ends at -205, and the close button, which
        // starts at -460.
        const engine::Vector2 size = i == 0 ? engine::Vector2{820, 520} : engine::Vector2{300, 190};
        engine::Image& city =
            AddImage(body, "CityImage" + std::to_string(i + 1), size, engine::Color::White(), 24);
        city.preserveAspect = true;
        city.raycastTarget = false;
        city.transform().localPosition =
            i == 0 ? engine::Vector3{0, 170, 0} : engine::Vector3{0, -330, 0};
        panel.CityImage[i] = &city;
    }
    // A radius of 150, half the side, makes the square picture a circle.
    engine::Image& avatar = AddImage(body, "AvatarImage", {300, 300}, engine::Color::White(), 150);
    avatar.preserveAspect = true;
    avatar.raycastTarget = false;
    avatar.transform().localPosition = {0, 80, 0};
    panel.AvatarImage = &avatar;
    panel.PlayerNameField = &AddLabel(body, "PlayerNameField", "", {820, 110}, 80, kDeepBlue);
    panel.PlayerNameField->bestFit = true;
    panel.PlayerNameField->transform().localPosition = {0, -150, 0};
    engine::Button& close = AddButton(body, "CloseButton", "ΣΥΝΕΧΕΙΑ", {600, 140});
    close.transform().localPosition = {0, -530, 0};
    close.AddListener([&panel] { panel.OnCloseButton_Clicked(); });
    // Hidden last, once everything is in place; the programme activates it after Load.
    root.SetActive(false);
    return panel;
}

}  // namespace Vortanas
