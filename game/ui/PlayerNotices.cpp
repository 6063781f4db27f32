/*
 * Turns a changed count of failed writes into a notice on the current screen. Update compares the
 * engine's counter with the last value seen and keeps a pending flag across frames, so the notice
 * can follow the player to another screen. Unavailable scenes bypass that flag and go straight to
 * Show.
 */
#include "ui/PlayerNotices.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "ui/MessagePanel.h"

namespace Vortanas {

PlayerNotices& PlayerNotices::Create(engine::Runtime& runtime) {
    engine::GameObject& object = runtime.CreateObject("PlayerNotices");
    runtime.DontDestroyOnLoad(object);
    auto& notices = object.AddComponent<PlayerNotices>();
    notices.messagePanel_ = BuildMessagePanel;
    // Starting from the present count means failures before this point raise no notice.
    notices.seenFailures_ = engine::WriteFailureCount();
    runtime.SetSceneUnavailableHandler(
        [&notices](const std::string&) { notices.Show(SCENE_UNAVAILABLE); });
    return notices;
}

void PlayerNotices::Show(const std::string& message) {
    if (runtime().currentScene() == nullptr)
        return;
    ShowMessage(runtime(), messagePanel_, runtime().Find("Canvas"), message, MessageResult::None,
                MessageButtons::Close);
}

void PlayerNotices::Update() {
    const std::size_t failures = engine::WriteFailureCount();
    if (failures != seenFailures_) {
        seenFailures_ = failures;
        pending_ = true;
    }
    if (!pending_)
        return;
    const std::size_t screen = runtime().sceneSerial();
    if (screen == noticedOn_) {
        pending_ = false;
        return;
    }
    if (screen == shownOn_) {
        // The screen outlived the frame of the notice: the player sees it.
        noticedOn_ = screen;
        pending_ = false;
        return;
    }
    // Shown again when the screen changed in the frame of the failure.
    Show(SAVE_FAILED);
    // pending_ stays set: the next Update either confirms this screen or shows the notice again on
    // its successor.
    shownOn_ = screen;
}

}  // namespace Vortanas
