#pragma once
// A plain full-rect graphic with a material of its own, for backgrounds drawn by a shader (the moving
// dots). Without the shader it draws its colour.
#include "engine/render/Material.hpp"
#include "engine/ui/Graphic.hpp"

class BackgroundUI : public engine::ui::Graphic {
public:
    engine::Material& material() { return material_; }
    const engine::Material& material() const { return material_; }

private:
    engine::Material material_;
};
