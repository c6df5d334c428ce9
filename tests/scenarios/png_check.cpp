// Checks a screenshot of the game: not blank (enough distinct colours) and,
// in the given rectangles, text drawn (light strokes on a darker plate).
//   png_check FILE --min-colours N [--text X Y W H]...
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Loads one picture, reads the options, then runs the size, corner, colour and text checks over
// the same pixel buffer. A failed check prints its reason and adds to a count instead of ending
// the run, so one call reports every problem it finds. The exit code is 0 when all checks pass, 1
// for an unreadable picture or a failed check, and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_check FILE --min-colours N [--size W H] [--corners] [--text X Y W H]...\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    // Asking for 3 channels gives tightly packed RGB whatever the file holds, so pixel (x, y)
    // starts at 3 * (y * w + x).
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "%s: cannot read the picture: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    int minColours = 50;
    // A width of 0 means that no size was asked for.
    int wantW = 0, wantH = 0;
    bool corners = false;
    struct Box { int x, y, w, h; };
    std::vector<Box> texts;
    for (int i = 2; i < argc; ++i) {
        // An option without enough values after it fails its bounds test and ends up as an unknown
        // argument.
        if (!std::strcmp(argv[i], "--min-colours") && i + 1 < argc) {
            minColours = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--size") && i + 2 < argc) {
            wantW = std::atoi(argv[i + 1]);
            wantH = std::atoi(argv[i + 2]);
            i += 2;
        } else if (!std::strcmp(argv[i], "--corners")) {
            corners = true;
        } else if (!std::strcmp(argv[i], "--text") && i + 4 < argc) {
            texts.push_back({std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]), std::atoi(argv[i + 4])});
            i += 4;
        } else {
            std::fprintf(stderr, "png_check: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    std::set<int> colours;
    // Packs a pixel into one int, so (255, 128, 0) becomes 0xFF8000 and equal colours fall
    // together in the set.
    for (int i = 0; i < w * h; ++i) colours.insert(px[3 * i] << 16 | px[3 * i + 1] << 8 | px[3 * i + 2]);
    int failures = 0;
    if (wantW > 0 && (w != wantW || h != wantH)) {
        std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", argv[1], w, h, wantW, wantH);
        ++failures;
    }
    // Every corner drawn: a picture smaller than its window leaves the
    // window's clear colour (pure black) in the corners it does not reach.
    if (corners) {
        // A 1280 x 720 picture gives squares of 90 pixels, each failing above 4050 black ones, so
        // a partly dark scene still passes.
        const int side = std::min(w, h) / 8;
        for (const auto& [cx, cy] : {std::pair{0, 0}, std::pair{w - side, 0}, std::pair{0, h - side}, std::pair{w - side, h - side}}) {
            int black = 0;
            for (int y = cy; y < cy + side; ++y)
                for (int x = cx; x < cx + side; ++x) {
                    const unsigned char* p = px + 3 * (y * w + x);
                    black += p[0] == 0 && p[1] == 0 && p[2] == 0;
                }
            if (black > side * side / 2) {
                std::fprintf(stderr, "%s: the corner at %d,%d is not drawn (%d of %d pixels black)\n", argv[1], cx, cy,
                             black, side * side);
                ++failures;
            }
        }
    }
    if (static_cast<int>(colours.size()) < minColours) {
        std::fprintf(stderr, "%s: %zu distinct colours, expected at least %d\n", argv[1], colours.size(), minColours);
        ++failures;
    }
    for (const Box& b : texts) {
        int light = 0, dark = 0;
        for (int y = b.y; y < b.y + b.h && y < h; ++y)
            for (int x = b.x; x < b.x + b.w && x < w; ++x) {
                const unsigned char* p = px + 3 * (y * w + x);
                // Weighted brightness from 0 to 255; values from 110 to 200 count as neither light
                // nor dark.
                const int lum = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
                light += lum > 200;
                dark += lum < 110;
            }
        const int area = b.w * b.h;
        // A 200 x 50 box needs 200 light and 2000 dark pixels. The area is that of the whole box,
        // so parts beyond the right or bottom edge count against it.
        if (light < area / 50 || dark < area / 5) {
            std::fprintf(stderr, "%s: no text in %d,%d %dx%d (%d light and %d dark pixels)\n", argv[1], b.x, b.y, b.w,
                         b.h, light, dark);
            ++failures;
        }
    }
    stbi_image_free(px);
    if (!failures) std::printf("%s: %zu colours, text where expected\n", argv[1], colours.size());
    return failures ? 1 : 0;
}
