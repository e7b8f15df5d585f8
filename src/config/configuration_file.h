// The configuration file "zel13.cfg": reading it into the settings record and writing it back.
//
// The file is positional: a title line, a version line, then the entries in a fixed order,
// most as a key line (for the reader's eye only) followed by value lines. Older files are
// shorter: reading stops where the file ends and everything not read keeps its default.
#pragma once

#include <cstddef>
#include <string>

#include "config/settings.h"
#include "base/real.h"

namespace doza {

struct AppContext;

// A configuration holds a few kilobytes; a file larger than this is not read, as if missing.
inline constexpr std::size_t kConfigurationSizeLimit = 1 << 20;

// "zel13.cfg".
std::string ConfigurationFileName();

// The folder tried when the working folder holds no configuration: "zoltrem" under the
// user's home, with a trailing separator (empty when there is no home).
std::string AlternativeConfigDirectory();

// Full name of the configuration the program reads and writes: the configuration folder
// (the alternative one when it was read from there), else the start folder.
std::string ConfigurationPath(const AppContext& ctx);

// A real on a line of its own: whole numbers below 1 (0, -1, ...) with FormatAuto, every other
// value with FormatDecimals(x, 7). Separator and decimal shift come from `settings`.
std::string FormatNumberLine(const Settings& settings, Real x);

// The size of dialog windows in percent at first start, from the main window's height, its
// client height and the screen's pixels per inch.
int FirstStartInputWindowScale(int mainWindowHeight, int clientHeight, int pixelsPerInch);
// The same for the main window that holds the configured drawing area on the configured screen.
int FirstStartInputWindowScale(const Settings& settings);

// Puts the defaults that depend on the screen (drawing area, text viewer height) into place.
void ApplyScreenDefaults(Settings& settings);

// Reads configuration text into `settings` (which holds the defaults) and applies the read
// checks; `workingDirectory` stands in for an empty data directory.
void ReadConfigurationText(Settings& settings, const std::string& content, const std::string& workingDirectory);

// Reads the file `path` into `settings`; false (nothing changed) when it cannot be read or
// is larger than any configuration.
bool ReadConfigurationFile(Settings& settings, const std::string& path);

// Reads the configuration into ctx.settings; a missing file leaves the first-start defaults
// and sets AbortFlag so that the start-up knows no file was read.
void ReadConfiguration(AppContext& ctx);

// The whole file for `settings`; reals always with a point and unshifted decimals.
std::string ConfigurationText(const Settings& settings);

// Writes the configuration to ConfigurationPath, replacing the old file only when the new one
// is complete. False (and AbortFlag) when nothing was written.
bool WriteConfiguration(AppContext& ctx);

}  // namespace doza
