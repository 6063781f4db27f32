/*
 * Joins a board, a wheel and a keyboard into a small playable loop, driven by four buttons and by
 * the notifications the parts post. A new puzzle goes from the generator to the board, whose
 * finished message frees the wheel. A spin that stops on a default sector stores its amount and
 * opens the consonants; the chosen letter goes to the board, and opened panels add the amount to
 * the score. The handlers share busy_, which holds back the vowel, solve and spin buttons while
 * work is under way, and amount_, which says what a panel is worth.
 */
#include "testbed/BoardAndWheelPlayground.h"

#include "board/BoardBuilder.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/GameEnums.h"
#include "core/NotificationCenter.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleGenerator.h"
#include "ui/Style.h"
#include "wheels/InputManager.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelBuilder.h"

namespace Vortanas {
namespace {

constexpr float kWheelY = 790;

// The two second-chance values share one text. Sectors without a case of their own get the general
// text, the same one the handler shows when no type arrives.
std::string SectorName(SectorType type) {
    switch (type) {
        case SectorType::Bankrupt:
            return "Χρεοκοπία!";
        case SectorType::LooseTurn:
            return "Χάνεις τη σειρά σου";
        case SectorType::DoubleScore:
            return "Διπλοί πόντοι";
        case SectorType::SecondChange:
        case SectorType::SecondChange2:
            return "Δεύτερη ευκαιρία";
        case SectorType::MysteryCard:
            return "Κάρτα μυστηρίου";
        case SectorType::Star:
            return "Τζακπότ";
        case SectorType::Balader:
            return "Μπαλαντέρ";
        default:
            return "Ειδικός τομέας";
    }
}

}  // namespace

void BoardAndWheelPlayground::OnEnable() {
    using Self = BoardAndWheelPlayground;
    // Consonants and bought vowels share OnKeyPressed, since both open panels and differ just in
    // amount_. Keys of a solution need their own handler because they are typed into the board
    // instead.
    subscriptions_.Add(this,
                       {{Matrix::OnMatrixFinishedNotificaton, &Self::OnMatrixFinished},
                        {Matrix::OnMatrixPanelOpenedNotificaton, &Self::OnPanelOpened},
                        {VortanaScript::OnWheelIsReadyNotificaton, &Self::OnWheelIsReady},
                        {VortanaScript::OnWheelStoppedOnDefaultSectorNotificaton,
                         &Self::OnWheelStoppedOnDefaultSector},
                        {VortanaScript::OnWheelStoppedOnSpecialSectorNotificaton,
                         &Self::OnWheelStoppedOnSpecialSector},
                        {Keyboard::OnKeyPressedNotificaton, &Self::OnKeyPressed},
                        {Keyboard::OnBuyVowelKeyPressedNotificaton, &Self::OnKeyPressed},
                        {Keyboard::OnSolvePuzzleKeyPressedNotificaton, &Self::OnSolveKeyPressed}});
}

void BoardAndWheelPlayground::OnDisable() {
    subscriptions_.Remove();
}

// Wheel, Keyboard and Matrix must be set before this runs: neither this method nor the puzzle
// request it makes checks them for null.
void BoardAndWheelPlayground::Start() {
    Wheel->InitWheelWith(0, 0, BoosterStatus::Ready);
    OnNewPuzzleButton_Clicked();
}

// Without a generator nothing is changed. Otherwise busy_ is held from here until the board
// reports back, or until the generator answers with no usable puzzle.
void BoardAndWheelPlayground::OnNewPuzzleButton_Clicked() {
    PuzzleGenerator* generator = PuzzleGenerator::Instance();
    if (generator == nullptr)
        return;
    busy_ = true;
    Wheel->CanRotate(false);
    Keyboard->Hide();
    // Letters called in the previous puzzle would otherwise still count as used in the new one.
    Keyboard->used.clear();
    SetStatus("Νέος γρίφος...");
    generator->Generate(false, Bind([this](std::optional<PuzzleElement> element) {
                            // The puzzle arrives through this callback. A missing element and an
                            // empty text are treated alike, and the old score then stays on
                            // display, because it is reset only once a puzzle is there.
                            if (!element || element->Puzzle.empty()) {
                                SetStatus("Δεν βρέθηκε γρίφος");
                                busy_ = false;
                                return;
                            }
                            score_ = 0;
                            ShowScore();
                            Matrix->Init(element->Category, element->Puzzle);
                        }));
}

void BoardAndWheelPlayground::OnVowelButton_Clicked() {
    if (busy_ || !Keyboard->HasUnusedVowels())
        return;
    Wheel->CanRotate(false);
    // Panels add amount_ when they open, so 0 lets a vowel open without gain. Left at 300 from the
    // last spin, a vowel in two panels would add 600.
    amount_ = 0;
    Keyboard->Show(KeyboardType::BuyVowel);
}

// Typing a solution keeps busy_ set across many key presses; OnMatrixFinished clears it when the
// board posts its verdict.
void BoardAndWheelPlayground::OnSolveButton_Clicked() {
    if (busy_)
        return;
    busy_ = true;
    Wheel->CanRotate(false);
    SetStatus("Γράψε τη λύση");
    Keyboard->Show(KeyboardType::Default);
    Matrix->EnablePanelBlinking = true;
    Matrix->AnimateFirstPanel();
}

void BoardAndWheelPlayground::OnSpinButton_Clicked() {
    // Permission is read first and withdrawn below, so a second press during the spin is refused.
    // After a special sector busy_ is cleared at once; after a default one it stays set until the
    // called letter has been dealt with.
    if (busy_ || !Wheel->CanRotate())
        return;
    Wheel->CanRotate(false);
    busy_ = true;
    Wheel->AutospinNow();
}

// The end of any board work arrives here: laying out, opening letters or checking a solution. An
// argument of another type is ignored and leaves busy_ as it was.
void BoardAndWheelPlayground::OnMatrixFinished(const void*, const std::any& args) {
    const auto message = MyTools::Unbox<MatrixMessage>(args);
    if (!message)
        return;
    busy_ = false;
    switch (*message) {
        case MatrixMessage::IsReady:
            SetStatus("Γύρνα τον τροχό!");
            break;
        case MatrixMessage::CharacterFound:
            SetStatus("Βρέθηκε!");
            break;
        case MatrixMessage::CharacterNotFound:
            SetStatus("Δεν υπάρχει");
            break;
        case MatrixMessage::PuzzleSolved:
            Keyboard->Hide();
            Matrix->ShowPuzzle();
            SetStatus("Συγχαρητήρια!");
            break;
        case MatrixMessage::PuzzleNotSolved:
            Keyboard->Hide();
            SetStatus("Λάθος λύση");
            break;
        default:
            break;
    }
    // A solved puzzle leaves the wheel locked, since there is nothing left to spin for; the
    // IsReady message of the next puzzle unlocks it.
    Wheel->CanRotate(*message != MatrixMessage::PuzzleSolved);
}

void BoardAndWheelPlayground::OnPanelOpened(const void*, const std::any&) {
    // Runs once per notification: with amount_ at 500, three opened panels add 1500.
    score_ += amount_;
    ShowScore();
}

void BoardAndWheelPlayground::OnWheelIsReady(const void*, const std::any&) {
    // The wheel can be ready before the first puzzle is laid out. busy_ is then still set, the
    // wheel stays locked, and OnMatrixFinished unlocks it later.
    Wheel->CanRotate(!busy_);
}

void BoardAndWheelPlayground::OnWheelStoppedOnDefaultSector(const void*, const std::any& args) {
    // An argument that is not an int counts as 0: a consonant can still be called, but its panels
    // add nothing.
    amount_ = MyTools::Unbox<int>(args).value_or(0);
    SetStatus(std::to_string(amount_) + " - διάλεξε σύμφωνο");
    Keyboard->Show(KeyboardType::Consonants);
}

// No letter is called after a special sector, so the turn ends here and the wheel is freed at
// once. Bankrupt is the one sector with an effect, the loss of the score; the others are just
// named.
void BoardAndWheelPlayground::OnWheelStoppedOnSpecialSector(const void*, const std::any& args) {
    const auto type = MyTools::Unbox<SectorType>(args);
    busy_ = false;
    SetStatus(type ? SectorName(*type) : std::string("Ειδικός τομέας"));
    // An empty optional never equals a value, so an unreadable type cannot wipe the score.
    if (type == SectorType::Bankrupt) {
        score_ = 0;
        ShowScore();
    }
    Wheel->CanRotate(true);
}

void BoardAndWheelPlayground::OnKeyPressed(const void*, const std::any& args) {
    const auto letter = MyTools::Unbox<std::string>(args);
    if (!letter)
        return;
    // Held until the board posts its result, so that the vowel, solve and spin buttons do nothing
    // while panels are opening.
    busy_ = true;
    Keyboard->DisableOneLetter(*letter);
    Matrix->OpenPanelsWith(*letter);
}

void BoardAndWheelPlayground::OnSolveKeyPressed(const void*, const std::any& args) {
    const auto letter = MyTools::Unbox<std::string>(args);
    if (!letter)
        return;
    // Backspace comes through the same notification as the letters, so it must be sorted out
    // before the text is passed on as a letter.
    if (*letter == Keyboard::BACKSPACE_TEXT) {
        Matrix->BackspaceClicked();
    } else {
        Matrix->CheckGhost(*letter);
    }
}

void BoardAndWheelPlayground::SetStatus(const std::string& text) {
    // Both labels are optional, unlike the board, wheel and keyboard; without them the game runs
    // on unseen.
    if (StatusUI)
        StatusUI->text = text;
}

void BoardAndWheelPlayground::ShowScore() {
    if (ScoreUI)
        ScoreUI->text = std::to_string(score_);
}

void BuildBoardAndWheelPlayground(engine::Scene& scene, Vortanas::SoundManager& soundManager) {
    using namespace ui_style;
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());

    scene.CreateObject("InputManager").AddComponent<MyTools::InputManager>();
    // A generator that already exists is reused, so building the scene again does not add another.
    if (PuzzleGenerator::Instance() == nullptr) {
        scene.CreateObject("PuzzleGenerator").AddComponent<PuzzleGenerator>();
    }

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.transform.size = {w, h};
    // With the pivot at {0, 0}, positions are counted from a corner of the canvas, so w - 170 lies
    // 170 inside the far edge.
    canvas.transform.pivot = {0, 0};
    AddImage(canvas, "Background", {w, h}, kDeepBlue).transform().localPosition = {w / 2, h / 2, 0};

    auto& controller = canvas.AddComponent<BoardAndWheelPlayground>();
    controller.Matrix = &BuildBoard(canvas, &soundManager);
    controller.Wheel = &WheelBuilder::BuildWheel(canvas, &soundManager, {w / 2, kWheelY, 0});

    engine::Text& score = AddText(canvas, "ScoreUI", "0", {300, 70}, 56, kGold, true);
    score.transform().localPosition = {w - 170, 250, 0};
    controller.ScoreUI = &score;
    engine::Text& status = AddText(canvas, "StatusUI", "", {700, 70}, 46, engine::Color::White());
    status.transform().localPosition = {390, 250, 0};
    controller.StatusUI = &status;

    const struct {
        const char* name;
        const char* caption;
        void (BoardAndWheelPlayground::*handler)();
    } buttons[] = {
        {"NewPuzzleButton", "ΝΕΟΣ", &BoardAndWheelPlayground::OnNewPuzzleButton_Clicked},
        {"TurnWheelButton", "ΓΥΡΝΑ", &BoardAndWheelPlayground::OnSpinButton_Clicked},
        {"BuyVowelButton", "ΦΩΝΗΕΝ", &BoardAndWheelPlayground::OnVowelButton_Clicked},
        {"SolvePuzzleButton", "ΛΥΣΗ", &BoardAndWheelPlayground::OnSolveButton_Clicked},
    };
    const float buttonWidth = 240;
    for (int i = 0; i < 4; ++i) {
        engine::Button& b =
            AddButton(canvas, buttons[i].name, buttons[i].caption, {buttonWidth, 130});
        // Spreads the four buttons evenly about the middle: the step is 260, so they stand at
        // -390, -130, 130 and 390 from w / 2. Another button needs both the loop's 4 and the 1.5
        // changed.
        b.transform().localPosition = {w / 2 + (static_cast<float>(i) - 1.5f) * (buttonWidth + 20),
                                       120, 0};
        if (auto* caption = b.gameObject().GetComponentInChildren<engine::Text>()) {
            caption->style.fontSize = 42;
        }
        // The member pointer is copied and captured by value because the table is local to this
        // function. The controller is captured by reference; it sits on the canvas that also holds
        // the buttons.
        auto handler = buttons[i].handler;
        b.AddListener([&controller, handler] { (controller.*handler)(); });
    }

    controller.Keyboard = &BuildKeyboard(canvas, &soundManager);
}

void RegisterBoardAndWheelPlayground(engine::Runtime& runtime,
                                     Vortanas::SoundManager& soundManager) {
    // The sound manager is captured by reference and must outlive the registered scene.
    runtime.RegisterScene(BoardAndWheelPlayground::SCENE_NAME,
                          [&soundManager](engine::Scene& scene) {
                              BuildBoardAndWheelPlayground(scene, soundManager);
                          });
}

}  // namespace Vortanas
