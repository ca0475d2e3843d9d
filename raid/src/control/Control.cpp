/*
 * Single access point for movement input, whichever source supplies it. The current source is
 * stored both as an interface and as a component reference, and CurrentControl checks the
 * component before handing out the interface. ChangeInputType creates keyboard and gamepad
 * sources, while SetControl registers a given one. Without a live source, movement reads as zero
 * and the enable and disable calls do nothing.
 */
#include "raid/control/Control.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/init/Initializer.hpp"
#include "raid/control/GamepadControl.hpp"
#include "raid/control/GamepadData.hpp"
#include "raid/control/KeyboardControl.hpp"

namespace {

struct State {
    InputType inputType = InputType::UIJoystick;
    GamepadData* gamepadData = nullptr;
    bool initialized = false;
    IControlBehavior* current = nullptr;         // read only while `currentObject` is alive
    engine::Ref<engine::Component> currentObject;  // the same source, as the component it is
    engine::Ref<engine::GameObject> host;           // holds the sources when there is no initializer
    engine::Event<InputType> onInputChanged;
};

State& S() {
    static State s;
    // The state is constructed before the hook is registered, and Reset calls S only later, when
    // both statics are ready.
    static const bool hooked = (engine::Loop::AddResetHook([] { Control::Reset(); }), true);
    (void)hooked;
    return s;
}

// The keyboard and gamepad sources live across scene loads, on the initializer's object.
engine::GameObject* SourceHost() {
    // The initializer's object is preferred. The fallback is created once and reused while it
    // exists.
    if (engine::GameObject* go = Corvane::Initializer::InitializerGameObject()) return go;
    State& s = S();
    if (!s.host) {
        s.host = engine::GameObject::Create("[CONTROL]");
        engine::DontDestroyOnLoad(s.host.get());
    }
    return s.host.get();
}

}  // namespace

// Records the settings without creating a source or raising OnInputChanged; ChangeInputType does
// both for the keyboard and gamepad.
void Control::Init(InputType inputType, GamepadData* gamepadData) {
    State& s = S();
    s.inputType = inputType;
    s.gamepadData = gamepadData;
    if (gamepadData) gamepadData->Init();
    s.initialized = true;
}

void Control::ChangeInputType(InputType inputType) {
    State& s = S();
    s.inputType = inputType;
    if (inputType != InputType::UIJoystick) {
        // Only the sources this facade makes are removed: the joystick belongs to its HUD page.
        IControlBehavior* old = CurrentControl();
        if (auto* keyboard = dynamic_cast<KeyboardControl*>(old)) engine::Destroy(keyboard);
        if (auto* gamepad = dynamic_cast<GamepadControl*>(old)) engine::Destroy(gamepad);
        // Cleared before the new source's Init runs, so that a SetControl call made there is not
        // wiped out.
        s.current = nullptr;
        s.currentObject.reset();
        engine::GameObject* host = SourceHost();
        if (inputType == InputType::Gamepad)
            host->AddComponent<GamepadControl>()->Init();
        else
            host->AddComponent<KeyboardControl>()->Init();
    }
    // Raised last, so listeners that ask for the input type already get the new one.
    s.onInputChanged.Invoke(inputType);
}

// Passing null clears the source. A source that is not a component is refused, because its
// lifetime could not be checked, and the previous one stays in place.
void Control::SetControl(IControlBehavior* control) {
    State& s = S();
    auto* object = dynamic_cast<engine::Component*>(control);
    if (control && !object) {
        engine::Log::Error("[Control] A control source must be a component; it was not set");
        return;
    }
    s.current = control;
    s.currentObject = object;
}

// Applies to the current source alone; the facade keeps no flag, so a source set later is not
// affected.
void Control::EnableMovementControl() {
    if (IControlBehavior* c = CurrentControl()) c->EnableMovementControl();
}

void Control::DisableMovementControl() {
    if (IControlBehavior* c = CurrentControl()) c->DisableMovementControl();
}

InputType Control::GetInputType() { return S().inputType; }

IControlBehavior* Control::CurrentControl() {
    State& s = S();
    engine::Component* object = s.currentObject.get();
    // A source waiting for its end-of-frame destruction no longer steers.
    if (!object || object->isBeingDestroyed()) {
        // Both references go together, so the raw interface pointer never outlasts the component
        // it came from.
        s.current = nullptr;
        s.currentObject.reset();
        return nullptr;
    }
    return s.current;
}

GamepadData* Control::GetGamepadData() { return S().gamepadData; }

bool Control::IsInitialized() { return S().initialized; }

engine::Event<InputType>& Control::OnInputChanged() { return S().onInputChanged; }

engine::Vector3 Control::MovementInput() {
    IControlBehavior* c = CurrentControl();
    return c ? c->MovementInput() : engine::Vector3(0.0f);
}

bool Control::IsMovementInputNonZero() {
    IControlBehavior* c = CurrentControl();
    return c && c->IsMovementInputNonZero();
}

// Returns the shared state to its starting values and drops all listeners, so nothing subscribed
// before the reset is called afterwards.
void Control::Reset() {
    State& s = S();
    s.onInputChanged.Clear();
    s.inputType = InputType::UIJoystick;
    s.gamepadData = nullptr;
    s.initialized = false;
    s.current = nullptr;
    s.currentObject.reset();
    s.host.reset();
}
