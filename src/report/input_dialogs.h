// The shared input dialogs: choice, yes/no and text, each with help-text and help-picture
// buttons for the current help number. Cancel sets AbortFlag.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace doza {

struct AppContext;

// Longest entry text of the choice dialog.
inline constexpr std::size_t kChoiceEntryLength = 65;

// One of `entries` (1-based); `current` 0 or beyond the count preselects the first.
std::optional<int> ChoiceDialog(AppContext& ctx, const std::string& prompt,
                                const std::vector<std::string>& entries, int current);
// "ja" (true) or "nein" (false).
std::optional<bool> YesNoDialog(AppContext& ctx, const std::string& prompt, bool current);
// The typed text, at most `maxLength` characters.
std::optional<std::string> TextDialog(AppContext& ctx, const std::string& prompt, const std::string& proposal,
                                      int maxLength);

}  // namespace doza
