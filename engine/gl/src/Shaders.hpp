#pragma once
// The renderer's shaders (GLSL 3.30 core).

namespace engine::gl::detail::shaders {

// Lit meshes: one sun, up to eight point lights, the ambient colour, emission, and the fog of war's
// uncovered circles. With uOutline above 0 the mesh is pushed out by that many pixels, away from its
// middle (so hard edges do not split the rim), and drawn in the outline colour (its back faces only,
// behind the mesh itself).
inline const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform float uOutline;
uniform vec2 uViewport;
uniform vec3 uMeshCenter;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vColor = aColor;
    vec4 clip = uViewProj * world;
    if (uOutline > 0.0) {
        vec3 away = aPos - uMeshCenter;
        if (dot(away, away) < 1e-10) away = aNormal;
        vec2 n = (uViewProj * vec4(mat3(uModel) * away, 0.0)).xy;
        if (dot(n, n) > 1e-12) clip.xy += normalize(n) * uOutline * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
}
)";

inline const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPos[8];
uniform vec3 uPointColor[8];
uniform int uFogCount;
uniform vec3 uFog[16];
uniform float uOutline;
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() {
    if (uOutline > 0.0) {
        fragColor = uOutlineColor;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = max(length(d), 1e-4);
        float fall = clamp(1.0 - dist / max(uPointPos[i].w, 1e-4), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, d / dist), 0.0) * fall * fall;
    }
    vec4 base = uColor * vColor;
    vec3 rgb = base.rgb * light + uEmission;
    if (uFogCount > 0) {
        bool seen = false;
        for (int i = 0; i < uFogCount; ++i)
            if (distance(vWorld.xz, uFog[i].xy) <= uFog[i].z) seen = true;
        if (!seen) rgb *= 0.3;
    }
    fragColor = vec4(rgb, base.a);
}
)";

// The sky gradient behind a camera that clears to its sky: ground, horizon and top by view height.
inline const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float y = dir.y;
    vec3 c = y >= 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uGround, pow(-y, 0.4));
    fragColor = vec4(c, 1.0);
}
)";

// Unlit coloured vertices: particles, trails.
inline const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Canvas graphics: solid, an RGBA picture (sprites, render targets) or a coverage picture (glyphs).
inline const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode == 1) c *= texture(uTexture, vUv);
    else if (uMode == 2) c.a *= texture(uTexture, vUv).r;
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace engine::gl::detail::shaders
