// Printing a text report on the system printer, page by page.
#include "report/text_output.h"
#include "base/app_context.h"
#include "base/text_file.h"

namespace doza {

namespace {
// Pages beyond this number are never printed.
constexpr std::size_t kMaxPrintedPages = 255;
}  // namespace

void PrintTextFile(AppContext& ctx, const std::string& name) {
    std::optional<std::string> content = ReadWholeFile(name);
    if (!content) {
        ctx.ui().ShowMessage(name + " not found !");
        return;
    }
    // A line that begins with a form feed ends a page; what follows the last one is no page.
    Ui::TextPrintJob job;
    job.fileName = name;
    std::vector<std::string> page;
    for (const auto& line : SplitLines(*content)) {
        if (!line.empty() && line.front() == '\f') {
            if (job.pages.size() < kMaxPrintedPages) job.pages.push_back(std::move(page));
            page.clear();
        } else {
            page.push_back(line);
        }
    }
    if (job.pages.empty()) return;
    const Settings& settings = ctx.settings;
    job.linesPerPage = EffectiveLinesPerPage(settings);
    job.font = settings.PrintFont.empty() ? "Courier New" : settings.PrintFont;
    job.fontSize = settings.PrintFontSize > 0 ? settings.PrintFontSize : 10;
    job.fontStyle = settings.PrintFontStyle;
    ctx.ui().PrintTextPages(job);
}

}  // namespace doza
