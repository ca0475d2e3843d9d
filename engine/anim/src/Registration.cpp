/*
 * Registers the two animation asset types; this must run before content using them is loaded.
 */
#include "engine/anim/Anim.hpp"
#include "engine/assets/AssetDatabase.hpp"

namespace engine {

void RegisterAnimationAssetTypes() {
    AssetDatabase::RegisterType<AnimationClip>("AnimationClip");
    AssetDatabase::RegisterType<AnimatorController>("AnimatorController");
}

}  // namespace engine
