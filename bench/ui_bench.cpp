// UI hit testing and the draw list over a canvas of 500 elements: 20 panels of
// 24 buttons (image + button), the level-list screen's size.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"

using namespace engine;

namespace {

const glm::vec2 kScreen{1280, 720};

// The constructor builds the whole scene, so a benchmark that makes its Menu before the timing
// loop measures queries against a finished hierarchy.
struct Menu {
    World world;
    std::vector<glm::vec2> points;
    int elements = 0;

    Menu() {
        GameObject& root = world.createObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        // Each panel counts itself and its 24 buttons, so 20 * (1 + 24) gives 500; the root canvas
        // is not counted in elements.
        for (int p = 0; p < 20; ++p) {
            GameObject& panel = world.createObject("Panel", &root.transform());
            auto* pr = panel.AddComponent<RectTransform>();
            pr->stretch(static_cast<float>(p));
            panel.AddComponent<Image>()->raycastTarget = p == 0;  // only the bottom panel catches points
            ++elements;
            for (int b = 0; b < 24; ++b) {
                GameObject& go = world.createObject("Button", &panel.transform());
                auto* r = go.AddComponent<RectTransform>();
                // b % 6 is the column and b / 6 the row, and the half centres the button in its
                // cell: b = 8 gives column 2, row 1, so (2.5 / 6, 1.5 / 4). Every panel uses the
                // same grid, and only the p term tells their buttons apart.
                r->place({(static_cast<float>(b % 6) + 0.5f) / 6.0f, (static_cast<float>(b / 6) + 0.5f) / 4.0f},
                         {static_cast<float>(p), 0}, {150, 110});
                go.AddComponent<Image>();
                // Buttons 0, 5, 10, 15 and 20 of each panel are not interactable, which makes 100
                // of the 480.
                go.AddComponent<Button>()->interactable = (b % 5) != 0;
                ++elements;
            }
        }
        // The fixed seed gives every Menu the same points, so runs of one build stay comparable.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(0, kScreen.x), y(0, kScreen.y);
        for (int i = 0; i < 256; ++i) points.emplace_back(x(rng), y(rng));
    }
};

void HitTest500Elements(benchmark::State& state) {
    Menu menu;
    std::size_t i = 0;
    for (auto _ : state) {
        // There are 256 points, a power of two, so the mask wraps the index: call 256 uses point 0
        // again. Changing the count means changing the mask here and in the tap benchmark.
        UIHit hit = hitTest(menu.world, menu.points[i++ & 255], kScreen);
        benchmark::DoNotOptimize(hit.object);
    }
    state.counters["elements"] = menu.elements;
}
BENCHMARK(HitTest500Elements)->Unit(benchmark::kMicrosecond);

// A point between the buttons: every element is looked at before the bottom
// panel takes it.
void HitTest500ElementsWorstCase(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) {
        UIHit hit = hitTest(menu.world, {2, 2}, kScreen);
        benchmark::DoNotOptimize(hit.object);
    }
}
BENCHMARK(HitTest500ElementsWorstCase)->Unit(benchmark::kMicrosecond);

void TapThroughUIInput500Elements(benchmark::State& state) {
    Menu menu;
    UIInput& input = menu.world.system<UIInput>();
    std::size_t i = 0;
    for (auto _ : state) {
        // kScreen is 1280 by 720, so the factor is 1 on both axes and the points pass unchanged.
        const glm::vec2 p = menu.points[i++ & 255] * (glm::vec2(1280, 720) / kScreen);
        input.pointerDown(0, p);
        input.pointerUp(0, p);
    }
}
BENCHMARK(TapThroughUIInput500Elements)->Unit(benchmark::kMicrosecond);

void DrawList500Elements(benchmark::State& state) {
    Menu menu;
    // Declared outside the loop so that its capacity can carry over between builds and its size
    // can still be read for the counter.
    std::vector<UIDrawItem> items;
    for (auto _ : state) {
        buildUIDrawList(menu.world, kScreen, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(DrawList500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
