#pragma once
// The rules of one puzzle that every mode plays alike: what a sector and a mystery
// card do, what an opened consonant tile earns, a miss, a bankrupt, buying a vowel
// and banking a solved puzzle. Plain code on a RoundPlayer, with the mode's values
// (RoundValues) as data; no engine, no widgets. The controllers and the match
// simulator apply the result and decide the screen's own steps.

#include <type_traits>

#include "core/GameEnums.h"
#include "core/MysteryCardType.h"
#include "core/RoundPlayer.h"
#include "core/RoundValues.h"

namespace Vortanas {

/// The outcome of a sector or a card.
struct RoundEffect {
    /// Money per consonant tile of the call that follows (the controller's
    /// wheelReward); 0 when no call follows.
    int Reward = 0;
    RoundStep Next = RoundStep::None;
    /// The change of the round score the card made (already applied).
    int Money = 0;

    bool operator==(const RoundEffect&) const = default;
};

class RoundRules {
public:
    explicit RoundRules(const RoundValues& values) : Values(values) {}

    RoundValues Values;

    /// A stop on an amount sector of the main layer: a consonant call at `amount`.
    static RoundEffect AmountEffect(int amount);
    /// A stop on a special sector (the stopped notification's type). The bonus the
    /// sector gives is applied to `player`: DoubleScore Disabled → Ready,
    /// SecondChange and SecondChange2 Disabled → Enabled, Star: Jackpot
    /// Disabled → Ready, Balader: the wildcard Ready. A Bankrupt is only reported
    /// (Next Bankrupt, Reward 0): the caller applies Bankrupt(). A type that this
    /// mode's wheel does not have changes nothing and reports None.
    RoundEffect SectorEffect(SectorType type, RoundPlayer& player) const;
    /// One opened consonant tile of a call at `reward`: reward once; a Ready double
    /// score becomes Enabled; an Enabled double score adds reward once more and an
    /// Enabled triple score twice more. Returns the money earned.
    static int ScoreTile(RoundPlayer& player, int reward);
    /// A letter not in the puzzle or a wrong solution: double and triple score end;
    /// an Enabled second chance is used up instead of the penalty. True when the
    /// second chance saved the miss (the player goes on), false when the penalty
    /// (a spin or the turn) follows.
    static bool Miss(RoundPlayer& player);
    /// Round score 0; double score, second chance and triple score Disabled; the
    /// jackpot Disabled unless it is Enabled. The wildcard stays.
    static void Bankrupt(RoundPlayer& player);
    /// A chosen mystery card, applied to `player` (money and bonuses), except the
    /// Bankrupt card, which is only reported (Next Bankrupt) like the sector.
    /// LooseHalfMoney leaves RoundScore div 2, LooseQuarterMoney takes RoundScore
    /// div 4 away (integer division); a money pack adds its CardMoney. A value
    /// outside the enumeration changes nothing and reports None.
    RoundEffect CardEffect(MysteryCardType card, RoundPlayer& player) const;
    /// The round score pays for a vowel.
    bool CanBuyVowel(const RoundPlayer& player) const;
    /// Takes the vowel's price from the round score.
    void PayVowel(RoundPlayer& player) const;
    /// What a solved puzzle with `roundScore` banks: the round score, at least MinimumBank.
    int BankedAmount(int roundScore) const;
    /// The solver's bank: returns BankedAmount (to add to the game score); round
    /// score 0, double and triple score Disabled, a Ready jackpot Enabled.
    int Bank(RoundPlayer& player) const;
    /// Another player solved the puzzle: round score 0, double score Disabled, a
    /// Ready jackpot Disabled.
    static void OtherPlayerSolved(RoundPlayer& player);
};

/// Runs `rule` on the round player of `record` (a mode's player record with
/// GetRoundPlayer and SetRoundPlayer) and stores what it made of it; returns the
/// rule's result.
template <class Record, class Rule>
auto ApplyRoundRule(Record& record, Rule&& rule) {
    RoundPlayer player = record.GetRoundPlayer();
    if constexpr (std::is_void_v<decltype(rule(player))>) {
        rule(player);
        record.SetRoundPlayer(player);
    } else {
        auto result = rule(player);
        record.SetRoundPlayer(player);
        return result;
    }
}

}  // namespace Vortanas
