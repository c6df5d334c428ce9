#include "app/render/GlShaderSources.h"

namespace app::glsl {

// With VERTEX_LIGHT (and SUN_COUNT) defined after the version line it lights
// matte surfaces under suns alone at the corners: on flat faces the same
// light as per pixel, at a fraction of the cost.
const char* const kSurfaceVertex = R"(#version 330 core
#ifndef VERTEX_LIGHT
#define VERTEX_LIGHT 0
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
// The depth pass and the shading pass must reach the same depths.
invariant gl_Position;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
#if VERTEX_LIGHT
uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];
out vec3 vLight;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
#if VERTEX_LIGHT
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient * (0.85 + 0.15 * n.y);
    for (int i = 0; i < SUN_COUNT; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    vLight = light;
#endif
}
)";

// Built once per count of suns (0 to 2) and point lights (0 to 4) in view
// and for glossy or matte surfaces, with SUN_COUNT, POINT_COUNT and SHINY
// defined after the version line: fixed loops and no highlight work on matte
// surfaces cost a software rasteriser much less than loops over a uniform
// count. A matte surface's highlight is zero, so leaving it out changes
// nothing; nor does leaving out the texture of an untextured one (white).
// VERTEX_LIGHT takes the light from the vertex shader.
const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];  // where each light shines
uniform vec3 uLightColor[2];
uniform vec4 uPointLight[4];  // position, range
uniform vec3 uPointColor[4];
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end
uniform float uGloss;
uniform vec3 uEmission;
#if VERTEX_LIGHT
in vec3 vLight;
#endif
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
    vec3 color = base.rgb;
#if VERTEX_LIGHT
    if (uLit == 1) color *= vLight;
#else
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
#if SHINY
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float power = mix(8.0, 96.0, uGloss);
#endif
        // Sky above, ground below: a little more ambient on upward faces.
        vec3 light = uAmbient * (0.85 + 0.15 * n.y);
        vec3 shine = vec3(0.0);
        for (int i = 0; i < SUN_COUNT; ++i) {
            vec3 l = -uLightDirection[i];
            float d = max(dot(n, l), 0.0);
            light += uLightColor[i] * d;
#if SHINY
            if (d > 0.0) shine += uLightColor[i] * pow(max(dot(n, normalize(l + toEye)), 0.0), power) * uGloss * 0.6;
#endif
        }
        for (int i = 0; i < POINT_COUNT; ++i) {
            vec3 lv = uPointLight[i].xyz - vWorld;
            float dist = length(lv);
            float fall = clamp(1.0 - dist / max(uPointLight[i].w, 0.001), 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, lv / max(dist, 0.0001)), 0.0) * fall * fall;
        }
        color = color * light + shine;
    }
#endif
    color += uEmission;
    float fog = clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

const char* const kDepthOnlyFragment = R"(#version 330 core
void main() {}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    // One triangle over the whole viewport.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float h = dir.y;
    vec3 c = h >= 0.0 ? mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.55))
                      : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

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

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uFont;  // the texture is the font atlas: its red channel is coverage
out vec4 fragColor;
void main() {
    // Plain vertices carry a texture coordinate below -1 and sample nothing
    // (a software rasteriser skips the fetch for blocks of plain pixels).
    fragColor = vColor;
    if (vUv.x > -1.0) {
        vec4 s = texture(uTexture, vUv);
        fragColor *= uFont == 1 ? vec4(1.0, 1.0, 1.0, s.r) : s;
    }
}
)";

}  // namespace app::glsl
