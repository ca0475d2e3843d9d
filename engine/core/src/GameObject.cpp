/*
 * Builds game objects, attaches components to them, and carries changes of active state through
 * the transform tree. Ownership of a new object passes to World and that of a component to its
 * object's list, so the other pointers here are plain references. Activation, deactivation and
 * destruction are handed on to World. The searches walk the loaded scenes from their roots and
 * skip inactive subtrees.
 */
#include "engine/core/GameObject.hpp"

#include <functional>

#include "World.hpp"
#include "engine/core/Routines.hpp"
#include "engine/core/SceneManager.hpp"

namespace engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateImpl(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateImpl(const std::string& name, Transform* parent, std::unique_ptr<Transform> t) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name_ = name;
    // A child joins its parent's scene; an object without a parent goes to the active one.
    Scene* scene = parent ? parent->gameObject()->scene() : World::Active();
    World::AddObject(scene, std::move(owned));
    // The transform is wired up by hand instead of through Attach, so it isn't passed to
    // World::QueueOrActivate and is marked as awoken here.
    t->gameObject_ = go;
    t->seq_ = World::NextSeq();
    t->awoken_ = true;
    // The raw pointer must be taken before the move on the next line, which leaves `t` empty.
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    go->ForgetLookups();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // A child starts on layer 0 whatever its parent's layer is.
        go->layer_ = 0;
    } else {
        World::AddRoot(scene, go);
    }
    // Taken from the parent's effective state, so an object created below an inactive one starts
    // inactive in the hierarchy.
    go->activeInHierarchy_ = !parent || parent->gameObject()->activeInHierarchy();
    return go;
}

GameObject::~GameObject() = default;

size_t GameObject::ChildCount() const { return transform_->children().size(); }
GameObject* GameObject::ChildAt(size_t index) const { return transform_->children()[index]->gameObject(); }
GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

// Takes ownership of the component. Its owner, hooks, order and sequence number are set before
// World sees it, because activation may run code that relies on them.
void GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks, int order) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->hooks_ = hooks;
    raw->order_ = order;
    raw->seq_ = World::NextSeq();
    components_.push_back(std::move(c));
    ForgetLookups();
    World::QueueOrActivate(raw);
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_->children()) child->gameObject()->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    activeSelf_ = value;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    std::vector<GameObject*> tree;
    World::CollectTree(this, tree);
    // Parents come before children in `tree`, so each object sees its parent's new state.
    std::vector<GameObject*> turnedOn, turnedOff;
    // The new flags are settled for the whole tree before any component is told, so callbacks see
    // a consistent hierarchy. An object whose effective state stays the same is left out:
    // switching on a child of an inactive parent notifies nobody.
    for (GameObject* go : tree) {
        Transform* p = go->transform_->parent();
        bool now = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        (now ? turnedOn : turnedOff).push_back(go);
    }
    for (GameObject* go : turnedOff) {
        // Deactivation can run code that adds or destroys components, so the loop works on a
        // snapshot of Refs and skips those that have become null.
        std::vector<Ref<Component>> comps(go->components_.size());
        for (size_t i = 0; i < comps.size(); ++i) comps[i] = go->components_[i].get();
        for (auto& r : comps)
            if (Component* c = r.get()) {
                // Switching the object off stops its components' coroutines explicitly;
                // Component::SetEnabled makes no such call.
                Routines::StopAllOf(c);
                World::Deactivate(c);
            }
    }
    for (GameObject* go : turnedOn) {
        std::vector<Ref<Component>> comps(go->components_.size());
        for (size_t i = 0; i < comps.size(); ++i) comps[i] = go->components_[i].get();
        // The flag is read again for each component, since activating an earlier one may have
        // switched the object off.
        for (auto& r : comps)
            if (Component* c = r.get(); c && go->activeInHierarchy_) World::QueueOrActivate(c);
    }
}

// Depth-first search that tests a parent before its children. An inactive object ends the search
// of its whole branch, so active flags below it don't matter.
static GameObject* FindIn(GameObject* go, const std::function<bool(GameObject*)>& pred) {
    if (!go->activeInHierarchy()) return nullptr;
    if (pred(go)) return go;
    for (Transform* child : go->transform()->children())
        if (GameObject* g = FindIn(child->gameObject(), pred)) return g;
    return nullptr;
}

GameObject* GameObject::Find(const std::string& name) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (GameObject* g = FindIn(root, [&](GameObject* x) { return x->name() == name; })) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (GameObject* g = FindIn(root, [&](GameObject* x) { return x->tag() == tag; })) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    // Held in a std::function so that the lambda can call itself. Unlike FindIn, it goes on below
    // a match.
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        if (go->tag() == tag) out.push_back(go);
        for (Transform* child : go->transform()->children()) walk(child->gameObject());
    };
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) walk(root);
    return out;
}

// The flag tells World whether it gets a game object (true) or a component (false).
void Destroy(GameObject* obj, float delay) { World::ScheduleDestroy(obj, true, delay); }
void Destroy(Component* component, float delay) { World::ScheduleDestroy(component, false, delay); }
void DestroyImmediate(GameObject* obj) { World::DestroyNow(obj); }
void DestroyImmediate(Component* component) { World::DestroyNow(component); }

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj || obj->isBeingDestroyed()) return;
    // The whole tree moves, even when `obj` is a child deep inside it.
    GameObject* root = obj->transform()->root()->gameObject();
    Scene* target = World::Persistent();
    if (root->scene() == target) return;
    // The old scene is read from the root, so this has to come before MoveSubtree.
    World::RemoveRoot(root->scene(), root);
    World::MoveSubtree(root, target);
    World::AddRoot(target, root);
}

}  // namespace engine
