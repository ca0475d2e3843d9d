/*
 * Hands out a scene's root objects after closing gaps left by removals.
 */
#include "engine/core/Scene.hpp"

#include "World.hpp"

namespace engine {

const std::vector<GameObject*>& Scene::GetRootGameObjects() const {
    World::CompactRoots(this);
    return roots_;
}

}  // namespace engine
