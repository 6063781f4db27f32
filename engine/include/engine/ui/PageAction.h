#pragma once
// A press the page's buttons offer that no widget on screen stands for (the spin
// of a wheel that is swiped). It is offered while its object is active, it is
// enabled, `available` answers true (no `available`: always) and its nearest
// FocusScope is the one whose buttons are offered (none: while no scope is on top).

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {

class PageAction : public Component {
public:
    std::string caption;
    std::function<bool()> available;
    std::function<void()> press;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
