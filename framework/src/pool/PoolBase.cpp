/*
 * Gives pools their shared start-up: Init checks the name and templates and registers the pool
 * once, and Ready retries it on each use until it succeeds.
 */
#include "framework/pool/PoolBase.hpp"

#include "engine/core/Log.hpp"
#include "framework/pool/PoolManager.hpp"

namespace Corvane {

// The registry holds plain pointers, so a dying pool takes itself out.
IPool::~IPool() { PoolManager::Forget(this); }

PoolBase::PoolBase(std::string name, engine::Transform* container, bool capSize, int maxSize)
    : name_(std::move(name)), objectsContainer_(container), capSize_(capSize), maxSize_(maxSize) {}

// CheckTemplates is virtual, so Init must run from the derived constructor's body or later; from
// PoolBase's own constructor it wouldn't reach the override.
void PoolBase::Init() {
    if (inited_) return;
    if (name_.empty()) {
        engine::Log::Error(
            "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' field "
            "is not empty before proceeding.");
        return;
    }
    if (PoolManager::HasPool(name_)) {
        engine::Log::Error("[Pool]: Pool initialization failed. A pool with the name '" + name_ +
                           "' already exists in the PoolManager. Please use a unique name for each pool to avoid "
                           "conflicts.");
        return;
    }
    if (!CheckTemplates()) return;
    PoolManager::AddPool(this);
    inited_ = true;
}

bool PoolBase::Ready() {
    Init();
    if (inited_) return true;
    engine::Log::Error("[Pool] Pool '" + name_ + "' isn't registered, so it has no object to give.");
    return false;
}

}  // namespace Corvane
