/*
 * Keeps one reachability value for the whole process in an atomic, so threads can read and set it
 * without a lock, and translates between the values and their short words.
 */
#include "engine/platform/Network.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<NetworkReachability>& current() {
    static std::atomic<NetworkReachability> value{NetworkReachability::ReachableViaLocalAreaNetwork};
    return value;
}

}  // namespace

NetworkReachability Network::internetReachability() { return current().load(); }
void Network::setInternetReachability(NetworkReachability value) { current().store(value); }

// Matches exact lower-case words: "LAN" gives nullopt, and the current value is not touched.
std::optional<NetworkReachability> Network::parse(std::string_view text) {
    if (text == "none") return NetworkReachability::NotReachable;
    if (text == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (text == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

std::string_view Network::name(NetworkReachability value) {
    switch (value) {
        case NetworkReachability::NotReachable: return "none";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "carrier";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "lan";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "none";
}

}  // namespace engine
