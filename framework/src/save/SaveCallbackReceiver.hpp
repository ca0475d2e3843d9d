#pragma once
// The save container's object in the persistent scene: saves when the application loses focus, runs
// the auto-save routine and makes the last save when the application quits.
#include "engine/core/Component.hpp"

namespace Corvane {

class SaveCallbackReceiver : public engine::Component {
public:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void StartAutoSave(float delay);

private:
    engine::Routine AutoSave(float delay);
    engine::RoutineHandle autoSave_;
};

}  // namespace Corvane
