#pragma once
// Everything the passes share while the renderer runs: programs, streams, GPU caches, atlases, font.
#include <memory>

#include "GlyphAtlas.hpp"
#include "MeshCache.hpp"
#include "Program.hpp"
#include "SpriteAtlas.hpp"
#include "Stream.hpp"
#include "TargetCache.hpp"
#include "engine/gl/Font.hpp"
#include "engine/gl/FontMeasure.hpp"

namespace engine::gl::detail {

struct Context {
    Program lit, sky, flat, ui;
    Stream flatStream;  // position, colour
    Stream uiStream;    // position, uv, colour
    GLuint emptyVao = 0;
    MeshCache meshes;
    TargetCache targets;
    GpuTarget screen;  // the window's picture; shown and read from here
    GlyphAtlas glyphs;
    SpriteAtlas sprites;
    std::shared_ptr<const Font> font;
    std::shared_ptr<FontMeasure> measure;
};

// What one camera (or the overlay) draws into.
struct View {
    Matrix4x4 viewProj{1.0f};
    Vector2 viewportSize{1.0f};  // pixels
    Vector3 cameraPosition{0.0f};
};

}  // namespace engine::gl::detail
