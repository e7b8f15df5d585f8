// Fixed-point number texts of the CAD files.
#include "cad/cad_numbers.h"

#include <algorithm>
#include <cmath>

namespace doza {

// Infinity and NaN are written as zero.
void AppendFixed(std::string& out, Real x, int decimals, char separator) {
    decimals = std::clamp(decimals, 0, 40);
    if (!std::isfinite(x)) x = 0;
    char buffer[128];
    char* begin = buffer;
    auto [end, error] = FixedChars(begin, buffer + sizeof buffer, x, decimals);
    // When the conversion fails, a bare 0 is appended, without decimals.
    if (error != std::errc()) {
        out += '0';
        return;
    }
    // A negative value that rounds to zero loses its sign: -0.004 with 2 decimals gives 0.00, not
    // -0.00.
    if (*begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; })) ++begin;
    const std::size_t start = out.size();
    out.append(begin, end);
    // Only the appended part gets the separator; earlier text in out keeps its dots.
    if (separator != '.') std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '.', separator);
}

std::string FixedText(Real x, int decimals, char separator) {
    std::string text;
    AppendFixed(text, x, decimals, separator);
    return text;
}

}  // namespace doza
