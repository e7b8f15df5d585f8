// The messages section of a report: each message line with its cause and remedy.
#include "report/message_section.h"

#include "report/error_help.h"
#include "report/text_output.h"
#include "base/app_context.h"

namespace doza {

void WriteMessageSection(AppContext& ctx) {
    const auto& lines = ctx.messages.Lines;
    if (lines.empty()) return;
    // Tab-separated targets get one line per message with cause and remedy as tab fields and no
    // separators. HTML closes and reopens the table after each message, giving every message its
    // own table.
    const int target = ctx.textOutput.Target;
    const bool tabSeparated = IsTabSeparatedTarget(target);
    const bool html = IsHtmlTarget(target);
    const Settings& settings = ctx.settings;

    RawLine(ctx, "");
    BodyLine(ctx, "BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN");
    if (!tabSeparated) {
        BodyLine(ctx, DoubleSeparator(settings));
        RawLine(ctx, "");
        BodyLine(ctx, SingleSeparator(settings));
        if (html) OpenTable(ctx);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Cause and remedy are looked up by the 1-based position of the line in the log, the same
        // numbering ShowErrorHelp takes.
        const int lineNumber = static_cast<int>(i) + 1;
        const std::string cause = GetMessageCause(ctx, lineNumber);
        const std::string remedy = GetMessageRemedy(ctx, lineNumber);
        if (tabSeparated) {
            RawLine(ctx, lines[i] + "\t" + cause + "\t" + remedy);
            continue;
        }
        RowLine(ctx, lines[i]);
        WrappedRows(ctx, cause);
        WrappedRows(ctx, remedy);
        if (html) {
            CloseTable(ctx);
            BodyLine(ctx, "");
            OpenTable(ctx);
        } else if (settings.SeparatorStyle != 4) {
            BodyLine(ctx, SingleSeparator(settings));
        }
    }
    if (html) CloseTable(ctx);
}

}  // namespace doza
