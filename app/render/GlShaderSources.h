#pragma once
// The GLSL (3.30 core) of the renderer's programs.

namespace app::glsl {

// Shaded and unshaded surfaces: directional and point lights over the
// ambient light, a simple shine, emission and distance fog. Drawn instanced:
// each instance's model matrix, normal matrix and colour are vertex
// attributes 3-6, 7-9 and 10 (see InstanceRecord).
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
// Writes depth only (with kUiOccluderVertex).
extern const char* const kDepthOnlyFragment;
// The sky: a vertical gradient behind everything, from the view direction.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particle sprites.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// 2D geometry in screen pixels (UI and overlays).
extern const char* const kUiVertex;
extern const char* const kUiFragment;
// Plain UI geometry (it samples nothing), with kUiVertex.
extern const char* const kUiPlainFragment;
// Opaque UI rectangles written to the depth buffer at the near plane, so the
// world under them is never shaded (with kDepthOnlyFragment).
extern const char* const kUiOccluderVertex;

}  // namespace app::glsl
