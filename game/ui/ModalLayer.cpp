/*
 * Puts an input-catching layer under a panel and tracks per runtime whether one is enabled. Build
 * adds the layer as a child and raises its parent, while Cover turns the given object itself into
 * the layer without changing its draw order or focus scope. Enabling and disabling keep the shared
 * count that IsAnyOpen reads.
 */
#include "ui/ModalLayer.h"

#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

/// Enabled layers of each runtime (main thread only). Every enabled component is
/// disabled before its object goes, also when a scene or the runtime ends.
std::unordered_map<const engine::Runtime*, int>& OpenLayers() {
    static std::unordered_map<const engine::Runtime*, int> open;
    return open;
}

}  // namespace

engine::Image& ModalLayer::Cover(engine::GameObject& root) {
    const engine::Runtime& runtime = root.runtime();
    root.transform.size = {static_cast<float>(runtime.ScreenWidth()),
                           static_cast<float>(runtime.ScreenHeight())};
    auto& shade = root.AddComponent<engine::Image>();
    shade.color = engine::Color::Rgb(4, 8, 40, 215);
    root.AddComponent<ModalLayer>();
    return shade;
}

engine::Image& ModalLayer::Build(engine::GameObject& parent, engine::Vector2 size) {
    engine::Image& dim =
        ui_style::AddImage(parent, "ModalLayer", size, engine::Color::Black().WithAlpha(DIM_ALPHA));
    dim.raycastTarget = true;
    dim.gameObject().AddComponent<ModalLayer>();
    // The order goes on the parent, not on the layer, so that the panel added beside the layer
    // rises with it.
    DrawOverTheScreen(parent);
    if (!parent.GetComponent<engine::FocusScope>())
        parent.AddComponent<engine::FocusScope>();  // the keyboard stays inside the panel
    return dim;
}

void ModalLayer::DrawOverTheScreen(engine::GameObject& root) {
    auto* carrier = root.GetComponent<engine::Image>();
    // An existing image keeps its colour and raycast setting; a new one only carries the order.
    if (carrier == nullptr) {
        carrier = &root.AddComponent<engine::Image>();
        carrier->color = engine::Color::Clear();
        carrier->raycastTarget = false;
    }
    carrier->sortingOrder = SORTING_ORDER;
    carrier->overrideSorting = true;
}

void ModalLayer::OnEnable() {
    ++OpenLayers()[&runtime()];
}

void ModalLayer::OnDisable() {
    auto& open = OpenLayers();
    // The entry goes when its count reaches zero, since IsAnyOpen tests only for its presence.
    // With two layers open, the first disable leaves 1 and the second erases.
    if (const auto at = open.find(&runtime()); at != open.end() && --at->second <= 0)
        open.erase(at);
}

bool ModalLayer::IsAnyOpen(engine::Runtime& runtime) {
    const auto& open = OpenLayers();
    return open.find(&runtime) != open.end();
}

}  // namespace Vortanas
