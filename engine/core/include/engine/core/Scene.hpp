#pragma once
// Scenes and the build list. A scene is built by a builder function (the editor's role); loading a scene
// destroys the objects of the active one, except those kept by DontDestroyOnLoad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"

namespace engine {

class GameObject;

class Scene {
public:
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    // Root objects in creation order (the hierarchy order of the scene).
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return int(roots_.size()); }

private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    int buildIndex_ = -1;
    std::string name_;
    bool loaded_ = true;
    int handle_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene, roots and children
};

using SceneBuilder = std::function<void(Scene&)>;

// An asynchronous scene load. Progress reaches 0.9 and holds there until activation is allowed;
// activation happens at the end of a frame, then progress is 1 and isDone is set.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class SceneManager;
    friend class World;
    float progress_ = 0;
    bool done_ = false;
    int sceneIndex_ = -1;
    int framesLoading_ = 0;
};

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
};

}  // namespace engine
