#include "ui/ModalLayer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

bool HasActiveLayer(const engine::GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyed())
        return false;
    if (const auto* layer = object.GetComponent<ModalLayer>(); layer && layer->enabled())
        return true;
    for (const auto& child : object.children()) {
        if (HasActiveLayer(*child))
            return true;
    }
    return false;
}

bool HasActiveLayer(const engine::Scene& scene) {
    for (const auto& root : scene.roots()) {
        if (HasActiveLayer(*root))
            return true;
    }
    return false;
}

}  // namespace

engine::Image& ModalLayer::Build(engine::GameObject& parent, engine::Vector2 size) {
    engine::Image& dim =
        ui_style::AddImage(parent, "ModalLayer", size, engine::Color::Black().WithAlpha(DIM_ALPHA));
    dim.raycastTarget = true;
    dim.gameObject().AddComponent<ModalLayer>();
    return dim;
}

bool ModalLayer::IsAnyOpen(engine::Runtime& runtime) {
    if (const engine::Scene* current = runtime.currentScene(); current && HasActiveLayer(*current))
        return true;
    return HasActiveLayer(runtime.persistentScene());
}

}  // namespace Vortanas
