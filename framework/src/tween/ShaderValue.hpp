#pragma once
// Reads and writes one colour or float of a material or a property block by property id.
#include <type_traits>

#include "engine/render/Material.hpp"

namespace Corvane::shader_detail {

template <class V, class Values>
V Read(const Values& values, int id) {
    if constexpr (std::is_same_v<V, engine::Color>)
        return values.GetColor(id);
    else
        return values.GetFloat(id);
}

template <class V, class Values>
void Write(Values& values, int id, const V& v) {
    if constexpr (std::is_same_v<V, engine::Color>)
        values.SetColor(id, v);
    else
        values.SetFloat(id, v);
}

}  // namespace Corvane::shader_detail
