// Fuzz target: the error description file, looked up for messages of every kind, edited
// through the error window and saved back.
#include "base/text_file.h"
#include "fuzz_targets.h"
#include "report/error_help.h"
#include "report/message_log.h"
#include "support/test_context.h"

namespace doza::fuzz {

void FuzzErrorDescriptions(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TestContext t;
    AppContext& ctx = t.ctx;
    ctx.settings.HelpDirectory = t.folder.Path().string();
    const std::string content = Bytes(data, size);
    t.folder.Write("zel13.err", content);

    // Messages the file names exactly, by a wildcard key, and not at all.
    const std::vector<std::string> lines = SplitLines(content);
    if (!lines.empty()) PostMessageLine(ctx.messages, lines.front());
    if (lines.size() > 3) PostMessageLine(ctx.messages, lines[3]);
    PostMessageLine(ctx.messages, "DBF #12 not found.");
    PostMessageLine(ctx.messages, "Fatal  : L0 = 0 !");
    const int count = static_cast<int>(ctx.messages.Lines.size());
    for (int line = 0; line <= count + 1; ++line) {
        GetMessageCause(ctx, line);
        GetMessageRemedy(ctx, line);
    }

    // The error window changes the texts of the first message and the change is saved.
    t.ui.ErrorWindows.push_back({ErrorWindowAnswer::Changed, "Ursache\r\nneu ", "Abhilfe\n"});
    t.ui.Answers.push_back(Answer::Yes);
    ShowErrorHelp(ctx, 1);
    ctx.AbortFlag = false;
    for (int line = 1; line <= count; ++line) GetMessageCause(ctx, line);
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzErrorDescriptions)
