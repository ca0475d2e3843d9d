#pragma once
// Private heart of the object model: lifecycle dispatch, per-hook lists, the loaded scenes, deferred
// destroys. SceneManager keeps the build list and the load queue and swaps scenes through it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

class World {
public:
    // Lifecycle.
    static void Activate(Component* c);    // Awake (once) and OnEnable when it is now active and enabled
    static void Deactivate(Component* c);  // OnDisable when OnEnable had run
    static void QueueOrActivate(Component* c);
    static bool Building();
    static void BeginBuild();
    static void EndBuild();

    // The loop's passes.
    static void RunStarts();
    static void RunHook(int hook);  // 0 Update, 1 FixedUpdate, 2 LateUpdate
    static void RunDeferredDestroys();
    static void DeliverFocus(bool focused);
    static void DeliverQuit();

    // Destruction.
    static void DestroyNow(GameObject* go);
    static void DestroyNow(Component* c);
    static void ScheduleDestroy(Object* obj, bool isObject, float delay);

    // Scenes.
    static Scene* Active();
    static Scene* Persistent();
    static void AddObject(Scene* scene, std::unique_ptr<GameObject> go);
    static void MoveSubtree(GameObject* root, Scene* to);
    static void AddRoot(Scene* scene, GameObject* go);
    static void RemoveRoot(Scene* scene, GameObject* go);  // constant time
    static void MoveRoot(Scene* scene, GameObject* go, int index);  // to that place in the hierarchy order
    static void CompactRoots(const Scene* scene);  // squeezes out the places removed roots left
    static uint64_t NextSeq();
    // Makes a new active scene and tears the old one down; returns the new one, still empty.
    static Scene* ReplaceActive(int index, const std::string& name);
    // The object and its whole subtree, parents before children.
    static void CollectTree(GameObject* root, std::vector<GameObject*>& out);

    static void Reset();

    static std::unique_ptr<Scene> NewScene(int index, const std::string& name);

private:
    static void Register(Component* c);
    static void Unregister(Component* c);
    static void UnloadScene(Scene* scene);
    static void ForEachComponent(const std::function<void(Component*)>& fn);
};

}  // namespace engine
