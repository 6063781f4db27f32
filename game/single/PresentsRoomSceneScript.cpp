/*
 * Fills the cells of the presents room and answers presses on them. Start hands every cell its
 * image and then calls UpdatePresents, which reads the won flags from the preferences and uncovers
 * the matching cells. A press reads the flags again and picks one of two message texts from them.
 */
#include "single/PresentsRoomSceneScript.h"

#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "single/BoxUIScript.h"
#include "single/GiftCell.h"
#include "ui/MessagePanel.h"

namespace Vortanas {

void PresentsRoomSceneScript::Start() {
    for (std::size_t i = 0; i < GiftCells.size(); ++i) {
        if (GiftCells[i] != nullptr)
            GiftCells[i]->Init(GiftSprites[i]);
    }
    // Comes after the loop because Show puts up the image that Init has stored.
    UpdatePresents();
}

void PresentsRoomSceneScript::UpdatePresents() {
    const auto won = BoxUIScript::WonPresents(runtime().preferences());
    for (std::size_t i = 0; i < GiftCells.size(); ++i) {
        if (won[i] && GiftCells[i] != nullptr)
            GiftCells[i]->Show();
    }
}

std::string PresentsRoomSceneScript::PresentText(std::size_t index, bool won) const {
    const std::string name = index < GiftNames.size() ? GiftNames[index] : "";
    return won ? "«" + name + "»: το κέρδισες σε τελικό γύρο."
               : "«" + name +
                     "»: κερδίζεται στον τελικό γύρο, με την κάρτα του δώρου ή του τζάκποτ.";
}

void PresentsRoomSceneScript::OnPresentClicked(std::size_t index) {
    // The index check also covers the read of the won flags below, which have the same nine
    // entries.
    if (index >= GiftNames.size() || CanvasTransform == nullptr)
        return;
    const bool won = BoxUIScript::WonPresents(runtime().preferences())[index];
    ShowMessage(runtime(), BuildMessagePanel, CanvasTransform, PresentText(index, won),
                MessageResult::Close, MessageButtons::Close);
}

void PresentsRoomSceneScript::OnExitClicked() {
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

}  // namespace Vortanas
