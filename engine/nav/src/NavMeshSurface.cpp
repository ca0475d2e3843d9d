/*
 * Builds a navigation mesh from a surface's colliders, at once or on a worker thread, and makes it
 * the world's active mesh while the surface is enabled. Both ways gather the input on the calling
 * thread first. BuildNavMesh then hands its result straight to Apply, while UpdateNavMesh leaves a
 * job for the world to poll.
 */
#include "engine/nav/NavMeshSurface.hpp"

#include "NavWorld.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/nav/NavMeshBuildOperation.hpp"
#include "engine/nav/NavMeshData.hpp"

namespace engine {

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnEnable() {
    if (data_ && !data_->empty()) nav::NavWorld::Get().Activate(data_);
}

void NavMeshSurface::OnDisable() {
    if (nav::NavWorld* w = nav::NavWorld::Existing(); w && data_) w->Deactivate(data_.get());
}

void NavMeshSurface::BuildNavMesh() {
    nav::BuildInput input = nav::Collect(*this);
    std::string error;
    std::shared_ptr<nav::Mesh> mesh = nav::Build(input, error);
    if (!error.empty()) Log::Error("NavMeshSurface '" + name() + "': " + error);
    // A failed build gives no mesh, so the one in use stays.
    if (mesh) Apply(std::move(mesh));
}

std::shared_ptr<NavMeshBuildOperation> NavMeshSurface::UpdateNavMesh() {
    // A call during a build joins the running one, whose input was gathered earlier and lacks
    // later changes.
    if (running_) return running_;
    auto job = std::make_shared<nav::BuildJob>();
    job->surface = this;
    job->requestedFrame = Time::frameCount();
    auto input = std::make_shared<nav::BuildInput>(nav::Collect(*this));
    nav::BuildJob* raw = job.get();  // the world keeps the job alive until the thread is joined
    job->thread = std::thread([raw, input] {
        raw->result = nav::Build(*input, raw->error);
        // Stored last, with release order, so that a thread reading it with acquire also sees the
        // result and the error.
        raw->finished.store(true, std::memory_order_release);
    });
    nav::NavWorld::Get().Track(job);
    running_ = std::make_shared<NavMeshBuildOperation>();
    running_->job_ = std::move(job);
    return running_;
}

void NavMeshSurface::AddSource(GameObject* root) {
    if (!root || root == gameObject()) return;
    for (const Ref<GameObject>& s : sources_)
        if (s.get() == root) return;
    sources_.emplace_back(root);
}

bool NavMeshSurface::isBuilding() const { return running_ != nullptr; }

void NavMeshSurface::SetNavMeshData(std::shared_ptr<NavMeshData> data) {
    if (isActiveAndEnabled() && data_)
        if (nav::NavWorld* w = nav::NavWorld::Existing()) w->Deactivate(data_.get());
    data_ = std::move(data);
    if (isActiveAndEnabled() && data_ && !data_->empty()) nav::NavWorld::Get().Activate(data_);
}

void NavMeshSurface::Apply(std::shared_ptr<nav::Mesh> mesh) {
    // The same data object is kept across rebuilds, so its holders see the new mesh; Activate must
    // still run, because the query and crowd belong to the old one.
    if (!data_) data_ = std::make_shared<NavMeshData>();
    data_->mesh_ = std::move(mesh);
    if (isActiveAndEnabled()) nav::NavWorld::Get().Activate(data_);
}

}  // namespace engine
