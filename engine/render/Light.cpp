/*
 * Registers the light's fields for reflection and names its types; the numbers in the table must
 * match the LightType enumerators.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Reflect.h"

namespace engine {

const EnumTable& hrEnumTable(LightType*) {
    static const EnumTable t{{"Directional", 1}, {"Point", 2}};
    return t;
}

HR_REGISTER_TYPE(Light, [](auto& t) {
    t.field("type", &Light::type);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("shadows", &Light::shadows);
});

}  // namespace engine
