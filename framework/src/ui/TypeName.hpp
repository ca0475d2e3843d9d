#pragma once
// A class's own name, as logs show it: "UIMainMenu", not a mangled or namespace-qualified one.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>

namespace Corvane::detail {

inline std::string ClassName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    if (auto angle = name.find('<'); angle != std::string::npos) {
        auto colon = name.rfind("::", angle);
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Corvane::detail
