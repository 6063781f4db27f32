#pragma once
// The nine presents of the present box, by index; the presents are stored and
// shown by these indices.

namespace Vortanas {

enum class PresentType : int {
    Printer = 0,
    VideoCamera = 1,
    Bicycle = 2,
    Watch = 3,
    MobilePhone = 4,
    Laptop = 5,
    PersonalComputer = 6,
    Camera = 7,
    Car = 8,
};

inline constexpr int PRESENT_COUNT = 9;

}  // namespace Vortanas
