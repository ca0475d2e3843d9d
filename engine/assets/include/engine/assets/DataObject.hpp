#pragma once
// An object of the data library: an asset with a unique title and an icon.
#include <string>

#include "engine/assets/Asset.hpp"

namespace engine {

class DataObject : public Asset {
public:
    const std::string& title() const { return title_; }
    const std::string& icon() const { return icon_; }  // a sprite name
    void SetTitle(std::string t) { title_ = std::move(t); }
    void SetIcon(std::string i) { icon_ = std::move(i); }
    void Read(AssetReader& reader) override;

private:
    std::string title_, icon_;
};

}  // namespace engine
