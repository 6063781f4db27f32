#pragma once
// The dialog template and the screens' ShowMessage convention: a fresh dialog from
// the template at the centre of the screen (integer halves, depth 0) under the
// canvas, shown with the text, result and buttons given.

#include <string>

#include "engine/Runtime.h"
#include "ui/LanguageManager.h"

namespace engine {
class GameObject;
}

namespace Vortanas {

class DialogScript;

/// Template of the message dialog (engine::Template): a root with DialogScript and
/// the sliding "Panel" holding "MessageUI" and the buttons "ButtonA", "ButtonB" and
/// "ButtonC", each with a caption child "Text", over the dimmed "ModalLayer"; the
/// panel's last child "Back" takes the back key. The panel rests left of the screen.
void BuildMessagePanel(engine::GameObject& root);

/// Instantiates `messagePanelTemplate` as "Dialog" under `canvas` and shows
/// `message`. Returns the dialog (owned by its object, which destroys itself once
/// closed), or null when the template made no DialogScript.
DialogScript* ShowMessage(engine::Runtime& runtime, const engine::Template& messagePanelTemplate,
                          engine::GameObject* canvas, const std::string& message,
                          MessageResult messageResult, MessageButtons messageButtons);

/// As above with the text of `messageKeys` in the language of `languageManager`.
DialogScript* ShowMessage(engine::Runtime& runtime, const engine::Template& messagePanelTemplate,
                          engine::GameObject* canvas, const LanguageManager& languageManager,
                          MessageKeys messageKeys, MessageResult messageResult,
                          MessageButtons messageButtons);

/// Opens `url` through the platform's opener; when it cannot be opened, a dialog
/// under `canvas` says so and gives the address.
void OpenLink(engine::Runtime& runtime, engine::GameObject* canvas, const std::string& url);

}  // namespace Vortanas
