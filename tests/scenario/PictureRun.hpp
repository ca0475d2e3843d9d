#pragma once
// A whole-game run drawn through the real renderer: one hidden window of the suite's size, the test
// skipped without a display (and failed on one that should have it), and what the picture tests read
// of a frame. HOLDOUT_SCREENSHOT_DIR keeps the pictures.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GameRun.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Window.hpp"
#include "engine/render/Camera.hpp"

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

template <int Width, int Height>
class PictureRun : public GameRun {
protected:
    static constexpr int kWidth = Width, kHeight = Height;

    static void SetUpTestSuite() {
        engine::gl::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        opened_ = engine::gl::Window::Open(o) && engine::gl::Graphics::Start();
    }
    static void TearDownTestSuite() {
        engine::gl::Graphics::Stop();
        engine::gl::Window::Close();
    }
    void SetUp() override {
        if (!opened_) {
            if (std::getenv("HOLDOUT_REQUIRE_DISPLAY")) FAIL() << "no GL window on a display that should have one";
            GTEST_SKIP() << "no display: run through tests/engine/gl/under-xvfb.sh";
        }
        GameRun::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
    }

    // Saves the last drawn frame as `name` under HOLDOUT_SCREENSHOT_DIR, when it is set.
    static void Keep(const std::string& name) {
        if (const char* dir = std::getenv("HOLDOUT_SCREENSHOT_DIR"))
            engine::gl::Graphics::SaveScreenshot(std::string(dir) + "/" + name);
    }
    // The colour of the picture around the pixel (x, y), averaged over 5 x 5 pixels.
    static Rgb At(const engine::gl::RgbaImage& image, int x, int y) {
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const uint8_t* px =
                    image.At(std::clamp(x + dx, 0, image.width - 1), std::clamp(y + dy, 0, image.height - 1));
                r += px[0], g += px[1], b += px[2], ++n;
            }
        return {r / n, g / n, b / n};
    }
    // The same where the main camera sees `world`.
    static Rgb At(const engine::gl::RgbaImage& image, engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return At(image, int(p.x), int(p.y));
    }

private:
    static inline bool opened_ = false;
};
