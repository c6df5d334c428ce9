/*
 * Registers the image's fields for reflection, keeps the fill fraction within 0..1 and cuts a
 * rectangle down to its filled part. The fraction can arrive by two ways: setFillAmount clamps it
 * on entry, while reflection writes the raw field, which Awake then corrects. The getter clamps as
 * well, so filledRect gets a usable fraction even before Awake has run.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {
// std::clamp would let NaN through, so non-finite values are caught first; positive infinity
// therefore gives an empty fill, not a full one.
float clampFill(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

const EnumTable& hrEnumTable(ImageType*) {
    // The numbers repeat the enum's own values, which have gaps, so they can't be taken from the
    // position in the list.
    static const EnumTable t{{"Simple", 0}, {"Filled", 3}};
    return t;
}

const EnumTable& hrEnumTable(FillMethod*) {
    static const EnumTable t{{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 4}};
    return t;
}

HR_REGISTER_TYPE(Graphic, [](auto& t) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
    t.field("material", &Graphic::material);
});

HR_REGISTER_TYPE(Image, [](auto& t) { Image::reflect(t); });

void Image::reflect(TypeBuilder<Image>& t) {
    t.base<Graphic>();
    t.field("sprite", &Image::sprite);
    t.field("type", &Image::type);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillClockwise", &Image::fillClockwise);
    t.field("preserveAspect", &Image::preserveAspect);
    t.field("fillAmount", &Image::fillAmount_);
}

float Image::fillAmount() const { return clampFill(fillAmount_); }

void Image::setFillAmount(float amount) { fillAmount_ = clampFill(amount); }

void Image::Awake() {
    // NaN differs from everything, itself included, so it enters this branch too and becomes 0.
    if (clampFill(fillAmount_) != fillAmount_) {
        Log::warningf("image '{}': fillAmount {} is outside 0..1; clamped to {}", gameObject().path(), fillAmount_,
                      clampFill(fillAmount_));
        fillAmount_ = clampFill(fillAmount_);
    }
}

UIRect Image::filledRect(const UIRect& rect) const {
    if (type != ImageType::Filled) return rect;
    const float f = fillAmount();
    UIRect r = rect;
    const glm::vec2 size = rect.size();
    // With x from 100 to 300 and a fill of 0.25, origin 0 keeps 100..150 and origin 1 keeps
    // 250..300. Origins other than 1 act as 0 here, and Radial360 matches neither branch, so its
    // rectangle stays whole.
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1)
            r.min.x = rect.max.x - size.x * f;
        else
            r.max.x = rect.min.x + size.x * f;
    } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 1)
            r.min.y = rect.max.y - size.y * f;
        else
            r.max.y = rect.min.y + size.y * f;
    }
    return r;
}

}  // namespace engine
