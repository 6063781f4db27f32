#pragma once
// A scene holding only the puzzle board on a full-screen canvas, with a recorder of
// the board's two notifications and the game time at which each arrived.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardBuilder.h"
#include "board/Matrix.h"
#include "board/MatrixPanel.h"
#include "core/GameEnums.h"
#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace board_test {

using Vortanas::Matrix;
using Vortanas::MatrixMessage;
using Vortanas::MatrixPanel;
using Vortanas::PanelState;

struct Finished {
    MatrixMessage message;
    double time;
};

struct Opened {
    std::string letter;
    double time;
};

class BoardFixture : public ::testing::Test {
protected:
    BoardFixture() : sound(harness.runtime().preferences()) {
        runtime().RegisterScene("BoardTestScene", [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
            matrix = &Vortanas::BuildBoard(canvas, &sound);
        });
        runtime().LoadSceneNow("BoardTestScene");
        harness.Step();
        for (const auto& [name, handler] : Handlers())
            Hub().AddObserver(handler, name);
    }
    ~BoardFixture() override {
        for (const auto& [name, handler] : Handlers())
            Hub().RemoveObserver(handler, name);
    }

    static MyTools::NotificationCenter& Hub() { return MyTools::NotificationCenter::instance(); }
    std::vector<std::pair<const char*, MyTools::NotificationCenter::Handler>> Handlers() {
        using H = MyTools::NotificationCenter::Handler;
        return {{Matrix::OnMatrixFinishedNotificaton, H::Make(this, &BoardFixture::OnFinished)},
                {Matrix::OnMatrixPanelOpenedNotificaton, H::Make(this, &BoardFixture::OnOpened)}};
    }
    void OnFinished(const void* sender, const std::any& args) {
        EXPECT_EQ(sender, matrix);
        finished.push_back(
            {MyTools::Unbox<MatrixMessage>(args).value_or(MatrixMessage::None), Now()});
    }
    void OnOpened(const void* sender, const std::any& args) {
        EXPECT_EQ(sender, matrix);
        opened.push_back({MyTools::Unbox<std::string>(args).value_or("?"), Now()});
    }

    engine::Runtime& runtime() { return harness.runtime(); }
    double Now() { return runtime().clock().time; }

    /// Steps frames until `condition` holds (checked after each frame); the game
    /// time then, or -1 after `timeout` seconds.
    double TimeWhen(const std::function<bool()>& condition, double timeout = 10) {
        const double end = Now() + timeout;
        while (Now() < end) {
            harness.Step();
            if (condition())
                return Now();
        }
        return -1;
    }

    /// Forgets what was recorded, lays `puzzle` out and runs the clock until IsReady
    /// has been posted.
    void LayOut(const std::string& puzzle, const std::string& category = "ΖΩΑ") {
        finished.clear();
        opened.clear();
        matrix->Init(category, puzzle);
        ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0) << puzzle;
        ASSERT_EQ(finished.back().message, MatrixMessage::IsReady);
        finished.clear();
    }

    MatrixPanel& Panel(int index) { return *matrix->Panels.at(static_cast<std::size_t>(index)); }
    /// The characters of board row `row`, "." for a blank tile.
    std::string Row(int row) {
        std::string out;
        for (int column = 0; column < Matrix::COLUMNS; ++column) {
            const std::string& c = Panel(row * Matrix::COLUMNS + column).character;
            out += c.empty() ? "." : c;
        }
        return out;
    }
    /// Every row, separated by "|".
    std::string Rows() {
        std::string out;
        for (int row = 0; row < Matrix::ROWS; ++row)
            out += (row ? "|" : "") + Row(row);
        return out;
    }
    /// The ghost letters of the tiles holding a character, "_" for none.
    std::string Ghosts() {
        std::string out;
        for (MatrixPanel* panel : matrix->Panels) {
            if (!panel->character.empty())
                out += panel->ghostCharacter.empty() ? "_" : panel->ghostCharacter;
        }
        return out;
    }
    /// The tiles that blink (the solving cursor is one tile).
    std::vector<int> Blinking() {
        std::vector<int> out;
        for (int i = 0; i < Matrix::PANEL_COUNT; ++i) {
            if (Panel(i).IsBlinking)
                out.push_back(i);
        }
        return out;
    }
    static bool LabelShown(const MatrixPanel& panel) {
        return panel.Label->gameObject().activeSelf();
    }
    static float TopScaleX(const MatrixPanel& panel) { return panel.Top->transform().localScale.x; }

    testing_support::Harness harness;
    Vortanas::SoundManager sound;
    Matrix* matrix = nullptr;
    std::vector<Finished> finished;
    std::vector<Opened> opened;
};

}  // namespace board_test
