// Conversions between the DOS code page (CP850), the Windows code page (CP1252), plain ASCII
// and UTF-8.
#pragma once

#include <string>

#include "config/settings.h"

namespace doza {

// For terminals and the GUI: CP850 bytes to UTF-8 and back (unmappable characters become "?").
std::string Cp850ToUtf8(const std::string& dosText);
std::string Utf8ToCp850(const std::string& utf8Text);
// Windows code page files (the viewer's window file) for the GUI, of any length.
std::string Cp1252ToUtf8(const std::string& windowsText);

// The conversions below hold texts of at most 254 characters; longer input gives "".
inline constexpr std::size_t kCodePageTextLimit = 254;

// DOS to Windows: character mode 1 spells special characters in ASCII and draws boxes with
// "|", "+" and "-"; other modes convert every character (nearest sign where CP1252 has none).
std::string DosToWindows(const Settings& settings, const std::string& dosText);
// Windows to DOS (nearest sign where CP850 has none).
std::string WindowsToDos(const std::string& windowsText);
// Umlauts and signs spelled in ASCII ("\x94" -> "oe", "\xF1" -> "+/-"); other bytes unchanged.
std::string DosToAscii(const std::string& dosText);
// Texts for CAD files by the CAD text mode: 1 unchanged, 2 Windows, 3 ASCII.
std::string CadTextConvert(const Settings& settings, const std::string& dosText);
// Texts for DXF and IGES files, which CAD programs read in the Windows code page: CAD text modes
// 1 and 2 Windows, 3 ASCII.
std::string CadFileTextConvert(const Settings& settings, const std::string& dosText);

}  // namespace doza
