#pragma once
// The parts of the screen that something drawn over the game covers (the ad
// network's banners), and how far the layout's avoiding elements move to keep
// clear of them. Each element with a SafeAreaShift moves along its direction
// until it meets no cover; the elements of one group all move by the
// largest amount any of them needs, so a row of buttons stays a row.
//
// Covers come from sources (a function of the screen size giving rectangles
// in screen pixels, y up). The shifts are worked out once a frame, after
// LateUpdate, so drawing and the next frame's presses see the same layout:
// at the first read of a shift after that point (the frame's drawing, or a
// press when nothing is drawn), so a frame nothing lays out costs nothing.
// resolve() does it at once (tests, a resized window).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"

namespace engine {

enum class SafeAreaDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
const std::vector<std::pair<std::string, int>>& hrEnumTable(SafeAreaDirection*);

// Moves its element (children included) out of the covered parts of the
// screen. `offset` is the move now in force, in the element's parent units.
class SafeArea;
class SafeAreaShift : public Component {
public:
    std::string group;                                  // empty: moves on its own
    SafeAreaDirection direction = SafeAreaDirection::Up;
    float margin = 8.0f;                                // canvas units kept clear of a cover
    glm::vec2 offset{0.0f};

    // The move in force for this frame's layout (works out the frame's shifts first if due).
    glm::vec2 offsetNow() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    SafeArea* area_ = nullptr;  // set while enabled
};

class SafeArea : public WorldSystem {
public:
    using CoverSource = std::function<std::vector<UIRect>(const glm::vec2& screen)>;

    explicit SafeArea(World& world) : world_(world) {}
    // Sets (or with an empty function removes) the covers from one source.
    // `alive` (optional) ends the source when it expires.
    void setCoverSource(const std::string& name, CoverSource source, std::weak_ptr<void> alive = {});
    // Every cover from every source on a screen of that size.
    std::vector<UIRect> covers(const glm::vec2& screen) const;

    // Works out the shifts for a screen of that size.
    void resolve(World& world, const glm::vec2& screen);
    // Resolves for the current screen if the frame's shifts are not worked out yet.
    void resolveIfDue();
    // A group's move in screen pixels (zero for an unknown group) for this
    // frame's layout; for things drawn outside the canvases (the minimap).
    glm::vec2 groupShift(const std::string& group);

    void add(SafeAreaShift& element);
    void remove(SafeAreaShift& element);

    void afterLateUpdate(World& world) override;

private:
    struct Source {
        CoverSource covers;
        std::weak_ptr<void> alive;
        bool watched = false;
    };
    World& world_;
    bool due_ = false;  // a frame ended since the last resolve
    std::map<std::string, Source> sources_;
    std::vector<Handle<SafeAreaShift>> elements_;
    std::map<std::string, glm::vec2> groupShifts_;
};

// Whether two rectangles overlap (touching edges do not count).
bool rectsOverlap(const UIRect& a, const UIRect& b);

}  // namespace engine
