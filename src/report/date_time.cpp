// Date and time texts for report headers, drawings and file lists.
#include "report/date_time.h"

#include <algorithm>
#include <cstdio>

namespace doza {

namespace {
std::tm LocalTime(std::time_t time) {
    // The parts are zero-filled, so if localtime_r fails, the caller gets all zeros.
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

std::string YearMonthDay(int year, int month, int day, char separator) {
    char buffer[48];
    // The year is padded to four digits and the month and day to two. For example, (2024, 3, 7,
    // '/') gives "2024/03/07".
    std::snprintf(buffer, sizeof buffer, "%04d%c%02d%c%02d", year, separator, month, separator, day);
    return buffer;
}
}  // namespace

std::string DateText(const Settings& settings, const CalendarDate& date) {
    char buffer[48];
    // Date code 1, and any value other than 2 or 3, gives the day-first layout with dots.
    switch (settings.DateCode) {
        case 2:
            std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.month, date.day, date.year);
            return buffer;
        case 3:
            return YearMonthDay(date.year, date.month, date.day, '/');
        default:
            std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
            return buffer;
    }
}

std::string TodayText(const Settings& settings) {
    const std::tm now = LocalTime(std::time(nullptr));
    // std::tm counts years from 1900 and months from 0, so both are shifted to calendar values.
    return DateText(settings, {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday});
}

std::string ClockText(int hour, int minute) {
    char buffer[32];
    // Only the minutes are padded: (9, 5) gives "9:05".
    std::snprintf(buffer, sizeof buffer, "%d:%02d", hour, minute);
    return buffer;
}

std::string TimeText() {
    const std::tm now = LocalTime(std::time(nullptr));
    return ClockText(now.tm_hour, now.tm_min);
}

std::string FileDateText(std::uint32_t stamp) {
    // Only the high word is read, and the time in the low word is ignored. The date word 0x5867
    // holds year 44, month 3 and day 7, which gives "2024/03/07".
    const std::uint32_t date = stamp >> 16;
    const int year = 1980 + static_cast<int>(date >> 9);
    const int month = static_cast<int>((date >> 5) & 0x0F);
    const int day = static_cast<int>(date & 0x1F);
    return YearMonthDay(year, month, day, '/');
}

std::uint32_t DosFileStamp(std::time_t time) {
    const std::tm parts = LocalTime(time);
    const int year = parts.tm_year + 1900;
    // The date of 1980-01-01 is (1 << 5 | 1), that is 0x21. Placed in the high word with a zero
    // time, the stamp is 0x00210000.
    if (year < 1980) return (1u << 5 | 1u) << 16;
    // The year field has 7 bits for 0..127 years after 1980, so later years are clamped to 2107.
    const std::uint32_t date = static_cast<std::uint32_t>((std::min(year, 2107) - 1980) << 9 |
                                                          (parts.tm_mon + 1) << 5 | parts.tm_mday);
    const std::uint32_t clock =
        static_cast<std::uint32_t>(parts.tm_hour << 11 | parts.tm_min << 5 | parts.tm_sec / 2);
    return date << 16 | clock;
}

}  // namespace doza
