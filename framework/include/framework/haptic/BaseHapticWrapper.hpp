#pragma once
// A platform's vibration back end. Failures of the platform calls are logged through Try, never thrown.
#include <functional>
#include <string>
#include <string_view>

#include "framework/haptic/HapticTypes.hpp"

namespace Corvane {

class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Init() = 0;
    virtual void Play(float duration, float intensity) = 0;
    virtual void Play(const std::string& patternID) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

protected:
    // "[Haptic]: <message>", only with verbose logging.
    void Log(std::string_view message) const;
    // Runs `action`; an exception is logged as "[Haptic]: <errorMessage>" followed by the exception.
    void Try(const std::function<void()>& action, const std::string& errorMessage) const;
};

}  // namespace Corvane
