// Date and time texts for report headers, drawings and file lists.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "config/settings.h"

namespace doza {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Date code 2: mm/dd/yyyy; 3: yyyy/mm/dd; otherwise dd.mm.yyyy.
std::string DateText(const Settings& settings, const CalendarDate& date);
// Today's local date in the layout of the date code.
std::string TodayText(const Settings& settings);

// Hours without leading zero, ":", minutes with two digits ("9:05").
std::string ClockText(int hour, int minute);
// The current local time as ClockText.
std::string TimeText();

// A packed DOS file time stamp (date in the high word) as "yyyy/mm/dd".
std::string FileDateText(std::uint32_t stamp);
// The DOS stamp of a local time (years before 1980 give 1980-01-01).
std::uint32_t DosFileStamp(std::time_t time);

}  // namespace doza
