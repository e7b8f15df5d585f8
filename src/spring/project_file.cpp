// The project file: writing and reading the spring, its texts and documentation line by line.
#include "spring/project_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "config/configuration_file.h"
#include "report/code_pages.h"
#include "report/message_log.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"
#include "base/text_file.h"
#include "spring/calculation.h"
#include "spring/material_table.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

const std::string kHeaderDashes(65, '-');
const std::string kSectionDashes(20, '-');
const std::string kEntryDashes(14, '-');
// "ÄNDERUNGEN" as written in the DOS code page, and as older files written it while the
// output target was the HTML file (Windows code page).
const std::string kChangesMarker =
    "\x8E"
    "NDERUNGEN";
const std::string kChangesMarkerWindows =
    "\xC4"
    "NDERUNGEN";
const std::string kDocumentsMarker = "Dokumente";
// The optional last section: turns, arrangement, shim ends and bore. Readers that end after
// the documents never see it; a file without it holds a single turn without a bore.
const std::string kTurnsMarker = "Windungen";
constexpr Real kSmallestBore = 0.001L;
constexpr const char* kProjectFilter = "*.z13|*.z13";
// A kilometre in millimetres; see IsNumberText.
constexpr Real kLargestValue = 1e6L;
// The first line is the dash line; more than this is not looked at to tell a project.
constexpr std::size_t kFirstLineLimit = 4096;

// A text inside a "|"-separated line cannot hold the separator either.
std::string Field(const std::string& text, std::size_t limit = std::string::npos) {
    std::string field = OneLine(CutTo(text, limit));
    for (char& c : field)
        if (c == '|') c = '/';
    return field;
}

bool IsDashLine(const std::string& line) {
    return !line.empty() && line.find_first_not_of('-') == std::string::npos;
}

// A number line holds a number no larger than a kilometre: no spring and no drawing comes near
// it, and a larger value would fill every drawing with numbers of thousands of digits.
bool IsNumberText(const std::string& text) {
    std::string number = Trim(text);
    if (auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    if (number.empty()) return false;
    for (char c : number)
        if (!(c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || (c >= '0' && c <= '9')))
            return false;
    char* end = nullptr;
    errno = 0;
    const Real value = std::strtold(number.c_str(), &end);
    return end != number.c_str() && *end == '\0' && errno != ERANGE && std::fabs(value) <= kLargestValue;
}

bool IsIntegerText(const std::string& text) {
    const std::string number = Trim(text);
    std::size_t start = (!number.empty() && (number[0] == '-' || number[0] == '+')) ? 1 : 0;
    if (number.size() == start || number.size() - start > 9) return false;
    return number.find_first_not_of("0123456789", start) == std::string::npos;
}

// The fields of a line in which every field is followed by "|".
std::vector<std::string> BarFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
        fields.push_back(line.substr(start, bar - start));
    return fields;
}

// Lines end at CR LF, so a line feed inside a change description stays part of it. A file
// without any carriage return (edited elsewhere) ends its lines at line feeds.
Lines SplitProjectLines(const std::string& content) {
    const bool crLf = content.find('\r') != std::string::npos;
    const std::string end = crLf ? "\r\n" : "\n";
    Lines lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t stop = content.find(end, start);
        if (stop == std::string::npos) stop = content.size();
        lines.push_back(content.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

// In the file every carriage return of a description is a "|" before its line feed.
std::string DescriptionToFile(std::string description) {
    for (char& c : description)
        if (c == '\r') c = '|';
    return description;
}

std::string DescriptionFromFile(const std::string& line) {
    std::string description;
    description.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '|' && i + 1 < line.size() && line[i + 1] == '\n') {
            description += '\r';
        } else {
            description += line[i];
        }
    }
    return description;
}

// Windows code page to DOS for texts of any length (the conversion holds 254 characters).
std::string WindowsToDosLong(const std::string& text) {
    std::string converted;
    for (std::size_t start = 0; start < text.size(); start += 200)
        converted += WindowsToDos(text.substr(start, 200));
    return converted;
}

// Reads the lines in order and remembers the first one that is missing or damaged.
class LineReader {
public:
    explicit LineReader(const Lines& lines) : lines_(lines) {}

    int FailedLine() const { return failedLine_; }

    bool Text(std::string& out) {
        if (next_ >= lines_.size()) return Fail(next_ + 1);
        out = lines_[next_++];
        return true;
    }
    bool Text(std::string& out, std::size_t limit) {
        if (!Text(out)) return false;
        out = CutTo(out, limit);
        return true;
    }
    bool Skip() {
        std::string ignored;
        return Text(ignored);
    }
    bool Number(Real& out) {
        std::string line;
        if (!Text(line)) return false;
        if (!IsNumberText(line)) return Fail(next_);
        out = ParseReal(line);
        return true;
    }
    bool Integer(int& out, int low, int high) {
        std::string line;
        if (!Text(line)) return false;
        if (!IsIntegerText(line)) return Fail(next_);
        const int value = ParseInt(line);
        if (value < low || value > high) return Fail(next_);
        out = value;
        return true;
    }
    bool Dashes() {
        std::string line;
        if (!Text(line)) return false;
        return IsDashLine(line) || Fail(next_);
    }
    // A line of "|"-separated fields with at least `count` fields.
    bool Fields(std::vector<std::string>& out, std::size_t count) {
        std::string line;
        if (!Text(line)) return false;
        out = BarFields(line);
        return out.size() >= count || Fail(next_);
    }
    bool FailAtLastLine() { return Fail(next_); }
    std::size_t Next() const { return next_; }

private:
    bool Fail(std::size_t line) {
        if (failedLine_ == 0) failedLine_ = static_cast<int>(line);
        return false;
    }

    const Lines& lines_;
    std::size_t next_ = 0;
    int failedLine_ = 0;
};

bool ReadSpringPart(LineReader& in, SpringRecord& spring) {
    for (auto& remark : spring.RemarkLines)
        if (!in.Text(remark, kRemarkLineLimit)) return false;
    // Dm and b are results; the calculation derives them again from De and Di.
    Real meanDiameter = 0;
    Real width = 0;
    if (!in.Number(spring.De) || !in.Number(spring.Di) || !in.Number(meanDiameter) || !in.Number(width) ||
        !in.Number(spring.t) || !in.Number(spring.N) || !in.Number(spring.L0) || !in.Number(spring.L1) ||
        !in.Number(spring.L2) || !in.Number(spring.Ldraw))
        return false;
    int recordNumber = 0;
    if (!in.Integer(recordNumber, 0, 65535)) return false;
    spring.MaterialRecNo = static_cast<std::uint16_t>(recordNumber);
    return in.Text(spring.DrawingName, kDrawingNameLimit) && in.Text(spring.DrawingNo, kDrawingNoLimit) &&
           in.Text(spring.DrawingName2, kDrawingName2Limit);
}

bool ReadChangeLog(LineReader& in, DocumentationData& docs, bool& windowsTexts) {
    std::string marker;
    if (!in.Text(marker)) return false;
    if (marker != kChangesMarker && marker != kChangesMarkerWindows) return in.FailAtLastLine();
    windowsTexts = marker == kChangesMarkerWindows;
    int count = 0;
    if (!in.Integer(count, 0, static_cast<int>(kMaxChangeEntries)) || !in.Dashes()) return false;
    for (int i = 0; i < count; ++i) {
        ChangeEntry& entry = docs.Changes.emplace_back();
        std::string description;
        if (!in.Text(entry.ChangeText, kChangeTextLimit) || !in.Text(entry.Date, kChangeDateLimit) ||
            !in.Text(entry.Editor, kChangeEditorLimit) || !in.Text(description))
            return false;
        entry.Description = DescriptionFromFile(description);
        if (!in.Dashes()) return false;
    }
    return true;
}

bool ReadFreeText(LineReader& in, FreeText& text) {
    std::vector<std::string> fields;
    if (!in.Fields(fields, 5)) return false;
    for (int i = 0; i < 4; ++i)
        if (!IsNumberText(fields[i])) return in.FailAtLastLine();
    text.x = ParseReal(fields[0]);
    text.y = ParseReal(fields[1]);
    text.h = ParseReal(fields[2]);
    text.phi = ParseReal(fields[3]);
    text.Text = CutTo(fields[4], kFreeTextLimit);
    return true;
}

bool ReadDrawingInfo(LineReader& in, DrawingInfo& info) {
    std::vector<std::string> fields;
    if (!in.Fields(fields, 7)) return false;
    const std::string& count = fields[6];
    if (!IsIntegerText(count) || ParseInt(count) < 0 || ParseInt(count) > static_cast<int>(kMaxFreeTexts))
        return in.FailAtLastLine();
    info.Approved = {CutTo(fields[0], kApprovalDateLimit), CutTo(fields[1], kApprovalNameLimit)};
    info.NormCheck = {CutTo(fields[2], kApprovalDateLimit), CutTo(fields[3], kApprovalNameLimit)};
    info.FourthRow = {CutTo(fields[4], kApprovalDateLimit), CutTo(fields[5], kApprovalNameLimit)};
    if (!in.Text(info.Drawn.Date, kApprovalDateLimit) || !in.Text(info.Replaces, kReplacementLimit) ||
        !in.Text(info.ReplacedBy, kReplacementLimit) || !in.Text(info.Drawn.Name, kApprovalNameLimit))
        return false;
    const auto texts = static_cast<std::size_t>(ParseInt(count));
    for (std::size_t i = 0; i < texts; ++i) {
        if (!ReadFreeText(in, info.FreeTexts[i])) return false;
        info.FreeTextCount = i + 1;
    }
    return true;
}

bool ReadDocuments(LineReader& in, DocumentationData& docs) {
    std::string marker;
    if (!in.Text(marker)) return false;
    if (marker != kDocumentsMarker) return in.FailAtLastLine();
    int count = 0;
    if (!in.Integer(count, 0, static_cast<int>(kDocumentCount)) || !in.Dashes()) return false;
    for (int i = 0; i < count; ++i) {
        DocumentLink& link = docs.Documents[i];
        if (!in.Text(link.Program, kDocumentFieldLimit) || !in.Text(link.File, kDocumentFieldLimit) ||
            !in.Dashes())
            return false;
    }
    return true;
}

bool ReadTurns(LineReader& in, const Lines& lines, SpringRecord& spring) {
    if (in.Next() >= lines.size() || lines[in.Next()] != kTurnsMarker) return true;
    in.Skip();
    int turns = 1;
    int arrangement = 0;
    int shimEnds = 0;
    Real bore = 0;
    if (!in.Integer(turns, 1, kMaxTurns) || !in.Integer(arrangement, 0, 2) || !in.Integer(shimEnds, 0, 1) ||
        !in.Number(bore))
        return false;
    if (bore < 0) return in.FailAtLastLine();
    if (!in.Dashes()) return false;
    // A bore below a micron is none (and would be written as 0).
    if (bore < kSmallestBore) bore = 0;
    spring.Z = turns;
    spring.Arrangement = static_cast<SpringArrangement>(arrangement);
    spring.ShimEnds = shimEnds == 1;
    spring.Dbore = bore;
    return true;
}

// Texts the old text line output wrote in the Windows code page come back into the DOS one.
void ConvertFromWindows(DocumentationData& docs) {
    for (auto& entry : docs.Changes) {
        entry.ChangeText = WindowsToDos(entry.ChangeText);
        entry.Date = WindowsToDos(entry.Date);
        entry.Editor = WindowsToDos(entry.Editor);
        entry.Description = WindowsToDosLong(entry.Description);
    }
    DrawingInfo& info = docs.Info;
    info.Drawn.Date = WindowsToDos(info.Drawn.Date);
    info.Drawn.Name = WindowsToDos(info.Drawn.Name);
    info.Replaces = WindowsToDos(info.Replaces);
    info.ReplacedBy = WindowsToDos(info.ReplacedBy);
}

// Only a spring that differs from the single turn without a bore writes the last section, so
// that the file of such a spring stays as it always was.
bool HasTurnsSection(const SpringRecord& spring) {
    return spring.Z != 1 || spring.Arrangement != SpringArrangement::Single || spring.ShimEnds || spring.Dbore != 0;
}

// Whether the file can be written, without touching an existing one: an existing file must
// open for writing, and its folder must take a new file (the new version is written beside
// it and renamed into place). A new file is created and removed again.
bool CanWriteProject(const std::string& fullName) {
    std::error_code error;
    const fs::path path(fullName);
    if (path.filename().empty() || fs::is_directory(path, error)) return false;
    if (fs::exists(path, error)) {
        int fd = ::open(fullName.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0) return false;
        ::close(fd);
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        std::string probe = (folder / ".zel13-probe-XXXXXX").string();
        fd = ::mkstemp(probe.data());
        if (fd < 0) return false;
        ::close(fd);
        return ::unlink(probe.c_str()) == 0;
    }
    int fd = ::open(fullName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return ::unlink(fullName.c_str()) == 0;
}

}  // namespace

std::string CurrentNameOfFile(const std::string& path) {
    const fs::path file(path);
    const std::string stem = file.stem().string();
    // A point in the stem would read as an extension later: such a file keeps its full name.
    if (stem.find('.') != std::string::npos) return path;
    return stem;
}

std::string ProjectFullName(const AppContext& ctx, const std::string& name) {
    if (name.find('.') != std::string::npos) return name;
    return WithBackslash(ctx.shell.CurrentDirectory) + name + "." + kProjectExtension;
}

std::optional<std::string> FindTemplateProject(const std::string& directory, const std::string& baseName) {
    return FindFileIgnoringCase(directory, baseName + "." + kProjectExtension);
}

bool LoadNewProjectTemplate(AppContext& ctx) {
    auto templateFile = FindTemplateProject(ctx.shell.CurrentDirectory, "NULL");
    const bool loaded = templateFile && LoadProject(ctx, *templateFile);
    ctx.shell.CurrentFileName.clear();
    return loaded;
}

std::string ProjectFileText(const Settings& settings, const SpringRecord& spring,
                            const DocumentationData& docs) {
    // Numbers keep their full precision whatever number of decimals the user sees.
    Settings format = settings;
    format.DecimalPlaces = 3;
    auto number = [&format](Real x) { return FormatNumberLine(format, x); };

    Lines lines;
    lines.push_back(kHeaderDashes);
    lines.push_back(kProgramTitle);
    lines.push_back(std::string("Version ") + kVersionText);
    lines.push_back(kProgramFileName);
    lines.push_back(kHeaderDashes);
    for (const auto& remark : spring.RemarkLines) lines.push_back(OneLine(CutTo(remark, kRemarkLineLimit)));
    for (Real value : {spring.De, spring.Di, spring.Dm, spring.b, spring.t, spring.N, spring.L0, spring.L1,
                       spring.L2, spring.Ldraw})
        lines.push_back(number(value));
    lines.push_back(IntText(spring.MaterialRecNo));
    lines.push_back(OneLine(CutTo(spring.DrawingName, kDrawingNameLimit)));
    lines.push_back(OneLine(CutTo(spring.DrawingNo, kDrawingNoLimit)));
    lines.push_back(OneLine(CutTo(spring.DrawingName2, kDrawingName2Limit)));

    const std::size_t changes = std::min(docs.Changes.size(), kMaxChangeEntries);
    lines.push_back(kChangesMarker);
    lines.push_back(IntText(static_cast<long long>(changes)));
    lines.push_back(kSectionDashes);
    for (std::size_t i = 0; i < changes; ++i) {
        const ChangeEntry& entry = docs.Changes[i];
        lines.push_back(OneLine(CutTo(entry.ChangeText, kChangeTextLimit)));
        lines.push_back(OneLine(CutTo(entry.Date, kChangeDateLimit)));
        lines.push_back(OneLine(CutTo(entry.Editor, kChangeEditorLimit)));
        lines.push_back(DescriptionToFile(entry.Description));
        lines.push_back(kEntryDashes);
    }

    const DrawingInfo& info = docs.Info;
    const std::size_t freeTexts = std::min(info.FreeTextCount, kMaxFreeTexts);
    lines.push_back(Field(info.Approved.Date, kApprovalDateLimit) + "|" +
                    Field(info.Approved.Name, kApprovalNameLimit) + "|" +
                    Field(info.NormCheck.Date, kApprovalDateLimit) + "|" +
                    Field(info.NormCheck.Name, kApprovalNameLimit) + "|" +
                    Field(info.FourthRow.Date, kApprovalDateLimit) + "|" +
                    Field(info.FourthRow.Name, kApprovalNameLimit) + "|" +
                    IntText(static_cast<long long>(freeTexts)) + "||");
    lines.push_back(OneLine(CutTo(info.Drawn.Date, kApprovalDateLimit)));
    lines.push_back(OneLine(CutTo(info.Replaces, kReplacementLimit)));
    lines.push_back(OneLine(CutTo(info.ReplacedBy, kReplacementLimit)));
    lines.push_back(OneLine(CutTo(info.Drawn.Name, kApprovalNameLimit)));
    for (std::size_t i = 0; i < freeTexts; ++i) {
        const FreeText& text = info.FreeTexts[i];
        lines.push_back(FormatAuto(format, text.x) + "|" + FormatAuto(format, text.y) + "|" +
                        FormatAuto(format, text.h) + "|" + FormatAuto(format, text.phi) + "|" +
                        Field(text.Text, kFreeTextLimit) + "||");
    }

    lines.push_back(kDocumentsMarker);
    lines.push_back(IntText(static_cast<long long>(kDocumentCount)));
    lines.push_back(kSectionDashes);
    for (const DocumentLink& link : docs.Documents) {
        lines.push_back(OneLine(CutTo(link.Program, kDocumentFieldLimit)));
        lines.push_back(OneLine(CutTo(link.File, kDocumentFieldLimit)));
        lines.push_back(kEntryDashes);
    }
    if (HasTurnsSection(spring)) {
        lines.push_back(kTurnsMarker);
        lines.push_back(IntText(spring.Z));
        lines.push_back(IntText(static_cast<int>(spring.Arrangement)));
        lines.push_back(IntText(spring.ShimEnds ? 1 : 0));
        lines.push_back(number(spring.Dbore));
        lines.push_back(kSectionDashes);
    }
    return JoinCrLf(lines);
}

ProjectReadResult ReadProjectText(const std::string& content, SpringRecord& spring, DocumentationData& docs) {
    ProjectReadResult result;
    const Lines lines = SplitProjectLines(content);
    if (lines.empty() || !IsDashLine(lines[0])) {
        result.failedLine = 1;
        return result;
    }
    result.isProject = true;
    docs = DocumentationData{};

    LineReader in(lines);
    bool windowsTexts = false;
    spring.Z = 1;
    spring.Arrangement = SpringArrangement::Single;
    spring.ShimEnds = false;
    spring.Dbore = 0;
    result.complete = in.Skip() && in.Skip() && in.Skip() && in.Skip() && in.Dashes() &&
                      ReadSpringPart(in, spring) && ReadChangeLog(in, docs, windowsTexts) &&
                      ReadDrawingInfo(in, docs.Info) && ReadDocuments(in, docs) &&
                      ReadTurns(in, lines, spring);
    if (windowsTexts) ConvertFromWindows(docs);
    result.failedLine = result.complete ? 0 : in.FailedLine();
    return result;
}

bool CalculateReadSpring(AppContext& ctx) {
    ctx.AbortFlag = false;
    const bool materialFound = LookupMaterial(ctx);
    CalculateSpring(ctx);
    if (!materialFound) {
        // The calculation empties the log; without its material the spring's results belong
        // to another material, so the failure stays visible and marks them unusable.
        PostMessageLine(ctx.messages, kMaterialTableError);
        ctx.messages.FatalFlag = true;
    }
    return materialFound;
}

bool LoadProject(AppContext& ctx, const std::string& name) {
    std::string fullName;
    if (name.empty()) {
        auto choice = ctx.ui().ChooseOpenFile(Utf8ToCp850("Projektdatei öffnen"), kProjectFilter,
                                              ctx.shell.CurrentDirectory);
        if (!choice) {
            ctx.AbortFlag = true;
            return false;
        }
        const fs::path chosen(*choice);
        ctx.shell.CurrentDirectory = WithBackslash(chosen.parent_path().string());
        ctx.shell.CurrentFileName = CurrentNameOfFile(*choice);
        // The file chosen is the file read, whatever the letter case of its extension.
        fullName = *choice;
    } else {
        fullName = ProjectFullName(ctx, name);
    }

    std::error_code error;
    std::optional<std::string> firstLine;
    if (!fs::is_directory(fullName, error)) firstLine = ReadFirstLine(fullName, kFirstLineLimit);
    if (!firstLine) {
        return ReportError(ctx, "Datei " + fullName + " nicht gefunden oder kein Zugriffsrecht !");
    }
    // The first line tells a project from any other file before the rest is read, and a file
    // far larger than any project is none either.
    std::optional<std::string> content;
    if (IsDashLine(*firstLine)) content = ReadWholeFile(fullName, kProjectFileSizeLimit);
    ProjectReadResult result;
    if (content) result = ReadProjectText(*content, ctx.spring, ctx.docs);
    if (!result.isProject) {
        return ReportError(ctx, "Datei " + fullName + " ist keine Projektdatei !");
    }
    // The results always belong to the inputs in the record, also after a partial read.
    if (!CalculateReadSpring(ctx)) {
        ctx.AbortFlag = true;
        return false;
    }
    if (!result.complete) {
        return ReportError(ctx, "Datei " + fullName + Utf8ToCp850(" unvollständig oder beschädigt (Zeile ") +
                                    std::to_string(result.failedLine) + ") !");
    }
    ctx.AbortFlag = false;
    return true;
}

bool CheckSaveTarget(AppContext& ctx, const std::string& fullName, bool askOverwrite) {
    std::error_code error;
    if (askOverwrite && fs::exists(fullName, error) && fullName.find("aktuell") == std::string::npos) {
        if (ctx.ui().AskYesNoCancel(fullName + Utf8ToCp850(" existiert bereits.   überschreiben ?")) !=
            Answer::Yes) {
            ctx.AbortFlag = true;
            return false;
        }
    }
    if (!CanWriteProject(fullName)) {
        return ReportError(ctx, Utf8ToCp850("Ungültiger Dateiname \"") + fullName + "\" !");
    }
    return true;
}

bool SaveProject(AppContext& ctx, const std::string& name, bool askOverwrite) {
    ShellState& shell = ctx.shell;
    if (shell.CommandLineFileMode && ctx.settings.ArchiveFlag && name != "aktuell") {
        return ReportError(ctx,
                           Utf8ToCp850("File- und User- Befehle sind im Archivierungsmodus nicht möglich."));
    }

    std::string fullName;
    std::string chosenDirectory;
    std::string chosenName;
    if (name.empty()) {
        auto choice = ctx.ui().ChooseSaveFile(Utf8ToCp850("Projektdatei speichern"), kProjectFilter,
                                              shell.CurrentDirectory, "");
        if (!choice) {
            ctx.AbortFlag = true;
            return false;
        }
        // The file always gets the project extension, whatever was typed.
        const fs::path chosen(*choice);
        chosenDirectory =
            chosen.has_parent_path() ? WithBackslash(chosen.parent_path().string()) : shell.CurrentDirectory;
        chosenName = chosen.stem().string();
        fullName = WithBackslash(chosenDirectory) + chosenName + "." + kProjectExtension;
    } else {
        fullName = ProjectFullName(ctx, name);
    }

    if (!CheckSaveTarget(ctx, fullName, askOverwrite)) return false;
    if (!WriteFileReplacing(ctx, fullName, ProjectFileText(ctx.settings, ctx.spring, ctx.docs))) {
        ctx.AbortFlag = true;
        return false;
    }
    if (name.empty()) {
        shell.CurrentDirectory = chosenDirectory;
        shell.CurrentFileName = chosenName;
    }
    return true;
}

}  // namespace doza
