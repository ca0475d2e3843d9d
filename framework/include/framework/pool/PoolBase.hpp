#pragma once
// What every registered pool shares: its name (the registry key), the container its instances live
// under, the optional size cap, and registration.
#include <string>

#include "framework/pool/IPool.hpp"

namespace Corvane {

class PoolBase : public IPool {
public:
    const std::string& Name() const override { return name_; }
    // Registers under the pool's name once its name is unique and its templates are there; every failure
    // is logged and leaves the pool unregistered, to be tried again on the next call.
    void Init() override;

    bool inited() const { return inited_; }
    bool CapSize() const { return capSize_; }
    int MaxSize() const { return maxSize_; }
    void SetCapSize(bool capSize) { capSize_ = capSize; }
    void SetMaxSize(int maxSize) { maxSize_ = maxSize; }
    // Parent of new instances; null: the scene root.
    engine::Transform* ObjectsContainer() const { return objectsContainer_.get(); }

protected:
    PoolBase(std::string name, engine::Transform* container, bool capSize, int maxSize);

    // Logs and answers false when a template the pool needs is missing.
    virtual bool CheckTemplates() = 0;
    // Registered, or trying to register now; false (logged) when it can't, so it gives nothing.
    bool Ready();
    // Capped and holding `count` or more instances.
    bool Full(size_t count) const { return capSize_ && count >= size_t(maxSize_); }

private:
    std::string name_;
    engine::Ref<engine::Transform> objectsContainer_;
    bool capSize_ = false;
    int maxSize_ = 10;
    bool inited_ = false;
};

}  // namespace Corvane
