#pragma once
// A drop provider: for one kind of drop, the object template a drop of that kind spawns.
#include "raid/drop/DropData.hpp"

namespace engine {
struct ObjectTemplate;
}

class IDropItem {
public:
    virtual ~IDropItem() = default;
    virtual DropableItemType DropItemType() const = 0;
    virtual void Init() {}
    virtual void Unload() {}
    // The template to spawn for `dropData`, or null.
    virtual const engine::ObjectTemplate* GetDropObject(const DropData& dropData) const = 0;
};
