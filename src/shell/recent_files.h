// The list of the last four project files, kept in "zel13.cff" between runs.
#pragma once

#include <cstddef>
#include <string>

namespace doza {

struct AppContext;

// The list is five lines of file names; a file larger than this is no list and is not read.
inline constexpr std::size_t kRecentListSizeLimit = 64 << 10;

// The list file: in the configuration directory when the configuration came from the
// alternative folder, otherwise in the start directory.
std::string RecentListPath(const AppContext& ctx);

// Reads the four entries; all four are empty when the file cannot be opened or is too large.
void ReadRecentList(AppContext& ctx);

// Writes the session line and the four entries. Returns false when the file was not written.
bool WriteRecentList(AppContext& ctx);

// Puts `fullName` at the top; an entry equal to it ignoring letter case is removed first.
void AddRecentFile(AppContext& ctx, const std::string& fullName);

}  // namespace doza
