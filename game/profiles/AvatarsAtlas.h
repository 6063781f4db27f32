#pragma once
// The avatar pictures: the sprites of the atlas folder "sprites/avatars" of the
// packaged assets, looked up by name ("BAvatar-7").

#include <set>
#include <string>
#include <string_view>

namespace engine {
class Assets;
}

namespace Vortanas {

class AvatarsAtlas {
public:
    static constexpr char FOLDER[] = "sprites/avatars";

    AvatarsAtlas() = default;
    /// Indexes the SVG files of the folder (none when it is missing).
    explicit AvatarsAtlas(const engine::Assets& assets);

    bool Has(std::string_view name) const { return names_.find(name) != names_.end(); }
    /// `name` when the atlas holds it, else the empty picture's name when it holds
    /// that, else empty.
    std::string GetSprite(std::string_view name) const;

private:
    std::set<std::string, std::less<>> names_;
};

}  // namespace Vortanas
