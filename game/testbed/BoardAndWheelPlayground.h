#pragma once
// A board-and-wheel playground for trying the pieces by hand (`vortana --scene
// BoardAndWheelPlayground`): a puzzle on the board, the main wheel and the
// keyboard wired together with no rules of any mode. Spin (swipe or the button),
// call a consonant, open a vowel, type a solution, draw another puzzle.

#include <any>
#include <string>

#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"

namespace engine {
class Button;
class Runtime;
class Scene;
class Text;
}  // namespace engine

namespace Vortanas {

class Keyboard;
class Matrix;
class SoundManager;
class VortanaScript;

class BoardAndWheelPlayground : public engine::Component {
public:
    static constexpr char SCENE_NAME[] = "BoardAndWheelPlayground";

    Vortanas::Matrix* Matrix = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;
    Vortanas::VortanaScript* Wheel = nullptr;
    engine::Text* StatusUI = nullptr;
    engine::Text* ScoreUI = nullptr;

    void OnNewPuzzleButton_Clicked();
    void OnVowelButton_Clicked();
    void OnSolveButton_Clicked();
    void OnSpinButton_Clicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    MyTools::NotificationSubscriptions subscriptions_;
    void OnMatrixFinished(const void* sender, const std::any& args);
    void OnPanelOpened(const void* sender, const std::any& args);
    void OnWheelIsReady(const void* sender, const std::any& args);
    void OnWheelStoppedOnDefaultSector(const void* sender, const std::any& args);
    void OnWheelStoppedOnSpecialSector(const void* sender, const std::any& args);
    void OnKeyPressed(const void* sender, const std::any& args);
    void OnSolveKeyPressed(const void* sender, const std::any& args);
    void SetStatus(const std::string& text);
    void ShowScore();

    int amount_ = 0;
    int score_ = 0;
    bool busy_ = false;  ///< the board or the wheel is working
};

/// Builds the playground scene.
void BuildBoardAndWheelPlayground(engine::Scene& scene, Vortanas::SoundManager& soundManager);
/// Registers it under BoardAndWheelPlayground::SCENE_NAME.
void RegisterBoardAndWheelPlayground(engine::Runtime& runtime,
                                     Vortanas::SoundManager& soundManager);

}  // namespace Vortanas
