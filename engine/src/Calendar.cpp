/*
 * Converts between civil dates and a day number that is 0 on 1970-01-01 and negative before it, so
 * that date arithmetic is plain integer arithmetic. ISO text and the local clock go through the
 * same conversions. Parsing refuses bad input, while the conversions from and to dates check
 * nothing.
 */
#include "engine/Calendar.h"

#include <cstdio>
#include <ctime>

namespace engine::calendar {

// Days from civil and back: H. Hinnant's algorithms on 400-year eras.
int DaysFromDate(Date date) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (date.month + 9) % 12;
    // Days before the month, counted from March: mp 0, 1, 2 give 0, 31, 61.
    const int doy = (153 * mp + 2) / 5 + date.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date DateFromDays(int days) {
    const int z = days + 719468;
    // The offset makes the division round down for negative z: -1 gives era -1, not 0.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int Weekday(int days) {
    // 1970-01-01 was a Thursday.
    const int w = (days + 3) % 7;
    // Monday is 0. Day -4, a Sunday, has remainder -1 and becomes 6.
    return w < 0 ? w + 7 : w;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<int> ParseIsoDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    // The month is tested before DaysInMonth uses it; 2023-02-29 fails on the day.
    if (!year || !month || !day || *year < kMinYear || *year > kMaxYear || *month < 1 ||
        *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return DaysFromDate({*year, *month, *day});
}

std::string FormatIsoDay(int days) {
    const Date date = DateFromDays(days);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a local time the UTC day is returned.
    if (localtime_r(&now, &local) == nullptr)
        return static_cast<int>(now / 86400);
    return DaysFromDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

}  // namespace engine::calendar
