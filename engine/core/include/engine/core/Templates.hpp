#pragma once
// Object templates: named builders that make a fresh hierarchy each time (no generic deep copy).
#include <functional>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;
class Transform;

// `build` creates the root under `parent` (which may be null) and returns it.
struct ObjectTemplate {
    std::string name;
    std::function<GameObject*(Transform* parent)> build;
    explicit operator bool() const { return bool(build); }
};

class Templates {
public:
    static void Register(const std::string& name, std::function<GameObject*(Transform* parent)> build);
    // Null with a logged error when no template has that name.
    static const ObjectTemplate* Find(const std::string& name);
    static bool Has(const std::string& name);
    static void Clear();
};

// Builds a copy inside a BuildScope (so Awake runs once the whole copy exists), named "<template>(Clone)".
GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
