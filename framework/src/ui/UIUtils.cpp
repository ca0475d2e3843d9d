/*
 * Answers questions about the shape and physical size of the display, for the whole screen or for
 * one camera's view. Shape tests compare width over height with kPhoneAspect, while sizes in
 * inches go through one shared diagonal helper. Nothing is cached, so each call reads the current
 * values.
 */
#include "framework/ui/UIUtils.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace Corvane {
namespace {

float Diagonal(float width, float height) {
    const float dpi = engine::Screen::dpi();
    const float w = width / dpi, h = height / dpi;
    return std::sqrt(w * w + h * h);
}

}  // namespace

void UIUtils::MatchSize(engine::ui::CanvasScaler* canvasScaler) {
    if (!canvasScaler) return;
    const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
    canvasScaler->matchWidthOrHeight = aspect > kPhoneAspect ? 1.0f : 0.0f;
}

bool UIUtils::IsWideScreen(const engine::Camera* camera) {
    const float aspect =
        camera ? camera->aspect() : float(engine::Screen::width()) / float(engine::Screen::height());
    return aspect > kPhoneAspect;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
    return Diagonal(float(engine::Screen::width()), float(engine::Screen::height()));
}

float UIUtils::GetDeviceDiagonalSizeInInches(const engine::Camera* camera) {
    if (!camera) return GetDeviceDiagonalSizeInInches();
    return Diagonal(float(camera->pixelWidth()), float(camera->pixelHeight()));
}

float UIUtils::GetAspectRatio(const engine::Camera* camera) {
    if (!camera) return 1.0f;
    const float w = float(camera->pixelWidth()), h = float(camera->pixelHeight());
    const float lo = std::min(w, h);
    // Longer over shorter side, so 1920 x 1080 and 1080 x 1920 both give about 1.78.
    return lo > 0 ? std::max(w, h) / lo : 1.0f;
}

}  // namespace Corvane
