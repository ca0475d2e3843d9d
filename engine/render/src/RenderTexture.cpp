/*
 * Creates shared render textures with each side at least 1: asking for 0 by -5 gives 1 by 1.
 */
#include "engine/render/RenderTexture.hpp"

#include <algorithm>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(std::max(1, width), std::max(1, height), std::move(name)));
}

}  // namespace engine
