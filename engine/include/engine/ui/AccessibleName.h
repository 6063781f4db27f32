#pragma once
// The name a screen reader gives a widget whose face says nothing in words (a ✕,
// a switch): PageButtons uses it instead of the widget's label.

#include <string>

#include "engine/Component.h"

namespace engine {

class AccessibleName : public Component {
public:
    std::string name;
};

}  // namespace engine
