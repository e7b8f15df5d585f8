// The configuration file "zel13.cfg": its entries read into the settings and written back.
#include "config/configuration_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/program_identity.h"
#include "base/text_file.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Caption, menu and frame of the main window above its client area, in pixels.
constexpr int kMainWindowChrome = 54;

// Walks the file's lines in order and holds a reference, so the line vector must outlive it. Every
// entry reader advances the same cursor.
class LineCursor {
public:
    explicit LineCursor(const Lines& lines) : lines_(lines) {}
    bool AtEnd() const { return next_ >= lines_.size(); }
    // The next line; false when the file has ended.
    bool Next(std::string& line) {
        if (AtEnd()) return false;
        line = lines_[next_++];
        return true;
    }

private:
    const Lines& lines_;
    std::size_t next_ = 0;
};

// One entry of the file. `read` takes the value lines and applies the read check; it returns
// false when the file ends inside the entry. `write` appends the value lines; `format` holds
// the settings the numbers are written with.
struct Entry {
    // The entry's position in the file; ReadConfigurationText keeps the last complete one to
    // decide which later defaults apply.
    int number = 0;
    // When false, the value line follows the previous entry directly with no key line in between.
    bool hasKey = true;
    // The key text is written as given but never compared on reading; the reader only skips one
    // line for it.
    std::string key;
    std::function<bool(LineCursor&, Settings&)> read;
    std::function<void(Lines&, const Settings& values, const Settings& format)> write;
};

// Only "TRUE" after trimming, in any letter case, is true; every other text, an empty line
// included, reads false.
bool ReadsTrue(const std::string& line) { return UpperAscii(Trim(line)) == "TRUE"; }
std::string BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

using IntCheck = int (*)(int value, const Settings& settings);
using RealCheck = Real (*)(Real value, const Settings& settings);

enum class RealForm { Auto, Decimals };

// Auto leaves the form to FormatAuto; Decimals uses FormatNumberLine, which gives seven places
// except for whole values below 1.
std::string RealText(const Settings& format, Real value, RealForm form) {
    return form == RealForm::Auto ? FormatAuto(format, value) : FormatNumberLine(format, value);
}

// Entry factories; `field` is a generic lambda giving the settings field for a (const) record.
template <class Field>
Entry IntEntry(int number, std::string key, Field field, IntCheck check = nullptr) {
    // An empty key makes the entry keyless.
    Entry entry{number, !key.empty(), std::move(key), {}, {}};
    entry.read = [field, check](LineCursor& cursor, Settings& s) {
        std::string line;
        if (!cursor.Next(line)) return false;
        int value = ParseInt(line);
        // The check sees the whole settings record read so far, so it can fall back on earlier
        // values, e.g. the drawing area uses ScreenWidth.
        field(s) = check ? check(value, s) : value;
        return true;
    };
    // Integers ignore the format record; only reals use it.
    entry.write = [field](Lines& lines, const Settings& s, const Settings&) { lines.push_back(IntText(field(s))); };
    return entry;
}

template <class Field>
Entry BoolEntry(int number, std::string key, Field field) {
    Entry entry{number, !key.empty(), std::move(key), {}, {}};
    entry.read = [field](LineCursor& cursor, Settings& s) {
        std::string line;
        if (!cursor.Next(line)) return false;
        field(s) = ReadsTrue(line);
        return true;
    };
    entry.write = [field](Lines& lines, const Settings& s, const Settings&) { lines.push_back(BoolText(field(s))); };
    return entry;
}

template <class Field>
Entry RealEntry(int number, std::string key, RealForm form, Field field, RealCheck check = nullptr) {
    Entry entry{number, !key.empty(), std::move(key), {}, {}};
    entry.read = [field, check](LineCursor& cursor, Settings& s) {
        std::string line;
        if (!cursor.Next(line)) return false;
        Real value = ParseReal(line);
        // For example, a zoom factor line reading 0 becomes 1.02 through its check.
        field(s) = check ? check(value, s) : value;
        return true;
    };
    entry.write = [field, form](Lines& lines, const Settings& s, const Settings& format) {
        lines.push_back(RealText(format, field(s), form));
    };
    return entry;
}

template <class Field>
Entry TextEntry(int number, std::string key, Field field, std::size_t limit = std::string::npos) {
    Entry entry{number, !key.empty(), std::move(key), {}, {}};
    entry.read = [field, limit](LineCursor& cursor, Settings& s) {
        std::string line;
        if (!cursor.Next(line)) return false;
        // The limit cuts overlong values on reading, e.g. layer names to 32 characters; npos keeps
        // the whole line.
        field(s) = CutTo(line, limit);
        return true;
    };
    entry.write = [field](Lines& lines, const Settings& s, const Settings&) { lines.push_back(OneLine(field(s))); };
    return entry;
}

// Several integers on lines of their own under one key.
template <class Field>
Entry IntListEntry(int number, std::string key, Field field, IntCheck check = nullptr) {
    Entry entry{number, true, std::move(key), {}, {}};
    entry.read = [field, check](LineCursor& cursor, Settings& s) {
        // Reads one line for each element of the field's container. A file that ends in the middle
        // returns false, with the earlier elements already replaced.
        for (int& target : field(s)) {
            std::string line;
            if (!cursor.Next(line)) return false;
            int value = ParseInt(line);
            target = check ? check(value, s) : value;
        }
        return true;
    };
    entry.write = [field](Lines& lines, const Settings& s, const Settings&) {
        for (int value : field(s)) lines.push_back(IntText(value));
    };
    return entry;
}

// These map the unset value 0 to the smallest valid choice and leave every other value, negative
// ones included, as read.
int ZeroToOne(int v, const Settings&) { return v == 0 ? 1 : v; }
int ZeroToTwo(int v, const Settings&) { return v == 0 ? 2 : v; }

// The text window line: left, top, width and height, each followed by "|".
Entry TextWindowEntry(int number) {
    Entry entry{number, true, "Text window left/top/width/height", {}, {}};
    entry.read = [](LineCursor& cursor, Settings& s) {
        std::string line;
        if (!cursor.Next(line)) return false;
        std::vector<std::string> fields;
        std::size_t start = 0;
        // The fields are the texts before each '|', and text after the last bar is dropped, so
        // "10|20|600|400|" gives four fields.
        for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            fields.push_back(line.substr(start, bar - start));
        // A line with fewer than four fields is accepted but changes nothing.
        if (fields.size() < 4) return true;
        const int width = ParseInt(fields[2]);
        const int height = ParseInt(fields[3]);
        // A zero width or height keeps all four stored values, not just the size.
        if (width != 0 && height != 0) {
            s.TextWindowLeft = ParseInt(fields[0]);
            s.TextWindowTop = ParseInt(fields[1]);
            s.TextWindowWidth = width;
            s.TextWindowHeight = height;
        }
        return true;
    };
    entry.write = [](Lines& lines, const Settings& s, const Settings&) {
        lines.push_back(IntText(s.TextWindowLeft) + "|" + IntText(s.TextWindowTop) + "|" + IntText(s.TextWindowWidth) +
                        "|" + IntText(s.TextWindowHeight) + "|");
    };
    return entry;
}

// The plotter command lines: the count n, then lines 2..n without keys.
Entry PlotterLinesEntry(int number) {
    Entry entry{number, true, "KALIPEN Command lines (n, line 2 .. line n)", {}, {}};
    entry.read = [](LineCursor& cursor, Settings& s) {
        std::string line;
        if (!cursor.Next(line)) return false;
        // The count n is followed by n-1 lines, because slot 1 is filled by entry 38; e.g. n = 3
        // reads two more lines into slots 2 and 3.
        const int count = ParseInt(line);
        // Every line the file holds is consumed, so the entries after it stay in step.
        for (int i = 2; i <= count; ++i) {
            if (!cursor.Next(line)) return false;
            // Lines beyond the array's size are consumed but dropped.
            if (static_cast<std::size_t>(i) <= s.PlotterCommandLines.size()) s.PlotterCommandLines[i - 1] = line;
        }
        // The count is clamped only after reading, so 0 or a negative count becomes 1 and reads no
        // further lines.
        s.PlotterCommandLineCount = std::clamp(count, 1, static_cast<int>(s.PlotterCommandLines.size()));
        return true;
    };
    entry.write = [](Lines& lines, const Settings& s, const Settings&) {
        // Writing clamps the same way, so the count line always matches the number of lines that
        // follow it.
        const int count = std::clamp(s.PlotterCommandLineCount, 1, static_cast<int>(s.PlotterCommandLines.size()));
        lines.push_back(IntText(count));
        for (int i = 2; i <= count; ++i) lines.push_back(OneLine(s.PlotterCommandLines[i - 1]));
    };
    return entry;
}

// The order of this list is the order of the file. Reading and writing both walk it, so adding or
// moving an entry shifts the meaning of every later line. Numbers run 1..112 in step with the
// list, and the list is rebuilt on each call.
std::vector<Entry> Entries() {
    std::vector<Entry> e;
    const std::string layer = "Layer";
    const std::string color = "Farbe";
    for (int i = 0; i < 5; ++i) {
        // Name and colour alternate, so layer index 2 has its name at entry 5 and its colour at
        // entry 6; names are cut to 32 characters.
        e.push_back(TextEntry(1 + 2 * i, layer, [i](auto& s) -> auto& { return s.LayerNames[i]; }, 32));
        e.push_back(IntEntry(2 + 2 * i, color, [i](auto& s) -> auto& { return s.LayerColors[i]; }));
    }
    e.push_back(TextEntry(11, "Textstil CAD", [](auto& s) -> auto& { return s.CadTextStyle; }, 32));
    e.push_back(RealEntry(12, "Textbreitenfaktor CAD", RealForm::Auto,
                          [](auto& s) -> auto& { return s.CadTextWidthFactor; },
                          [](Real v, const Settings&) { return v == 0 ? 1.0L : v; }));
    e.push_back(RealEntry(13, "Textwinkel", RealForm::Auto, [](auto& s) -> auto& { return s.CadTextAngle; }));
    e.push_back(TextEntry(14, "CAD Ordner", [](auto& s) -> auto& { return s.CadDirectory; }));
    e.push_back(TextEntry(15, "DBF Ordner", [](auto& s) -> auto& { return s.DbfDirectory; }));
    e.push_back(IntEntry(16, "Hilfegrad", [](auto& s) -> auto& { return s.HelpLevel; }));
    e.push_back(IntEntry(17, "Druckerschnittstelle", [](auto& s) -> auto& { return s.PrinterPort; }, ZeroToOne));
    e.push_back(IntEntry(18, "Druckertyp", [](auto& s) -> auto& { return s.PrinterType; }));
    e.push_back(IntEntry(19, "Druckdichte", [](auto& s) -> auto& { return s.PrintDensity; }));
    {
        Entry rotated{20, true, Utf8ToCp850("Hardcopy um 90° gedreht ?"), {}, {}};
        rotated.read = [](LineCursor& cursor, Settings& s) {
            std::string line;
            if (!cursor.Next(line)) return false;
            // Only the first character is kept, 'N' for an empty line, and it is written back as
            // that single character.
            s.HardcopyRotated = line.empty() ? 'N' : line[0];
            return true;
        };
        rotated.write = [](Lines& lines, const Settings& s, const Settings&) {
            lines.push_back(std::string(1, s.HardcopyRotated));
        };
        e.push_back(std::move(rotated));
    }
    e.push_back(IntEntry(21, "Dezimalstellen", [](auto& s) -> auto& { return s.DecimalPlaces; },
                         [](int v, const Settings&) { return v < 1 || v > 9 ? 3 : v; }));
    e.push_back(IntEntry(22, "Druckdicke vertikal", [](auto& s) -> auto& { return s.PrintThicknessVertical; },
                         [](int v, const Settings&) { return v < 1 || v > 4 ? 1 : v; }));
    e.push_back(BoolEntry(23, "Farbgrafik", [](auto& s) -> auto& { return s.ColorGraphics; }));
    e.push_back(RealEntry(24, "GrafikKorrekturFaktor horizontal", RealForm::Auto,
                          [](auto& s) -> auto& { return s.GraphicsCorrectionX; },
                          [](Real v, const Settings&) { return v == 0 ? 1.0L : v; }));
    e.push_back(IntEntry(25, "Grafik-Mode", [](auto& s) -> auto& { return s.GraphicsMode; }));
    e.push_back(IntEntry(26, "Grafik-Treiber", [](auto& s) -> auto& { return s.GraphicsDriver; }));
    e.push_back(IntEntry(27, Utf8ToCp850("Auflösung horizontal"), [](auto& s) -> auto& { return s.DrawingAreaWidth; },
                         [](int v, const Settings& s) { return v == -1 || v == 0 ? s.ScreenWidth - 9 : v; }));
    e.push_back(IntEntry(28, Utf8ToCp850("Auflösung vertikal"), [](auto& s) -> auto& { return s.DrawingAreaHeight; },
                         [](int v, const Settings& s) { return v == -1 || v == 0 ? s.ScreenHeight - 91 : v; }));
    e.push_back(TextEntry(29, Utf8ToCp850("Ordner für temporäre Dateien"),
                          [](auto& s) -> auto& { return s.TempDirectory; }));
    e.push_back(IntEntry(30, "Druckerschnittstelle Hardcopy", [](auto& s) -> auto& { return s.HardcopyPort; },
                         ZeroToOne));
    e.push_back(TextEntry(31, "EDI Ordner", [](auto& s) -> auto& { return s.EdiDirectory; }));
    e.push_back(TextEntry(32, "PLT Ordner", [](auto& s) -> auto& { return s.HelpDirectory; }));
    e.push_back(IntEntry(33, Utf8ToCp850("Mode für Textausdruck 1:* 2:-"),
                         [](auto& s) -> auto& { return s.SeparatorStyle; }, ZeroToOne));
    e.push_back(IntEntry(34, Utf8ToCp850("Zeilen pro Seite für Drucker"),
                         [](auto& s) -> auto& { return s.LinesPerPage; },
                         [](int v, const Settings&) { return v < 5 ? 66 : v; }));
    e.push_back(RealEntry(35, "Zoomfaktor", RealForm::Decimals, [](auto& s) -> auto& { return s.ZoomFactor; },
                          [](Real v, const Settings&) { return v == 0 ? 1.02L : v; }));
    e.push_back(RealEntry(36, "Pan-Faktor", RealForm::Decimals, [](auto& s) -> auto& { return s.PanFactor; },
                          [](Real v, const Settings&) { return v == 0 ? 0.01L : v; }));
    e.push_back(TextEntry(37, "ZOLTREM-Programmverzeichnis", [](auto& s) -> auto& { return s.ProgramDirectory; }));
    {
        Entry plotter{38, true, "KALIPEN-Kommandozeile", {}, {}};
        plotter.read = [](LineCursor& cursor, Settings& s) {
            std::string line;
            if (!cursor.Next(line)) return false;
            // An empty line keeps the slot's current text instead of clearing it; this entry fills
            // slot 1 only.
            if (!line.empty()) s.PlotterCommandLines[0] = line;
            return true;
        };
        plotter.write = [](Lines& lines, const Settings& s, const Settings&) {
            lines.push_back(OneLine(s.PlotterCommandLines[0]));
        };
        e.push_back(std::move(plotter));
    }
    e.push_back(IntEntry(39, "Hintergrundfarbe", [](auto& s) -> auto& { return s.BackgroundColor; }));
    e.push_back(IntEntry(40, "Windows-Druckmodus (1=mono 2=color)",
                         [](auto& s) -> auto& { return s.WindowsPrintMode; }, ZeroToOne));
    e.push_back(BoolEntry(41, "Layer Monochrom", [](auto& s) -> auto& { return s.LayerMonochrome; }));
    e.push_back(RealEntry(42, "Textbreitenfaktor Grafik", RealForm::Decimals,
                          [](auto& s) -> auto& { return s.GraphicsTextWidthFactor; },
                          [](Real v, const Settings&) { return v == 0 ? 0.8L : v; }));
    e.push_back(TextEntry(43, "Textstil Grafik", [](auto& s) -> auto& { return s.GraphicsFont; }, 60));
    // Sixteen entries, 44..59, for layers 16..31; colour 0 reads as 1.
    for (int i = 0; i < 16; ++i)
        e.push_back(IntEntry(44 + i, "Color Layer " + std::to_string(16 + i),
                             [i](auto& s) -> auto& { return s.LayerColors16to31[i]; }, ZeroToOne));
    e.push_back(TextEntry(60, "Textprogramm", [](auto& s) -> auto& { return s.TextProgram; }));
    e.push_back(IntEntry(61, "Datenbank mode", [](auto& s) -> auto& { return s.DatabaseMode; }));
    e.push_back(TextEntry(62, "externe Datenbank", [](auto& s) -> auto& { return s.ExternalDatabase; }));
    e.push_back(IntEntry(63, "Windows Screendump Origin X", [](auto& s) -> auto& { return s.PrintOriginX; }));
    e.push_back(IntEntry(64, "Windows Screendump Origin Y", [](auto& s) -> auto& { return s.PrintOriginY; }));
    e.push_back(RealEntry(65, "Windows Screendump Scale", RealForm::Decimals,
                          [](auto& s) -> auto& { return s.PrintScaleX; },
                          [](Real v, const Settings&) { return v == 0 ? 1.0L : v; }));
    e.push_back(BoolEntry(66, "Windows Screendump Border ?", [](auto& s) -> auto& { return s.PrintBorder; }));
    {
        // Reserved: read and ignored, always written as FALSE.
        Entry reserved{67, true, "reserved", {}, {}};
        reserved.read = [](LineCursor& cursor, Settings& s) {
            std::string line;
            // The field is reset whatever the file holds, and success depends only on the value
            // line being there.
            s.Reserved67 = false;
            return cursor.Next(line);
        };
        reserved.write = [](Lines& lines, const Settings&, const Settings&) { lines.push_back("FALSE"); };
        e.push_back(std::move(reserved));
    }
    e.push_back(BoolEntry(68, "Enter Password ?", [](auto& s) -> auto& { return s.EnterPassword; }));
    // This entry takes a variable number of lines, so every line it consumes keeps the entries
    // after it aligned.
    e.push_back(PlotterLinesEntry(69));
    e.push_back(BoolEntry(70, "Archive Flag ?", [](auto& s) -> auto& { return s.ArchiveFlag; }));
    {
        // Reserved: read and ignored, always TRUE.
        Entry reserved{71, true, "reserved", {}, {}};
        reserved.read = [](LineCursor& cursor, Settings& s) {
            std::string line;
            s.Reserved71 = true;
            return cursor.Next(line);
        };
        reserved.write = [](Lines& lines, const Settings&, const Settings&) { lines.push_back("TRUE"); };
        e.push_back(std::move(reserved));
    }
    e.push_back(IntEntry(72, "Date Code", [](auto& s) -> auto& { return s.DateCode; },
                         [](int v, const Settings&) { return v == 0 || v > 3 ? 1 : v; }));
    e.push_back(IntEntry(73, "Header Space Lines", [](auto& s) -> auto& { return s.HeaderSpaceLines; },
                         [](int v, const Settings&) { return v > 30 ? 0 : v; }));
    e.push_back(IntEntry(74, "Text Device", [](auto& s) -> auto& { return s.TextDevice; },
                         [](int v, const Settings&) { return v == 0 || v > 9 ? 1 : v; }));
    e.push_back(BoolEntry(75, "Text Device Window ?", [](auto& s) -> auto& { return s.TextDeviceWindow; }));
    e.push_back(BoolEntry(76, "Small Online Window ?", [](auto& s) -> auto& { return s.SmallOnlineWindow; }));
    e.push_back(BoolEntry(77, "Enter Diagram Limits ?", [](auto& s) -> auto& { return s.EnterDiagramLimits; }));
    e.push_back(IntEntry(78, "Dot=1 Komma=2", [](auto& s) -> auto& { return s.DecimalSeparator; },
                         [](int v, const Settings&) { return v == 0 || v > 2 ? 1 : v; }));
    // An empty data directory is filled by the reader with the working directory.
    e.push_back(TextEntry(79, "Default Data Directory", [](auto& s) -> auto& { return s.DataDirectory; }));
    e.push_back(RealEntry(80, "Text Height Factor", RealForm::Decimals,
                          [](auto& s) -> auto& { return s.TextHeightFactor; },
                          [](Real v, const Settings&) { return v < 0.1L ? 1.0L : v; }));
    e.push_back(IntEntry(81, "Input Window Scale %", [](auto& s) -> auto& { return s.InputWindowScale; },
                         [](int v, const Settings&) { return v < 10 || v > 1000 ? 100 : v; }));
    e.push_back(TextEntry(82, "HTML Browser", [](auto& s) -> auto& { return s.HtmlBrowser; }));
    e.push_back(RealEntry(83, "Print Scale Vertical", RealForm::Decimals,
                          [](auto& s) -> auto& { return s.PrintScaleY; },
                          [](Real v, const Settings& s) { return v < 0.0001L ? s.PrintScaleX : v; }));
    e.push_back(IntListEntry(84, "Line thickness Layer 0..5", [](auto& s) -> auto& { return s.LayerPenWidths; },
                             [](int v, const Settings&) { return v < 1 || v > 255 ? 1 : v; }));
    e.push_back(BoolEntry(85, "Graphic Printout Dialog Box ?",
                          [](auto& s) -> auto& { return s.GraphicPrintoutDialog; }));
    e.push_back(TextWindowEntry(86));
    e.push_back(IntEntry(87, "Metric Units=0,  English units=1", [](auto& s) -> auto& { return s.Units; }));
    e.push_back(IntEntry(88, "printout with header=1, header page 1 only=2",
                         [](auto& s) -> auto& { return s.HeaderMode; },
                         [](int v, const Settings&) { return v == 0 || v > 2 ? 1 : v; }));
    {
        Entry font = TextEntry(89, "Text Font Printout", [](auto& s) -> auto& { return s.PrintFont; }, 60);
        auto plain = font.read;
        // The text reader is wrapped so that an empty font name becomes "Courier New" after the
        // usual cut to 60 characters.
        font.read = [plain](LineCursor& cursor, Settings& s) {
            if (!plain(cursor, s)) return false;
            if (s.PrintFont.empty()) s.PrintFont = "Courier New";
            return true;
        };
        e.push_back(std::move(font));
    }
    e.push_back(IntEntry(90, "Text Size Printout", [](auto& s) -> auto& { return s.PrintFontSize; },
                         [](int v, const Settings&) { return v == 0 ? 10 : v; }));
    e.push_back(IntEntry(91, "Text Style Printout", [](auto& s) -> auto& { return s.PrintFontStyle; }));
    e.push_back(IntEntry(92, "Text Style Graphics", [](auto& s) -> auto& { return s.GraphicsFontStyle; }));
    e.push_back(IntEntry(93, "Printer: Portrait=1, Landscape=2",
                         [](auto& s) -> auto& { return s.PrinterOrientation; }));
    {
        // Anything but "FALSE" reads true.
        Entry edit3d{94, true, "Edit 3D x,y,z ?", {}, {}};
        edit3d.read = [](LineCursor& cursor, Settings& s) {
            std::string line;
            if (!cursor.Next(line)) return false;
            // Unlike BoolEntry, anything but "FALSE" reads true, including an empty line.
            s.Edit3dAxes = UpperAscii(Trim(line)) != "FALSE";
            return true;
        };
        edit3d.write = [](Lines& lines, const Settings& s, const Settings&) { lines.push_back(BoolText(s.Edit3dAxes)); };
        e.push_back(std::move(edit3d));
    }
    {
        Entry axes{95, true, "3D - Default x,y,z", {}, {}};
        axes.read = [](LineCursor& cursor, Settings& s) {
            // Reads one line per angle, parsed without a check; writing uses FormatNumberLine for
            // each.
            for (Real& angle : s.Axis3dAngles) {
                std::string line;
                if (!cursor.Next(line)) return false;
                angle = ParseReal(line);
            }
            return true;
        };
        axes.write = [](Lines& lines, const Settings& s, const Settings& format) {
            for (Real angle : s.Axis3dAngles) lines.push_back(FormatNumberLine(format, angle));
        };
        e.push_back(std::move(axes));
    }
    // Entries 96..98 and 102..112 have empty keys, so their value lines follow with no key line.
    e.push_back(IntEntry(96, "", [](auto& s) -> auto& { return s.ChangeIndexStyle; }));
    e.push_back(IntEntry(97, "", [](auto& s) -> auto& { return s.SpreadsheetDecimalSeparator; }, ZeroToTwo));
    e.push_back(TextEntry(98, "", [](auto& s) -> auto& { return s.FourthRowLabel; }));
    // Decimals outside 1..32 read as 6.
    e.push_back(IntEntry(99, "Decimals DXF,TXT", [](auto& s) -> auto& { return s.CadDecimals; },
                         [](int v, const Settings&) { return v < 1 || v > 32 ? 6 : v; }));
    e.push_back(IntEntry(100, "CAD Text Mode", [](auto& s) -> auto& { return s.CadTextMode; }, ZeroToOne));
    e.push_back(IntListEntry(101, Utf8ToCp850("Strichstärke Layer 16..31"),
                             [](auto& s) -> auto& { return s.PenWidths16to31; }));
    e.push_back(IntEntry(102, "", [](auto& s) -> auto& { return s.CharacterMode; }));
    e.push_back(IntEntry(103, "", [](auto& s) -> auto& { return s.DialogElementScale; },
                         [](int v, const Settings&) { return v < 10 || v > 1000 ? 100 : v; }));
    e.push_back(IntEntry(104, "", [](auto& s) -> auto& { return s.AngleTextForm; },
                         [](int v, const Settings&) { return v == 0 || v > 2 ? 2 : v; }));
    e.push_back(RealEntry(105, "", RealForm::Decimals, [](auto& s) -> auto& { return s.CadSymbolScale; },
                          [](Real v, const Settings&) { return v == 0 ? 1.0L : v; }));
    e.push_back(IntEntry(106, "", [](auto& s) -> auto& { return s.Reserved106; }));
    e.push_back(IntEntry(107, "", [](auto& s) -> auto& { return s.LanguageNumber; }));
    e.push_back(IntEntry(108, "", [](auto& s) -> auto& { return s.ResultGraphic; }));
    e.push_back(BoolEntry(109, "", [](auto& s) -> auto& { return s.HideMakerLine; }));
    e.push_back(BoolEntry(110, "", [](auto& s) -> auto& { return s.HideFileName; }));
    e.push_back(BoolEntry(111, "", [](auto& s) -> auto& { return s.HideDateTime; }));
    e.push_back(BoolEntry(112, "", [](auto& s) -> auto& { return s.HideSheetLogo; }));
    return e;
}

std::string TitleLine() { return std::string(kShortName) + " Konfiguration"; }
std::string VersionLine() { return std::string("Version ") + kVersionText; }

}  // namespace

// The short program name plus ".cfg".
std::string ConfigurationFileName() { return std::string(kShortName) + ".cfg"; }

std::string AlternativeConfigDirectory() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives an empty folder, which ReadConfiguration treats as no
    // alternative.
    if (!home || !*home) return {};
    return WithBackslash(WithBackslash(home) + "zoltrem");
}

std::string ConfigurationPath(const AppContext& ctx) {
    // An empty ConfigDirectory means the start folder. ReadConfiguration sets ConfigDirectory only
    // when the file came from the alternative folder, so the file is written back where it was
    // found.
    const std::string& folder =
        ctx.settings.ConfigDirectory.empty() ? ctx.shell.StartDirectory : ctx.settings.ConfigDirectory;
    return WithBackslash(folder) + ConfigurationFileName();
}

std::string FormatNumberLine(const Settings& settings, Real x) {
    const Real whole = std::nearbyint(x);
    // Whole numbers below 1, within 1e-10, such as 0 or -2, go through FormatAuto; all others,
    // whole numbers like 5 included, get seven decimals.
    if (x < 1 && std::fabs(x - whole) < 1e-10L) return FormatAuto(settings, x);
    return FormatDecimals(settings, x, 7);
}

int FirstStartInputWindowScale(int mainWindowHeight, int clientHeight, int pixelsPerInch) {
    // Worked example: a 768-pixel screen gives a drawing height of 677, a client height of 678 and
    // a main window of 732. 732 / 724 is about 1.0110; adding 0.009 gives 1.0200, and times 96/96
    // and 100 this rounds to 102.
    const Real ratio = static_cast<Real>(mainWindowHeight) / static_cast<Real>(clientHeight + 46);
    return static_cast<int>(std::lround((ratio + 0.009L) * (static_cast<Real>(pixelsPerInch) / 96) * 100));
}

int FirstStartInputWindowScale(const Settings& settings) {
    // The dialogs are sized for the screen's pixel density.
    const int clientHeight = settings.DrawingAreaHeight + 1;
    return FirstStartInputWindowScale(clientHeight + kMainWindowChrome, clientHeight, settings.ScreenDpi);
}

void ApplyScreenDefaults(Settings& settings) {
    // For example, a 1920 by 1080 screen gives a drawing area of 1911 by 989 and a text window
    // 1000 high.
    settings.DrawingAreaWidth = settings.ScreenWidth - 9;
    settings.DrawingAreaHeight = settings.ScreenHeight - 91;
    settings.TextWindowHeight = settings.ScreenHeight - 80;
}

void ReadConfigurationText(Settings& settings, const std::string& content, const std::string& workingDirectory) {
    const Lines lines = SplitLines(content);
    LineCursor cursor(lines);
    std::string ignored;
    // The title and version lines are skipped without checking them.
    cursor.Next(ignored);  // title
    cursor.Next(ignored);  // version

    int lastRead = 0;
    for (const Entry& entry : Entries()) {
        // For keyed entries one line is skipped as the key; a file ending there stops the reading
        // and keeps the earlier values.
        if (entry.hasKey && !cursor.Next(ignored)) break;
        if (!entry.read(cursor, settings)) break;
        // lastRead holds the last entry read completely; entries never reached keep whatever
        // values the record already had.
        lastRead = entry.number;
        if (cursor.AtEnd()) break;
    }

    // Files that end after the layer switch predate the screen font settings.
    if (lastRead == 41) {
        // Only a file ending exactly after entry 41 takes the CAD width factor for the screen and
        // "Arial"; a file ending earlier keeps the current screen values.
        settings.GraphicsTextWidthFactor = settings.CadTextWidthFactor;
        settings.GraphicsFont = "Arial";
    }
    // An empty data folder is filled only when entry 79 was reached.
    if (lastRead >= 79 && Trim(settings.DataDirectory).empty()) settings.DataDirectory = WithBackslash(workingDirectory);
    // Files ending before entry 83 get a vertical print scale equal to the horizontal one.
    if (lastRead < 83) settings.PrintScaleY = settings.PrintScaleX;
    // The reserved values are forced whatever the file held.
    settings.Reserved67 = false;
    settings.Reserved71 = true;
    // Drawing area sizes left at -1 or 0 get screen-derived values, also when entries 27 and 28
    // were never reached.
    if (settings.DrawingAreaWidth == -1 || settings.DrawingAreaWidth == 0)
        settings.DrawingAreaWidth = settings.ScreenWidth - 9;
    if (settings.DrawingAreaHeight == -1 || settings.DrawingAreaHeight == 0)
        settings.DrawingAreaHeight = settings.ScreenHeight - 91;
}

bool ReadConfigurationFile(Settings& settings, const std::string& path) {
    // No content, as for a missing or unreadable file, returns false and leaves the settings
    // untouched.
    auto content = ReadWholeFile(path, kConfigurationSizeLimit);
    if (!content) return false;
    std::error_code error;
    ReadConfigurationText(settings, *content, fs::current_path(error).string());
    return true;
}

void ReadConfiguration(AppContext& ctx) {
    Settings& s = ctx.settings;
    // Screen defaults come first, so a missing or short file still leaves sizes derived from the
    // screen.
    ApplyScreenDefaults(s);
    // The start folder wins; the home folder is tried only when no file can be read from the start
    // folder.
    if (ReadConfigurationFile(s, WithBackslash(ctx.shell.StartDirectory) + ConfigurationFileName())) return;
    const std::string alternative = AlternativeConfigDirectory();
    if (!alternative.empty() && ReadConfigurationFile(s, alternative + ConfigurationFileName())) {
        s.ConfigDirectory = alternative;
        return;
    }
    // Without any file, the first-start dialog scale is set and AbortFlag is raised for the
    // caller.
    s.InputWindowScale = FirstStartInputWindowScale(s);
    ctx.AbortFlag = true;
}

std::string ConfigurationText(const Settings& settings) {
    // Reals go to the file with a point and without the decimal shift, whatever the user set.
    Settings format = settings;
    format.DecimalSeparator = 1;
    format.DecimalPlaces = 3;

    // The title and version lines come first, matching the two lines the reader skips.
    Lines lines{TitleLine(), VersionLine()};
    for (const Entry& entry : Entries()) {
        // Keyless entries write only their value lines.
        if (entry.hasKey) lines.push_back(entry.key);
        // Values come from settings, and the number forms come from format.
        entry.write(lines, settings, format);
    }
    // The lines are joined with CR LF.
    return JoinCrLf(lines);
}

bool WriteConfiguration(AppContext& ctx) {
    // ConfigurationPath picks the folder: the configured one, else the start folder.
    return WriteFileReplacing(ctx, ConfigurationPath(ctx), ConfigurationText(ctx.settings));
}

}  // namespace doza
