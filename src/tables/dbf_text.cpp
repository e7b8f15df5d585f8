// Field texts of dBase tables: code page conversion and the stored form of values.
#include "tables/dbf_text.h"

#include <cmath>
#include <cstdio>

#include "config/settings.h"
#include "report/code_pages.h"

namespace doza {

namespace {

// The code page conversions take texts of limited length; fields may be longer. Both code
// pages have one byte per character, so pieces convert independently.
template <typename Convert>
std::string InPieces(const std::string& text, Convert convert) {
    constexpr std::size_t kPiece = 200;
    std::string out;
    for (std::size_t at = 0; at < text.size(); at += kPiece) out += convert(text.substr(at, kPiece));
    return out;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HoldsNumbers(const DbfField& field) { return field.Type == 'N' || field.Type == 'F'; }

}  // namespace

std::string DbfToWindows(const std::string& dosText) {
    const Settings systemConversion{};
    return InPieces(dosText, [&](const std::string& piece) { return DosToWindows(systemConversion, piece); });
}

std::string DbfToDos(const std::string& windowsText) {
    return InPieces(windowsText, [](const std::string& piece) { return WindowsToDos(piece); });
}

std::optional<std::string> EncodeDbfText(const DbfField& field, const std::string& dosText) {
    const std::size_t width = static_cast<std::size_t>(field.Length);
    if (HoldsNumbers(field)) {
        const std::string number = Trimmed(dosText);
        if (number.size() > width) return std::nullopt;
        return std::string(width - number.size(), ' ') + number;
    }
    std::string stored = field.Type == 'L' ? dosText.substr(0, 1) : dosText.substr(0, width);
    stored.resize(width, ' ');
    return stored;
}

std::optional<std::string> EncodeDbfNumber(const DbfField& field, long double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (field.Type == 'L') return EncodeDbfText(field, value != 0 ? "T" : "F");
    if (field.Type == 'D' || field.Type == 'M') return std::nullopt;
    const int width = field.Length;
    for (int decimals = HoldsNumbers(field) ? field.Decimals : 6; decimals >= 0; --decimals) {
        char buffer[128];
        const int size = std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
        if (size <= 0 || size >= static_cast<int>(sizeof buffer)) return std::nullopt;
        std::string text(buffer, static_cast<std::size_t>(size));
        if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) text.erase(0, text[0] == '-' ? 1 : 0);
        if (static_cast<int>(text.size()) <= width) return EncodeDbfText(field, text);
    }
    return std::nullopt;
}

bool DbfLogicalValue(const std::string& stored) {
    if (stored.empty()) return false;
    const char c = stored[0];
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

}  // namespace doza
