/*
 * Holds the asset's destructor and sets the identity it is looked up and reported by.
 */
#include "engine/assets/Asset.hpp"

namespace engine {

Asset::~Asset() = default;

void Asset::SetIdentity(std::string type, std::string name, std::string file) {
    type_ = std::move(type);
    name_ = std::move(name);
    file_ = std::move(file);
}

}  // namespace engine
