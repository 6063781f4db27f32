#include "tournament/engine/VortanaEngine.h"

#include <utility>

#include "engine/Random.h"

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
    rules_.Values.VowelPrice = Vowel_Cost;
}

void VortanaEngine::ResetPlayers() {
    for (PlayerEngine* player : players) {
        player->RoundScore = 0;
        player->HasSecondChange = false;
    }
}

int VortanaEngine::StarterIndex(int r) const {
    if (players[0]->Wins < players[1]->Wins)
        return 0;
    if (players[1]->Wins < players[0]->Wins)
        return 1;
    return r % 2;
}

void VortanaEngine::PlayRound() {
    rules_.Values.VowelPrice = Vowel_Cost;
    matrix.InitWith(Puzzle);
    for (PlayerEngine* player : players) {
        player->AI_InitPlayer(Puzzle);
        player->RoundScore = 0;
        player->HasSecondChange = false;
    }
    int index = StarterIndex(engine::Random::Range(0, 1000));
    FirstPlayerIndex = index;
    Turns = 0;
    while (index >= 0) {
        index = PlayTurn(index);
        ++Turns;
    }
}

int VortanaEngine::CallLetter(const std::string& letter) {
    const std::string called = letter;  // the plans are about to lose it
    players[0]->AI_RemoveCharacter(called);
    players[1]->AI_RemoveCharacter(called);
    return matrix.CheckCharacter(called);
}

bool VortanaEngine::CanCall(const PlayerEngine& player) const {
    if (player.AI_HasVowels())
        return true;
    return player.AI_HasConsonants() && matrix.HasConsonants();
}

bool VortanaEngine::BuyVowel(PlayerEngine& player) {
    const int revealed = CallLetter(player.Vowels.front());
    Vortanas::RoundPlayer round = player.ToRoundPlayer();
    rules_.PayVowel(round);
    const bool keeps = revealed > 0 || Vortanas::RoundRules::Miss(round);
    player.FromRoundPlayer(round);
    return keeps;
}

bool VortanaEngine::Spin(PlayerEngine& player) {
    const int value = wheel.Spin();
    Vortanas::RoundPlayer round = player.ToRoundPlayer();
    bool keeps = false;
    if (value >= 1) {
        const Vortanas::RoundEffect effect = Vortanas::RoundRules::AmountEffect(value);
        const int revealed = CallLetter(player.Consonants.front());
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
    player.FromRoundPlayer(round);
    return keeps;
}

int VortanaEngine::PlayTurn(int index) {
    if (index < 0 || index > 1)
        return -1;
    PlayerEngine& player = *players[index];
    const int cost = Vowel_Cost;
    bool keeps = false;
    if (!matrix.HasSolved() && !CanCall(*players[0]) && !CanCall(*players[1])) {
        // No hidden letter can be called by anyone: the higher round score wins.
        Unsolvable = true;
        WinnerIndex = players[1]->RoundScore > players[0]->RoundScore ? 1 : 0;
        return -1;
    }
    if (matrix.HasConsonants()) {
        if (player.AI_HasVowels() && player.RoundScore >= cost) {
            keeps = BuyVowel(player);
        } else if (player.AI_HasConsonants()) {
            keeps = Spin(player);
        } else if (player.RoundScore < cost) {
            player.RoundScore = cost;
        }
        // An empty consonant plan with money and no vowel to buy: the turn passes.
    } else if (matrix.HasVowels()) {
        if (player.AI_HasVowels() && player.RoundScore >= cost) {
            keeps = BuyVowel(player);
        } else {
            player.RoundScore = cost;
        }
    } else {
        return -1;
    }
    if (matrix.HasSolved()) {
        if (player.RoundScore == 0)
            player.RoundScore = EMPTY_WIN_SCORE;
        WinnerIndex = index;
        return -1;
    }
    return keeps ? index : 1 - index;
}

}  // namespace VortanasEngine
