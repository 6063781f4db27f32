/*
 * Reads packaged text files below a root directory. Request only queues a path, and
 * CompletePending later fills in the result, while ReadNow reads at once; both resolve names
 * through PathOf, whose empty path counts as a failed read.
 */
#include "engine/Assets.h"

#include "engine/Files.h"

namespace engine {

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Assets::PathOf(const std::string& relativePath) const {
    // Packaged names are relative and never climb out of the assets directory.
    std::filesystem::path rel = std::filesystem::path(relativePath).lexically_normal();
    // Normalizing first leaves any climb at the front: "a/../b.txt" becomes "b.txt" and passes,
    // "a/../../b.txt" becomes "../b.txt" and is refused.
    if (rel.is_absolute() || (!rel.empty() && *rel.begin() == ".."))
        return {};
    return root_ / rel;
}

std::shared_ptr<AssetRequest> Assets::Request(const std::string& relativePath) {
    auto request = std::make_shared<AssetRequest>();
    request->path = relativePath;
    pending_.push_back(request);
    return request;
}

bool Assets::ReadNow(const std::string& relativePath, std::string& out) const {
    const auto path = PathOf(relativePath);
    if (path.empty())
        return false;
    auto text = ReadFile(path);
    if (!text)
        return false;
    out = std::move(*text);
    return true;
}

void Assets::CompletePending() {
    if (pending_.empty())
        return;
    std::vector<std::shared_ptr<AssetRequest>> batch;
    batch.swap(pending_);
    for (auto& request : batch) {
        request->ok = ReadNow(request->path, request->text);
        if (!request->ok)
            request->error = "Can not read the packaged file " + request->path;
        // Set last, once ok and the text or error are in place.
        request->isDone = true;
    }
}

}  // namespace engine
