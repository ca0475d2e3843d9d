/*
 * Ties World's BeginBuild and EndBuild to the lifetime of a scope.
 */
#include "engine/core/BuildScope.hpp"

#include "World.hpp"

namespace engine {

BuildScope::BuildScope() { World::BeginBuild(); }
BuildScope::~BuildScope() { World::EndBuild(); }

}  // namespace engine
