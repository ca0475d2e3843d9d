/*
 * Owns the scenes and takes components from waking to destruction. A new component is activated at
 * once, or when the outermost build scope closes; Activate runs Awake and OnEnable and files it in
 * the hook lists and the start queue. RunStarts marks it started, and from then on RunHook calls
 * it. Callbacks can create, disable or destroy almost anything, so the walks here use snapshots,
 * weak references or null holes. Destruction can be immediate or deferred, and scenes are emptied
 * through the same path.
 */
#include "World.hpp"

#include <algorithm>
#include <functional>

#include "engine/core/Log.hpp"
#include "engine/core/Routines.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"

namespace engine {
namespace {

// Components for one hook, in call order. Removal leaves a null so other slots stay correct, and
// the next RunHook compacts and re-sorts when needed.
struct HookList {
    std::vector<Component*> items;
    std::vector<Component*> pending;  // registered while the list was being walked
    bool iterating = false;
    bool unsorted = false;
    size_t holes = 0;
};

struct Pending {
    // Shared with the target, so it can still be asked whether the object lives after `obj`
    // dangles.
    std::shared_ptr<Lifetime> life;
    Object* obj;
    bool isObject;
    double deadline;
};

struct WorldState {
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> graveyard;  // scenes being torn down this frame
    HookList hooks[3];
    std::vector<Component*> startQueue;
    std::vector<Ref<Component>> pendingActivation;
    int buildDepth = 0;
    std::vector<Pending> destroys;
    uint64_t seq = 0;
    int nextHandle = 1;
};

WorldState& W() {
    static WorldState w;
    return w;
}

// The position here is the hook number used for `hooks`, for `slot_` and in the switch of RunHook,
// so all of them must keep the same order.
constexpr uint8_t kHookBits[3] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};

bool Before(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    // The instance ID breaks ties, so components of equal order run in a repeatable sequence.
    return a->GetInstanceID() < b->GetInstanceID();
}

}  // namespace

std::unique_ptr<Scene> World::NewScene(int index, const std::string& name) {
    auto s = std::make_unique<Scene>();
    s->buildIndex_ = index;
    s->name_ = name;
    s->handle_ = W().nextHandle++;
    return s;
}

namespace {

void EnsureScenes() {
    WorldState& w = W();
    if (!w.active) w.active = World::NewScene(-1, "Untitled");
    if (!w.persistent) w.persistent = World::NewScene(-1, "DontDestroyOnLoad");
}

}  // namespace

// Lists a parent ahead of its children.
void World::CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->children()) CollectTree(child->gameObject(), out);
}

// ---------------------------------------------------------------- lifecycle

uint64_t World::NextSeq() { return ++W().seq; }

bool World::Building() { return W().buildDepth > 0; }
void World::BeginBuild() { ++W().buildDepth; }
void World::EndBuild() {
    WorldState& w = W();
    // Nested scopes only count down; the outermost one does the waking, when the whole group
    // exists.
    if (--w.buildDepth > 0) return;
    // Wake everything the scope created, in execution order; waking may create more, so loop.
    while (!w.pendingActivation.empty()) {
        // The batch is taken out first, because waking a component can open another scope that
        // fills the same list.
        auto batch = std::move(w.pendingActivation);
        w.pendingActivation.clear();
        // Dead references sort to the end, and the stable sort keeps queue order among equals.
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            if (!a || !b) return bool(a) && !b;
            return a->executionOrder() < b->executionOrder();
        });
        for (auto& r : batch)
            if (Component* c = r.get()) Activate(c);
    }
}

void World::QueueOrActivate(Component* c) {
    if (Building())
        W().pendingActivation.emplace_back(c);
    else
        Activate(c);
}

void World::Register(Component* c) {
    WorldState& w = W();
    for (int i = 0; i < 3; ++i) {
        if (!(c->hooks() & kHookBits[i])) continue;
        HookList& list = w.hooks[i];
        int& slot = c->slot_[i];
        // A slot of -1 means not listed, -2 means parked in `pending`, and 0 or more is the index
        // in `items`; anything but -1 is already registered.
        if (slot != -1) continue;
        if (list.iterating) {
            list.pending.push_back(c);
            slot = -2;
        } else {
            // Comparing with the last entry is enough to notice disorder; the sort itself waits
            // for the next RunHook.
            if (!list.items.empty() && list.items.back() && Before(c, list.items.back())) list.unsorted = true;
            list.items.push_back(c);
            slot = int(list.items.size()) - 1;
        }
    }
    if (!c->started() && !c->startQueued_) {
        c->startQueued_ = true;
        w.startQueue.push_back(c);
    }
}

void World::Unregister(Component* c) {
    WorldState& w = W();
    for (int i = 0; i < 3; ++i) {
        int& slot = c->slot_[i];
        HookList& list = w.hooks[i];
        if (slot == -2) {
            std::erase(list.pending, c);
        } else if (slot >= 0) {
            // Erasing would shift the items under a running walk and make every later slot wrong.
            list.items[size_t(slot)] = nullptr;
            ++list.holes;
        }
        slot = -1;
    }
    if (c->startQueued_) {
        std::erase(w.startQueue, c);
        c->startQueued_ = false;
    }
}

// Can be called repeatedly: `awoken_` lets Awake run once per component, and `enableCalled_` pairs
// OnEnable with OnDisable.
void World::Activate(Component* c) {
    GameObject* go = c->gameObject();
    if (c->destroying_ || !go || go->isBeingDestroyed() || !go->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component or switched its object off, in which case
        // OnEnable must not follow.
        if (c->destroying_ || !go->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        // Set before the callback, so a nested Activate does nothing and a Deactivate from inside
        // OnEnable still takes effect.
        c->enableCalled_ = true;
        Register(c);
        c->OnEnable();
    }
}

void World::Deactivate(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Unregister(c);
    c->OnDisable();
}

void World::RunStarts() {
    WorldState& w = W();
    // Start can enable further components, which go into a new batch. After 64 rounds the rest
    // stay queued for the next call, so an endless chain cannot hang the frame.
    for (int guard = 0; guard < 64 && !w.startQueue.empty(); ++guard) {
        auto batch = std::move(w.startQueue);
        w.startQueue.clear();
        std::stable_sort(batch.begin(), batch.end(), Before);
        // An earlier Start in the batch may destroy a later component, so each is looked up again
        // through a Ref.
        std::vector<Ref<Component>> refs(batch.begin(), batch.end());
        for (auto& r : refs) {
            Component* c = r.get();
            if (!c) continue;
            c->startQueued_ = false;
            // A component disabled since it was queued is dropped; enabling it again queues it
            // anew through Register.
            if (c->started_ || c->destroying_ || !c->enableCalled_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunHook(int hook) {
    HookList& list = W().hooks[hook];
    if (list.holes > 0 || list.unsorted) {
        // Nulls go first, since Before dereferences its arguments; then every slot is rewritten to
        // match the new positions.
        std::erase(list.items, nullptr);
        if (list.unsorted) std::stable_sort(list.items.begin(), list.items.end(), Before);
        for (size_t k = 0; k < list.items.size(); ++k) list.items[k]->slot_[hook] = int(k);
        list.holes = 0;
        list.unsorted = false;
    }
    list.iterating = true;
    const size_t n = list.items.size();
    for (size_t k = 0; k < n; ++k) {
        Component* c = list.items[k];
        // Skips components removed during this walk and those whose Start has not run yet.
        if (!c || !c->started_) continue;
        switch (hook) {
            case 0: c->Update(); break;
            case 1: c->FixedUpdate(); break;
            default: c->LateUpdate(); break;
        }
    }
    list.iterating = false;
    // Parked components join now, so their first call comes in the next run of this hook.
    for (Component* c : list.pending) {
        if (!list.items.empty() && list.items.back() && Before(c, list.items.back())) list.unsorted = true;
        list.items.push_back(c);
        c->slot_[hook] = int(list.items.size()) - 1;
    }
    list.pending.clear();
}

void World::ForEachComponent(const std::function<void(Component*)>& fn) {
    // Collects first and calls afterwards, since the callback may add or remove objects in the
    // lists being read.
    std::vector<Ref<Component>> all;
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& go : s->objects_)
            for (auto& c : go->components()) all.emplace_back(c.get());
    for (auto& r : all)
        if (Component* c = r.get()) fn(c);
}

void World::DeliverFocus(bool focused) {
    ForEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
    });
}

void World::DeliverQuit() {
    ForEachComponent([](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    });
}

// ---------------------------------------------------------------- destruction

void World::DestroyNow(GameObject* root) {
    if (!root || root->destroying_) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // Marks the whole tree before any callback, so a nested destroy of any part returns at once
    // and SetParent refuses to move it.
    for (GameObject* go : tree) go->destroying_ = true;
    std::vector<Ref<Component>> comps;
    for (GameObject* go : tree)
        for (auto& c : go->components_) comps.emplace_back(c.get());
    // Everything is disabled in one pass before the first OnDestroy runs, so no component in the
    // tree is still enabled while others are being destroyed.
    for (auto& r : comps)
        if (Component* c = r.get()) {
            Routines::StopAllOf(c);
            Deactivate(c);
        }
    for (auto& r : comps)
        if (Component* c = r.get()) {
            // A component that never woke gets no OnDestroy, which keeps the callback paired with
            // Awake.
            bool wasAwake = c->awoken_;
            c->destroying_ = true;
            c->gameObject()->ForgetLookups();
            if (wasAwake) c->OnDestroy();
            // Repeated because OnDisable or OnDestroy may have started new routines.
            Routines::StopAllOf(c);
        }
    // Unhook from the hierarchy, then free the whole subtree (including anything made during OnDestroy).
    Transform* t = root->transform_;
    if (t->parent_) {
        std::erase(t->parent_->children_, t);
        t->parent_ = nullptr;
    } else if (root->scene_) {
        RemoveRoot(root->scene_, root);
    }
    // Collected again, because callbacks may have attached new objects to the tree.
    tree.clear();
    CollectTree(root, tree);
    for (GameObject* go : tree) {
        for (auto& c : go->components_) {
            Unregister(c.get());
            Routines::StopAllOf(c.get());
            c->MarkDead();
        }
        go->MarkDead();
    }
    for (GameObject* go : tree) {
        Scene* s = go->scene_;
        size_t slot = go->sceneSlot_;
        auto& objs = s->objects_;
        std::unique_ptr<GameObject> owned = std::move(objs[slot]);
        // Fills the gap with the last object instead of shifting: freeing slot 2 of 5 moves the
        // object from slot 4 to 2 and updates its stored slot.
        if (slot + 1 != objs.size()) {
            objs[slot] = std::move(objs.back());
            objs[slot]->sceneSlot_ = slot;
        }
        objs.pop_back();
        // Children are freed with their own entries; clear links so destructors touch nothing.
        owned->transform_->children_.clear();
        owned.reset();
    }
}

void World::DestroyNow(Component* c) {
    if (!c || c->destroying_) return;
    GameObject* go = c->gameObject();
    // An object cannot exist without its transform, so this request is refused.
    if (c == go->transform()) {
        Log::Error("Can't destroy Transform component of '" + go->name() + "'. Destroy the GameObject instead.");
        return;
    }
    Routines::StopAllOf(c);
    Deactivate(c);
    bool wasAwake = c->awoken_;
    c->destroying_ = true;
    go->ForgetLookups();
    if (wasAwake) c->OnDestroy();
    Routines::StopAllOf(c);
    Unregister(c);
    c->MarkDead();
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    // Cleared a second time, as OnDestroy may have filled the lookups again while the component
    // was still listed.
    go->ForgetLookups();
}

void World::ScheduleDestroy(Object* obj, bool isObject, float delay) {
    if (!obj) return;
    // A negative delay counts as zero, which makes the object due at the next RunDeferredDestroys,
    // not at once.
    W().destroys.push_back(Pending{obj->lifetime(), obj, isObject, Time::timeAsDouble() + std::max(0.0f, delay)});
}

void World::RunDeferredDestroys() {
    WorldState& w = W();
    if (w.destroys.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : w.destroys) (p.deadline <= now ? due : later).push_back(p);
    // Stored before anything is destroyed, so requests made by OnDestroy are kept for the next
    // call.
    w.destroys = std::move(later);
    for (auto& p : due) {
        // Skips targets already gone, for instance when an object was scheduled twice or went with
        // its parent.
        if (!p.life->alive) continue;
        if (p.isObject)
            DestroyNow(static_cast<GameObject*>(p.obj));
        else
            DestroyNow(static_cast<Component*>(p.obj));
    }
}

// ---------------------------------------------------------------- scenes

Scene* World::Active() {
    EnsureScenes();
    return W().active.get();
}

Scene* World::Persistent() {
    EnsureScenes();
    return W().persistent.get();
}

void World::AddObject(Scene* scene, std::unique_ptr<GameObject> go) {
    go->scene_ = scene;
    // The slot lets removal find the object without a search, so every move within `objects_` must
    // update it.
    go->sceneSlot_ = scene->objects_.size();
    scene->objects_.push_back(std::move(go));
}

void World::AddRoot(Scene* scene, GameObject* go) {
    // Compacts once half the slots are holes, for example 5 of 10, which bounds wasted space
    // without paying for it on each removal.
    if (scene->holes_ > 0 && scene->holes_ * 2 >= scene->roots_.size()) CompactRoots(scene);
    go->rootSlot_ = scene->roots_.size();
    scene->roots_.push_back(go);
}

void World::RemoveRoot(Scene* scene, GameObject* go) {
    auto& roots = scene->roots_;
    if (go->rootSlot_ >= roots.size() || roots[go->rootSlot_] != go) return;  // not a root of this scene
    roots[go->rootSlot_] = nullptr;
    ++scene->holes_;
    // Trailing nulls are dropped so the last root is always live. From A, B, C, removing B leaves
    // A, null, C; removing C then leaves just A with no holes.
    while (!roots.empty() && !roots.back()) {
        roots.pop_back();
        --scene->holes_;
    }
}

void World::CompactRoots(const Scene* scene) {
    if (scene->holes_ == 0) return;
    auto& roots = scene->roots_;
    size_t kept = 0;
    for (GameObject* go : roots)
        if (go) {
            go->rootSlot_ = kept;
            roots[kept++] = go;
        }
    roots.resize(kept);
    scene->holes_ = 0;
}

void World::MoveRoot(Scene* scene, GameObject* go, int index) {
    CompactRoots(scene);
    auto& roots = scene->roots_;
    if (go->rootSlot_ >= roots.size() || roots[go->rootSlot_] != go) return;
    // Works on a list without holes, so `index` counts real roots; all slots are renumbered after
    // the insertion.
    roots.erase(roots.begin() + std::ptrdiff_t(go->rootSlot_));
    index = std::clamp(index, 0, int(roots.size()));
    roots.insert(roots.begin() + index, go);
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->rootSlot_ = i;
}

void World::MoveSubtree(GameObject* root, Scene* to) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* go : tree) {
        Scene* from = go->scene_;
        if (from == to) continue;
        size_t slot = go->sceneSlot_;
        // Ownership passes through `owned`, so the object's address stays valid while it changes
        // scenes.
        std::unique_ptr<GameObject> owned = std::move(from->objects_[slot]);
        if (slot + 1 != from->objects_.size()) {
            from->objects_[slot] = std::move(from->objects_.back());
            from->objects_[slot]->sceneSlot_ = slot;
        }
        from->objects_.pop_back();
        AddObject(to, std::move(owned));
    }
}

void World::UnloadScene(Scene* scene) {
    // Handlers run before anything is destroyed and can still inspect the scene's contents.
    SceneManager::sceneUnloaded.Invoke(scene);
    // Roots last-created first, so later objects never outlive what they were built on.
    while (!scene->roots_.empty()) World::DestroyNow(scene->roots_.back());  // never a null: see RemoveRoot
    while (!scene->objects_.empty()) World::DestroyNow(scene->objects_.back().get());
}

Scene* World::ReplaceActive(int index, const std::string& name) {
    WorldState& w = W();
    EnsureScenes();
    std::unique_ptr<Scene> old = std::move(w.active);
    old->loaded_ = false;
    Scene* oldRaw = old.get();
    w.active = NewScene(index, name);
    // The new scene is active while the old one is torn down, so nothing made in OnDestroy lands in it.
    w.graveyard.push_back(std::move(old));
    UnloadScene(oldRaw);
    w.graveyard.clear();
    return w.active.get();
}

void World::Reset() {
    WorldState& w = W();
    // Pending loads go first, so none of them survives into the fresh state.
    SceneManager::DropLoads();
    if (w.active) UnloadScene(w.active.get());
    if (w.persistent) UnloadScene(w.persistent.get());
    w.active.reset();
    w.persistent.reset();
    for (auto& h : w.hooks) h = HookList{};
    w.startQueue.clear();
    w.pendingActivation.clear();
    w.buildDepth = 0;
    w.destroys.clear();
    // Comes last, so sceneUnloaded handlers still hear about both unloads above before they are
    // removed.
    SceneManager::ResetState();
}

}  // namespace engine
