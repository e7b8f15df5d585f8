// Help texts: the lookup in the help text files, the joined text and the help boxes.
#include "help/help_text.h"

#include "base/app_context.h"
#include "base/program_identity.h"
#include "base/text_file.h"
#include "help/hpgl_picture.h"
#include "report/text_functions.h"

namespace doza {

namespace {

// Help text numbers below kProgramHelpFileFrom are looked up in this common file.
constexpr const char* kCommonHelpFile = "zoltrem.hlp";

// Only blanks and ASCII digits may stand in the four number columns of a help file line.
bool IsBlankOrDigit(char c) { return c == ' ' || (c >= '0' && c <= '9'); }

}  // namespace

// Numbers below kProgramHelpFileFrom share the common file. From it on, e.g. 4000 or 4711, the
// file is the lowercased short name with ".hlp".
std::string HelpTextFileName(int number) {
    if (number < kProgramHelpFileFrom) return kCommonHelpFile;
    return LowerAscii(kShortName) + ".hlp";
}

// When no file of that name is found in any letter case, the folder plus the name is returned
// anyway, so the later read fails and reports that path.
std::string HelpTextFilePath(const Settings& settings, int number) {
    const std::string name = HelpTextFileName(number);
    return FindFileIgnoringCase(settings.HelpDirectory, name)
        .value_or(WithBackslash(settings.HelpDirectory) + name);
}

// " 042" gives 42, "12 x" gives nothing because a blank follows a digit, and "    " gives nothing
// because there is no digit. Characters after the fourth are not looked at, so "0010:bild" gives
// 10.
std::optional<int> HelpNumberOfLine(const std::string& line) {
    if (line.size() < 4) return std::nullopt;
    bool digit = false;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = line[i];
        if (!IsBlankOrDigit(c)) return std::nullopt;
        if (c == ' ') {
            // Blanks only in front of the digits.
            if (digit) return std::nullopt;
            continue;
        }
        digit = true;
        value = value * 10 + (c - '0');
    }
    if (!digit) return std::nullopt;
    return value;
}

// A number line that does not match skips itself and the line after it, so a text line that starts
// with four digits is not taken for a number.
HelpText FindHelpText(const std::string& content, int number) {
    HelpText text;
    const std::vector<std::string> lines = SplitLines(content);
    std::size_t i = 0;
    // Entries from the top: a number line with the line after it, or a text line by itself.
    while (i < lines.size()) {
        const std::optional<int> entry = HelpNumberOfLine(lines[i]);
        if (!entry) {
            ++i;
            continue;
        }
        if (*entry != number) {
            i += 2;
            continue;
        }
        const std::string& numberLine = lines[i];
        // The picture name is looked for only after the four number columns. Without a colon the
        // default "NULL" stays.
        if (const auto colon = numberLine.find(':', 4); colon != std::string::npos) {
            text.picture = Trim(numberLine.substr(colon + 1));
        }
        text.found = true;
        text.lines.push_back(i + 1 < lines.size() ? lines[i + 1] : std::string());
        i += 2;
        break;
    }
    if (!text.found) return text;
    // The following lines, up to five in all: text lines by themselves or the text lines of
    // the numbers in between; the number line of the next text ends it.
    while (i < lines.size() && static_cast<int>(text.lines.size()) < kHelpTextLines) {
        const std::optional<int> next = HelpNumberOfLine(lines[i]);
        if (!next) {
            text.lines.push_back(lines[i]);
            ++i;
            continue;
        }
        if (*next % 5 == 0) break;
        text.lines.push_back(i + 1 < lines.size() ? lines[i + 1] : std::string());
        i += 2;
    }
    return text;
}

HelpText LookUpHelpText(AppContext& ctx, int number) {
    // 0 is replaced before the file is chosen, so the current number also decides which file is
    // read.
    if (number == 0) number = ctx.shell.CurrentHelpNumber;
    const std::string path = HelpTextFilePath(ctx.settings, number);
    const std::optional<std::string> content = ReadWholeFile(path, kHelpTextSizeLimit);
    if (!content) {
        HelpText missing;
        // The picture is cleared from its "NULL" default, so the caller sees an empty name.
        missing.picture.clear();
        missing.lines.push_back("Datei " + path + " nicht gefunden !");
        return missing;
    }
    HelpText text = FindHelpText(*content, number);
    if (!text.found) {
        text.picture.clear();
        text.lines = {"Hilfetext Nr " + IntText(number) + ": keine Hilfe vorhanden."};
    }
    return text;
}

std::string HelpTextString(AppContext& ctx, int number) {
    const HelpText text = LookUpHelpText(ctx, number);
    std::string joined;
    for (const std::string& line : text.lines) {
        // Lines are joined with one blank between them and none at the end, unlike the help box
        // text that ShowHelp builds.
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return joined;
}

std::string HelpTextCaption(int number) { return UpperAscii("Hilfetext Nr." + IntText(number)); }

void ShowHelp(AppContext& ctx, int number, int mode) {
    if (number == 0) number = ctx.shell.CurrentHelpNumber;
    const HelpText text = LookUpHelpText(ctx, number);
    // Any other mode shows nothing but still clears AbortFlag.
    if (mode == 0 || mode == 1) {
        std::string box;
        for (const std::string& line : text.lines) box += line + ' ';
        ctx.ui().ShowHelpText(HelpTextCaption(number), box);
    }
    if (mode == 0 || mode == 2) {
        // The picture is prepared even when the text names none, so the window shows an empty area
        // rather than an earlier picture.
        PrepareHelpPicture(ctx);
        if (!text.picture.empty() && text.picture != "NULL")
            DrawHelpPicture(ctx, HelpPictureFilePath(ctx.settings, text.picture));
        ctx.ui().ShowHelpPicture(ctx);
    }
    // DrawHelpPicture sets AbortFlag when the picture file cannot be read, and that failure has
    // already been shown.
    ctx.AbortFlag = false;
}

}  // namespace doza
