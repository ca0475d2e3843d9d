#pragma once
// One cosmetic variant of a skin database. Whether it is unlocked is its own save object, named by its id.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

namespace engine {
class AssetReader;
}

namespace Corvane {

class AbstractSkinDatabase;

class SkinSave final : public ISaveObject {
public:
    void Flush() override {}
    bool IsUnlocked = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SkinSave, IsUnlocked)
};

class AbstractSkinData {
public:
    virtual ~AbstractSkinData() = default;

    // Reads "id" (and, in a subclass, its own fields).
    virtual void Read(const engine::AssetReader& reader);
    // Loads the save object, computes the hash and remembers the database.
    void Init(AbstractSkinDatabase* provider);
    void Unlock();
    bool IsUnlocked() const { return save_ && save_->IsUnlocked; }

    std::string id;
    int32_t Hash() const { return hash_; }
    AbstractSkinDatabase* SkinsProvider() const { return provider_; }

private:
    int32_t hash_ = 0;
    AbstractSkinDatabase* provider_ = nullptr;
    std::shared_ptr<SkinSave> save_;
};

}  // namespace Corvane
