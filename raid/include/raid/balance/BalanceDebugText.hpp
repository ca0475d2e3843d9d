#pragma once
// The developer text of the balance: the level, the player's power against the level's requirement, the
// difficulty index and the preset's name, redrawn whenever the balance changes.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Text;
}

class BalanceDebugText : public engine::Component {
public:
    // "[Balance Canvas]" over the UI root canvas with "[Dev Text]" in its top left corner; null without
    // a root canvas.
    static BalanceDebugText* Create();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateText();
    // "lvl: 1-1\npwr: ...": the text UpdateText shows.
    static std::string Compose();

private:
    engine::Ref<engine::ui::Text> difficultyText;
    engine::ListenerId listener = 0;
};
