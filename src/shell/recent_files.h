// The list of the last four project files, kept in "zel13.cff" between runs.
#pragma once

#include <string>

namespace doza {

struct AppContext;

// The list file: in the configuration directory when the configuration came from the
// alternative folder, otherwise in the start directory.
std::string RecentListPath(const AppContext& ctx);

// Reads the four entries; all four are empty when the file cannot be opened.
void ReadRecentList(AppContext& ctx);

// Writes the session line and the four entries. Returns false when the file was not written.
bool WriteRecentList(AppContext& ctx);

// Puts `fullName` at the top; an entry equal to it ignoring letter case is removed first.
void AddRecentFile(AppContext& ctx, const std::string& fullName);

}  // namespace doza
