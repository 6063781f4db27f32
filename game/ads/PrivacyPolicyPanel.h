#pragma once
// The consent panel: asks whether the player agrees to personalised ads. Made from
// its template by the main menu when no answer is stored and by the settings
// screen on request, under the screen's canvas at the centre of the screen. Either
// answer is stored (AdsManager::SetUserConsent, or the preferences store directly
// when there is no manager) and the panel destroys its object; the policy link
// opens the privacy-policy page and leaves the panel open.

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace MyUtilities {

enum class UserConsent : int;

class PrivacyPolicyPanel : public engine::Component {
public:
    // Set by the template.
    engine::Button* AgreeButton = nullptr;
    engine::Button* NoThanksButton = nullptr;
    engine::Button* PrivacyPolicyButton = nullptr;
    /// Site of the policy page; empty: the manager's setting (or the default).
    std::string PrivacyPolicyAddress;
    /// The title, question and note, said to a screen reader when the panel starts.
    std::string Spoken;

    void OnNoThanksButton_Clicked();
    void OnAgreeButton_Clicked();
    void OnPrivacyPolicyButton_Clicked();
    /// The back key: closes the panel keeping a stored answer; with none stored
    /// it answers as "Όχι, ευχαριστώ" (no personalised ads).
    void OnBack();

    /// The page the policy link opens.
    std::string PrivacyPolicyUrl() const;
    /// An answer was given; the panel is going away.
    bool IsAnswered() const { return answered_; }

protected:
    void Start() override;

private:
    void Answer(UserConsent consent);
    bool answered_ = false;
};

/// Template of the panel (engine::Template): the root takes the whole screen and
/// holds PrivacyPolicyPanel; "Panel" holds the question, the buttons "AgreeButton"
/// and "NoThanksButton", the link "PrivacyPolicyButton" and, last, "Back" (the
/// back key's target). The root is a focus scope whose default is "AgreeButton".
void BuildPrivacyPolicyPanel(engine::GameObject& root);

}  // namespace MyUtilities
