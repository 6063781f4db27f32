#pragma once
// Short notices to the player about the game itself rather than the play: a save
// that failed (shown once per screen, however many saves fail on it) and a screen
// that is not available. Each is the message dialog with "Εντάξει", under the
// current screen's canvas; closing it reports MessageResult::None, which no
// screen acts on. One component lives for the whole run (made by the game).

#include <cstddef>
#include <string>

#include "engine/Component.h"
#include "engine/Runtime.h"

namespace Vortanas {

class PlayerNotices : public engine::Component {
public:
    static constexpr char SAVE_FAILED[] = "Το παιχνίδι δεν μπόρεσε να αποθηκευτεί.";
    static constexpr char SCENE_UNAVAILABLE[] =
        "Αυτό το μέρος του παιχνιδιού δεν είναι ακόμη διαθέσιμο.";
    static constexpr char SAVE_UNREADABLE[] =
        "Το αποθηκευμένο παιχνίδι δεν μπορεί να διαβαστεί. Δεν θα σβηστεί.";
    /// A saved game that did not parse and was moved aside.
    static constexpr char SAVE_DAMAGED[] =
        "Το αποθηκευμένο παιχνίδι δεν μπόρεσε να διαβαστεί. Φυλάχτηκε χωριστά και ξεκινά "
        "νέο παιχνίδι.";
    /// Profiles that did not parse and were moved aside.
    static constexpr char PROFILES_DAMAGED[] =
        "Τα προφίλ δεν μπόρεσαν να διαβαστούν. Το αρχείο τους φυλάχτηκε χωριστά.";
    /// Profiles whose file can not be read; it is kept.
    static constexpr char PROFILES_UNREADABLE[] =
        "Τα προφίλ δεν μπορούν να διαβαστούν. Το αρχείο τους δεν θα σβηστεί.";

    /// Makes the run-long notices object, and has the runtime's unavailable
    /// scenes told through it.
    static PlayerNotices& Create(engine::Runtime& runtime);

    /// Shows `message` on the current screen.
    void Show(const std::string& message);

protected:
    void Update() override;

private:
    engine::Template messagePanel_;
    std::size_t seenFailures_ = 0;
    bool pending_ = false;
    std::size_t shownOn_ = 0;    ///< screen the save notice was last shown on
    std::size_t noticedOn_ = 0;  ///< screen whose player has seen the save notice
};

}  // namespace Vortanas
