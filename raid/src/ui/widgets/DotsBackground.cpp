/*
 * Copies the widget's colours and speed into the background image's material. Each shader property
 * id is looked up on first use and kept in a function static, so repeated calls to ApplyParams
 * skip the name lookup.
 */
#include "raid/ui/widgets/DotsBackground.hpp"

#include "engine/render/Shader.hpp"

int DotsBackground::BASE_COLOR_HASH() {
    static const int id = engine::Shader::PropertyToID("_BaseColor");
    return id;
}

int DotsBackground::DOTS_COLOR_HASH() {
    static const int id = engine::Shader::PropertyToID("_DotsColor");
    return id;
}

int DotsBackground::MOVING_SPEED_HASH() {
    static const int id = engine::Shader::PropertyToID("_MovingSpeed");
    return id;
}

void DotsBackground::ApplyParams() {
    BackgroundUI* background = backgroundImage.get();
    if (!background) return;
    background->material().SetColor(BASE_COLOR_HASH(), baseColor);
    background->material().SetColor(DOTS_COLOR_HASH(), dotsColor);
    background->material().SetFloat(MOVING_SPEED_HASH(), movingSpeed);
    // The graphic's own colour is set too, separately from the material property.
    background->color = baseColor;
}
