/*
 * Maps names to builder functions and turns a template into a live object. Find gives access to a
 * registered template, and Instantiate calls its builder inside a BuildScope, then fixes the
 * parent and the name.
 */
#include "engine/core/Templates.hpp"

#include <map>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {
std::map<std::string, ObjectTemplate>& Registry() {
    static std::map<std::string, ObjectTemplate> r;
    return r;
}
}  // namespace

void Templates::Register(const std::string& name, std::function<GameObject*(Transform*)> build) {
    Registry()[name] = ObjectTemplate{name, std::move(build)};
}

const ObjectTemplate* Templates::Find(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Object template '" + name + "' does not exist.");
        return nullptr;
    }
    // Map nodes do not move, so the pointer survives later registrations, but not Clear.
    // Registering the same name again changes the template it points to.
    return &it->second;
}

bool Templates::Has(const std::string& name) { return Registry().count(name) > 0; }

void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    if (!tmpl.build) {
        Log::Error("Instantiate: the template '" + tmpl.name + "' has no builder.");
        return nullptr;
    }
    GameObject* go = nullptr;
    {
        BuildScope scope;
        go = tmpl.build(parent);
        if (go) {
            // Passing false keeps the local pose the builder chose, now read relative to the new
            // parent.
            if (go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
            go->SetName(tmpl.name + "(Clone)");
        }
    }
    return go;
}

GameObject* Instantiate(const ObjectTemplate& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* go = nullptr;
    {
        // This scope is still open when the one in the inner overload closes, so the pose is set
        // before the outermost scope ends.
        BuildScope scope;
        go = Instantiate(tmpl, parent);
        if (go) go->transform()->SetPositionAndRotation(position, rotation);
    }
    return go;
}

}  // namespace engine
