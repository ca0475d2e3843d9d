/*
 * Keeps the list of buildable scenes and the queue of requested loads. LoadScene and
 * LoadSceneAsync only validate and enqueue; the switch itself happens in RunLoads, which replaces
 * the active scene through World, runs the scene's builder and then fires the callbacks. A plain
 * request is carried out by the next RunLoads, while an async one needs at least two calls and
 * permission to activate. The build index is simply the position in the list.
 */
#include "engine/core/SceneManager.hpp"

#include <algorithm>

#include "Clock.hpp"
#include "World.hpp"
#include "engine/core/BuildScope.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct SceneEntry {
    std::string name;
    SceneBuilder builder;
};

struct LoadRequest {
    int index;
    std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
};

struct SceneState {
    std::vector<SceneEntry> buildList;
    std::vector<LoadRequest> loads;
};

SceneState& S() {
    static SceneState s;
    return s;
}

}  // namespace

Event<Scene*> SceneManager::sceneLoaded;
Event<Scene*> SceneManager::sceneUnloaded;

void SceneManager::ClearBuildList() { S().buildList.clear(); }

int SceneManager::AddToBuildList(const std::string& name, SceneBuilder builder) {
    S().buildList.push_back(SceneEntry{name, std::move(builder)});
    return int(S().buildList.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return int(S().buildList.size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int index) {
    // An index out of range gives an empty name and logs nothing, unlike the load calls.
    if (index < 0 || index >= sceneCountInBuildSettings()) return {};
    return S().buildList[size_t(index)].name;
}

// With duplicate names the lowest index wins; -1 means not found.
int SceneManager::GetBuildIndexByName(const std::string& name) {
    for (size_t i = 0; i < S().buildList.size(); ++i)
        if (S().buildList[i].name == name) return int(i);
    return -1;
}

Scene* SceneManager::GetActiveScene() { return World::Active(); }
Scene* SceneManager::persistentScene() { return World::Persistent(); }
std::vector<Scene*> SceneManager::LoadedScenes() { return {World::Active(), World::Persistent()}; }

static bool CheckIndex(int index) {
    if (index >= 0 && index < SceneManager::sceneCountInBuildSettings()) return true;
    Log::Error("Scene with build index " + std::to_string(index) +
               " couldn't be loaded because it has not been added to the build settings.");
    return false;
}

void SceneManager::LoadScene(int index) {
    // The current scene stays as it is until RunLoads, so the caller may keep using its objects
    // for now.
    if (CheckIndex(index)) S().loads.push_back(LoadRequest{index, nullptr});
}

void SceneManager::LoadScene(const std::string& name) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    // A bad index returns null instead of an operation that would never finish, so callers must
    // check the result.
    if (!CheckIndex(index)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = index;
    S().loads.push_back(LoadRequest{index, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

void SceneManager::RunLoads() {
    SceneState& w = S();
    // Async loads advance a step a frame and hold at 0.9 until activation is allowed.
    std::vector<LoadRequest> ready;
    std::vector<LoadRequest> waiting;
    for (auto& req : w.loads) {
        if (req.op) {
            AsyncOperation& op = *req.op;
            ++op.framesLoading_;
            // The first call gives 0.45 and the second 0.9, where the value stays while activation
            // is disallowed.
            op.progress_ = std::min(0.9f, 0.45f * float(op.framesLoading_));
            if (op.progress_ >= 0.9f && op.allowSceneActivation)
                ready.push_back(req);
            else
                waiting.push_back(req);
        } else {
            ready.push_back(req);
        }
    }
    // The queue is replaced before any builder or callback runs, so loads requested by them wait
    // for the next RunLoads instead of changing a list being walked.
    w.loads = std::move(waiting);
    for (auto& req : ready) {
        const SceneEntry& entry = w.buildList[size_t(req.index)];
        // The old scene is torn down completely inside this call, before the builder makes
        // anything for the new one.
        Scene* scene = World::ReplaceActive(req.index, entry.name);
        // Set ahead of the builder, so objects built below already measure time since this load.
        detail::SetLevelLoadNow();
        {
            // The inner block ends the scope before the operation is marked done and before
            // sceneLoaded fires.
            BuildScope scope;
            if (entry.builder) entry.builder(*scene);
        }
        // Progress and the done flag are set before both events, so handlers of either one see a
        // finished operation.
        if (req.op) {
            req.op->progress_ = 1.0f;
            req.op->done_ = true;
        }
        SceneManager::sceneLoaded.Invoke(scene);
        if (req.op) req.op->completed.Invoke();
    }
}

void SceneManager::DropLoads() { S().loads.clear(); }

void SceneManager::ResetState() {
    // Queued loads are not touched here; DropLoads clears those.
    S().buildList.clear();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
}

}  // namespace engine
