// GLSL 3.30 sources of the device's shader programs (see ShaderCatalog for what each does).
#pragma once

namespace engine::glsl {

// Vertex inputs shared by every mesh program: 0 position, 1 normal, 2 colour, 3 uv,
// 4..7 instance world matrix, 8 instance tint, 9 instance parameter.
inline constexpr const char* kMeshInputs = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in mat4 i_world;
layout(location = 8) in vec4 i_tint;
layout(location = 9) in vec4 i_param;
uniform mat4 u_viewProj;
)";

// Vertices above u_yFactor in the mesh's own space are pressed down to it before the world
// transform: with u_yFactor 2, a vertex at y 3 is drawn at y 2. v_localY still carries the 3, so
// the fragment stage can discard by the original height.
inline constexpr const char* kLitVertex = R"(
uniform vec2 u_mainTexOffset;
uniform float u_yFactor;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_world;
out float v_localY;
void main() {
    vec3 p = a_position;
    p.y = min(p.y, u_yFactor);
    vec4 w = i_world * vec4(p, 1.0);
    v_world = w.xyz;
    v_normal = mat3(i_world) * a_normal;
    v_color = a_color * i_tint;
    v_uv = a_uv + u_mainTexOffset;
    v_localY = a_position.y;
    gl_Position = u_viewProj * w;
}
)";

// u_lightDir points away from the light, hence the minus sign. The hemisphere term scales the
// ambient light from 0.7 for a normal facing down to 1.0 for one facing up. Fog grows linearly
// with distance from the camera: with start 10 and end 30, a point at 20 is half fogged. The 1e-3
// prevents a division by zero when start and end are equal.
inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_world;
in float v_localY;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_fogColor;
uniform vec2 u_fog;
uniform vec3 u_cameraPos;
uniform float u_discardFactor;
out vec4 o_color;
void main() {
    if (v_localY > u_discardFactor) discard;
    vec3 n = normalize(v_normal);
    float diffuse = max(dot(n, -u_lightDir), 0.0);
    // A sky-and-ground hemisphere term keeps faces turned from the light readable.
    float sky = 0.5 + 0.5 * n.y;
    vec4 base = v_color * u_color * texture(u_mainTex, v_uv);
    vec3 lit = base.rgb * (u_ambient * (0.7 + 0.3 * sky) + u_lightColor * diffuse * 0.5);
    float fog = clamp((distance(v_world, u_cameraPos) - u_fog.x) / max(u_fog.y - u_fog.x, 1e-3),
                      0.0, 1.0);
    o_color = vec4(mix(lit, u_fogColor, fog), base.a);
}
)";

// OntoPlane moves a point along dir until dot(n, p) equals d: from (0, 2, 0) with dir (0, -1, 0)
// onto y = 0 the step is (0 - 2) / -1 = 2. A direction nearly parallel to the plane gets nd =
// -1e-4 so the division stays finite. Normal and distance are divided by the same length, so the
// plane need not come normalised. The lift of 0.012 keeps the shadow off the surface, and
// i_param.xyz is the foot in world space.
inline constexpr const char* kShadowVertex = R"(
uniform vec4 u_shadowProjDir;
uniform vec4 u_shadowPlane;
uniform vec4 u_shadowFade;
out float v_alpha;
vec3 OntoPlane(vec3 p, vec3 dir, vec3 n, float d) {
    float nd = dot(n, dir);
    if (abs(nd) < 1e-4) nd = -1e-4;
    return p + dir * ((d - dot(n, p)) / nd);
}
void main() {
    vec3 dir = normalize(u_shadowProjDir.xyz);
    float len = max(length(u_shadowPlane.xyz), 1e-6);
    vec3 n = u_shadowPlane.xyz / len;
    float d = u_shadowPlane.w / len;
    vec3 w = (i_world * vec4(a_position, 1.0)).xyz;
    vec3 p = OntoPlane(w, dir, n, d) + n * 0.012;
    vec3 foot = OntoPlane(i_param.xyz, dir, n, d);
    // Fade: x scales the whole shadow, y is the opacity at the foot, w the opacity once the
    // shadow has run 1 / (1 - z) units from the foot.
    float t = clamp(distance(p, foot) * (1.0 - u_shadowFade.z), 0.0, 1.0);
    v_alpha = u_shadowFade.x * mix(u_shadowFade.y, u_shadowFade.w, t);
    gl_Position = u_viewProj * vec4(p, 1.0);
}
)";

// Two units from the foot, the device's default fade gives t = 0.4 and v_alpha = 0.82, so a colour
// alpha of 0.35 ends as 0.287.
inline constexpr const char* kShadowFragment = R"(#version 330 core
in float v_alpha;
uniform vec4 u_color;
out vec4 o_color;
void main() {
    o_color = vec4(u_color.rgb, u_color.a * v_alpha);
}
)";

inline constexpr const char* kUnlitVertex = R"(
uniform vec2 u_mainTexOffset;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color * i_tint;
    v_uv = a_uv + u_mainTexOffset;
    gl_Position = u_viewProj * i_world * vec4(a_position, 1.0);
}
)";

// The limit lies just above 1 / 255, about 0.0039, so fragments too faint to matter in an 8-bit
// target are dropped before blending.
inline constexpr const char* kUnlitFragment = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main() {
    vec4 c = v_color * u_color * texture(u_mainTex, v_uv);
    if (c.a < 0.004) discard;
    o_color = c;
}
)";

// Maps pixels, counted from the top left with y downwards, to clip space. On a 1280 x 720 target
// (0, 0) becomes (-1, 1) and (640, 360) becomes (0, 0). u_screen must not be zero in either part.
inline constexpr const char* kScreenVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0,
                       0.0, 1.0);
}
)";

inline constexpr const char* kScreenFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_mainTex, v_uv);
}
)";

}  // namespace engine::glsl
