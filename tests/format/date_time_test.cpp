// Date and time texts: layouts by date code, the time, packed file stamps.
#include "report/date_time.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace doza {
namespace {

// Codes 1, 2 and 3 pick day.month.year, month/day/year and year/month/day; 0 and 9 lie outside
// that set and fall back to the code 1 layout.
TEST(DateTextTest, LayoutByDateCode) {
    const CalendarDate date{2024, 3, 7};
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "07.03.2024"}, {2, "03/07/2024"}, {3, "2024/03/07"}, {0, "07.03.2024"}, {9, "07.03.2024"},
    };
    Settings settings;
    for (const auto& [code, expected] : cases) {
        settings.DateCode = code;
        EXPECT_EQ(DateText(settings, date), expected) << "date code " << code;
    }
}

// The current date cannot be fixed, so only the shape of each layout is checked: a two-digit day
// and month and a four-digit year.
TEST(DateTextTest, TodayFollowsTheDateCode) {
    Settings settings;
    const std::vector<std::pair<int, std::string>> patterns = {
        {1, R"(\d\d\.\d\d\.\d{4})"}, {2, R"(\d\d/\d\d/\d{4})"}, {3, R"(\d{4}/\d\d/\d\d)"}};
    for (const auto& [code, pattern] : patterns) {
        settings.DateCode = code;
        const std::string today = TodayText(settings);
        EXPECT_TRUE(std::regex_match(today, std::regex(pattern))) << today;
    }
}

TEST(TimeTextTest, HoursWithoutLeadingZeroMinutesWithTwoDigits) {
    EXPECT_EQ(ClockText(9, 5), "9:05");
    EXPECT_EQ(ClockText(0, 0), "0:00");
    EXPECT_EQ(ClockText(23, 59), "23:59");
    const std::string now = TimeText();
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(([1-9]|1\d|2[0-3])?\d:[0-5]\d)"))) << now;
}

TEST(FileDateTextTest, PackedStampWithSlashes) {
    // The date is packed with the year since 1980 from bit 9, the month from bit 5 and the day in
    // the low five bits. The date fills the high 16 bits of the stamp, and the low 16 bits must
    // not change the text.
    const std::uint32_t date = (2024 - 1980) << 9 | 3 << 5 | 7;
    EXPECT_EQ(FileDateText(date << 16 | 0x6A5F), "2024/03/07");
    // 0x0021 in the high half is year 0, month 1, day 1, which is the earliest date the packing
    // can hold.
    EXPECT_EQ(FileDateText(0x00210000), "1980/01/01");
}

TEST(FileDateTextTest, StampOfALocalTime) {
    std::tm parts{};
    parts.tm_year = 2021 - 1900;
    parts.tm_mon = 11;
    parts.tm_mday = 31;
    parts.tm_hour = 12;
    parts.tm_min = 34;
    parts.tm_sec = 56;
    parts.tm_isdst = -1;
    const std::uint32_t stamp = DosFileStamp(std::mktime(&parts));
    EXPECT_EQ(FileDateText(stamp), "2021/12/31");
    // The low half holds the time: the hour from bit 11, the minute from bit 5 and the seconds
    // halved, so 56 seconds are stored as 28.
    EXPECT_EQ(stamp & 0xFFFF, static_cast<std::uint32_t>(12 << 11 | 34 << 5 | 28));

    // A time before 1980 cannot be packed, so the stamp is expected to read 1980/01/01 instead.
    parts.tm_year = 1975 - 1900;
    EXPECT_EQ(FileDateText(DosFileStamp(std::mktime(&parts))), "1980/01/01");
}

}  // namespace
}  // namespace doza
