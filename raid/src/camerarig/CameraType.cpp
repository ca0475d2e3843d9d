/*
 * Names a camera type for log messages and falls back to its number for other values.
 */
#include "raid/camerarig/CameraType.hpp"

namespace CameraRig {

std::string ToString(CameraType type) {
    switch (type) {
        case CameraType::Gameplay: return "Gameplay";
        case CameraType::Preview: return "Preview";
    }
    return std::to_string(int(type));
}

}  // namespace CameraRig
