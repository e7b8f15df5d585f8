// Checks the configured directories at start-up and fills empty ones with their defaults.
#pragma once

#include <string>

namespace doza {

struct AppContext;

// A new file can be made in the folder: the system's permission check, and for the superuser,
// who passes it everywhere, a file of a unique name created and deleted again.
bool DirectoryWritable(const std::string& directory);
// The folder exists and can be opened for listing.
bool DirectoryReadable(const std::string& directory);

// The temporary folder of the environment: TMPDIR, else the user's own folder in /tmp.
std::string DefaultTempDirectory();

// The user's own folder "doza13-<uid>" in `base`, made with mode 0700 when missing. A folder of
// that name owned by someone else, or no folder at all, gives `base` itself.
std::string UserTempDirectory(const std::string& base);

// Fills empty directories (temp: TMPDIR, then the user's folder in /tmp; DBF and PLT: the program's folder;
// CAD, EDI and data: the working directory), then tests each and shows an error box for
// each failure without stopping. An unwritable temp folder is asked for again.
void CheckDirectories(AppContext& ctx);

}  // namespace doza
