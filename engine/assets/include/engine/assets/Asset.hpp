#pragma once
// Data assets: JSON objects under content/, each with a "type" and a "name". An asset class reads its
// fields through an AssetReader (which logs the file and field of anything malformed and keeps the
// default) and names other assets through AssetRef, resolved once everything is loaded.
#include <string>

#include "engine/assets/AssetRef.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class AssetReader;

class Asset : public Object {
public:
    ~Asset() override;
    const std::string& name() const { return name_; }
    const std::string& type() const { return type_; }
    const std::string& file() const { return file_; }

    // Fields from the asset's JSON object.
    virtual void Read(AssetReader& reader) {}
    // After every asset is loaded and every AssetRef resolved.
    virtual void OnLoaded() {}

    // For assets made in code (tests, defaults).
    void SetIdentity(std::string type, std::string name, std::string file = "<code>");

private:
    friend class AssetDatabase;
    std::string name_, type_, file_;
};

}  // namespace engine
