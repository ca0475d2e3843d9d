#pragma once
// What the world pass draws: a renderer with materials and property values over a mesh (MeshRenderer,
// SkinnedMeshRenderer). A disabled renderer is hidden; in ShadowsOnly mode it is
// not drawn either. An object whose `Outline` (engine/fx) shows, or one below it, is drawn highlighted.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Material> sharedMaterial;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // This renderer's own material: the shared one is copied the first time (a white one made when there
    // is none), so that changing it leaves the other renderers alone.
    Material* material();

    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    virtual std::shared_ptr<const Mesh> drawnMesh() const = 0;
    // Colour and emission after the property block.
    SurfaceValues surface() const;
    // Drawn in a camera pass: enabled on an active object, with a mesh, not shadows-only.
    bool isDrawn() const;
    // The mesh's bounds in world space (an axis-aligned box around the turned mesh).
    Bounds bounds() const;
    // Some enabled camera that sees the layer has the bounds in its view.
    bool isVisible() const;

    // The enabled renderers, in the order they were switched on.
    static std::vector<Renderer*> All();

private:
    MaterialPropertyBlock block_;
    Material* instance_ = nullptr;  // the copy material() made, while it is still the shared one
};

}  // namespace engine
