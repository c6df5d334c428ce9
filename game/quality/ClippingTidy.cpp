/*
 * Works out the tidied form of a clipping table and words each difference from the input as a line
 * of text. Apart from the entry count, clippingTableChanges holds no rules of its own: it runs
 * tidyClippingTable and compares, so a rule changed there changes the report as well. The table to
 * tidy is taken by value, so the caller's table stays as it was.
 */
#include "game/quality/ClippingTidy.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/Layer.h"

namespace game {

// The steps feed each other, so their order matters. With default 300, old default 200, far plane
// 1000 and entries 200, 0 and 500, the 200 becomes 300, the far plane becomes 500 and the 0 ends
// as 300.
ClippingTable tidyClippingTable(ClippingTable table, const LayerNames& layers) {
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        // An index past the last layer gives an empty name, so surplus entries are labelled as not
        // defined too.
        const std::string& name = layers.name(static_cast<int>(i));
        table.entries[i].layerName = name.empty() ? kLayerNotDefined : name;
    }
    if (table.defaultClipDistance != table.oldDefaultClipDistance) {
        for (auto& e : table.entries)
            if (e.clipDistance == table.oldDefaultClipDistance) e.clipDistance = table.defaultClipDistance;
        // Marks the change of default as carried out; otherwise the next run would again move
        // entries that hold the old value.
        table.oldDefaultClipDistance = table.defaultClipDistance;
    }
    // Starting at 0 means that entries of 0 or below cannot set the far plane.
    float furthest = 0.0f;
    for (const auto& e : table.entries) furthest = std::max(furthest, e.clipDistance);
    table.furthestClipDistance = furthest;
    // With all entries at 0 and a far plane of 1000, the default becomes 1000 here and the last
    // loop then fills each entry with it.
    if (furthest <= 0.0f || furthest < table.nearClipPlane) {
        table.defaultClipDistance = table.farClipPlane;
        table.oldDefaultClipDistance = table.farClipPlane;
        table.furthestClipDistance = table.farClipPlane;
    } else {
        table.farClipPlane = furthest;
    }
    for (auto& e : table.entries)
        if (e.clipDistance == 0.0f) e.clipDistance = table.defaultClipDistance;
    return table;
}

std::vector<std::string> clippingTableChanges(const ClippingTable& table, const LayerNames& layers) {
    std::vector<std::string> out;
    if (table.entries.size() != static_cast<std::size_t>(ManualCameraClipping::kLayerCount))
        out.push_back(fmt::format("layerClipDistances holds {} entries, expected exactly {}", table.entries.size(),
                                  ManualCameraClipping::kLayerCount));
    const ClippingTable tidy = tidyClippingTable(table, layers);
    auto number = [&](const char* what, float was, float now) {
        // Exact comparison is enough, because tidying only copies values from one field to another
        // and does no arithmetic that could round.
        if (was != now) out.push_back(fmt::format("{} {} would become {}", what, was, now));
    };
    number("defaultClipDistance", table.defaultClipDistance, tidy.defaultClipDistance);
    number("oldDefaultClipDistance", table.oldDefaultClipDistance, tidy.oldDefaultClipDistance);
    number("furthestClipDistance", table.furthestClipDistance, tidy.furthestClipDistance);
    number("the camera's farClipPlane", table.farClipPlane, tidy.farClipPlane);
    // Tidying neither adds nor removes entries, so the same index is the same entry in both
    // tables, even when the count is wrong.
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const auto& was = table.entries[i];
        const auto& now = tidy.entries[i];
        if (was.layerName != now.layerName)
            out.push_back(fmt::format("layerClipDistances[{}]: layerName \"{}\" would become \"{}\"", i, was.layerName,
                                      now.layerName));
        if (was.clipDistance != now.clipDistance)
            out.push_back(fmt::format("layerClipDistances[{}]: clipDistance {} would become {}", i, was.clipDistance,
                                      now.clipDistance));
    }
    return out;
}

}  // namespace game
