#pragma once
// A level's mark on the template level progression panel. The simple and boss marks change nothing.
#include "engine/core/Component.hpp"

class LevelPreviewBaseBehaviour : public engine::Component {
public:
    virtual void Init() = 0;
    virtual void Activate(bool animate) = 0;
    virtual void Lock() = 0;
    virtual void Complete() = 0;
};

class LevelPreviewSimpleBehaviour : public LevelPreviewBaseBehaviour {
public:
    void Init() override {}
    void Activate(bool) override {}
    void Lock() override {}
    void Complete() override {}
};

class LevelPreviewBossBehaviour : public LevelPreviewBaseBehaviour {
public:
    void Init() override {}
    void Activate(bool) override {}
    void Lock() override {}
    void Complete() override {}
};
