#include "framework/core/TemplateCopy.hpp"

#include "engine/core/Transform.hpp"

namespace Corvane {

engine::GameObject* BuildCopyIf(const engine::ObjectTemplate& tmpl, engine::Transform* parent,
                                const std::function<bool(engine::GameObject&)>& keep) {
    if (!tmpl.build) return nullptr;
    engine::Ref<engine::GameObject> kept;
    {
        // Nothing wakes before the scope closes, so a refused copy goes without running a single hook.
        engine::BuildScope scope;
        engine::GameObject* copy = tmpl.build(parent);
        if (!copy) return nullptr;
        if (copy->transform()->parent() != parent) copy->transform()->SetParent(parent, false);
        if (!keep(*copy)) {
            engine::DestroyImmediate(copy);
            return nullptr;
        }
        kept = copy;
    }
    return kept.get();
}

}  // namespace Corvane
