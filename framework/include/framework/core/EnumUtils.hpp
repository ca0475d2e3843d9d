#pragma once
// Enumerations listed with their names, for code that walks all values or reads a value from text.
// An enumeration takes part by specialising EnumValues with its values in declaration order:
//
//   template <> struct Corvane::EnumValues<AudioType> {
//       static constexpr std::array<std::pair<AudioType, std::string_view>, 2> list{
//           {{AudioType::Music, "Music"}, {AudioType::Sound, "Sound"}}};
//   };
#include <array>
#include <type_traits>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane {

template <class E>
struct EnumValues;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires { EnumValues<E>::list; };

class EnumUtils {
public:
    // Every value of E, in declaration order.
    template <ListedEnum E>
    static std::vector<E> GetEnumArray() {
        std::vector<E> out;
        out.reserve(EnumValues<E>::list.size());
        for (const auto& [value, name] : EnumValues<E>::list) out.push_back(value);
        return out;
    }
};

}  // namespace Corvane
