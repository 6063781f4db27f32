/*
 * Show changes the sprite only when an image component and a stored name exist.
 */
#include "single/GiftCell.h"

#include "engine/ui/Image.h"

namespace Vortanas {

void GiftCell::Show() {
    if (Image != nullptr && !gift.empty())
        Image->sprite = gift;
}

}  // namespace Vortanas
