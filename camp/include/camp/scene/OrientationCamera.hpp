#pragma once
// Puts the camera where the camp reads best for the screen's shape: a wide screen shows the camp from
// closer, a tall one from further back with a wider view, so the places at the sides stay in sight.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Camera.hpp"

class OrientationCamera : public engine::Component {
public:
    struct View {
        engine::Vector3 position{0.0f};
        engine::Vector3 euler{0.0f};
        float fieldOfView = 60.0f;
    };

    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Camera> target;
    View wide, tall;

private:
    void Apply(bool wide);
    int applied_ = -1;
};
