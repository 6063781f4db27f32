/*
 * Runs a two-player letter game, either to its end or one turn at a time. Each player's consonant
 * and vowel plans are loaded as code points, consumed from the front while turns run, and written
 * back to the players' lists afterwards. A letter called by either player goes into one shared
 * record, so both players' plans skip it. A turn buys a vowel, spins or passes, and hands back the
 * index to play next or -1. The record of called letters and the plans must be reset together
 * before the first turn.
 */
#include "tournament/engine/VortanaEngine.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/Random.h"
#include "engine/Utf8.h"

namespace VortanasEngine {
namespace {

/// The round score of a winner who solved with nothing.
constexpr int EMPTY_WIN_SCORE = 25;

Vortanas::SectorType SectorOf(int code) {
    switch (code) {
        case WheelEngine::Bankrupt:
            return Vortanas::SectorType::Bankrupt;
        case WheelEngine::LoseTurn:
            return Vortanas::SectorType::LooseTurn;
        case WheelEngine::SecondChange:
            return Vortanas::SectorType::SecondChange2;
        default:
            return Vortanas::SectorType::None;
    }
}

}  // namespace

VortanaEngine::VortanaEngine(PlayerEngine& player1, PlayerEngine& player2, std::string category,
                             std::string puzzle)
    : players{&player1, &player2},
      Category(std::move(category)),
      Puzzle(std::move(puzzle)),
      rules_(Vortanas::RoundValues::Tournament()) {
    // The price starts as a copy of Vowel_Cost, whose initializer has already run at this point.
    rules_.Values.VowelPrice = Vowel_Cost;
}

void VortanaEngine::ResetPlayers() {
    for (PlayerEngine* player : players) {
        player->RoundScore = 0;
        player->HasSecondChange = false;
    }
}

// Fewer wins starts: wins of 2 and 1 give index 1. On equal wins the parity of r decides, so r = 7
// gives 1. r must not be negative, since -7 % 2 is -1 and would be no valid index.
int VortanaEngine::StarterIndex(int r) const {
    if (players[0]->Wins < players[1]->Wins)
        return 0;
    if (players[1]->Wins < players[0]->Wins)
        return 1;
    return r % 2;
}

namespace {

constexpr char32_t kFirstGreek = U'\u0391';

// Decode moves pos past one code point, so pos reaches the end only if the entry holds exactly
// one. A longer entry, such as a letter with a separate combining mark, and an empty one both give
// 0.
char32_t CodeOf(std::string_view letter) {
    std::size_t pos = 0;
    const char32_t code = letter.empty() ? 0 : engine::utf8::Decode(letter, pos);
    return pos == letter.size() ? code : 0;
}

}  // namespace

void VortanaEngine::PlayRound() {
    // Vowel_Cost is public and may have changed since construction. Turn tests affordability
    // against it while PayVowel uses the rules' copy, so the two must agree.
    rules_.Values.VowelPrice = Vowel_Cost;
    // The board has to be laid out first, because the letters for the plans are read from it.
    matrix.InitWith(Puzzle);
    // The puzzle's letters, read once from the board for both players' plans.
    const auto letters = Vortanas::Character::PuzzleLetters::Of(matrix.Codes());
    ResetCalled();
    for (int i = 0; i < 2; ++i) {
        PlayerEngine& player = *players[i];
        if (player.PlayerType == Vortanas::PlayerType::Automatic) {
            // The plans of AI_InitPlayer, kept as code points until StorePlans.
            using Vortanas::Character;
            plans_[i][CONSONANTS] =
                Plan::Built(Character::AI_PlanConsonants(letters, player.PlayerSkills));
            plans_[i][VOWELS] = Plan::Built(Character::AI_PlanVowels(letters, player.PlayerSkills));
        } else {
            ReadPlans(i);
        }
        player.RoundScore = 0;
        player.HasSecondChange = false;
    }
    // The draw is taken even when the wins alone decide the starter.
    int index = StarterIndex(engine::Random::Range(0, 1000));
    FirstPlayerIndex = index;
    Turns = 0;
    while (index >= 0) {
        index = Turn(index);
        ++Turns;
    }
    // Until this call the lists of an automatic player do not show the plans built for this round.
    StorePlans();
}

void VortanaEngine::ResetCalled() {
    calledGreek_ = 0;
    calledOther_.clear();
}

void VortanaEngine::ReadPlans(int index) {
    const std::vector<std::string>* lists[2] = {&players[index]->Consonants,
                                                &players[index]->Vowels};
    for (const PlanKind kind : {CONSONANTS, VOWELS}) {
        Plan& plan = plans_[index][kind];
        plan.isBuilt = false;
        plan.front = 0;
        plan.read.clear();
        for (const std::string& letter : *lists[kind])
            plan.read.push_back(CodeOf(letter));
    }
}

void VortanaEngine::LoadPlans() {
    ResetCalled();
    ReadPlans(0);
    ReadPlans(1);
}

void VortanaEngine::StorePlans() {
    for (int i = 0; i < 2; ++i) {
        std::vector<std::string>* lists[2] = {&players[i]->Consonants, &players[i]->Vowels};
        for (const PlanKind kind : {CONSONANTS, VOWELS}) {
            std::vector<std::string>& list = *lists[kind];
            const Plan& plan = plans_[i][kind];
            // A built plan replaces the player's list entirely, leaving out the called letters.
            if (plan.isBuilt) {
                list.clear();
                for (const char32_t letter : plan.built)
                    if (!IsCalled(letter))
                        list.push_back(engine::utf8::Encode(letter));
                continue;
            }
            // A read plan matches its list entry by entry, so the list is compacted in place and
            // keeps its own strings. With three entries and the second called, the third moves to
            // slot 1, kept ends at 2 and the list shrinks to two.
            std::size_t kept = 0;
            for (std::size_t k = 0; k < list.size() && k < plan.read.size(); ++k) {
                if (IsCalled(plan.read[k]))
                    continue;
                if (kept != k)
                    list[kept] = std::move(list[k]);
                ++kept;
            }
            list.resize(kept);
        }
    }
}

bool VortanaEngine::IsCalled(char32_t letter) const {
    const char32_t offset = letter - kFirstGreek;
    // The bit mask covers the 32 code points from "Α"; "Ω" is offset 24 and so bit 24. Anything
    // outside that range is searched for in calledOther_.
    if (letter >= kFirstGreek && offset < 32)
        return (calledGreek_ >> offset) & 1u;
    return std::find(calledOther_.begin(), calledOther_.end(), letter) != calledOther_.end();
}

// Moves front past called letters for good, which holds because a called letter stays called until
// ResetCalled. Resetting the record without renewing the plans would leave front beyond letters
// that are open again.
char32_t VortanaEngine::Front(int index, PlanKind kind) {
    Plan& plan = plans_[index][kind];
    const std::span<const char32_t> letters = plan.Letters();
    while (plan.front < letters.size() && IsCalled(letters[plan.front]))
        ++plan.front;
    return plan.front < letters.size() ? letters[plan.front] : 0;
}

// Records the letter before revealing it. The result 0 means either an empty plan or a letter that
// is not on the board, so callers check HasLetters first.
int VortanaEngine::CallLetter(int index, PlanKind kind) {
    const char32_t letter = Front(index, kind);
    if (letter == 0)
        return 0;
    const char32_t offset = letter - kFirstGreek;
    if (letter >= kFirstGreek && offset < 32) {
        calledGreek_ |= 1u << offset;
    } else {
        calledOther_.push_back(letter);
    }
    return matrix.CheckCharacter(letter);
}

bool VortanaEngine::CanCall(int index) {
    if (HasLetters(index, VOWELS))
        return true;
    // A consonant counts only while the board hides one, since Turn does not spin otherwise. A
    // vowel can be bought in either case.
    return HasLetters(index, CONSONANTS) && matrix.HasConsonants();
}

bool VortanaEngine::BuyVowel(int index) {
    PlayerEngine& player = *players[index];
    const int revealed = CallLetter(index, VOWELS);
    Vortanas::RoundPlayer round = player.GetRoundPlayer();
    // The price is paid whether or not the vowel was on the board.
    rules_.PayVowel(round);
    // Miss runs only when nothing was revealed, and its result then decides who plays next.
    const bool keeps = revealed > 0 || Vortanas::RoundRules::Miss(round);
    player.SetRoundPlayer(round);
    return keeps;
}

bool VortanaEngine::Spin(int index) {
    PlayerEngine& player = *players[index];
    const int value = wheel.Spin();
    Vortanas::RoundPlayer round = player.GetRoundPlayer();
    bool keeps = false;
    if (value >= 1) {
        const Vortanas::RoundEffect effect = Vortanas::RoundRules::AmountEffect(value);
        const int revealed = CallLetter(index, CONSONANTS);
        // The reward is scored once per revealed panel, so a letter found three times scores three
        // times.
        for (int tile = 0; tile < revealed; ++tile)
            Vortanas::RoundRules::ScoreTile(round, effect.Reward);
        keeps = revealed > 0 || Vortanas::RoundRules::Miss(round);
    } else {
        const Vortanas::RoundEffect effect = rules_.SectorEffect(SectorOf(value), round);
        if (effect.Next == Vortanas::RoundStep::Bankrupt) {
            // The simulator's bankrupt takes the money and keeps a held second chance.
            const Vortanas::BoosterStatus held = round.SecondChange;
            Vortanas::RoundRules::Bankrupt(round);
            round.SecondChange = held;
        }
        // A second chance is taken and the player spins again; no letter is called.
        keeps = value == WheelEngine::SecondChange;
    }
    player.SetRoundPlayer(round);
    return keeps;
}

int VortanaEngine::PlayTurn(int index) {
    rules_.Values.VowelPrice = Vowel_Cost;
    // Loading clears the record of called letters; earlier ones are not lost, because StorePlans
    // already removed them from the lists.
    LoadPlans();
    const int next = Turn(index);
    StorePlans();
    return next;
}

int VortanaEngine::Turn(int index) {
    if (index < 0 || index > 1)
        return -1;
    PlayerEngine& player = *players[index];
    const int cost = Vowel_Cost;
    bool keeps = false;
    // The solved test comes first so that a finished board is not marked Unsolvable.
    if (!matrix.HasSolved() && !CanCall(0) && !CanCall(1)) {
        // No hidden letter can be called by anyone: the higher round score wins.
        Unsolvable = true;
        WinnerIndex = players[1]->RoundScore > players[0]->RoundScore ? 1 : 0;
        return -1;
    }
    if (matrix.HasConsonants()) {
        if (HasLetters(index, VOWELS) && player.RoundScore >= cost) {
            keeps = BuyVowel(index);
        } else if (HasLetters(index, CONSONANTS)) {
            keeps = Spin(index);
        } else if (player.RoundScore < cost) {
            // A player with no letter to call and too little money is raised to the vowel price,
            // and the turn passes.
            player.RoundScore = cost;
        }
        // An empty consonant plan with money and no vowel to buy: the turn passes.
    } else if (matrix.HasVowels()) {
        if (HasLetters(index, VOWELS) && player.RoundScore >= cost) {
            keeps = BuyVowel(index);
        } else {
            player.RoundScore = cost;
        }
    } else {
        // Nothing was left to reveal before this turn, so the winner already set stays.
        return -1;
    }
    if (matrix.HasSolved()) {
        if (player.RoundScore == 0)
            player.RoundScore = EMPTY_WIN_SCORE;
        WinnerIndex = index;
        return -1;
    }
    // With two players, 1 - index is the other one.
    return keeps ? index : 1 - index;
}

}  // namespace VortanasEngine
