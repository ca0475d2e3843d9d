/*
 * Looks after one navigation surface and tells agents when its mesh is ready. Init puts the
 * surface on the level object, and RecalculateNavMesh then runs the build as a tween case. When
 * that completes, the mesh is marked as calculated, the queued agents are told and the event is
 * raised. Agents that register before this wait in the queue, later ones are told at once. All of
 * it works on one shared state, so Init has to come before a build.
 */
#include "raid/navigation/NavMeshController.hpp"

#include <limits>

#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/nav/NavMeshData.hpp"
#include "raid/navigation/NavMeshSurfaceTweenCase.hpp"
#include "ServiceState.hpp"

namespace {

// A queued agent: a component held through its lifetime, or a callback agent owned here.
struct AgentEntry {
    // Does not own the agent; it may be used only after Alive() has returned true.
    INavMeshAgent* agent = nullptr;
    std::shared_ptr<engine::Lifetime> life;
    std::shared_ptr<INavMeshAgent> owned;
    // An owned agent lives as long as its entry. A component can be destroyed while it waits,
    // which its lifetime flag shows.
    bool Alive() const { return owned || (life && life->alive); }
};

struct State {
    std::vector<AgentEntry> navMeshAgents;
    engine::Ref<engine::NavMeshSurface> navMeshSurface;
    bool isNavMeshCalculated = false;
    bool navMeshRecalculating = false;
    Corvane::TweenCasePtr navMeshTweenCase;
    // Bumped by every Reset and Init: a build finishing for an earlier room is not this room's.
    unsigned generation = 0;
    engine::Event<> OnNavMeshRecalculated;
};

State& S() { return ServiceState<State>(); }

void Notify(const AgentEntry& e) {
    if (e.Alive()) e.agent->OnNavMeshUpdated();
}

void Queue(AgentEntry entry) {
    State& s = S();
    if (s.isNavMeshCalculated) {
        Notify(entry);
        return;
    }
    // Components that died while waiting are dropped on each append, so they do not pile up.
    std::erase_if(s.navMeshAgents, [](const AgentEntry& e) { return !e.Alive(); });
    s.navMeshAgents.push_back(std::move(entry));
}

void OnRecalculationFinished() {
    State& s = S();
    // Set before the agents are told, so that an agent registered from inside a callback is
    // notified at once instead of being queued. The queue itself is kept, and its agents are told
    // again after a later rebuild.
    s.isNavMeshCalculated = true;
    // An agent told may register others or reset the service: walk a copy.
    const std::vector<AgentEntry> agents = s.navMeshAgents;
    const unsigned generation = s.generation;
    for (const AgentEntry& e : agents) {
        // A Reset or Init made by an agent changes the generation, and the remaining agents of the
        // copy are then not told.
        if (S().generation != generation) break;
        Notify(e);
    }
    s.navMeshTweenCase.reset();
    s.navMeshRecalculating = false;
    s.OnNavMeshRecalculated.Invoke();
}

void KillCase(State& s) {
    if (s.navMeshTweenCase) s.navMeshTweenCase->Kill();
    s.navMeshTweenCase.reset();
}

}  // namespace

void NavMeshController::Init(engine::GameObject* parent, std::shared_ptr<engine::NavMeshData> navMeshData) {
    State& s = S();
    KillCase(s);
    ++s.generation;
    s.isNavMeshCalculated = false;
    s.navMeshRecalculating = false;
    s.navMeshAgents.clear();
    if (!parent) {
        engine::Log::Error("[NavMesh Controller] There is no level object to put the navigation surface on");
        // Dropping the old surface makes a later RecalculateNavMesh log an error and return
        // instead of building for the previous room.
        s.navMeshSurface.reset();
        return;
    }
    engine::NavMeshSurface* surface = parent->AddComponent<engine::NavMeshSurface>();
    // Kept disabled while it is configured and enabled again only after the settings and the mesh
    // data are in place.
    surface->SetEnabled(false);
    surface->collectObjects = engine::CollectObjects::Children;
    surface->layerMask = engine::LayerMask::GetMask({"Ground", "Obstacle"});
    surface->settings.voxelSize = VoxelSize;
    surface->settings.minRegionArea = MinRegionArea;
    // Without supplied data the surface gets an empty mesh of its own to build into.
    surface->SetNavMeshData(navMeshData ? std::move(navMeshData) : std::make_shared<engine::NavMeshData>());
    surface->SetEnabled(true);
    s.navMeshSurface = surface;
}

void NavMeshController::AddBuildSource(engine::GameObject* root) {
    if (engine::NavMeshSurface* surface = S().navMeshSurface.get()) surface->AddSource(root);
}

void NavMeshController::InvokeOrSubscribe(INavMeshAgent* agent) {
    if (!agent) return;
    // The lifetime comes from the engine object behind the interface. An agent without one could
    // not be watched for destruction, so it is refused here and has to use the shared pointer
    // overload.
    auto* object = dynamic_cast<engine::Object*>(agent);
    if (!object) {
        engine::Log::Error("[NavMesh Controller] An agent that is not a component must be handed over as a shared pointer");
        return;
    }
    Queue(AgentEntry{agent, object->lifetime(), nullptr});
}

void NavMeshController::InvokeOrSubscribe(std::shared_ptr<INavMeshAgent> agent) {
    if (!agent) return;
    // Taken before the shared pointer is moved into the entry.
    INavMeshAgent* raw = agent.get();
    Queue(AgentEntry{raw, nullptr, std::move(agent)});
}

void NavMeshController::RecalculateNavMesh(Corvane::SimpleCallback callback) {
    State& s = S();
    // A call made during a build is dropped together with its callback.
    if (s.navMeshRecalculating) return;
    engine::NavMeshSurface* surface = s.navMeshSurface.get();
    if (!surface) {
        engine::Log::Error("[NavMesh Controller] There is no navigation surface to build");
        return;
    }
    s.navMeshRecalculating = true;
    auto tweenCase = std::make_shared<NavMeshSurfaceTweenCase>(surface);
    tweenCase->SetDuration(std::numeric_limits<float>::max());  // only completion ends it
    const unsigned generation = s.generation;
    tweenCase->OnComplete([generation, callback = std::move(callback)] {
        if (S().generation != generation) return;  // the room it was built for is gone
        OnRecalculationFinished();
        // Checked a second time, since an agent or an event listener may have reset the service
        // during the notification.
        if (callback && S().generation == generation) callback();
    });
    s.navMeshTweenCase = tweenCase->StartTween();
}

// Keeps the surface, unlike Init, so a new build can start without another Init while that surface
// exists.
void NavMeshController::Reset() {
    State& s = S();
    KillCase(s);
    ++s.generation;
    s.navMeshRecalculating = false;
    s.isNavMeshCalculated = false;
    s.navMeshAgents.clear();
}

void NavMeshController::ClearAgents() { S().navMeshAgents.clear(); }

// Declares the mesh ready and tells the waiting agents without waiting for a build. A running case
// is killed first so that it does not report a second time.
void NavMeshController::ForceActivation() {
    State& s = S();
    if (s.isNavMeshCalculated) return;
    KillCase(s);
    OnRecalculationFinished();
}

engine::NavMeshSurface* NavMeshController::NavMeshSurface() { return S().navMeshSurface.get(); }
bool NavMeshController::IsNavMeshCalculated() { return S().isNavMeshCalculated; }
bool NavMeshController::IsRecalculating() { return S().navMeshRecalculating; }
engine::Event<>& NavMeshController::OnNavMeshRecalculated() { return S().OnNavMeshRecalculated; }

size_t NavMeshController::AgentsCount() {
    size_t n = 0;
    // Dead entries can stay in the queue until the next append, so its size would count too many.
    for (const AgentEntry& e : S().navMeshAgents) n += e.Alive() ? 1 : 0;
    return n;
}
