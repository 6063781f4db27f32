#pragma once
// Calendar days counted as whole days since 1970-01-01 (proleptic Gregorian), and
// the device's local date. Pure arithmetic apart from LocalToday.

#include <optional>
#include <string>
#include <string_view>

namespace engine::calendar {

struct Date {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..DaysInMonth
};

/// Years the readers accept.
inline constexpr int kMinYear = 1970;
inline constexpr int kMaxYear = 9999;

int DaysFromDate(Date date);
Date DateFromDays(int days);
/// 0 = Monday … 6 = Sunday.
int Weekday(int days);
int DaysInMonth(int year, int month);
/// "YYYY-MM-DD" of a real date with a year in kMinYear..kMaxYear; nothing otherwise.
std::optional<int> ParseIsoDay(std::string_view text);
std::string FormatIsoDay(int days);
/// Today on the device's clock, in local time.
int LocalToday();

}  // namespace engine::calendar
