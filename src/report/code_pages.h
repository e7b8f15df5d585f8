// Conversions between the DOS code page (CP850), the Windows code page (CP1252) and UTF-8.
#pragma once

#include <string>

namespace doza {

// For terminals and the GUI: CP850 bytes to UTF-8 and back (unmappable characters become "?").
std::string Cp850ToUtf8(const std::string& dosText);
std::string Utf8ToCp850(const std::string& utf8Text);

}  // namespace doza
