/*
 * Looks up colours and floats by property id, returning nullopt for an absent id so that a stored
 * 0 stays distinct.
 */
#include "engine/render/PropertyValues.hpp"

namespace engine {

std::optional<engine::Color> PropertyValues::FindColor(int id) const {
    auto it = colors_.find(id);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

std::optional<float> PropertyValues::FindFloat(int id) const {
    auto it = floats_.find(id);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
