#pragma once
// The ad networks and the player's consent answer. The consent integer is stored
// in the preferences store; a stored value outside the answers matches no case.

namespace MyUtilities {

enum class AdsNetworks : int {
    AdUnitNetwork = 0,     ///< ads loaded by ad-unit id
    PlacementNetwork = 1,  ///< ads shown by placement id
};

/// Name of a network as logged ("AdUnitNetwork"); "" for a value outside the list.
inline const char* AdsNetworkName(AdsNetworks network) {
    switch (network) {
        case AdsNetworks::AdUnitNetwork:
            return "AdUnitNetwork";
        case AdsNetworks::PlacementNetwork:
            return "PlacementNetwork";
    }
    return "";
}

enum class UserConsent : int {
    None = 0,  ///< not answered
    Yes = 1,
    No = 2,
};

}  // namespace MyUtilities
