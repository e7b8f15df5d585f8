// Fuzz target: both help text files, looked up for the numbers they name and for some they do
// not, shown as text and picture (the same bytes serve as every picture they name).
#include "base/text_file.h"
#include "fuzz_targets.h"
#include "help/help_text.h"
#include "help/hpgl_picture.h"
#include "support/test_context.h"

namespace doza::fuzz {

void FuzzHelpText(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TestContext t;
    AppContext& ctx = t.ctx;
    ctx.settings.HelpDirectory = t.folder.Path().string();
    const std::string content = Bytes(data, size);
    t.folder.Write("zoltrem.hlp", content);
    t.folder.Write("zel13.hlp", content);

    std::vector<int> numbers = {0, 5, 1050, 3995, 4000, 9995};
    for (const std::string& line : SplitLines(content)) {
        if (numbers.size() > 40) break;
        const std::optional<int> number = HelpNumberOfLine(line);
        if (!number) continue;
        numbers.push_back(*number);
        // The picture it names is the input itself, so pictures get read too.
        const HelpText text = FindHelpText(content, *number);
        const std::string& picture = text.picture;
        if (!picture.empty() && picture.size() < 64 && picture.find_first_of("/\\") == std::string::npos &&
            picture.find('\0') == std::string::npos && picture != "." && picture != "..")
            t.folder.Write(picture + ".plt", content);
    }
    for (int number : numbers) {
        const HelpText text = FindHelpText(content, number);
        FuzzCheck(text.lines.size() <= static_cast<std::size_t>(kHelpTextLines), "at most five lines");
        FuzzCheck(text.found == !text.lines.empty(), "a text found has its first line");
        const std::string joined = HelpTextString(ctx, number);
        FuzzCheck(!joined.empty() || text.found, "a missing text says so");
        ctx.AbortFlag = true;
        ShowHelp(ctx, number, 0);
        FuzzCheck(!ctx.AbortFlag, "the flag is clear after the help");
    }
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzHelpText)
