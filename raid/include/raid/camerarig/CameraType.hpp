#pragma once
// The roles a virtual camera of the template rig can play; each occurs once in a rig.
#include <string>

namespace CameraRig {

enum class CameraType : int { Gameplay = 0, Preview = 1 };

// "Gameplay", "Preview"; the number for a value outside the enumeration.
std::string ToString(CameraType type);

}  // namespace CameraRig
