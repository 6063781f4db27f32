/*
 * Looks up names in two pairs of constant tables, one Greek and one English. An index picks the
 * table by its parity and the entry by its half, so neighbouring indices alternate between female
 * and male names.
 */
#include "profiles/Nicknames.h"

#include <array>
#include <string_view>

namespace MyTools {
namespace {

constexpr std::array<std::string_view, 17> kGreekFemale{
    "Χαρά",    "Αμαλία",   "Μαρία",    "Χριστίνα",  "Ελισάβετ",  "Βάσια",
    "Ελένη",   "Λουκία",   "Βαρβάρα",  "Παναγιώτα", "Ευαγγελία", "Λυδία",
    "Χαρούλα", "Βασιλική", "Κατερίνα", "Ελευθερία", "Μαργαρίτα"};
constexpr std::array<std::string_view, 17> kGreekMale{
    "Μάρκος",   "Γιάννης", "Γιώργος",    "Δημήτρης",    "Νίκος",    "Κώστας",
    "Βαγγέλης", "Μιχάλης", "Τάσος",      "Αχιλλέας",    "Σταμάτης", "Γρηγόρης",
    "Χρήστος",  "Θοδωρής", "Βαλεντίνος", "Χρυσόστομος", "Ηλίας"};
constexpr std::array<std::string_view, 8> kEnglishMale{"James",   "John",  "Robert",  "Michael",
                                                       "William", "David", "Richard", "Joseph"};
constexpr std::array<std::string_view, 8> kEnglishFemale{
    "Mary", "Patricia", "Jennifer", "Linda", "Elizabeth", "Barbara", "Susan", "Jessica"};

}  // namespace

std::string Nicknames::GetGreekName(int index) {
    // The limit equals both tables together, 17 + 17 = 34; a changed table size needs a changed
    // constant, or the lookup below leaves the array or misses names.
    if (index < 0 || index >= GREEK_NAMES)
        return {};
    // Index 5 gives position 2 and, being odd, the male table: "Γιώργος".
    const auto position = static_cast<std::size_t>(index / 2);
    return std::string(index % 2 == 0 ? kGreekFemale[position] : kGreekMale[position]);
}

std::string Nicknames::GetName(int index) {
    if (index < 0 || index >= ENGLISH_NAMES)
        return {};
    // Here even indices are male: 4 gives "Robert" and 5 gives "Jennifer".
    const auto position = static_cast<std::size_t>(index / 2);
    return std::string(index % 2 == 0 ? kEnglishMale[position] : kEnglishFemale[position]);
}

}  // namespace MyTools
