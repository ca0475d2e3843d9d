#pragma once
// A reference to another asset by name, bound to it once loading has found it.
#include <string>

namespace engine {

// An empty name means none.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(T* asset) : ptr_(asset) {
        if (asset) name_ = asset->name();
    }
    const std::string& name() const { return name_; }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void Set(T* asset) {
        ptr_ = asset;
        name_ = asset ? asset->name() : std::string();
    }
    void SetName(std::string name) {
        name_ = std::move(name);
        ptr_ = nullptr;
    }
    void Bind(T* asset) { ptr_ = asset; }

private:
    std::string name_;
    T* ptr_ = nullptr;
};

}  // namespace engine
