/*
 * Gives the device's local month, day, hour and minute, or what an injected clock returns while
 * one is set; the engine reset removes that clock.
 */
#include "camp/scene/LocalClock.hpp"

#include <ctime>

#include "engine/core/Loop.hpp"

namespace {

std::function<LocalTime()>& Override() {
    static std::function<LocalTime()> clock = [] {
        engine::Loop::AddResetHook([] { Override() = nullptr; });
        return std::function<LocalTime()>();
    }();
    return clock;
}

}  // namespace

LocalTime LocalClock::Now() {
    if (const auto& clock = Override()) return clock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // tm_mon counts from 0, so January's 0 becomes 1.
    return LocalTime{local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

void LocalClock::Set(std::function<LocalTime()> clock) { Override() = std::move(clock); }
