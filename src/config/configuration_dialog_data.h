// What the configuration dialog offers beyond the settings themselves: the values its "<"
// buttons put back and the names of the colour numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/settings.h"

namespace doza {

struct AppContext;

// Every setting at the value its "<" button puts back: the defaults of the settings record, the
// drawing area and text viewer of the screen, the first-start size of dialogs, and for the
// folders what a start fills into empty ones (temporary files: TMPDIR, else /tmp; tables and
// help: the program's folder; CAD, exchange and data: the working folder).
Settings ConfigurationDefaults(const AppContext& ctx);

// The colour numbers 1..16 of layers with their names and the colour each name stands for.
struct NamedColor {
    int number = 0;
    const char* name = "";  // UTF-8
    std::uint8_t r = 0, g = 0, b = 0;
};
inline constexpr int kNamedColorCount = 16;
const std::array<NamedColor, kNamedColorCount>& NamedColors();

// The name of colour number `number` in the DOS code page ("rot", "gelb", ...); empty outside
// 1..16.
std::string ColorName(int number);

}  // namespace doza
