/*
 * Implements the object hierarchy and the conversion between local and world space. Local
 * position, rotation and scale are the stored truth; the world matrix and rotation are a cache,
 * marked stale down the subtree by MarkDirty and rebuilt on the next read by UpdateCache.
 * World-space setters convert into the parent's space and store local values. Parent links are
 * edited here, while objects without a parent are kept in their scene's root list, which World
 * manages, so both have to change together.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include "World.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        siblings = &parent_->children_;
    } else if (GameObject* go = gameObject(); go && go->scene()) {
        // Fetching the roots compacts the list first, so removed roots do not inflate the index.
        for (GameObject* r : go->scene()->GetRootGameObjects()) roots.push_back(r->transform());
        siblings = &roots;
    }
    if (!siblings) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : int(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& v = parent_->children_;
        // Removal comes before clamping, so the index refers to the list without this item. With
        // A, B, C, moving A to 2 leaves B, C and then gives B, C, A.
        std::erase(v, this);
        index = std::clamp(index, 0, int(v.size()));
        v.insert(v.begin() + index, this);
    } else if (GameObject* go = gameObject(); go && go->scene()) {
        World::MoveRoot(go->scene(), go, index);
    }
    hasChanged = true;
}

// Relies on the clamp in SetSiblingIndex to bring the huge index down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse parenting an object to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Descends one name per slash, taking the first child that matches: "Arm/Hand" looks for Arm among
// the children, then Hand under it. An empty path returns this transform, and a missing step
// returns null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
    // SetParent erases from `children_`, so the loop needs its own copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    GameObject* go = gameObject();
    if (go->isBeingDestroyed() || (parent && parent->gameObject()->isBeingDestroyed())) return;
    // The world pose must be read while the old parent is still linked; after the switch these
    // calls would answer for the new one.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (go->scene()) {
        World::RemoveRoot(go->scene(), go);
    }
    parent_ = parent;
    Scene* target = parent ? parent->gameObject()->scene() : go->scene();
    // Ownership follows the hierarchy: under a parent in another scene, the whole subtree moves to
    // that scene.
    if (target != go->scene()) World::MoveSubtree(go, target);
    if (parent)
        parent->children_.push_back(this);
    else
        World::AddRoot(target, go);
    if (worldPositionStays) {
        // Solves for local values that reproduce the old world pose. A world scale of 2 under a
        // parent scale of 4 becomes 0.5; a zero parent scale has no inverse, so that axis becomes
        // 0.
        Vector3 ps = parent ? parent->lossyScale() : Vector3(1.0f);
        localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
        localRotation_ = parent ? glm::inverse(parent->rotation()) * wr : wr;
        localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
    }
    MarkDirty();
    go->UpdateActiveInHierarchy();
    // A direct or indirect parent changed for every component of the subtree.
    std::vector<Ref<Component>> notify;
    // Components are gathered before any callback runs, because a callback may change the tree or
    // destroy a component; the Ref then yields null and is skipped.
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto& c : t->gameObject()->components()) notify.emplace_back(c.get());
        stack.insert(stack.end(), t->children_.begin(), t->children_.end());
    }
    for (auto& r : notify)
        if (Component* c = r.get()) c->OnTransformParentChanged();
}

namespace {
// Grows with every MarkDirty on any transform, so an unchanged value tells a caller that no
// transform was marked since it last looked.
uint64_t g_changeCount = 0;
}

uint64_t Transform::changeCount() { return g_changeCount; }

// Does not stop at a transform that is already dirty: the version and `hasChanged` must register
// each change, even if nobody read the cache in between. The cost is therefore the size of the
// subtree per call.
void Transform::MarkDirty() {
    if (!dirty_) {
        dirty_ = true;
    }
    hasChanged = true;
    ++version_;
    ++g_changeCount;
    for (Transform* c : children_) c->MarkDirty();
}

// Reading the parent refreshes it first, so a clean transform has clean ancestors; MarkDirty keeps
// that true by marking all descendants.
void Transform::UpdateCache() const {
    if (!dirty_) return;
    Matrix4x4 local = math::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        // Normalizing keeps rounding errors from building up along deep chains.
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
    OnLocalChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Callers may pass a quaternion that is slightly off unit length; the stored one is unit
    // length again.
    localRotation_ = glm::normalize(q);
    MarkDirty();
    OnLocalChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
    OnLocalChanged();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
    OnLocalChanged();
}
Vector3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(math::Euler(d)); }

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateCache();
    return world_;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// glm stores matrices by column, and the fourth column holds the translation.
Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }
void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
Quaternion Transform::rotation() const {
    UpdateCache();
    return worldRotation_;
}
void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so multiplying by the parent's inverse from the left
    // leaves the local part.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Writes both fields before marking, so the subtree is walked once and OnLocalChanged never
    // sees half a pose.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    MarkDirty();
    OnLocalChanged();
}
Vector3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(math::Euler(d)); }
// Multiplies scales axis by axis and ignores rotations, so it only approximates the true scale
// when a rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
void Transform::SetForward(const Vector3& f) { SetRotation(math::LookRotation(f)); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

// A fourth component of 1 applies the translation. TransformVector uses 0 to leave it out but
// keeps scale, and TransformDirection applies rotation alone.
Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.0f)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // In Self space the delta is turned but not scaled, so the distance moved in world space
    // equals the length of `delta`.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}
void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion q = math::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    Quaternion q = math::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = math::AngleAxis(degrees, axis);
    // Rotates the offset from the pivot and the orientation together. At (1, 0, 0), half a turn
    // about Y through the origin ends at (-1, 0, 0).
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}
void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 d = worldPoint - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // left alone.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(math::LookRotation(d, worldUp));
}
void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

}  // namespace engine
