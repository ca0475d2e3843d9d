#pragma once
// The device's local calendar time, as the camp reads it (the day and night sky, the daily supply).
// Tests and scripted runs set it; otherwise it is the system clock in the local time zone.
#include <functional>

struct LocalTime {
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
};

class LocalClock {
public:
    static LocalTime Now();
    // Replaces the system clock until the engine is reset (an empty function restores it).
    static void Set(std::function<LocalTime()> clock);
};
