/*
 * Keeps plain pointers to the agents without duplicates: adding one twice changes nothing, and
 * removing an absent one does nothing.
 */
#include "packages/nav/NavAgentRegistry.h"

#include <algorithm>

#include "packages/Layer.h"

namespace packages {

void NavAgentRegistry::add(NavAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavAgentRegistry::remove(NavAgent& agent) { std::erase(agents_, &agent); }

}  // namespace packages
