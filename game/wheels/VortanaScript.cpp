/*
 * Lays out the main wheel's sectors for three game modes and turns a stop position into a sound, a
 * notification or a display text. Each layout fills one array of types and one of numbers, fixing
 * the types first because amounts go only to positions still Default, then hands both to the
 * sector layers and posts the ready notification. A stop is judged by reading the two layers
 * again, the special one taking precedence over the main one. ReportStop also remembers the
 * position, which OpenSpecialSector later uses.
 */
#include "wheels/VortanaScript.h"

#include <array>

#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "wheels/SectorsScript.h"
#include "wheels/WheelBuilder.h"
#include "wheels/WheelLayouts.h"

namespace Vortanas {
namespace {

using T = Vortanas::SectorType;
constexpr int kCount = SectorsScript::SECTOR_COUNT;
// Stop positions are computed from the definition's sector count and then looked up in layers of
// kCount sectors, so the two numbers have to agree.
static_assert(SpinDef::MainWheel().sectors == kCount);
using Types = std::array<T, kCount>;
using Numbers = std::array<int, kCount>;

/// Takes a uniformly random value out of `pool`.
int TakeRandom(std::vector<int>& pool) {
    // The pool must hold at least one value, since the drawn index is used unchecked. Erasing the
    // value means that no entry is dealt twice.
    const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
    const int value = pool[static_cast<std::size_t>(k)];
    pool.erase(pool.begin() + k);
    return value;
}

/// Turns `bankrupts` of the positions 0, 6, 12, 18 into bankrupts at random;
/// returns the positions left.
std::vector<int> PlaceBankrupts(Types& types, int bankrupts) {
    // These positions lie a quarter turn apart on 24 sectors. With bankrupts = 2, two of them
    // become bankrupt and the other two are returned; a count above 4 stops at four.
    std::vector<int> candidates{0, 6, 12, 18};
    for (int n = 0; n < bankrupts && !candidates.empty(); ++n)
        types[static_cast<std::size_t>(TakeRandom(candidates))] = T::Bankrupt;
    return candidates;
}

/// Fills the Default positions, 0 to 23, with values taken at random out of
/// `pool`; once it is empty the rest keep their number.
void DrawAmounts(const Types& types, Numbers& numbers, std::vector<int>& pool) {
    // Positions are visited in ascending order, so when the pool runs short it is the highest
    // Default positions that go without a draw. Types must be final before this runs.
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == T::Default && !pool.empty())
            numbers[i] = TakeRandom(pool);
    }
}

/// Display text of the types that have one of their own.
std::string_view TextOfType(T type) {
    switch (type) {
        case T::Bankrupt:
            return "Χρεωκοπία";
        case T::DoubleScore:
            return "x2";
        case T::SecondChange:
            return "2η ευκαιρία";
        case T::MysteryCard:
            return "Κάρτα ?";
        case T::LooseTurn:
            return "Χάνεις τη σειρά σου";
        case T::Star:
            return "Τζάκποτ";
        case T::Balader:
            return "Μπαλαντέρ";
        case T::Amount1000:
            return "1000";
        case T::Amount3000:
            return "3000";
        case T::Amount4000:
            return "4000";
        case T::Amount4500:
            return "4500";
        case T::Amount6000:
            return "6000";
        case T::Amount8000:
            return "8000";
        case T::Amount2500:
            return "2500";
        case T::Amount1500:
            return "1500";
        case T::Amount2000:
            return "2000";
        // An empty text tells SectorText to show the amount instead.
        default:
            return {};
    }
}

/// Special-layer types that are reported as special when the wheel stops on them.
bool ReportedAsSpecial(T type) {
    switch (type) {
        case T::Bankrupt:
        case T::DoubleScore:
        case T::SecondChange:
        case T::MysteryCard:
        case T::Star:
        case T::Balader:
            return true;
        default:
            return SectorsScript::FixedAmount(type) > 0;
    }
}

}  // namespace

// ------------------------------------------------------------------ layouts

void VortanaScript::InitWheelWith(int levelID, int /*roundId*/, Vortanas::BoosterStatus balader) {
    // Spinning is switched off before the sectors change; this layout does not switch it on again.
    CanRotate(false);
    const int r = WheelLayouts::RoundKind(levelID);
    std::vector<int> amounts = WheelLayouts::SingleAmounts(r);
    Types specials = WheelLayouts::SingleSpecials(r);
    if (balader == Vortanas::BoosterStatus::Disabled)
        specials[0] = T::Balader;

    Types types;
    types.fill(T::Default);
    Numbers numbers{};
    // Every main position is Default here, including those beneath a special sector, so that an
    // amount can lie under a special sector when OpenSpecialSector removes it.
    DrawAmounts(types, numbers, amounts);

    const std::vector<std::string> sprites = IconSprites();
    if (SectorsScript* main = MainLayer())
        main->Initialize(types, numbers, sprites);
    if (SectorsScript* special = SpecialLayer())
        special->Initialize(specials, Numbers{}, sprites);
    PostReady();
}

void VortanaScript::MultiplayerWheel(int bankrupts) {
    std::vector<int> pool;
    // Gives 18 amounts, 100 to 950 in steps of 50.
    for (int amount = 100; amount <= 950; amount += 50)
        pool.push_back(amount);
    Types types;
    types.fill(T::Default);
    Numbers numbers{};

    std::vector<int> left = PlaceBankrupts(types, bankrupts);
    // One amount is dropped per bankrupt to match the positions lost. With 3 bankrupts, 15 amounts
    // stay and the switch below adds two, making 17 for the 16 positions left after the five
    // special types; one amount goes unused.
    for (int n = 0; n < bankrupts && !pool.empty(); ++n)
        TakeRandom(pool);

    std::vector<int> candidates;
    for (int position = 1; position < kCount; position += 2)
        candidates.push_back(position);
    // The even positions that escaped bankruptcy join the twelve odd ones. With 4 bankrupts none
    // are left over, and the odd positions alone still suffice for the five types.
    if (bankrupts <= 3)
        candidates.insert(candidates.end(), left.begin(), left.end());
    for (T type : {T::DoubleScore, T::SecondChange, T::MysteryCard, T::Star, T::LooseTurn}) {
        if (!candidates.empty())
            types[static_cast<std::size_t>(TakeRandom(candidates))] = type;
    }

    switch (bankrupts) {
        case 3:
            pool.insert(pool.end(), {4000, 8000});
            break;
        case 2:
            pool.insert(pool.end(), {2000, 6000});
            break;
        case 1:
            pool.insert(pool.end(), {1000, 5000});
            break;
        default:
            pool.insert(pool.end(), {5000, 9000});
            break;
    }
    DrawAmounts(types, numbers, pool);

    // In this mode the special types sit in the main layer. Setting the special layer to None
    // makes StopOn and SectorText read the main one.
    if (SectorsScript* special = SpecialLayer())
        special->SetSectorsType(T::None);
    if (SectorsScript* main = MainLayer())
        main->Initialize(types, numbers, IconSprites());
    PostReady();
}

void VortanaScript::InitTournamentWheel(std::vector<int>& amounts, int bankrupts) {
    Types types;
    types.fill(T::Default);
    Numbers numbers{};
    PlaceBankrupts(types, bankrupts);

    // The two lists share no position, and both are odd while bankrupts take even ones, so no type
    // placed here overwrites another.
    std::vector<int> secondChances{1, 5, 9, 13, 17, 21};
    std::vector<int> looseTurns{3, 7, 11, 15, 19, 23};
    for (int n = 0; n < 2; ++n) {
        const auto at = static_cast<std::size_t>(TakeRandom(secondChances));
        types[at] = T::SecondChange2;
        // The number survives the draw below, because DrawAmounts skips positions that are no
        // longer Default.
        numbers[at] = 10;
    }
    for (int n = 0; n < 2; ++n)
        types[static_cast<std::size_t>(TakeRandom(looseTurns))] = T::LooseTurn;
    // Draws straight from the caller's list, which shrinks by one per Default position: with 2
    // bankrupts, 24 - 2 - 4 = 18 amounts are taken if it holds that many.
    DrawAmounts(types, numbers, amounts);

    if (SectorsScript* main = MainLayer())
        main->Initialize(types, numbers, IconSprites());
    if (SectorsScript* special = SpecialLayer())
        special->SetSectorsType(T::None);
    PostReady();
}

void VortanaScript::OpenSpecialSector() {
    // Call this after ReportStop has stored the position; until then the index is 0.
    if (SectorsScript* special = SpecialLayer())
        special->OpenSpecialSector(_specialIndex);
}

void VortanaScript::PostReady() {
    MyTools::NotificationExtensions::PostNotification(this, OnWheelIsReadyNotificaton);
}

std::vector<std::string> VortanaScript::IconSprites() const {
    return WheelBuilder::IconSprites(Icons);
}

// ----------------------------------------------------------------- stopping

VortanaScript::Stop VortanaScript::StopOn(int index) const {
    // A missing main layer counts as Default with amount 0, a missing special layer as None. The
    // amount comes from the main layer even beneath a special sector: Star over 500 gives {Star,
    // true, 500}. A special type that ReportedAsSpecial turns down still picks the sound, while
    // ReportStop posts the main amount.
    const SectorsScript* main = MainLayer();
    const SectorsScript* special = SpecialLayer();
    const int amount = main ? main->AmountOfSector(index) : 0;
    const T mainType = main ? main->TypeOfSector(index) : T::Default;
    const T specialType = special ? special->TypeOfSector(index) : T::None;
    if (specialType == T::None)
        return {mainType, mainType != T::Default, amount};
    return {specialType, ReportedAsSpecial(specialType), amount};
}

void VortanaScript::PlayStopSound(int index) {
    WheelStoppedSound(StopOn(index).type);
}

void VortanaScript::ReportStop(int index) {
    // Stored before posting, so a receiver that calls OpenSpecialSector from its handler acts on
    // this stop.
    _specialIndex = index;
    const Stop stop = StopOn(index);
    if (stop.special) {
        MyTools::NotificationExtensions::PostNotification(
            this, OnWheelStoppedOnSpecialSectorNotificaton, MyTools::Box(stop.type));
    } else {
        MyTools::NotificationExtensions::PostNotification(
            this, OnWheelStoppedOnDefaultSectorNotificaton, MyTools::Box(stop.amount));
    }
}

void VortanaScript::WheelStoppedSound(Vortanas::SectorType type) {
    if (SoundManager == nullptr)
        return;
    switch (type) {
        case T::Bankrupt:
            SoundManager->PlaySound(audioBankrupt);
            break;
        case T::DoubleScore:
        case T::SecondChange:
        case T::MysteryCard:
            SoundManager->PlaySound(audioBooster);
            break;
        case T::Star:
        case T::Balader:
            SoundManager->PlaySound(audioJackpot);
            break;
        case T::LooseTurn:
            SoundManager->PlaySound(audioLooseTurn);
            break;
        default:
            // Plain amounts, fixed amounts and SecondChange2 all end up here.
            SoundManager->PlaySound(audioWheelStopped);
            break;
    }
}

// ------------------------------------------------------- display and tick

std::string_view VortanaScript::SectorText(int index) {
    const SectorsScript* main = MainLayer();
    const SectorsScript* special = SpecialLayer();
    const T specialType = special ? special->TypeOfSector(index) : T::None;
    std::string_view text = TextOfType(specialType);
    if (specialType == T::None && main != nullptr) {
        const T mainType = main->TypeOfSector(index);
        // The range test relies on the order of the SectorType enumerators; moving or inserting
        // one can change which main sectors show a text and which show their number.
        if (mainType >= T::Bankrupt && mainType <= T::Star)
            text = TextOfType(mainType);
    }
    if (!text.empty())
        return text;
    return NumberText(main ? main->AmountOfSector(index) : 0);
}

// --------------------------------------------------------------- references

SectorsScript* VortanaScript::MainLayer() const {
    // Looked up anew on each call, and null while the holder is unset or lacks the component, so
    // callers test the result.
    return Sectors ? Sectors->GetComponent<SectorsScript>() : nullptr;
}

SectorsScript* VortanaScript::SpecialLayer() const {
    return SpecialSectors ? SpecialSectors->GetComponent<SectorsScript>() : nullptr;
}

}  // namespace Vortanas
