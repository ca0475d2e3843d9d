/*
 * Starts and stops the renderer and draws a frame each time the loop runs its render system. One
 * State holds the context with all GL resources; a null context means not started. A frame is
 * drawn into an offscreen target and then copied to the window if that is open and visible, so
 * ReadPixels and screenshots work without a visible window. Start and Stop need the GL context to
 * be current.
 */
#include "engine/gl/Graphics.hpp"

#include <memory>

#include "Context.hpp"
#include "GlUtil.hpp"
#include "Shaders.hpp"
#include "UiPass.hpp"
#include "WorldPass.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gl/FontMeasure.hpp"
#include "engine/gl/Png.hpp"
#include "engine/gl/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSettings.hpp"

namespace engine::gl {
namespace {

struct State {
    std::unique_ptr<detail::Context> ctx;
    // Zero means that no system is registered with the loop.
    int system = 0;
    int frames = 0;
    int drawCalls = 0;
    // Stays true after Stop, so starting again does not add a second reset hook.
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

void InstallRenderSystem() {
    State& s = S();
    if (!s.hooked) {
        s.hooked = true;
        // Engine resets clear the frame systems and destroy the objects; the GL objects of dead meshes
        // and targets go with the next sweep, and the pass is registered again.
        Loop::AddResetHook([] {
            // The reset has already removed the system, so the old id is forgotten first;
            // otherwise InstallRenderSystem would take it as still registered.
            S().system = 0;
            if (S().ctx) InstallRenderSystem();
        });
    }
    if (!s.system) s.system = Loop::AddSystem(LoopPhase::Render, "render", [] { Graphics::RenderFrame(); });
}

}  // namespace

// A second call while running returns true and ignores its options. The context is built locally
// and stored only once the shaders have linked, so a failed start leaves the renderer stopped. A
// missing font does not fail the start.
bool Graphics::Start(const GraphicsOptions& options) {
    State& s = S();
    if (s.ctx) return true;
    auto ctx = std::make_unique<detail::Context>();
    namespace sh = detail::shaders;
    if (!ctx->lit.Build("lit", sh::kLitVertex, sh::kLitFragment) ||
        !ctx->sky.Build("sky", sh::kSkyVertex, sh::kSkyFragment) ||
        !ctx->flat.Build("flat", sh::kFlatVertex, sh::kFlatFragment) ||
        !ctx->ui.Build("ui", sh::kUiVertex, sh::kUiFragment))
        return false;
    // The numbers are floats per attribute and match the shaders: position and colour here,
    // position, UV and colour for the UI.
    ctx->flatStream.Init({3, 4});
    ctx->uiStream.Init({3, 2, 4});
    // A core profile needs a vertex array bound even for a draw without attributes, such as one
    // whose vertices come from gl_VertexID, as in the sky shader.
    glGenVertexArrays(1, &ctx->emptyVao);
    ctx->glyphs.Init();
    ctx->sprites.Init();
    const RenderSettings& settings = RenderSettings::Current();
    const auto& paths = options.fontPaths.empty() ? settings.fontPaths : options.fontPaths;
    if (auto font = Font::LoadFirst(paths, settings.fontFaceIndex)) {
        ctx->font = std::shared_ptr<const Font>(std::move(font));
        ctx->measure = std::make_shared<FontMeasure>(ctx->font);
        ui::TextMeasure::Install(ctx->measure);
        Log::Info("Graphics: text in " + ctx->font->path());
    }
    Log::Info(std::string("Graphics: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    s.ctx = std::move(ctx);
    s.frames = 0;
    s.drawCalls = 0;
    InstallRenderSystem();
    return true;
}

void Graphics::Stop() {
    State& s = S();
    if (!s.ctx) return;
    // The system and the text measure are taken out before the context they rely on is destroyed.
    if (s.system) Loop::RemoveSystem(s.system);
    s.system = 0;
    if (s.ctx->measure) ui::TextMeasure::Install(nullptr);
    s.ctx->screen.Release();
    if (s.ctx->emptyVao) glDeleteVertexArrays(1, &s.ctx->emptyVao);
    s.ctx.reset();
}

bool Graphics::isStarted() { return S().ctx != nullptr; }
bool Graphics::hasFont() { return S().ctx && S().ctx->font; }
int Graphics::framesDrawn() { return S().frames; }
// Copied at the end of a frame, so a read during drawing still gives the previous frame's count.
int Graphics::drawCallsLastFrame() { return S().drawCalls; }

void Graphics::RenderFrame() {
    State& s = S();
    if (!s.ctx) return;
    detail::Context& ctx = *s.ctx;
    detail::DrawCalls() = 0;
    // Dead entries go before any drawing, since the passes may look resources up by address.
    ctx.meshes.Sweep();
    ctx.targets.Sweep();
    ctx.glyphs.BeginFrame();
    ctx.sprites.BeginFrame();

    // A zero-sized screen is drawn as one pixel, because a framebuffer with an empty attachment is
    // incomplete.
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    if (!ctx.screen.Resize(w, h)) return;
    detail::UiPass ui(ctx);
    detail::WorldPass world(ctx, ui);

    // Render textures first, so that raw images show this frame's picture.
    auto cameras = Camera::allCameras();
    for (Camera* cam : cameras) {
        if (!cam->targetTexture) continue;
        detail::GpuTarget* t = ctx.targets.Get(cam->targetTexture);
        if (!t) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        world.Draw(*cam, Vector2(float(t->width), float(t->height)));
        cam->targetTexture->MarkDrawn();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, ctx.screen.fbo);
    glViewport(0, 0, w, h);
    // glClear respects the depth mask, so the depth buffer would keep old values if a pass had
    // left writing off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* cam : cameras)
        if (!cam->targetTexture) world.Draw(*cam, Vector2(float(w), float(h)));
    ui.DrawOverlay(w, h);

    if (Window::isOpen() && !Window::isHidden()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, ctx.screen.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Window::Present();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    s.drawCalls = detail::DrawCalls();
    ++s.frames;
}

// Returns an empty image before the first target exists. Rows run from the bottom up, as GL stores
// them; WritePng turns them over.
RgbaImage Graphics::ReadPixels() {
    RgbaImage img;
    State& s = S();
    if (!s.ctx || !s.ctx->screen.fbo) return img;
    img.width = s.ctx->screen.width;
    img.height = s.ctx->screen.height;
    img.pixels.resize(size_t(img.width) * size_t(img.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.ctx->screen.fbo);
    // Rows are packed without gaps, to match the buffer's size: with an alignment of 8, a 3-pixel
    // row of 12 bytes would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return img;
}

bool Graphics::SaveScreenshot(const std::string& path) {
    if (!S().ctx || S().frames == 0) {
        Log::Error("Screenshot: nothing has been drawn yet");
        return false;
    }
    return WritePng(path, ReadPixels());
}

}  // namespace engine::gl
