// The shared input dialogs (choice, yes/no, text) with their help buttons.
#include "report/input_dialogs.h"

#include "base/app_context.h"

namespace doza {

std::optional<int> ChoiceDialog(AppContext& ctx, const std::string& prompt,
                                const std::vector<std::string>& entries, int current) {
    std::vector<std::string> shown;
    shown.reserve(entries.size());
    // Each entry is cut to kChoiceEntryLength characters for display only; the chosen number still
    // indexes the full `entries`, because cutting keeps every entry at its position.
    for (const auto& entry : entries) shown.push_back(entry.substr(0, kChoiceEntryLength));
    const int count = static_cast<int>(shown.size());
    // A preselection outside 1..count falls back to 1, so with five entries both 0 and 7 preselect
    // the first.
    if (current < 1 || current > count) current = 1;
    std::optional<int> chosen = ctx.ui().ChooseEntry(prompt, shown, current, ctx.shell.CurrentHelpNumber);
    // An answer outside the list counts as Cancel.
    if (!chosen || *chosen < 1 || *chosen > count) {
        ctx.AbortFlag = true;
        return std::nullopt;
    }
    return chosen;
}

std::optional<bool> YesNoDialog(AppContext& ctx, const std::string& prompt, bool current) {
    std::optional<bool> answer = ctx.ui().ChooseYesNo(prompt, current, ctx.shell.CurrentHelpNumber);
    if (!answer) ctx.AbortFlag = true;
    return answer;
}

std::optional<std::string> TextDialog(AppContext& ctx, const std::string& prompt, const std::string& proposal,
                                      int maxLength) {
    std::optional<std::string> text =
        ctx.ui().EnterText(prompt, proposal, maxLength, ctx.shell.CurrentHelpNumber);
    if (!text) {
        ctx.AbortFlag = true;
        return std::nullopt;
    }
    // The text is cut again even if the window returned more; a maxLength of 0 or below leaves the
    // text as typed.
    if (maxLength > 0 && text->size() > static_cast<std::size_t>(maxLength)) text->resize(maxLength);
    return text;
}

}  // namespace doza
