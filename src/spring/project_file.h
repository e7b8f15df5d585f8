// The project file (extension "z13"): saving and loading the spring with its texts.
#pragma once

#include <string>

namespace doza {

struct AppContext;

// Loads the project file `name` (empty: ask with an open dialog), fetches the material row and
// calculates. Returns false and sets AbortFlag on failure.
bool LoadProject(AppContext& ctx, const std::string& name);

// Saves the spring under `name` (empty: Save As). Returns false and sets AbortFlag on failure.
bool SaveProject(AppContext& ctx, const std::string& name, bool askOverwrite);

// Tests `fullName` as a save target: asks before overwriting an existing file (when
// `askOverwrite`), then creates and deletes it. Returns false and sets AbortFlag on failure.
bool CheckSaveTarget(AppContext& ctx, const std::string& fullName, bool askOverwrite);

}  // namespace doza
