// The configuration file: defaults, every setting round trip, checks of read values, first start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "config/configuration_file.h"
#include "report/code_pages.h"
#include "report/text_functions.h"
#include "shell/recent_files.h"
#include "support/test_context.h"

namespace doza {
namespace {

using test::TestContext;

// The file is CP850 with CRLF line ends. The text is converted first, then a '\r' is put before
// each '\n'.
std::string CrLf(const std::string& utf8Lines) {
    std::string out;
    for (char c : Utf8ToCp850(utf8Lines)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The file for the default settings, written out by hand entry by entry.
const char* const kDefaultFile = R"(zel13 Konfiguration
Version 1.8
Layer
1
Farbe
2
Layer
2
Farbe
2
Layer
3
Farbe
2
Layer
4
Farbe
3
Layer
5
Farbe
1
Textstil CAD
TXT
Textbreitenfaktor CAD
1
Textwinkel
0
CAD Ordner

DBF Ordner

Hilfegrad
1
Druckerschnittstelle
1
Druckertyp
3
Druckdichte
1
Hardcopy um 90° gedreht ?
J
Dezimalstellen
3
Druckdicke vertikal
1
Farbgrafik
TRUE
GrafikKorrekturFaktor horizontal
1
Grafik-Mode
0
Grafik-Treiber
0
Auflösung horizontal
1015
Auflösung vertikal
677
Ordner für temporäre Dateien

Druckerschnittstelle Hardcopy
1
EDI Ordner

PLT Ordner

Mode für Textausdruck 1:* 2:-
2
Zeilen pro Seite für Drucker
66
Zoomfaktor
1.0200000
Pan-Faktor
0.0100000
ZOLTREM-Programmverzeichnis

KALIPEN-Kommandozeile
C:\KALIPEN\WKALIPEN KALIPEN.DXF /M1.0
Hintergrundfarbe
1
Windows-Druckmodus (1=mono 2=color)
1
Layer Monochrom
FALSE
Textbreitenfaktor Grafik
0.8000000
Textstil Grafik
Arial
Color Layer 16
1
Color Layer 17
2
Color Layer 18
3
Color Layer 19
4
Color Layer 20
5
Color Layer 21
6
Color Layer 22
7
Color Layer 23
8
Color Layer 24
9
Color Layer 25
10
Color Layer 26
11
Color Layer 27
12
Color Layer 28
13
Color Layer 29
14
Color Layer 30
15
Color Layer 31
16
Textprogramm
xdg-open
Datenbank mode
1
externe Datenbank

Windows Screendump Origin X
0
Windows Screendump Origin Y
0
Windows Screendump Scale
1.0000000
Windows Screendump Border ?
FALSE
reserved
FALSE
Enter Password ?
FALSE
KALIPEN Command lines (n, line 2 .. line n)
1
Archive Flag ?
FALSE
reserved
TRUE
Date Code
1
Header Space Lines
0
Text Device
1
Text Device Window ?
FALSE
Small Online Window ?
FALSE
Enter Diagram Limits ?
FALSE
Dot=1 Komma=2
1
Default Data Directory

Text Height Factor
1.0000000
Input Window Scale %
102
HTML Browser
xdg-open
Print Scale Vertical
1.0000000
Line thickness Layer 0..5
3
1
1
1
2
3
Graphic Printout Dialog Box ?
FALSE
Text window left/top/width/height
0|0|0|688|
Metric Units=0,  English units=1
0
printout with header=1, header page 1 only=2
1
Text Font Printout
Courier New
Text Size Printout
10
Text Style Printout
0
Text Style Graphics
0
Printer: Portrait=1, Landscape=2
1
Edit 3D x,y,z ?
TRUE
3D - Default x,y,z
-15
90.0000000
210.0000000
0
2

Decimals DXF,TXT
6
CAD Text Mode
1
Strichstärke Layer 16..31
1
1
1
1
1
1
1
1
1
1
1
1
1
1
1
1
0
100
2
1.0000000
0
0
0
FALSE
FALSE
FALSE
FALSE
)";

// Every setting moved away from its default to a value the file keeps exactly.
Settings ChangedSettings() {
    // Each field differs from its default to a value the writer keeps exactly, so a field lost in
    // the round trip makes the equality fail.
    Settings s;
    s.LayerNames = {"MITTE", "VERDECKT", "KONTUR", "MASSE", "TEXT"};
    s.LayerColors = {7, 6, 5, 4, 3};
    s.CadTextStyle = "ROMANS";
    s.CadTextWidthFactor = 0.85L;
    s.CadTextAngle = 15;
    s.CadDirectory = "/cad/";
    s.DbfDirectory = "/dbf/";
    s.HelpLevel = 2;
    s.PrinterPort = 3;
    s.PrinterType = 5;
    s.PrintDensity = 2;
    s.HardcopyRotated = 'N';
    s.DecimalPlaces = 4;
    s.PrintThicknessVertical = 2;
    s.ColorGraphics = false;
    s.GraphicsCorrectionX = 1.25L;
    s.GraphicsMode = 4;
    s.GraphicsDriver = 9;
    s.DrawingAreaWidth = 800;
    s.DrawingAreaHeight = 600;
    s.TempDirectory = "/tmp/zel/";
    s.HardcopyPort = 2;
    s.EdiDirectory = "/edi/";
    s.HelpDirectory = "/plt/";
    s.SeparatorStyle = 3;
    s.LinesPerPage = 72;
    s.ZoomFactor = 1.05L;
    s.PanFactor = 0.025L;
    s.ProgramDirectory = "/opt/zoltrem/";
    s.PlotterCommandLines = {"C:\\KALIPEN\\WKALIPEN A.DXF /CPS", "line 2", "line 3", "C:\\KALIPEN\\WKALIPEN KALIPEN.DXF /M1.0",
                             "C:\\KALIPEN\\WKALIPEN KALIPEN.DXF /M1.0"};
    s.PlotterCommandLineCount = 3;
    s.BackgroundColor = 16777215;
    s.WindowsPrintMode = 2;
    s.LayerMonochrome = true;
    s.GraphicsTextWidthFactor = 0.9L;
    s.GraphicsFont = "DejaVu Sans";
    // Gives 16 down to 1, the reverse of the default colours 1 to 16.
    for (int i = 0; i < 16; ++i) s.LayerColors16to31[i] = 16 - i;
    s.TextProgram = "gedit";
    s.DatabaseMode = 2;
    s.ExternalDatabase = "/usr/bin/dbview";
    s.PrintOriginX = 12;
    s.PrintOriginY = -7;
    s.PrintScaleX = 1.9L;
    s.PrintBorder = true;
    s.EnterPassword = true;
    s.ArchiveFlag = true;
    s.DateCode = 3;
    s.HeaderSpaceLines = 4;
    s.TextDevice = 7;
    s.TextDeviceWindow = true;
    s.SmallOnlineWindow = true;
    s.EnterDiagramLimits = true;
    s.DecimalSeparator = 2;
    s.DataDirectory = "/data/springs/";
    s.TextHeightFactor = 1.5L;
    s.InputWindowScale = 125;
    s.HtmlBrowser = "firefox";
    s.PrintScaleY = 0.95L;
    s.LayerPenWidths = {2, 3, 4, 5, 6, 7};
    s.GraphicPrintoutDialog = true;
    s.TextWindowLeft = 10;
    s.TextWindowTop = 20;
    s.TextWindowWidth = 640;
    s.TextWindowHeight = 480;
    s.Units = 1;
    s.HeaderMode = 2;
    s.PrintFont = "DejaVu Sans Mono";
    s.PrintFontSize = 9;
    s.PrintFontStyle = 3;
    s.GraphicsFontStyle = 1;
    s.PrinterOrientation = 2;
    s.Edit3dAxes = false;
    s.Axis3dAngles = {-20, 95.5L, 200.125L};
    s.ChangeIndexStyle = 1;
    s.SpreadsheetDecimalSeparator = 1;
    s.FourthRowLabel = "Freigabe";
    s.CadDecimals = 4;
    s.CadTextMode = 3;
    for (int i = 0; i < 16; ++i) s.PenWidths16to31[i] = i + 2;
    s.CharacterMode = 1;
    s.DialogElementScale = 110;
    s.AngleTextForm = 1;
    s.CadSymbolScale = 2.5L;
    s.Reserved106 = 42;
    s.LanguageNumber = 2;
    s.ResultGraphic = 4;
    s.HideMakerLine = true;
    s.HideFileName = true;
    s.HideDateTime = true;
    s.HideSheetLogo = true;
    return s;
}

// Settings that only live in memory take the reader's values.
Settings ReadBack(const std::string& text, const Settings& screen = Settings{}) {
    // Screen size and ApplyScreenDefaults come before the read, so screen-derived fallbacks are in
    // place when a value is refused. "/work" is the folder an empty data directory falls back to,
    // read as "/work/".
    Settings read;
    read.ScreenWidth = screen.ScreenWidth;
    read.ScreenHeight = screen.ScreenHeight;
    ApplyScreenDefaults(read);
    ReadConfigurationText(read, text, "/work");
    return read;
}

// The text up to and including the value line after the first line equal to `key`.
std::string CutAfterValue(const std::string& text, const std::string& key) {
    // CRLF on both sides makes the key match a whole line and not the start of a longer key. The
    // cut keeps the value's own CRLF (valueEnd + 2).
    const std::string keyLine = "\r\n" + Utf8ToCp850(key) + "\r\n";
    std::size_t at = text.find(keyLine);
    EXPECT_NE(at, std::string::npos) << key;
    std::size_t valueEnd = text.find("\r\n", at + keyLine.size());
    return text.substr(0, valueEnd + 2);
}

// The text with the value line after the key replaced.
std::string WithValue(const std::string& text, const std::string& key, const std::string& value) {
    // Only the first line equal to the key has its value replaced; the text before and after is
    // kept byte for byte.
    const std::string keyLine = "\r\n" + Utf8ToCp850(key) + "\r\n";
    std::size_t at = text.find(keyLine);
    EXPECT_NE(at, std::string::npos) << key;
    const std::size_t valueStart = at + keyLine.size();
    const std::size_t valueEnd = text.find("\r\n", valueStart);
    return text.substr(0, valueStart) + value + text.substr(valueEnd);
}

TEST(ConfigurationFile, DefaultsAreWrittenEntryByEntry) {
    // The written text must match the hand-written file byte for byte, after the CP850 and CRLF
    // conversion.
    EXPECT_EQ(ConfigurationText(Settings{}), CrLf(kDefaultFile));
}

TEST(ConfigurationFile, EverySettingSurvivesWriteAndRead) {
    const Settings changed = ChangedSettings();
    const std::string text = ConfigurationText(changed);
    EXPECT_EQ(ReadBack(text), changed);
    // Nothing of the defaults is left in the file of the changed settings but the fixed lines.
    EXPECT_NE(text, ConfigurationText(Settings{}));
}

// The user's comma separator and 1 decimal place do not change the file. Zoomfaktor 1.05 is
// written as 1.0500000, while Textbreitenfaktor CAD 0.85 is written as 0.85.
TEST(ConfigurationFile, RealsAreWrittenWithAPointAndFullDecimalsWhateverTheUserSees) {
    Settings s;
    s.DecimalSeparator = 2;
    s.DecimalPlaces = 1;
    s.ZoomFactor = 1.05L;
    s.CadTextWidthFactor = 0.85L;
    s.DateCode = 4;  // chosen in the dialog: kept for this run and written as it is
    const std::string text = ConfigurationText(s);
    EXPECT_NE(text.find("\r\nZoomfaktor\r\n1.0500000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nTextbreitenfaktor CAD\r\n0.85\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nDot=1 Komma=2\r\n2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nDate Code\r\n4\r\n"), std::string::npos);
    Settings read = ReadBack(text);
    EXPECT_EQ(read.ZoomFactor, 1.05L);
    EXPECT_EQ(read.CadTextWidthFactor, 0.85L);
    EXPECT_EQ(read.DecimalSeparator, 2);
    // Date code 4 is written as it is but refused on read, giving 1.
    EXPECT_EQ(read.DateCode, 1);
}

TEST(ConfigurationFile, ReadChecksReplaceInvalidValues) {
    struct Case {
        const char* key;
        std::string value;
        std::function<std::string(const Settings&)> field;
        std::string expected;
    };
    // The adapters turn a pointer to a member into a printer, so each case names its field. Reals
    // go through std::to_string with six decimals, so 0.75 reads as "0.750000".
    auto integer = [](int Settings::*member) {
        return [member](const Settings& s) { return std::to_string(s.*member); };
    };
    auto real = [](Real Settings::*member) {
        return [member](const Settings& s) { return std::to_string(static_cast<double>(s.*member)); };
    };
    const std::vector<Case> cases = {
        {"Zeilen pro Seite für Drucker", "4", integer(&Settings::LinesPerPage), "66"},
        {"Zeilen pro Seite für Drucker", "5", integer(&Settings::LinesPerPage), "5"},
        {"Dezimalstellen", "0", integer(&Settings::DecimalPlaces), "3"},
        {"Dezimalstellen", "10", integer(&Settings::DecimalPlaces), "3"},
        {"Dezimalstellen", "9", integer(&Settings::DecimalPlaces), "9"},
        {"Text Device", "10", integer(&Settings::TextDevice), "1"},
        {"Text Device", "9", integer(&Settings::TextDevice), "9"},
        {"Date Code", "4", integer(&Settings::DateCode), "1"},
        {"Druckerschnittstelle", "0", integer(&Settings::PrinterPort), "1"},
        {"Druckerschnittstelle", "zwei", integer(&Settings::PrinterPort), "1"},
        {"Druckdicke vertikal", "5", integer(&Settings::PrintThicknessVertical), "1"},
        {"Auflösung horizontal", "-1", integer(&Settings::DrawingAreaWidth), "1271"},
        {"Auflösung vertikal", "0", integer(&Settings::DrawingAreaHeight), "933"},
        {"Mode für Textausdruck 1:* 2:-", "0", integer(&Settings::SeparatorStyle), "1"},
        {"Header Space Lines", "31", integer(&Settings::HeaderSpaceLines), "0"},
        {"Dot=1 Komma=2", "3", integer(&Settings::DecimalSeparator), "1"},
        {"Input Window Scale %", "9", integer(&Settings::InputWindowScale), "100"},
        {"printout with header=1, header page 1 only=2", "0", integer(&Settings::HeaderMode), "1"},
        {"Text Size Printout", "0", integer(&Settings::PrintFontSize), "10"},
        {"Decimals DXF,TXT", "33", integer(&Settings::CadDecimals), "6"},
        {"CAD Text Mode", "0", integer(&Settings::CadTextMode), "1"},
        {"Color Layer 20", "0", [](const Settings& s) { return std::to_string(s.LayerColors16to31[4]); }, "1"},
        {"Textbreitenfaktor CAD", "0", real(&Settings::CadTextWidthFactor), "1.000000"},
        {"Textbreitenfaktor CAD", "0,75", real(&Settings::CadTextWidthFactor), "0.750000"},
        {"Zoomfaktor", "abc", real(&Settings::ZoomFactor), "1.020000"},
        {"Pan-Faktor", "0", real(&Settings::PanFactor), "0.010000"},
        {"Text Height Factor", "0.05", real(&Settings::TextHeightFactor), "1.000000"},
        {"Windows Screendump Scale", "0", real(&Settings::PrintScaleX), "1.000000"},
        {"Print Scale Vertical", "0.00001", real(&Settings::PrintScaleY), "1.000000"},
        {"Hardcopy um 90° gedreht ?", "", [](const Settings& s) { return std::string(1, s.HardcopyRotated); }, "N"},
        {"Hardcopy um 90° gedreht ?", "ja", [](const Settings& s) { return std::string(1, s.HardcopyRotated); }, "j"},
        {"Farbgrafik", "false", [](const Settings& s) { return std::string(s.ColorGraphics ? "T" : "F"); }, "F"},
        {"Layer Monochrom", "true", [](const Settings& s) { return std::string(s.LayerMonochrome ? "T" : "F"); }, "T"},
        {"Layer Monochrom", "yes", [](const Settings& s) { return std::string(s.LayerMonochrome ? "T" : "F"); }, "F"},
        {"Edit 3D x,y,z ?", "no", [](const Settings& s) { return std::string(s.Edit3dAxes ? "T" : "F"); }, "T"},
        {"Edit 3D x,y,z ?", "false", [](const Settings& s) { return std::string(s.Edit3dAxes ? "T" : "F"); }, "F"},
        {"KALIPEN-Kommandozeile", "", [](const Settings& s) { return s.PlotterCommandLines[0]; },
         kDefaultPlotterCommandLine},
        {"Text Font Printout", "", [](const Settings& s) { return s.PrintFont; }, "Courier New"},
        {"Default Data Directory", "", [](const Settings& s) { return s.DataDirectory; }, "/work/"},
        {"Text window left/top/width/height", "5|6|0|300|",
         [](const Settings& s) { return std::to_string(s.TextWindowWidth) + " " + std::to_string(s.TextWindowHeight); },
         "0 944"},
        {"Text window left/top/width/height", "5|6|640|300|",
         [](const Settings& s) {
             return std::to_string(s.TextWindowLeft) + " " + std::to_string(s.TextWindowTop) + " " +
                    std::to_string(s.TextWindowWidth) + " " + std::to_string(s.TextWindowHeight);
         },
         "5 6 640 300"},
    };
    Settings screen;
    screen.ScreenWidth = 1280;
    screen.ScreenHeight = 1024;
    const std::string defaults = ConfigurationText(Settings{});
    for (const Case& c : cases) {
        // Each case changes one value in the default text, so any other difference would show as
        // well.
        const Settings read = ReadBack(WithValue(defaults, c.key, c.value), screen);
        EXPECT_EQ(c.field(read), c.expected) << c.key << " = \"" << c.value << "\"";
    }
}

TEST(ConfigurationFile, OlderShorterFilesLeaveTheRestAtDefault) {
    const Settings changed = ChangedSettings();
    const std::string full = ConfigurationText(changed);
    const Settings defaults;

    // Ends after entry 17: everything later is at its default.
    {
        // The file is cut after the printer port, so only the entries up to it are changed and
        // everything else stays at its default.
        Settings expected = defaults;
        expected.LayerNames = changed.LayerNames;
        expected.LayerColors = changed.LayerColors;
        expected.CadTextStyle = changed.CadTextStyle;
        expected.CadTextWidthFactor = changed.CadTextWidthFactor;
        expected.CadTextAngle = changed.CadTextAngle;
        expected.CadDirectory = changed.CadDirectory;
        expected.DbfDirectory = changed.DbfDirectory;
        expected.HelpLevel = changed.HelpLevel;
        expected.PrinterPort = changed.PrinterPort;
        EXPECT_EQ(ReadBack(CutAfterValue(full, "Druckerschnittstelle")), expected);
    }

    struct Case {
        const char* lastKey;
        std::function<void(const Settings& read)> check;
    };
    const std::vector<Case> cases = {
        {"Druckdicke vertikal",
         [&](const Settings& r) {
             EXPECT_EQ(r.PrintThicknessVertical, changed.PrintThicknessVertical);
             EXPECT_EQ(r.ColorGraphics, defaults.ColorGraphics);
             EXPECT_EQ(r.DrawingAreaWidth, defaults.DrawingAreaWidth);
         }},
        {"Layer Monochrom",
         [&](const Settings& r) {
             EXPECT_EQ(r.LayerMonochrome, true);
             // When its entry is missing, the graphics width factor takes the CAD text width
             // factor just read.
             EXPECT_EQ(r.GraphicsTextWidthFactor, changed.CadTextWidthFactor);
             EXPECT_EQ(r.GraphicsFont, "Arial");
             EXPECT_EQ(r.LayerColors16to31, defaults.LayerColors16to31);
         }},
        {"Textbreitenfaktor Grafik",
         [&](const Settings& r) {
             EXPECT_EQ(r.GraphicsTextWidthFactor, changed.GraphicsTextWidthFactor);
             EXPECT_EQ(r.GraphicsFont, defaults.GraphicsFont);
         }},
        {"Windows Screendump Border ?",
         [&](const Settings& r) {
             EXPECT_TRUE(r.PrintBorder);
             // When Print Scale Vertical is missing, it takes the horizontal scale. The count of
             // plotter lines stays 1 because its entry comes later.
             EXPECT_EQ(r.PrintScaleY, changed.PrintScaleX);
             EXPECT_FALSE(r.EnterPassword);
             EXPECT_EQ(r.PlotterCommandLineCount, 1);
         }},
        {"Archive Flag ?",
         [&](const Settings& r) {
             EXPECT_TRUE(r.ArchiveFlag);
             EXPECT_EQ(r.PlotterCommandLineCount, 3);
             EXPECT_EQ(r.PlotterCommandLines[2], "line 3");
             EXPECT_EQ(r.DateCode, defaults.DateCode);
             EXPECT_EQ(r.TextDevice, defaults.TextDevice);
             EXPECT_EQ(r.DecimalSeparator, defaults.DecimalSeparator);
             EXPECT_EQ(r.DataDirectory, defaults.DataDirectory);
             EXPECT_EQ(r.HtmlBrowser, defaults.HtmlBrowser);
         }},
        {"HTML Browser",
         [&](const Settings& r) {
             EXPECT_EQ(r.HtmlBrowser, changed.HtmlBrowser);
             EXPECT_EQ(r.InputWindowScale, changed.InputWindowScale);
             EXPECT_EQ(r.PrintScaleY, changed.PrintScaleX);
             EXPECT_EQ(r.LayerPenWidths, defaults.LayerPenWidths);
             EXPECT_EQ(r.HideSheetLogo, defaults.HideSheetLogo);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastKey);
        c.check(ReadBack(CutAfterValue(full, c.lastKey)));
    }

    // A title line alone changes nothing.
    Settings titleOnly = ReadBack("zel13 Konfiguration\r\n");
    // A file with only the title line leaves every setting at its default.
    EXPECT_EQ(titleOnly, defaults);
}

// A configuration is a few kilobytes; a file far larger is not read, as if there were none.
TEST(ConfigurationFile, AFileFarLargerThanAnyRealOneIsNotRead) {
    // Decimal places 5 marks whether the text was read at all.
    const std::string text = WithValue(ConfigurationText(Settings{}), "Dezimalstellen", "5");
    for (const bool tooLarge : {true, false}) {
        TestContext t;
        // The text is padded with newlines to exactly the limit, which is still read, or one byte
        // over, which is refused.
        const std::size_t size = tooLarge ? kConfigurationSizeLimit + 1 : kConfigurationSizeLimit;
        const std::string path = t.folder.Write("zel13.cfg", text + std::string(size - text.size(), '\n'));
        Settings settings;
        EXPECT_EQ(ReadConfigurationFile(settings, path), !tooLarge);
        EXPECT_EQ(settings.DecimalPlaces, tooLarge ? Settings{}.DecimalPlaces : 5);
    }
}

TEST(ConfigurationFile, MissingFileGivesFirstStartDefaults) {
    TestContext t;
    t.ctx.settings.ScreenWidth = 1920;
    t.ctx.settings.ScreenHeight = 1080;
    t.ctx.settings.ScreenDpi = 144;
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    // HOME points at a folder that does not exist, and the start folder has no zel13.cfg, so no
    // configuration is found. HOME is restored at once.
    setenv("HOME", (t.folder / "home").c_str(), 1);
    ReadConfiguration(t.ctx);
    setenv("HOME", savedHome.c_str(), 1);
    EXPECT_TRUE(t.ctx.AbortFlag);
    // First-start values for 1920x1080 at 144 dpi: 1920-9, 1080-91, 1080-80, and a dialog scale of
    // 153.
    EXPECT_EQ(t.ctx.settings.DrawingAreaWidth, 1911);
    EXPECT_EQ(t.ctx.settings.DrawingAreaHeight, 989);
    EXPECT_EQ(t.ctx.settings.TextWindowHeight, 1000);
    EXPECT_EQ(t.ctx.settings.InputWindowScale, 153);
    EXPECT_TRUE(t.ctx.settings.ConfigDirectory.empty());
}

TEST(ConfigurationFile, FirstStartDialogScaleFollowsWindowAndPixelDensity) {
    // 732x678 at 96 dpi gives 102 and 724 gives 101. Doubling the dpi to 192 doubles 102 to 204.
    EXPECT_EQ(FirstStartInputWindowScale(732, 678, 96), 102);
    EXPECT_EQ(FirstStartInputWindowScale(724, 678, 96), 101);
    EXPECT_EQ(FirstStartInputWindowScale(732, 678, 192), 204);
}

TEST(ConfigurationFile, StartFolderIsReadFirstThenTheFolderUnderHome) {
    TestContext t;
    const std::string home = t.folder / "home";
    std::filesystem::create_directories(home + "/zoltrem");
    const char* savedHomeText = std::getenv("HOME");
    const std::string savedHome = savedHomeText ? savedHomeText : "";
    setenv("HOME", home.c_str(), 1);

    const std::string defaults = ConfigurationText(Settings{});
    // The test context's own folder has no configuration, so the one under HOME/zoltrem is read
    // and its folder, with a trailing slash, is kept.
    t.folder.Write("home/zoltrem/zel13.cfg", WithValue(defaults, "Dezimalstellen", "5"));
    ReadConfiguration(t.ctx);
    EXPECT_FALSE(t.ctx.AbortFlag);
    EXPECT_EQ(t.ctx.settings.DecimalPlaces, 5);
    EXPECT_EQ(t.ctx.settings.ConfigDirectory, home + "/zoltrem/");
    // Saving and the recent list use the folder the configuration came from.
    t.ctx.settings.DecimalPlaces = 6;
    ASSERT_TRUE(WriteConfiguration(t.ctx));
    EXPECT_EQ(ConfigurationPath(t.ctx), home + "/zoltrem/zel13.cfg");
    EXPECT_EQ(ReadBack(test::ReadFile(home + "/zoltrem/zel13.cfg")).DecimalPlaces, 6);
    // The recent list zel13.cff lies beside the configuration file that was read.
    EXPECT_EQ(RecentListPath(t.ctx), home + "/zoltrem/zel13.cff");

    // A configuration in the start folder wins.
    TestContext local;
    local.folder.Write("zel13.cfg", WithValue(defaults, "Dezimalstellen", "7"));
    // HOME still points at the folder holding a configuration during this read, yet the start
    // folder's file wins. An empty ConfigDirectory then means the start folder.
    ReadConfiguration(local.ctx);
    setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(local.ctx.settings.DecimalPlaces, 7);
    EXPECT_TRUE(local.ctx.settings.ConfigDirectory.empty());
}

}  // namespace
}  // namespace doza
