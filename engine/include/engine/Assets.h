#pragma once
// Packaged assets (read-only data shipped with the game). A request completes on
// a later frame, as a request for a packaged file does on a phone; poll isDone.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AssetRequest {
    std::string path;  ///< relative to the assets directory ("puzzles/A_GR_Cooking.json")
    bool isDone = false;
    bool ok = false;
    std::string text;   ///< whole content when ok
    std::string error;  ///< why it failed, when done and not ok
};

class Assets {
public:
    explicit Assets(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    /// Starts reading `relativePath`; the request completes in the next frame.
    std::shared_ptr<AssetRequest> Request(const std::string& relativePath);
    /// Reads at once (for start-up work such as indexing sprites).
    bool ReadNow(const std::string& relativePath, std::string& out) const;
    std::filesystem::path PathOf(const std::string& relativePath) const;

    /// Completes the requests made before this call (the runtime calls it at the
    /// start of every frame).
    void CompletePending();

private:
    std::filesystem::path root_;
    std::vector<std::shared_ptr<AssetRequest>> pending_;
};

}  // namespace engine
