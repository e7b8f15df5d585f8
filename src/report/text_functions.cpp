#include "report/text_functions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace doza {

namespace {
std::string TrimBlanks(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

Real ParseReal(const std::string& text) {
    std::string number = TrimBlanks(text);
    if (auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    if (number.empty()) return 0;
    const char* begin = number.c_str();
    char* end = nullptr;
    errno = 0;
    Real value = std::strtold(begin, &end);
    if (end == begin || *end != '\0' || errno == ERANGE) return 0;
    // Only plain decimal numbers: no hexadecimal, infinity or NaN texts.
    for (char c : number)
        if (!(c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || (c >= '0' && c <= '9')))
            return 0;
    return value;
}

int ParseInt(const std::string& text) {
    std::string number = TrimBlanks(text);
    if (number.empty()) return 0;
    const char* begin = number.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE || value > INT_MAX || value < INT_MIN) return 0;
    return static_cast<int>(value);
}

std::string WithBackslash(const std::string& directory) {
    std::string trimmed = TrimBlanks(directory);
    if (trimmed.empty()) return trimmed;
    const unsigned char last = static_cast<unsigned char>(trimmed.back());
    const bool wantsSeparator = (last >= '!' && last <= ')') || (last >= '0' && last <= '9') ||
                                (last >= ';' && last <= 'Z') || (last >= '_' && last <= 'z');
    if (wantsSeparator) trimmed += '/';
    return trimmed;
}

bool HasSwitch(const std::vector<std::string>& parameters, const std::string& name) {
    const std::string wanted = UpperAscii(name);
    for (const auto& parameter : parameters)
        if (UpperAscii(parameter) == wanted) return true;
    return false;
}

}  // namespace doza
