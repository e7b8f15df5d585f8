// Fixed texts that name the program in captions, file headers and the command-line help.
#pragma once

namespace doza {

inline constexpr const char* kApplicationTitle = "ZEL13";
inline constexpr const char* kProgramTitle = "ZEL13 - Wellfedern";
inline constexpr const char* kShortName = "zel13";
inline constexpr const char* kProgramFileName = "doza13";
inline constexpr const char* kVersionText = "1.8";
inline constexpr const char* kProjectExtension = "z13";

}  // namespace doza
