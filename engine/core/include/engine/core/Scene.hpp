#pragma once
// A scene: its build index, name and the objects it owns. A scene is built by a builder function (the
// editor's role); SceneManager loads them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    // Root objects in creation order (the hierarchy order of the scene).
    const std::vector<GameObject*>& GetRootGameObjects() const;
    int rootCount() const { return int(roots_.size() - holes_); }

private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    int buildIndex_ = -1;
    std::string name_;
    bool loaded_ = true;
    int handle_ = 0;
    // A removed root leaves a null in its place, so that removing one costs the same however many
    // roots the scene holds (raid scenes hold thousands); the nulls are squeezed out on the next read
    // of the list, or by an add once they are half of it.
    mutable std::vector<GameObject*> roots_;
    mutable size_t holes_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene, roots and children
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
