/*
 * Applies the rules of a round to one RoundPlayer: what a wheel sector or mystery card does, what
 * a tile earns, and how a miss, a bankruptcy or a solved puzzle changes score and bonuses. The
 * differences between rule sets come from Values. Sector and card methods change the player where
 * needed and return a RoundEffect with the reward per tile, the next step and the change of money.
 * Some outcomes are only announced by that step, so the caller has to act on it.
 */
#include "core/RoundRules.h"

#include "core/Bounded.h"
#include "core/SectorAmounts.h"

namespace Vortanas {
namespace {

// Raises a bonus from Disabled only, so winning it again never sets an Enabled one back to Ready.
void Arm(BoosterStatus& status, BoosterStatus to) {
    if (status == BoosterStatus::Disabled)
        status = to;
}

}  // namespace

RoundEffect RoundRules::AmountEffect(int amount) {
    return {amount, RoundStep::CallConsonant, 0};
}

RoundEffect RoundRules::SectorEffect(SectorType type, RoundPlayer& player) const {
    // A sector that this rule set does not have gives an empty effect and leaves the player
    // untouched.
    if (!Values.HasSector(type))
        return {};
    const RoundEffect bonusCall{Values.BoosterSectorReward, RoundStep::CallConsonant, 0};
    switch (type) {
        case SectorType::Bankrupt:
            // Only names the step; score and bonuses stay as they are until Bankrupt() is called.
            return {0, RoundStep::Bankrupt, 0};
        case SectorType::DoubleScore:
            Arm(player.DoubleScore, BoosterStatus::Ready);
            return bonusCall;
        case SectorType::SecondChange:
        case SectorType::SecondChange2:
            Arm(player.SecondChange, BoosterStatus::Enabled);
            return bonusCall;
        case SectorType::MysteryCard:
            return {0, RoundStep::MysteryCard, 0};
        case SectorType::LooseTurn:
            return {0, RoundStep::LoseTurn, 0};
        case SectorType::Star:
            Arm(player.Jackpot, BoosterStatus::Ready);
            return bonusCall;
        case SectorType::Balader:
            // Set outright rather than through Arm, so any earlier state becomes Ready.
            player.Balader = BoosterStatus::Ready;
            return bonusCall;
        default:
            if (IsAmountSector(type))
                return AmountEffect(FixedAmount(type));
            return {};
    }
}

int RoundRules::ScoreTile(RoundPlayer& player, int reward) {
    int earned = reward;
    // A Ready double starts with this tile and stays Enabled for later ones, until a miss, a
    // bankruptcy or the end of the puzzle clears it.
    if (player.DoubleScore == BoosterStatus::Ready)
        player.DoubleScore = BoosterStatus::Enabled;
    if (player.DoubleScore == BoosterStatus::Enabled)
        earned += reward;
    // The bonuses add up rather than multiply: a reward of 500 earns 1000 with the double, 1500
    // with the triple and 2000 with both.
    if (player.TripleScore == BoosterStatus::Enabled)
        earned += 2 * reward;
    player.RoundScore = Bounded::AddScore(player.RoundScore, earned);
    return earned;
}

// Returns true when an Enabled second chance was used up to cover the miss. The score multipliers
// are lost either way.
bool RoundRules::Miss(RoundPlayer& player) {
    player.DoubleScore = BoosterStatus::Disabled;
    player.TripleScore = BoosterStatus::Disabled;
    if (player.SecondChange != BoosterStatus::Enabled)
        return false;
    player.SecondChange = BoosterStatus::Disabled;
    return true;
}

void RoundRules::Bankrupt(RoundPlayer& player) {
    player.RoundScore = 0;
    player.DoubleScore = BoosterStatus::Disabled;
    player.SecondChange = BoosterStatus::Disabled;
    player.TripleScore = BoosterStatus::Disabled;
    // An Enabled jackpot has already been secured by Bank, so only one that is still Ready is
    // lost.
    if (player.Jackpot != BoosterStatus::Enabled)
        player.Jackpot = BoosterStatus::Disabled;
}

RoundEffect RoundRules::CardEffect(MysteryCardType card, RoundPlayer& player) const {
    const auto money = [&player](int change, RoundStep next) {
        player.RoundScore = Bounded::AddScore(player.RoundScore, change);
        return RoundEffect{0, next, change};
    };
    // The reward matters only if a consonant call follows the card; with any other next step it is
    // 0.
    const int bonusReward =
        Values.AfterBonusCard == RoundStep::CallConsonant ? Values.BoosterSectorReward : 0;
    const int score = player.RoundScore;
    switch (card) {
        case MysteryCardType::Bankrupt:
            return {0, RoundStep::Bankrupt, 0};
        case MysteryCardType::LooseHalfMoney:
            // Written as a difference so that the odd unit is lost too: a score of 1001 gives 500
            // - 1001 = -501.
            return money(score / 2 - score, Values.AfterLossCard);
        case MysteryCardType::LooseQuarterMoney:
            // The division rounds the loss down: a score of 1001 loses 250.
            return money(-(score / 4), Values.AfterLossCard);
        case MysteryCardType::SecondChange:
            Arm(player.SecondChange, BoosterStatus::Enabled);
            return {bonusReward, Values.AfterBonusCard, 0};
        case MysteryCardType::DoubleScore:
            // Where the card gives Enabled, it also lifts a double that is already Ready, which
            // Arm would leave alone.
            if (Values.DoubleScoreCard == BoosterStatus::Enabled) {
                player.DoubleScore = BoosterStatus::Enabled;
            } else {
                Arm(player.DoubleScore, Values.DoubleScoreCard);
            }
            return {bonusReward, Values.AfterBonusCard, 0};
        case MysteryCardType::FreeVowel:
            return {0, RoundStep::FreeVowel, 0};
        case MysteryCardType::SmallPackOfMoney:
            return money(Values.CardMoney[0], RoundStep::SpinAgain);
        case MysteryCardType::MediumPackOfMoney:
            return money(Values.CardMoney[1], RoundStep::SpinAgain);
        case MysteryCardType::BigPackOfMoney:
            return money(Values.CardMoney[2], RoundStep::SpinAgain);
        case MysteryCardType::LargePackOfMoney:
            return money(Values.CardMoney[3], RoundStep::SpinAgain);
        default:
            return {};
    }
}

bool RoundRules::CanBuyVowel(const RoundPlayer& player) const {
    // A score equal to the price is enough.
    return player.RoundScore >= Values.VowelPrice;
}

// Does not check the score itself, so CanBuyVowel has to be asked first.
void RoundRules::PayVowel(RoundPlayer& player) const {
    player.RoundScore = Bounded::AddScore(player.RoundScore, -Values.VowelPrice);
}

// A solved puzzle is worth at least MinimumBank, even with a round score of 0.
int RoundRules::BankedAmount(int roundScore) const {
    return roundScore > Values.MinimumBank ? roundScore : Values.MinimumBank;
}

int RoundRules::Bank(RoundPlayer& player) const {
    // Taken before the score is cleared, since the caller receives the banked sum only as the
    // return value.
    const int banked = BankedAmount(player.RoundScore);
    player.RoundScore = 0;
    player.DoubleScore = BoosterStatus::Disabled;
    player.TripleScore = BoosterStatus::Disabled;
    // Solving the puzzle secures a Ready jackpot, which then survives later bankruptcies.
    if (player.Jackpot == BoosterStatus::Ready)
        player.Jackpot = BoosterStatus::Enabled;
    return banked;
}

// The counterpart of Bank for a player who did not solve: the round score is dropped unbanked and
// a Ready jackpot is lost, while an Enabled one stays.
void RoundRules::OtherPlayerSolved(RoundPlayer& player) {
    player.RoundScore = 0;
    player.DoubleScore = BoosterStatus::Disabled;
    if (player.Jackpot == BoosterStatus::Ready)
        player.Jackpot = BoosterStatus::Disabled;
}

}  // namespace Vortanas
