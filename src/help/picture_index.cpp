// The help picture index ("zel13.dbh") and the commands of the help picture manager.
#include "help/picture_index.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"
#include "base/text_file.h"
#include "help/hpgl_picture.h"
#include "report/input_dialogs.h"
#include "report/text_functions.h"

namespace doza {

namespace {

constexpr std::size_t kPictureIndexSizeLimit = 1024 * 1024;
constexpr const char* kDamagedIndex = "DBH file error";
constexpr const char* kPictureFilter = "*.plt|*.plt";
constexpr const char* kInformationPrompt = "Information zum Hilfebild";

// One quoted field from `pos` (after an optional comma); nothing when it has no quote.
std::optional<std::string> QuotedField(const std::string& line, std::size_t& pos) {
    // For the line "abc","def", the first call returns abc and leaves pos on the comma; the second
    // call skips that comma and returns def. A missing closing quote takes the rest of the line,
    // and a blank before the quote gives nothing.
    if (pos < line.size() && line[pos] == ',') ++pos;
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    ++pos;
    const std::size_t end = line.find('"', pos);
    std::string field = line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? line.size() : end + 1;
    return field;
}

// A field as the index holds it: cut to its width; a double quote would end it early.
std::string IndexField(std::string text, std::size_t limit) {
    // Double quotes become single quotes so that QuotedField does not end the field early when the
    // line is read back. The cut counts bytes.
    for (char& c : text)
        if (c == '"') c = '\'';
    if (text.size() > limit) text.resize(limit);
    return text;
}

std::vector<std::string> PictureLines(const std::vector<HelpPictureEntry>& entries) {
    std::vector<std::string> lines;
    // Names are padded to eight characters so that the colons line up for names of up to eight
    // characters.
    for (const HelpPictureEntry& entry : entries) lines.push_back(PadRight(entry.name, 8) + ": " + entry.description);
    return lines;
}

// A picture line chosen in the shared choice dialog (0-based), or nothing.
std::optional<std::size_t> ChoosePicture(AppContext& ctx, const std::string& prompt, int helpNumber,
                                         std::vector<std::string> lines) {
    // No dialog opens for an empty list.
    if (lines.empty()) return std::nullopt;
    // This is set before the dialog, so a help lookup with number 0 during the dialog uses this
    // number.
    ctx.shell.CurrentHelpNumber = helpNumber;
    const int count = static_cast<int>(lines.size());
    const std::optional<int> chosen = ChoiceDialog(ctx, prompt, lines, 1);
    if (!chosen || *chosen < 1 || *chosen > count) return std::nullopt;
    return static_cast<std::size_t>(*chosen - 1);
}

// A .plt file of the help folder chosen by the user; its name without folder and extension.
std::optional<std::string> ChoosePictureFile(AppContext& ctx) {
    ctx.shell.CurrentHelpNumber = kPictureAddFileHelpNumber;
    const auto file = ctx.ui().ChooseOpenFile("Hilfebild", kPictureFilter, ctx.settings.HelpDirectory);
    // Cancelling the file dialog sets AbortFlag. The name is cut like any index field, e.g.
    // Bild1.plt gives Bild1.
    if (!file) {
        ctx.AbortFlag = true;
        return std::nullopt;
    }
    return IndexField(std::filesystem::path(*file).stem().string(), kPictureNameLimit);
}

std::optional<std::string> EnterInformation(AppContext& ctx, const std::string& proposal) {
    ctx.shell.CurrentHelpNumber = kPictureInformationHelpNumber;
    const auto text = TextDialog(ctx, kInformationPrompt, proposal, kPictureDescriptionLimit);
    // Cancelling returns nothing and leaves AbortFlag as it is.
    if (!text) return std::nullopt;
    return IndexField(*text, kPictureDescriptionLimit);
}

}  // namespace

std::string PictureIndexPath(const Settings& settings) {
    // The index is named after the short name with ".dbh" and is looked up in any letter case in
    // the help folder.
    const std::string name = LowerAscii(kShortName) + ".dbh";
    return FindFileIgnoringCase(settings.HelpDirectory, name).value_or(WithBackslash(settings.HelpDirectory) + name);
}

std::optional<std::vector<HelpPictureEntry>> ParsePictureIndex(const std::string& content) {
    std::vector<HelpPictureEntry> entries;
    for (const std::string& line : SplitLines(content)) {
        // Blank lines are skipped. Once the entry limit is reached, the remaining lines are not
        // parsed at all.
        if (Trim(line).empty()) continue;
        if (entries.size() == kPictureIndexLimit) break;
        std::size_t pos = 0;
        auto name = QuotedField(line, pos);
        // A single line without two quoted fields rejects the whole index, not just that line.
        if (!name) return std::nullopt;
        auto description = QuotedField(line, pos);
        if (!description) return std::nullopt;
        entries.push_back({std::move(*name), std::move(*description)});
    }
    return entries;
}

std::string PictureIndexLine(const HelpPictureEntry& entry) {
    // Writes the form that ParsePictureIndex reads back, e.g. "Bild1","Text".
    return "\"" + IndexField(entry.name, kPictureNameLimit) + "\",\"" +
           IndexField(entry.description, kPictureDescriptionLimit) + "\"";
}

PictureIndexRead ReadPictureIndex(AppContext& ctx, std::vector<HelpPictureEntry>& entries) {
    // The list is cleared first, so a missing or damaged index leaves it empty. A missing file is
    // not reported; a damaged one is.
    entries.clear();
    const std::optional<std::string> content = ReadWholeFile(PictureIndexPath(ctx.settings), kPictureIndexSizeLimit);
    if (!content) return PictureIndexRead::Missing;
    auto parsed = ParsePictureIndex(*content);
    if (!parsed) {
        ReportError(ctx, kDamagedIndex);
        return PictureIndexRead::Damaged;
    }
    entries = std::move(*parsed);
    return PictureIndexRead::Ok;
}

bool WritePictureIndex(AppContext& ctx, const std::vector<HelpPictureEntry>& entries) {
    std::vector<std::string> lines;
    for (const HelpPictureEntry& entry : entries) lines.push_back(PictureIndexLine(entry));
    // Lines are joined with CR LF.
    return WriteFileReplacing(ctx, PictureIndexPath(ctx.settings), JoinCrLf(lines));
}

std::vector<std::string> PictureManagerLines(const std::vector<HelpPictureEntry>& entries) {
    // The picture lines keep their indices 0 to n-1, and the five command lines follow them in
    // this order.
    std::vector<std::string> lines = PictureLines(entries);
    lines.push_back("-----  Erweitern  -----");
    lines.push_back("-----  L\x94schen  -----");
    lines.push_back("-----  \x8E" "ndern  ------");
    lines.push_back("-----  Einf\x81gen ------");
    lines.push_back("-----  HP-GL/2 drucken/plotten  ------");
    return lines;
}

void HelpPictureManager(AppContext& ctx) {
    ctx.shell.CurrentHelpNumber = kPictureManagerHelpNumber;
    PrepareHelpPicture(ctx);
    // A damaged index ends the manager before it opens; ReadPictureIndex has already reported it.
    switch (ReadPictureIndex(ctx, ctx.help.Index)) {
        case PictureIndexRead::Damaged:
            return;
        case PictureIndexRead::Missing:
            // Without an index the user may still pick a .plt file to view; the index stays empty.
            if (const auto file = ctx.ui().ChooseOpenFile("Hilfebild", kPictureFilter, ctx.settings.HelpDirectory))
                DrawHelpPicture(ctx, *file);
            break;
        case PictureIndexRead::Ok:
            if (!ctx.help.Index.empty()) ShowIndexPicture(ctx, 0);
            break;
    }
    // AbortFlag is cleared before and after the manager, because a failed picture read or a
    // cancelled file dialog sets it and has already been shown.
    ctx.AbortFlag = false;
    ctx.ui().ManageHelpPictures(ctx);
    ctx.AbortFlag = false;
}

bool ShowIndexPicture(AppContext& ctx, std::size_t index) {
    // The picture is prepared before the range check, so an index past the end leaves an empty
    // picture and returns false.
    PrepareHelpPicture(ctx);
    if (index >= ctx.help.Index.size()) return false;
    const bool drawn = DrawHelpPicture(ctx, HelpPictureFilePath(ctx.settings, ctx.help.Index[index].name));
    ctx.AbortFlag = false;
    return drawn;
}

bool AddHelpPicture(AppContext& ctx) {
    const auto name = ChoosePictureFile(ctx);
    if (!name) return false;
    const auto information = EnterInformation(ctx, "");
    if (!information) return false;
    // Each change works on a copy and replaces ctx.help.Index only after the file is written, so a
    // failed write leaves the list as the file holds it.
    std::vector<HelpPictureEntry> entries = ctx.help.Index;
    entries.push_back({*name, *information});
    if (!WritePictureIndex(ctx, entries)) return false;
    ctx.help.Index = std::move(entries);
    return true;
}

bool DeleteHelpPicture(AppContext& ctx, std::optional<std::size_t> selected) {
    // A missing or out-of-range selection asks the user to choose a line.
    if (!selected || *selected >= ctx.help.Index.size())
        selected = ChoosePicture(ctx, "Zu l\x94schende Zeile w\x84hlen...", kPictureDeleteHelpNumber,
                                 PictureLines(ctx.help.Index));
    if (!selected) return false;
    ctx.shell.CurrentHelpNumber = kPictureDeleteConfirmHelpNumber;
    const auto confirmed = YesNoDialog(ctx, "L\x94schen ?", false);
    // Cancel and No both end without a change.
    if (!confirmed || !*confirmed) return false;
    std::vector<HelpPictureEntry> entries = ctx.help.Index;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*selected));
    if (!WritePictureIndex(ctx, entries)) return false;
    ctx.help.Index = std::move(entries);
    return true;
}

bool ChangeHelpPicture(AppContext& ctx, std::optional<std::size_t> selected) {
    if (!selected || *selected >= ctx.help.Index.size())
        selected = ChoosePicture(ctx, "Zu \x84ndernde Zeile w\x84hlen...", kPictureChangeHelpNumber,
                                 PictureLines(ctx.help.Index));
    if (!selected) return false;
    HelpPictureEntry entry = ctx.help.Index[*selected];
    ctx.shell.CurrentHelpNumber = kPictureChangeNameHelpNumber;
    const auto name = TextDialog(ctx, "Dateiname (ohne Endung .plt)", entry.name, kPictureNameLimit);
    if (!name) return false;
    const auto information = EnterInformation(ctx, entry.description);
    if (!information) return false;
    // The new name is trimmed and cut to the name width; EnterInformation has already cut the
    // information.
    entry = {IndexField(Trim(*name), kPictureNameLimit), *information};
    std::vector<HelpPictureEntry> entries = ctx.help.Index;
    entries[*selected] = entry;
    if (!WritePictureIndex(ctx, entries)) return false;
    ctx.help.Index = std::move(entries);
    return true;
}

bool InsertHelpPicture(AppContext& ctx) {
    // The chosen line is 0-based and the new entry goes in front of it. An empty index offers
    // nothing to choose, so inserting needs at least one entry.
    const auto before =
        ChoosePicture(ctx, "Vor welche Zeile einf\x81gen ?", kPictureInsertHelpNumber, PictureLines(ctx.help.Index));
    if (!before) return false;
    const auto name = ChoosePictureFile(ctx);
    if (!name) return false;
    const auto information = EnterInformation(ctx, "");
    if (!information) return false;
    std::vector<HelpPictureEntry> entries = ctx.help.Index;
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(*before), {*name, *information});
    if (!WritePictureIndex(ctx, entries)) return false;
    ctx.help.Index = std::move(entries);
    return true;
}

bool PrintHelpPicture(AppContext& ctx, std::optional<std::size_t> selected) {
    if (!selected || *selected >= ctx.help.Index.size())
        selected = ChoosePicture(ctx, "Welches Bild ausdrucken ?", kPicturePrintHelpNumber,
                                 PictureLines(ctx.help.Index));
    if (!selected) return false;
    ctx.shell.CurrentHelpNumber = kPicturePortHelpNumber;
    const auto portText =
        TextDialog(ctx, std::string("Druckerschnittstelle (max = ") + "3" + ", default=1)", "1", 1);
    if (!portText) return false;
    int port = ParseInt(*portText);
    // Ports outside 1..4 fall back to 1.
    if (port < 1 || port > 4) port = 1;
    ctx.shell.CurrentHelpNumber = kPictureSequenceHelpNumber;
    const auto sequence = YesNoDialog(ctx, "Steuersequenz f\x81r HP-GL/2-Laserdrucker vorausschicken ?", false);
    if (!sequence) return false;

    const std::string file = HelpPictureFilePath(ctx.settings, ctx.help.Index[*selected].name);
    const std::optional<std::string> picture = ReadWholeFile(file, kHelpPictureSizeLimit);
    if (!picture) return ReportError(ctx, file + " nicht gefunden !");
    ctx.ui().ShowStatus("Hilfebild wird ausgegeben ..");
    // A configured device is used as it is. Otherwise port 1 gives /dev/lp0 and port 2 gives
    // /dev/lp1.
    const std::string device = !ctx.settings.PrinterPortDevice.empty() ? ctx.settings.PrinterPortDevice
                                                                        : "/dev/lp" + std::to_string(port - 1);
    std::FILE* out = std::fopen(device.c_str(), "wb");
    if (!out) return ReportError(ctx, IoErrorText(errno, device));
    std::string bytes;
    // With the sequence, fixed control bytes go before and after the picture; the picture bytes
    // are sent unchanged.
    if (*sequence) bytes += "\x1B" "E" "\x1B" "%0B";
    bytes += *picture;
    if (*sequence) bytes += "\x1B" "%0A" "\x1B" "E";
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // errno is taken right after the write, before fclose can change it.
    const int error = errno;
    const bool closed = std::fclose(out) == 0;
    // The status line is cleared before any error is reported.
    ctx.ui().ShowStatus("");
    if (!written || !closed) return ReportError(ctx, IoErrorText(error, device));
    return true;
}

}  // namespace doza
