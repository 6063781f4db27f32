#pragma once
// The maker's other games ("MyGamesScene"): a link button per game opens its page
// in the application store through the platform's URL opener, or says that it
// cannot.

#include <string>

#include "engine/Component.h"

namespace QuorvinGame {

/// Name of the scene.
inline constexpr char MY_GAMES_SCENE[] = "MyGamesScene";

class MyGamesScene : public engine::Component {
public:
    const std::string storeLink = "market://details?id=";
    const std::string vortanaGameLink = "com.Orbelline.Vortanas";
    const std::string quorvinGameLink = "com.Orbelline.Quorvin";

    void OnOpenVortanaUrlButton_Clicked() { OpenURL(storeLink + vortanaGameLink); }
    void OnOpenQuorvinUrlButton_Clicked() { OpenURL(storeLink + quorvinGameLink); }
    void OnExitButton_Clicked();
    /// Opens `url` (or says why it cannot); an empty address is ignored.
    void OpenURL(const std::string& url);
};

}  // namespace QuorvinGame
