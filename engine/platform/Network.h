#pragma once
// Whether the internet can be reached. The game has no real network code, so
// this is a setting (command line, scripted runs, tests); it starts reachable
// over a local area network.
#include <optional>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability value);

    // "none", "carrier", "lan" (as used on the command line and in scripts).
    static std::optional<NetworkReachability> parse(std::string_view name);
    static std::string_view name(NetworkReachability value);
};

}  // namespace engine
