#pragma once
// A fresh engine with a live tween engine on a persistent object, as the start-up module leaves it.
#include <vector>

#include "EngineTest.hpp"
#include "framework/tween/Tween.hpp"

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = engine::GameObject::Create("[Initializer]");
        tween = host->AddComponent<Corvane::Tween>();
        tween->Init(300, 30, 0, false);
    }
    Corvane::TweensHolder& Holder(Corvane::UpdateMethod m) { return *Corvane::Tween::Tweens()[int(m)]; }
    Corvane::TweensHolder& PerFrame() { return Holder(Corvane::UpdateMethod::EveryFrame); }
    static void Frames(int n) { engine::Loop::RunFrames(n); }

    engine::GameObject* host = nullptr;
    Corvane::Tween* tween = nullptr;
};

// A case kind that records what the holder does with it.
class ProbeCase : public Corvane::TweenCase {
public:
    bool Validate() override { return valid; }
    void Invoke(float deltaTime) override {
        states.push_back(State());
        steps.push_back(deltaTime);
    }
    void DefaultComplete() override { ++completes; }

    bool valid = true;
    std::vector<float> states;
    std::vector<float> steps;
    int completes = 0;
};

inline std::shared_ptr<ProbeCase> StartProbe(float duration,
                                             Corvane::UpdateMethod m = Corvane::UpdateMethod::EveryFrame) {
    auto c = std::make_shared<ProbeCase>();
    c->SetDuration(duration)->SetUpdateMethod(m)->StartTween();
    return c;
}
