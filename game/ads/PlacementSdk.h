#pragma once
// What the game needs of the placement network's SDK: ads shown by placement id,
// metadata handed to the SDK, and listeners told about readiness and the end of a
// shown ad. Listener callbacks arrive on the main thread from the SDK's own
// per-frame work, never inside the call that caused them, and only while the
// listener is registered.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MyUtilities {

/// How a shown placement ad ended.
enum class PlacementShowResult : int {
    Failed = 0,    ///< could not be shown
    Skipped = 1,   ///< closed before its end
    Finished = 2,  ///< watched to the end
};

/// Key-value strings of one category, handed to the SDK.
struct PlacementMetaData {
    explicit PlacementMetaData(std::string categoryName) : category(std::move(categoryName)) {}

    std::string category;
    std::vector<std::pair<std::string, std::string>> values;

    void Set(std::string key, std::string value) {
        for (auto& [k, v] : values) {
            if (k == key) {
                v = std::move(value);
                return;
            }
        }
        values.emplace_back(std::move(key), std::move(value));
    }
    /// The value of `key`, or null when it was not set.
    const std::string* Get(std::string_view key) const {
        for (const auto& [k, v] : values) {
            if (k == key)
                return &v;
        }
        return nullptr;
    }
};

class PlacementListener {
public:
    virtual ~PlacementListener() = default;
    /// An ad is ready for `placementId`.
    virtual void OnPlacementReady(const std::string& placementId) = 0;
    virtual void OnPlacementError(const std::string& message) = 0;
    virtual void OnPlacementStarted(const std::string& placementId) = 0;
    virtual void OnPlacementFinished(const std::string& placementId,
                                     PlacementShowResult result) = 0;
};

class PlacementSdk {
public:
    virtual ~PlacementSdk() = default;
    virtual std::string Version() const = 0;
    /// Starts the SDK with the application id; ads become ready later.
    virtual void Initialize(const std::string& appId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetMetaData(const PlacementMetaData& metaData) = 0;
    /// False before initialisation and while no ad is ready for `placementId`.
    virtual bool IsReady(const std::string& placementId) const = 0;
    /// Shows the ad of `placementId`; the listeners are told how it ended (Failed
    /// when none was ready).
    virtual void Show(const std::string& placementId) = 0;
    /// Registers `listener` (once; a second call changes nothing). It must be
    /// removed before it is destroyed. Placements already ready are reported to it.
    virtual void AddListener(PlacementListener& listener) = 0;
    virtual void RemoveListener(PlacementListener& listener) = 0;
};

}  // namespace MyUtilities
