#include "shell/ShellScenes.h"

#include <string>

#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ShellStyle.h"
#include "shell/StartUpLoadingScene.h"

namespace Vortanas {
namespace {

/// The title laid out as a row of board tiles.
void AddTitleTiles(engine::GameObject& parent, const std::string& title) {
    using namespace shell_style;
    const auto letters = engine::utf8::Chars(title);
    const float tile = 124;
    const float gap = 12;
    const float width = static_cast<float>(letters.size()) * (tile + gap) - gap;
    engine::GameObject& row = parent.CreateChild("TitleTiles");
    row.transform.localPosition = {0, 170, 0};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        engine::Image& face =
            AddImage(row, "Tile" + std::to_string(i), {tile, tile * 1.3f}, kTileBlue, 14);
        face.borderWidth = 5;
        face.borderColor = engine::Color::White();
        face.transform().localPosition = {
            -width / 2 + tile / 2 + static_cast<float>(i) * (tile + gap), 0, 0};
        engine::Image& top = AddImage(face.gameObject(), "Top", {tile - 10, 22}, kTilePink, 8);
        top.transform().localPosition = {0, tile * 0.65f - 16, 0};
        AddText(face.gameObject(), "Letter", letters[i], {tile, tile}, 96, engine::Color::White(),
                true)
            .transform()
            .localPosition = {0, -8, 0};
    }
}

}  // namespace

void BuildStartUpScene(engine::Scene& scene) {
    using namespace shell_style;
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.transform.size = {w, h};
    canvas.transform.pivot = {0, 0};

    engine::Image& background = AddImage(canvas, "Background", {w, h}, kDeepBlue);
    background.transform().localPosition = {w / 2, h / 2, 0};
    engine::GameObject& centre = background.gameObject();

    engine::Image& glow = AddImage(centre, "Halo", {w * 0.9f, w * 0.9f}, kPanelBlue, w * 0.45f);
    glow.borderWidth = 14;
    glow.borderColor = kGold.WithAlpha(0.85f);
    glow.raycastTarget = false;
    glow.transform().localPosition = {0, 120, 0};

    AddTitleTiles(centre, "ΒΟΡΤΑΝΑ");

    engine::Text& caption =
        AddText(centre, "Caption", "Φόρτωση…", {w - 120, 120}, 60, engine::Color::White());
    caption.transform().localPosition = {0, -110, 0};

    engine::Text& version =
        AddText(canvas, "VersionLabel", "", {600, 80}, 44, engine::Color::White().WithAlpha(0.85f));
    version.transform().localPosition = {w / 2, 110, 0};

    engine::GameObject& controllerObject = scene.CreateObject("StartUpLoadingScene");
    auto& controller = controllerObject.AddComponent<StartUpLoadingScene>();
    controller.VersionLabel = &version;
    controller.NextScene = GameKeys::MAIN_SCENE;
}

void RegisterShellScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(START_UP_SCENE, BuildStartUpScene);
}

}  // namespace Vortanas
