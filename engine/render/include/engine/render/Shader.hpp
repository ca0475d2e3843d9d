#pragma once
// The names of shader properties as ids: one id per name, the same for the whole run.
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    // One id per property name, the same for the whole run.
    static int PropertyToID(std::string_view name);
    static const std::string& IdToName(int id);

    static int BaseColorId();      // "_BaseColor"
    static int ColorId();          // "_Color"
    static int EmissionColorId();  // "_EmissionColor"
    static int AlphaId();          // "_Alpha"
};

}  // namespace engine
