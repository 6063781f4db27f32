#pragma once
// Places the active children of its object in rows of `columns` cells of `cell`,
// centred on the object's origin horizontally, the first row at the origin and
// the next ones below. Arrange() runs when the object wakes and whenever its
// children change; a list that grows at run time calls it after adding.

#include "engine/Component.h"
#include "engine/Math.h"

namespace Vortanas {

class GridLayout : public engine::Component {
public:
    int columns = 4;
    engine::Vector2 cell{240, 300};

    void Arrange();

protected:
    void Update() override;

private:
    std::size_t arranged_ = static_cast<std::size_t>(-1);
};

}  // namespace Vortanas
