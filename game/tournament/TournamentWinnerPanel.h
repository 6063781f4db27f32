#pragma once
// The panel that shows a tournament's champion over the programme: the picture and
// name of the winner on the city's picture. Closing it gives a human winner the
// city's trophy and opens the next city; a computer champion opens nothing.

#include <array>
#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Preferences;
class Text;
}  // namespace engine

namespace Vortanas {

class TournamentWinnerPanel : public engine::Component {
public:
    engine::Image* AvatarImage = nullptr;
    engine::Text* PlayerNameField = nullptr;
    std::array<engine::Image*, 2> CityImage{};
    /// Athens, Paris, Kairo, Sydney, London.
    std::array<std::string, 5> CitySprites{"City-Athens", "City-Paris", "City-Kairo", "City-Sydney",
                                           "City-London"};
    TournamentCity tournamentCity = TournamentCity::None;
    bool isMain = false;

    void Load(const std::string& avatarSprite, const std::string& playerName, bool main,
              TournamentCity city);
    /// The city's picture in both images; both hidden for a city without one.
    void SetCityImage(TournamentCity city);
    void UnlockNextTournament(TournamentCity city);
    void UnlockTrophy(const char* key);
    void UnlockTournament(const char* key);
    /// Writes the keys for a human winner, then loads "MainScene".
    void OnCloseButton_Clicked();

    /// Fills `root` (hidden) with the panel's widgets and the component.
    static TournamentWinnerPanel& Build(engine::GameObject& root);
};

}  // namespace Vortanas
