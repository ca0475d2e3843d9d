#pragma once
// An off-screen colour target (the minimap): a size that cameras draw into and raw images show.
// The GL side attaches its texture later; here it is data only.
#include <memory>
#include <string>

#include "engine/core/Object.hpp"

namespace engine {

class RenderTexture : public Object {
public:
    // Sizes below 1 are raised to 1.
    static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = "RenderTexture");

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Bumped whenever a camera draws into it, so that readers can tell a fresh frame.
    uint64_t frame() const { return frame_; }
    void MarkDrawn() { ++frame_; }

private:
    RenderTexture(int w, int h, std::string name) : width_(w), height_(h), name_(std::move(name)) {}
    int width_, height_;
    std::string name_;
    uint64_t frame_ = 0;
};

}  // namespace engine
