// Cause and remedy of message lines from the error description file, and the message dialogues.
#include "report/error_help.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "report/code_pages.h"
#include "report/message_log.h"
#include "report/message_section.h"
#include "report/text_functions.h"
#include "report/text_output.h"
#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"
#include "base/text_file.h"

namespace doza {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoDescription = "keine Beschreibung dieser Fehlermeldung vorhanden.";
constexpr const char* kNoMessages = "Berechnung erfolgreich ohne Fehlermeldungen";
constexpr const char* kSummaryPrompt =
    "Berechnungsmodul meldet Warnungen oder Fehler, siehe Ursache und Abhilfe.";
constexpr const char* kContinueEntryUtf8 = "Weiter/zurück...";
constexpr int kSummaryHelpNumber = 1210;

std::string Key(const std::string& text) { return text.substr(0, kMessageKeyLength); }

// Index of the line that names `message`: the first line whose first 14 characters equal
// those of the message; every line is tested, not only every third. Messages that carry a
// number or a name ("DBF #12 not found.") cannot be matched that way, so when nothing matches,
// a line ending in "*" matches every message that begins with the text before the "*".
std::optional<std::size_t> FindKeyLine(const std::vector<std::string>& lines, const std::string& message) {
    const std::string key = Key(message);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Key(lines[i]) == key) return i;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() >= 2 && line.back() == '*' && message.starts_with(line.substr(0, line.size() - 1)))
            return i;
    }
    return std::nullopt;
}

enum class LookupResult { NoFile, NoMatch, Found };

struct Description {
    LookupResult result = LookupResult::NoFile;
    std::string cause;
    std::string remedy;
};

// The file's lines; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadDescriptionLines(const std::string& path) {
    std::optional<std::string> content = ReadWholeFile(path, kErrorDescriptionSizeLimit);
    if (!content) return std::nullopt;
    return SplitLines(*content);
}

// The descriptions kept in the context, read again only when the file changed (the error
// window saves edits into it).
const std::vector<std::string>* DescriptionLines(AppContext& ctx) {
    CachedFile<std::vector<std::string>>& cache = ctx.errorDescriptions;
    const std::string path = ErrorDescriptionFileName(ctx.settings);
    const std::optional<FileStamp> stamp = StampOf(path);
    if (const auto* kept = cache.Current(path, stamp)) return kept;
    cache.Forget();
    if (!stamp) return nullptr;
    auto lines = ReadDescriptionLines(path);
    if (!lines) return nullptr;
    cache.Keep(path, *stamp, std::move(*lines));
    return &*cache.Value;
}

Description LookUp(AppContext& ctx, const std::string& message) {
    Description description;
    const std::vector<std::string>* lines = DescriptionLines(ctx);
    if (!lines) return description;
    description.result = LookupResult::NoMatch;
    const auto keyLine = FindKeyLine(*lines, message);
    // A key on the last line has no description after it.
    if (!keyLine || *keyLine + 1 >= lines->size()) return description;
    description.result = LookupResult::Found;
    description.cause = (*lines)[*keyLine + 1];
    if (*keyLine + 2 < lines->size()) description.remedy = (*lines)[*keyLine + 2];
    return description;
}

// The message line `lineNumber` (1-based), nothing when there is no such line.
std::optional<std::string> MessageAt(const MessageLog& log, int lineNumber) {
    if (lineNumber < 1 || static_cast<std::size_t>(lineNumber) > log.Lines.size()) return std::nullopt;
    return log.Lines[lineNumber - 1];
}

void ReportMissingFile(AppContext& ctx, const std::string& path) {
    ReportError(ctx, "Datei " + path + " " + "nicht gefunden oder kein Zugriffsrecht" + " !");
}

// Every run of line-break characters becomes one blank; blanks left at the end are dropped.
std::string FoldLineBreaks(const std::string& text) {
    std::string folded;
    bool inBreak = false;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!inBreak) folded += ' ';
            inBreak = true;
        } else {
            folded += c;
            inBreak = false;
        }
    }
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

// The summary where nobody can choose (batch runs): every message with its cause and remedy.
void WriteSummary(AppContext& ctx) {
    Ui& ui = ctx.ui();
    ui.ShowMessage(kSummaryPrompt);
    for (int n = 1; n <= static_cast<int>(ctx.messages.Lines.size()); ++n) {
        ui.ShowMessage(ctx.messages.Lines[n - 1]);
        if (const std::string cause = GetMessageCause(ctx, n); !cause.empty())
            ui.ShowMessage("  Ursache: " + cause);
        if (const std::string remedy = GetMessageRemedy(ctx, n); !remedy.empty())
            ui.ShowMessage("  Abhilfe: " + remedy);
    }
}

}  // namespace

std::string ErrorDescriptionFileName(const Settings& settings) {
    const std::string name = std::string(kShortName) + ".err";
    const std::string exact = WithBackslash(settings.HelpDirectory) + name;
    return FindFileIgnoringCase(settings.HelpDirectory, name).value_or(exact);
}

std::string GetMessageCause(AppContext& ctx, int lineNumber) {
    const auto message = MessageAt(ctx.messages, lineNumber);
    if (!message) return "";
    const Description description = LookUp(ctx, *message);
    switch (description.result) {
        case LookupResult::NoFile:
            return "";
        case LookupResult::NoMatch:
            return kNoDescription;
        case LookupResult::Found:
            break;
    }
    return description.cause;
}

std::string GetMessageRemedy(AppContext& ctx, int lineNumber) {
    const auto message = MessageAt(ctx.messages, lineNumber);
    if (!message) return "";
    return LookUp(ctx, *message).remedy;
}

void ShowErrorHelp(AppContext& ctx, int lineNumber) {
    const auto message = MessageAt(ctx.messages, lineNumber);
    if (!message) return;
    Description description = LookUp(ctx, *message);
    switch (description.result) {
        case LookupResult::NoFile:
            ReportMissingFile(ctx, ErrorDescriptionFileName(ctx.settings));
            return;
        case LookupResult::NoMatch:
            ctx.ui().ShowInformation(kNoDescription);
            return;
        case LookupResult::Found:
            break;
    }
    // The window starts unchanged; only an edit of cause or remedy leads to the save question.
    switch (ctx.ui().ShowErrorWindow(*message, description.cause, description.remedy)) {
        case ErrorWindowAnswer::Unchanged:
            return;
        case ErrorWindowAnswer::Cancel:
            ctx.AbortFlag = true;
            return;
        case ErrorWindowAnswer::Changed:
            break;
    }
    switch (ctx.ui().AskYesNoCancel("Save Changes ?")) {
        case Answer::Yes:
            SaveErrorDescription(ctx, *message, description.cause, description.remedy);
            return;
        case Answer::No:
            return;
        case Answer::Cancel:
            ctx.AbortFlag = true;
            return;
    }
}

// The file is rewritten beside itself and renamed over the old one, so a failed write leaves
// the old descriptions intact; no copy in the temporary directory is needed, and saving works
// whatever the temporary directory is.
void SaveErrorDescription(AppContext& ctx, const std::string& message, const std::string& cause,
                          const std::string& remedy) {
    const std::string path = ErrorDescriptionFileName(ctx.settings);
    auto lines = ReadDescriptionLines(path);
    if (!lines) {
        ReportMissingFile(ctx, path);
        return;
    }
    const auto keyLine = FindKeyLine(*lines, message);
    if (!keyLine || *keyLine + 1 >= lines->size()) {
        ctx.ui().ShowMessage(message + " not found.");
        return;
    }
    (*lines)[*keyLine + 1] = FoldLineBreaks(cause);
    // A group cut short at the end of the file gets its remedy line.
    if (*keyLine + 2 < lines->size())
        (*lines)[*keyLine + 2] = FoldLineBreaks(remedy);
    else
        lines->push_back(FoldLineBreaks(remedy));
    WriteFileReplacing(ctx, path, JoinCrLf(*lines));
}

void ShowMessageSummary(AppContext& ctx) {
    if (HasSwitch(ctx.shell.Parameters, "/NOGUI")) return;
    const std::vector<std::string>& lines = ctx.messages.Lines;
    if (lines.empty()) {
        ctx.ui().ShowInformation(kNoMessages);
        return;
    }
    if (!ctx.ui().IsInteractive()) {
        WriteSummary(ctx);
        return;
    }
    ctx.AbortFlag = false;
    std::vector<std::string> entries = lines;
    entries.push_back(Utf8ToCp850(kContinueEntryUtf8));
    const int continueEntry = static_cast<int>(entries.size());

    // Experienced users start on "continue", others on the first message.
    int current = ctx.settings.HelpLevel >= 2 ? 1 : continueEntry;
    for (;;) {
        ctx.shell.CurrentHelpNumber = kSummaryHelpNumber;
        const std::optional<int> chosen =
            ctx.ui().ChooseEntry(kSummaryPrompt, entries, current, kSummaryHelpNumber);
        if (!chosen) {
            ctx.AbortFlag = true;
            return;
        }
        if (*chosen < 1 || *chosen >= continueEntry) return;
        ShowErrorHelp(ctx, *chosen);
        if (ctx.AbortFlag) return;
        current = *chosen + 1;
        // The message just shown was the last one.
        if (current == continueEntry) return;
    }
}

// The messages as a screen report with cause and remedy; a fatal stop leads through the summary.
void ShowMessageList(AppContext& ctx) {
    if (ctx.messages.Lines.empty()) {
        ctx.ui().ShowInformation(kNoMessages);
        return;
    }
    const auto& remarks = ctx.spring.RemarkLines;
    SetReportHeader(ctx, std::string(kApplicationTitle) + " V" + kVersionText, "Error Messages", remarks[0],
                    1, remarks[2], remarks[1]);
    if (ctx.messages.FatalFlag) {
        ShowMessageSummary(ctx);
        return;
    }
    OpenOutput(ctx, kTargetScreen, ctx.shell.CurrentFileName + ".txt");
    if (!ctx.AbortFlag) {
        WritePageHeader(ctx, 0, 0);
        WriteMessageSection(ctx);
    }
    CloseOutput(ctx);
}

}  // namespace doza
