#pragma once
// A data asset listing the skins of one kind. GenericSkinDatabase<T> holds entries of the skin class T
// (a subclass of AbstractSkinData with its own fields):
//   { "type": "<registered type>", "name": "Hats", "skins": [{"id": "hat_red"}, {"id": "hat_blue"}] }
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetReader.hpp"
#include "framework/skins/SkinData.hpp"

namespace Corvane {

class AbstractSkinDatabase : public engine::Asset {
public:
    virtual int SkinsCount() const = 0;
    virtual std::type_index SkinType() const = 0;
    // Null outside the list.
    virtual AbstractSkinData* GetSkinData(int index) = 0;
    // The first entry with that id, else null.
    AbstractSkinData* GetSkinData(std::string_view id);
    int IndexOf(const AbstractSkinData* skin);
    // Initialises every entry with this database.
    void Init();
};

template <class T>
class GenericSkinDatabase : public AbstractSkinDatabase {
    static_assert(std::is_base_of_v<AbstractSkinData, T>);

public:
    void Read(engine::AssetReader& reader) override {
        Skins.clear();
        reader.Objects("skins", [this](engine::AssetReader& entry, size_t) { Skins.emplace_back().Read(entry); });
    }
    int SkinsCount() const override { return int(Skins.size()); }
    std::type_index SkinType() const override { return typeid(T); }
    AbstractSkinData* GetSkinData(int index) override {
        return index >= 0 && index < SkinsCount() ? &Skins[size_t(index)] : nullptr;
    }
    using AbstractSkinDatabase::GetSkinData;

    std::vector<T> Skins;
};

}  // namespace Corvane
