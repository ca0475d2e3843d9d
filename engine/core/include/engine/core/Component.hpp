#pragma once
// Base of everything attached to a GameObject. A component overrides the hooks it needs; the frame loop
// calls Update, FixedUpdate and LateUpdate only on components whose class overrides them, so an idle
// component costs nothing per frame. Hooks must be public so AddComponent can see which ones are used.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider;  // engine/physics

// Which per-frame hooks a component class overrides.
enum HookMask : uint8_t {
    kHookNone = 0,
    kHookUpdate = 1 << 0,
    kHookFixedUpdate = 1 << 1,
    kHookLateUpdate = 1 << 2,
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    // Lifecycle hooks, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // Sent by the transform hierarchy (to the whole subtree of a re-parented object) and by UI layout.
    virtual void OnTransformParentChanged() {}
    virtual void OnRectTransformDimensionsChange() {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // Components without the notion (Transform) ignore it.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    int executionOrder() const { return order_; }
    uint8_t hooks() const { return hooks_; }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }
    bool isBeingDestroyed() const { return destroying_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    int order_ = 0;
    uint64_t seq_ = 0;
    uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    int slot_[3] = {-1, -1, -1};  // index in the loop's per-hook lists
};

namespace detail {
template <class T>
constexpr uint8_t HooksOf() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        m |= kHookLateUpdate;
    return m;
}
// A component class sets its execution order with `static constexpr int ExecutionOrder = -10;`.
template <class T>
constexpr int OrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}
}  // namespace detail

}  // namespace engine

#include "engine/core/GameObject.hpp"
