/*
 * Puts together the Greek sentences for a stopped wheel and a new turn from fixed phrases and the
 * values passed in.
 */
#include "round/RoundSpeech.h"

namespace Vortanas::round_speech {

std::string WheelStopped(int amount) {
    return "Ο τροχός σταμάτησε στο " + std::to_string(amount) + ".";
}

std::string WheelStopped(SectorType type) {
    // Each phrase brings its own preposition and article, which change with the noun; this general
    // one stays for a sector without a case below.
    const char* sector = "σε ειδικό τομέα";
    switch (type) {
        case SectorType::Bankrupt:
            sector = "στη Χρεωκοπία";
            break;
        case SectorType::DoubleScore:
            sector = "στους διπλούς πόντους";
            break;
        case SectorType::SecondChange:
        case SectorType::SecondChange2:
            sector = "στη 2η ευκαιρία";
            break;
        case SectorType::MysteryCard:
            sector = "στις κάρτες μυστηρίου";
            break;
        case SectorType::LooseTurn:
            sector = "στο «Χάνεις τη σειρά σου»";
            break;
        case SectorType::Star:
            sector = "στο αστέρι του τζάκποτ";
            break;
        case SectorType::Balader:
            sector = "στον μπαλαντέρ";
            break;
        default:
            break;
    }
    return std::string("Ο τροχός σταμάτησε ") + sector + ".";
}

// A computer's turn leaves out the call to spin and the score: with an empty name it is just
// "Σειρά: υπολογιστής.". A person named Μαρία with 1500 hears "Σειρά: Μαρία. Γύρισε τον τροχό.
// Σκορ γύρου: 1500."
std::string Turn(const std::string& name, bool computer, int roundScore) {
    if (computer)
        return "Σειρά: " + (name.empty() ? std::string("υπολογιστής") : name + " (υπολογιστής)") +
               ".";
    const std::string who = name.empty() ? std::string("Σειρά σου.") : "Σειρά: " + name + ".";
    return who + " Γύρισε τον τροχό. Σκορ γύρου: " + std::to_string(roundScore) + ".";
}

}  // namespace Vortanas::round_speech
