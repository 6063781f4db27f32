/*
 * Lays out a layer of sectors and answers questions about them by position. Initialize decides for
 * each position whether its number comes from the icon table, the fixed amounts or the caller's
 * list, and passes it to the SectorScript there. The queries and OpenSpecialSector go through At,
 * so a bad index or an unset slot yields a neutral answer or does nothing.
 */
#include "wheels/SectorsScript.h"

#include <algorithm>

#include "core/SectorAmounts.h"
#include "wheels/SectorScript.h"

namespace Vortanas {

void SectorsScript::Initialize(std::span<const Vortanas::SectorType> sectorTypes,
                               std::span<const int> numbers, std::span<const std::string> sprites) {
    // `sprites` has no part in the count, because it is indexed by icon and not by position.
    const std::size_t count =
        std::min({numbers.size(), sectorTypes.size(), static_cast<std::size_t>(SECTOR_COUNT)});
    for (std::size_t i = 0; i < count; ++i) {
        SectorScript* sector = Sectors[i];
        if (sector == nullptr)
            continue;
        const Vortanas::SectorType type = sectorTypes[i];
        int icon = 0;
        int number = 0;
        if (IconOfType(type, icon, number)) {
            const std::string none;
            const std::size_t at = static_cast<std::size_t>(icon);
            // When the list is too short for the icon, the sector still gets its type and number,
            // with an empty sprite name.
            sector->Initialize(type, at < sprites.size() ? sprites[at] : none, number);
        } else if (const int amount = FixedAmount(type); amount > 0) {
            sector->Initialize(type, amount);
        } else {
            // Also reached by None, for which the sector ignores the number and hides itself.
            sector->Initialize(type, numbers[i]);
        }
    }
}

// Numbers stay too, so AmountOfSector answers as before while TypeOfSector gives the new type.
void SectorsScript::SetSectorsType(Vortanas::SectorType type) {
    for (SectorScript* sector : Sectors) {
        if (sector != nullptr)
            sector->SectorType = type;
    }
}

int SectorsScript::AmountOfSector(int index) const {
    const SectorScript* sector = At(index);
    // A sector removed by Open still reports its old number here; only its type tells that it is
    // gone.
    return sector ? sector->Number : 0;
}

Vortanas::SectorType SectorsScript::TypeOfSector(int index) const {
    const SectorScript* sector = At(index);
    return sector ? sector->SectorType : Vortanas::SectorType::None;
}

void SectorsScript::OpenSpecialSector(int index) {
    if (SectorScript* sector = At(index))
        sector->Open();
}

// Sets `icon` and `number` only when it returns true. SecondChange and SecondChange2 share icon 2
// and differ in their number, 50 against 10.
bool SectorsScript::IconOfType(Vortanas::SectorType type, int& icon, int& number) {
    using T = Vortanas::SectorType;
    switch (type) {
        case T::Bankrupt:
            icon = 0, number = 0;
            return true;
        case T::DoubleScore:
            icon = 1, number = 50;
            return true;
        case T::SecondChange:
            icon = 2, number = 50;
            return true;
        case T::MysteryCard:
            icon = 3, number = 0;
            return true;
        case T::LooseTurn:
            icon = 4, number = 0;
            return true;
        case T::Star:
            icon = 5, number = 50;
            return true;
        case T::SecondChange2:
            icon = 2, number = 10;
            return true;
        case T::Balader:
            icon = 6, number = 50;
            return true;
        default:
            return false;
    }
}

int SectorsScript::FixedAmount(Vortanas::SectorType type) {
    // The namespace qualifier is needed: a bare FixedAmount would find this member and call itself
    // without end.
    return Vortanas::FixedAmount(type);
}

SectorScript* SectorsScript::At(int index) const {
    // Checked before the cast, which would turn a negative index into a huge one. The result can
    // still be null for a slot that was never set.
    if (index < 0 || index >= SECTOR_COUNT)
        return nullptr;
    return Sectors[static_cast<std::size_t>(index)];
}

}  // namespace Vortanas
