#pragma once
// The map overlays (static Instance): map_1 is shown with the full map; map_2 is editor data the game
// does not touch.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class MapDisplay : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static MapDisplay* Instance();

    engine::Ref<engine::GameObject> map_1;
    engine::Ref<engine::GameObject> map_2;
};
