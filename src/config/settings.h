// The one settings record: every value of the configuration file, with its default.
#pragma once

#include <array>
#include <string>

#include "base/real.h"

namespace doza {

// Screen size used before a window exists (batch runs have no screen).
inline constexpr int kBatchScreenWidth = 1024;
inline constexpr int kBatchScreenHeight = 768;
inline constexpr int kBatchScreenDpi = 96;

// The plotting program is the maker's own; its command line is kept exactly as it expects it.
inline constexpr const char* kDefaultPlotterCommandLine = "C:\\KALIPEN\\WKALIPEN KALIPEN.DXF /M1.0";

struct Settings {
    // CAD layers 1..5: name and colour number.
    std::array<std::string, 5> LayerNames{"1", "2", "3", "4", "5"};
    std::array<int, 5> LayerColors{2, 2, 2, 3, 1};
    std::string CadTextStyle = "TXT";
    Real CadTextWidthFactor = 1.0L;
    Real CadTextAngle = 0.0L;
    std::string CadDirectory;
    std::string DbfDirectory;
    int HelpLevel = 1;
    int PrinterPort = 1;
    int PrinterType = 3;          // kept in the file only
    int PrintDensity = 1;         // kept in the file only
    char HardcopyRotated = 'J';   // kept in the file only
    int DecimalPlaces = 3;
    int PrintThicknessVertical = 1;  // kept in the file only
    bool ColorGraphics = true;
    Real GraphicsCorrectionX = 1.0L;
    int GraphicsMode = 0;    // kept in the file only
    int GraphicsDriver = 0;  // kept in the file only
    int DrawingAreaWidth = kBatchScreenWidth - 9;
    int DrawingAreaHeight = kBatchScreenHeight - 91;
    std::string TempDirectory;
    int HardcopyPort = 1;  // kept in the file only
    std::string EdiDirectory;
    std::string HelpDirectory;  // the "PLT" directory: help pictures, help texts, error descriptions
    int SeparatorStyle = 2;
    int LinesPerPage = 66;
    Real ZoomFactor = 1.02L;
    Real PanFactor = 0.01L;
    std::string ProgramDirectory;  // kept in the file only
    int BackgroundColor = 1;  // the colour value of palette index 0
    int WindowsPrintMode = 1;
    bool LayerMonochrome = false;
    Real GraphicsTextWidthFactor = 0.8L;
    std::string GraphicsFont = "Arial";
    std::array<int, 16> LayerColors16to31{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::string TextProgram = "xdg-open";
    int DatabaseMode = 1;            // kept in the file only
    std::string ExternalDatabase;    // kept in the file only
    int PrintOriginX = 0;
    int PrintOriginY = 0;
    Real PrintScaleX = 1.0L;
    bool PrintBorder = false;
    bool Reserved67 = false;
    bool EnterPassword = false;
    // The plotter command lines: five slots, the first PlotterCommandLineCount (1..5) in use.
    std::array<std::string, 5> PlotterCommandLines{kDefaultPlotterCommandLine, kDefaultPlotterCommandLine,
                                                   kDefaultPlotterCommandLine, kDefaultPlotterCommandLine,
                                                   kDefaultPlotterCommandLine};
    int PlotterCommandLineCount = 1;
    bool ArchiveFlag = false;
    bool Reserved71 = true;
    int DateCode = 1;
    int HeaderSpaceLines = 0;
    int TextDevice = 1;
    bool TextDeviceWindow = false;
    bool SmallOnlineWindow = false;  // kept in the file only
    bool EnterDiagramLimits = false;
    int DecimalSeparator = 1;  // 1 point, 2 comma
    std::string DataDirectory;
    Real TextHeightFactor = 1.0L;
    int InputWindowScale = 102;
    std::string HtmlBrowser = "xdg-open";
    // Opens the workbooks of the spreadsheet exchange; not kept in the configuration file.
    std::string SpreadsheetProgram = "xdg-open";
    Real PrintScaleY = 1.0L;
    std::array<int, 6> LayerPenWidths{3, 1, 1, 1, 2, 3};  // layers 0..5
    bool GraphicPrintoutDialog = false;  // kept in the file only
    int TextWindowLeft = 0;
    int TextWindowTop = 0;
    int TextWindowWidth = 0;
    int TextWindowHeight = kBatchScreenHeight - 80;
    int Units = 0;  // 0 metric, 1 English
    int HeaderMode = 1;
    std::string PrintFont = "Courier New";
    int PrintFontSize = 10;
    int PrintFontStyle = 0;
    int GraphicsFontStyle = 0;
    int PrinterOrientation = 1;  // 1 portrait, 2 landscape
    bool Edit3dAxes = true;
    std::array<Real, 3> Axis3dAngles{-15.0L, 90.0L, 210.0L};
    int ChangeIndexStyle = 0;
    int SpreadsheetDecimalSeparator = 2;  // 1 point, 2 comma
    std::string FourthRowLabel;
    int CadDecimals = 6;
    int CadTextMode = 1;  // 1 OEM, 2 ANSI, 3 umlauts spelled out
    std::array<int, 16> PenWidths16to31{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int CharacterMode = 0;  // 1: plain ASCII for special characters
    int DialogElementScale = 100;
    int AngleTextForm = 2;  // kept in the file only
    Real CadSymbolScale = 1.0L;
    int Reserved106 = 0;
    int LanguageNumber = 0;
    int ResultGraphic = 0;
    bool HideMakerLine = false;
    bool HideFileName = false;
    bool HideDateTime = false;
    bool HideSheetLogo = false;

    // Not in the file: the maker's home page and e-mail address of the Help menu.
    std::string HomePage = "https://doza13.example.org";
    std::string MailAddress = "support@doza13.example.org";

    // Not in the file: where text printer output goes; empty means the parallel port device of
    // PrinterPort ("/dev/lp0" for port 1).
    std::string PrinterPortDevice;

    // Not in the file: the directory the configuration was read from (the program's folder
    // or the alternative folder under the user's home).
    std::string ConfigDirectory;
    // Screen facts: the primary screen in the GUI, fixed values in batch runs.
    int ScreenWidth = kBatchScreenWidth;
    int ScreenHeight = kBatchScreenHeight;
    int ScreenDpi = kBatchScreenDpi;
    // Dots per inch across over dots per inch down: 1 for the square pixels of today's screens.
    long double ScreenPixelAspect = 1;

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace doza
