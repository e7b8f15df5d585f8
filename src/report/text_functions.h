// Text helpers shared by every subsystem: parsing, case folding, command-line switches.
#pragma once

#include <string>
#include <vector>

#include "shell/real.h"

namespace doza {

// Only A-Z and a-z change.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);

// The first "," becomes "."; text that is not a number gives 0.
Real ParseReal(const std::string& text);
// Text that is not an integer gives 0.
int ParseInt(const std::string& text);

// Trims the name and appends the path separator after a letter, digit or similar character;
// nothing after a separator, colon, point or bracket, and nothing to an empty name.
std::string WithBackslash(const std::string& directory);

// True when any parameter equals `name` after both are upper-cased.
bool HasSwitch(const std::vector<std::string>& parameters, const std::string& name);

}  // namespace doza
