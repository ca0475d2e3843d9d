#pragma once
// The build list of scenes and scene loading. Loading a scene destroys the objects of the active one,
// except those kept by DontDestroyOnLoad.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

class SceneManager {
public:
    static void ClearBuildList();
    static int AddToBuildList(const std::string& name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int index);
    static int GetBuildIndexByName(const std::string& name);

    static Scene* GetActiveScene();
    static Scene* persistentScene();
    // Active scene first, then the persistent one.
    static std::vector<Scene*> LoadedScenes();

    // Loads at the end of this frame. An index or name outside the build list logs an error and does nothing.
    static void LoadScene(int index);
    static void LoadScene(const std::string& name);
    // Null (with the same error) when the scene is not in the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    // Raised after a scene has been built and its objects have woken.
    static Event<Scene*> sceneLoaded;
    static Event<Scene*> sceneUnloaded;

private:
    friend class Loop;
    friend class World;
    // The loop's pass after deferred destroys: due loads replace the active scene.
    static void RunLoads();
    // A reset drops the pending loads before the scenes go, and the build list and events after.
    static void DropLoads();
    static void ResetState();
};

}  // namespace engine
