#pragma once
// A UI image: a sprite (a texture by name; none draws a plain rectangle) in
// the graphic's colour. A filled image shows only part of itself, from 0 to
// the whole as fillAmount runs 0..1: a bar growing along x or y, or a pie
// slice sweeping round the centre.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

namespace engine {

template <typename T>
class TypeBuilder;

enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
const std::vector<std::pair<std::string, int>>& hrEnumTable(ImageType*);
const std::vector<std::pair<std::string, int>>& hrEnumTable(FillMethod*);

class Image : public Graphic {
public:
    TexturePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts: horizontal 0 left / 1 right; vertical 0 bottom /
    // 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    GraphicKind kind() const override { return GraphicKind::Image; }

    // Always within 0..1: setting clamps, and an out-of-range value from a
    // scene file is clamped when the image is created, with one log line.
    float fillAmount() const;
    void setFillAmount(float amount);

    // The part of `rect` a horizontal or vertical fill covers (the whole rect
    // for other images).
    UIRect filledRect(const UIRect& rect) const;

    void Awake() override;
    static void reflect(TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
