#include "app/render/GlShaderSources.h"

namespace app::glsl {

// Each program is built for one kind of surface, with these defined after the
// version line:
//   SUN_COUNT, POINT_COUNT  the suns (0 to 2) and point lights (0 to 4) in view
//   LIT           shaded by the lights; unlit surfaces show their colour
//   SHINY         a highlight from the suns (a matte surface's is zero)
//   TEXTURED      a texture over the colour (white leaves it as it is)
//   FOG           some of it lies far enough away to fade into the fog
//   FLAT_NORMALS  every triangle's corners share one normal
//   VERTEX_LIGHT  matte, no point lights: all the light worked out at the corners
// Fixed loops and no work for what a surface lacks cost a software
// rasteriser much less than loops over uniform counts and uniform branches.
// Whatever is the same over a whole triangle is worked out once per corner
// and handed on flat: on a flat-shaded mesh the normal and the light of the
// suns (ambient and diffuse) are.
const char* const kSurfaceVertex = R"(#version 330 core
#ifndef SUN_COUNT
#define SUN_COUNT 0
#endif
#ifndef LIT
#define LIT 0
#endif
#ifndef VERTEX_LIGHT
#define VERTEX_LIGHT 0
#endif
#ifndef FLAT_NORMALS
#define FLAT_NORMALS 0
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: where the object stands, how its normals turn, its colour.
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];
// Every program reaches the same depths from the same corners: surfaces
// that touch meet the same way whichever programs draw them.
invariant gl_Position;
out vec3 vWorld;
out vec2 vUv;
flat out vec4 vColor;
#if LIT && FLAT_NORMALS
flat out vec3 vNormal;
#else
out vec3 vNormal;
#endif
#if LIT && (VERTEX_LIGHT || FLAT_NORMALS)
#if FLAT_NORMALS
flat out vec3 vLight;
#else
out vec3 vLight;
#endif
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
#if FLAT_NORMALS
    vNormal = normalize(aNormalMatrix * aNormal);
#else
    vNormal = aNormalMatrix * aNormal;
#endif
#if LIT && (VERTEX_LIGHT || FLAT_NORMALS)
    // Sky above, ground below: a little more ambient on upward faces.
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient * (0.85 + 0.15 * n.y);
    for (int i = 0; i < SUN_COUNT; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    vLight = light;
#endif
}
)";

const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
flat in vec4 vColor;
#if LIT && FLAT_NORMALS
flat in vec3 vNormal;
flat in vec3 vLight;
#elif LIT
in vec3 vNormal;
#if VERTEX_LIGHT
in vec3 vLight;
#endif
#endif
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];  // where each light shines
uniform vec3 uLightColor[2];
uniform vec4 uPointLight[4];  // position, range
uniform vec3 uPointColor[4];
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end
// The highlight: its sharpness over 32 (from 8 to 96 with the gloss), and
// its strength.
uniform vec2 uShine;
uniform vec3 uEmission;
out vec4 fragColor;
#if SHINY
// x to the power 32 * k for x in [0, 1], as (1 - k (1 - x)) to the 32nd:
// five squarings in place of a logarithm and an exponential, within 0.002
// of the power over the whole highlight, however sharp (at most half a
// step of an 8-bit channel once scaled by the highlight's strength).
float highlight(float x, float k) {
    float y = max(1.0 - k * (1.0 - x), 0.0);
    y *= y;
    y *= y;
    y *= y;
    y *= y;
    return y * y;
}
#endif
void main() {
#if TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
    vec3 color = base.rgb;
#if LIT && VERTEX_LIGHT
    color *= vLight;
#elif LIT
#if FLAT_NORMALS
    vec3 n = vNormal;
    vec3 light = vLight;
#else
    vec3 n = normalize(vNormal);
    // Sky above, ground below: a little more ambient on upward faces.
    vec3 light = uAmbient * (0.85 + 0.15 * n.y);
#endif
    vec3 shine = vec3(0.0);
#if SHINY
    vec3 toEye = normalize(uCameraPosition - vWorld);
#endif
    for (int i = 0; i < SUN_COUNT; ++i) {
        vec3 l = -uLightDirection[i];
        float d = max(dot(n, l), 0.0);
#if !FLAT_NORMALS
        light += uLightColor[i] * d;
#endif
#if SHINY
        if (d > 0.0) shine += uLightColor[i] * (highlight(max(dot(n, normalize(l + toEye)), 0.0), uShine.x) * uShine.y);
#endif
    }
    for (int i = 0; i < POINT_COUNT; ++i) {
        vec3 lv = uPointLight[i].xyz - vWorld;
        float dist = length(lv);
        float fall = clamp(1.0 - dist / max(uPointLight[i].w, 0.001), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, lv / max(dist, 0.0001)), 0.0) * fall * fall;
    }
    color = color * light + shine;
#endif
    color += uEmission;
#if FOG
    float fog = clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, fog);
#endif
    fragColor = vec4(color, base.a);
}
)";

const char* const kDepthOnlyFragment = R"(#version 330 core
void main() {}
)";

// The ray from the eye through the far plane is worked out at the corners:
// on the far plane it is an affine function of the screen position, so
// interpolating it loses nothing.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    // One triangle over the whole viewport.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
// h to the power 0.55 for h in [0, 1]: s to the 1.1 with s the square root
// of h, as a polynomial in s, within 0.0021 of it (under a step of an 8-bit
// channel whatever the sky's colours).
float rise(float h) {
    float s = sqrt(h);
    return s * (0.7525072 + s * (0.5851373 + s * (-0.5542023 + s * 0.2178045)));
}
void main() {
    float h = vRay.y * inversesqrt(dot(vRay, vRay));
    vec3 c = h >= 0.0 ? mix(uHorizon, uTop, rise(clamp(h, 0.0, 1.0)))
                      : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

// Only the view projection is applied, so the corners must arrive in world space, already turned
// to the camera.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// The UI lies flat on the screen (w is 1): its values are interpolated
// without the perspective divide.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
noperspective out vec2 vUv;
noperspective out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
noperspective in vec2 vUv;
noperspective in vec4 vColor;
uniform sampler2D uTexture;
uniform int uFont;  // the texture is the font atlas: its red channel is coverage
out vec4 fragColor;
void main() {
    // Plain vertices carry a texture coordinate below -1 and sample nothing.
    fragColor = vColor;
    if (vUv.x > -1.0) {
        vec4 s = texture(uTexture, vUv);
        fragColor *= uFont == 1 ? vec4(1.0, 1.0, 1.0, s.r) : s;
    }
}
)";

const char* const kUiPlainFragment = R"(#version 330 core
noperspective in vec2 vUv;
noperspective in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

const char* const kUiOccluderVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, -1.0, 1.0);
}
)";

}  // namespace app::glsl
