// The CAD entity layer: drawing state, text placement, dimensions, and the hand-over of every
// entity to the writer of the open drawing.
#include "cad/cad_layer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cad/block_replay.h"
#include "cad/cad_writer_factory.h"
#include "cad/plotter_command.h"
#include "report/code_pages.h"
#include "report/math_functions.h"
#include "report/number_format.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/error_report.h"
#include "base/program_identity.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// The drawing's writer keeps no blocks of its own: blocks go into temporary block files.
bool RecordsBlockFiles(const CadState& cad) { return cad.Writer && !cad.Writer->HoldsBlockDefinitions(); }

// The writer that takes entities now: the block file while such a writer records a block.
CadWriter* Target(AppContext& ctx) {
    CadState& cad = ctx.cad;
    // While blocks are being recorded into block files, entities go to BlockWriter; if none is
    // open, Target gives null and every Cad* call draws nothing.
    if (cad.Recording && RecordsBlockFiles(cad)) return cad.BlockWriter.get();
    return cad.Writer.get();
}


// A point at `distance` from (x, y) in the direction `angle` (degrees).
PointXY Toward(Real x, Real y, Real angle, Real distance) {
    // Angle 0 points along +x, 90 along +y.
    const Real a = DegToRad(angle);
    return {x + distance * std::cos(a), y + distance * std::sin(a)};
}

// The file a drawing on `device` goes to: the user's file (a dialog unless a batch run names
// it after the project), the plot file in the temp folder, none for the screen. Nothing when
// the user cancels.
std::optional<std::string> OutputPath(AppContext& ctx, CadDevice device) {
    // An empty path for the screen; the caller still opens a writer with it.
    if (device == CadDevice::Screen) return std::string();
    if (device == CadDevice::Plotter) {
        // Falls back to the current folder when no temp folder is set.
        const std::string path =
            (fs::path(ctx.settings.TempDirectory.empty() ? "." : ctx.settings.TempDirectory) / "kalipen.dxf")
                .string();
        ctx.ui().ShowInformation(path + " wird geplottet..");
        return path;
    }
    // Any device other than Dxf or Iges reaching here writes a .txt file.
    const std::string extension = device == CadDevice::Dxf    ? "dxf"
                                  : device == CadDevice::Iges ? "igs"
                                                              : "txt";
    if (ctx.cad.BatchMode) return ctx.shell.CurrentFileName + "." + extension;
    const auto answer =
        ctx.ui().ChooseSaveFile(UpperAscii(extension), extension + "|*." + extension + "|*.*|*.*",
                                ctx.settings.CadDirectory, ctx.shell.CurrentFileName);
    // A cancel or an empty answer makes CadOpenDrawing set the abort flag.
    if (!answer || answer->empty()) return std::nullopt;
    std::string path = *answer;
    // A point in the file's own name (not in a folder name) means the user gave an extension.
    if (fs::path(path).filename().string().find('.') == std::string::npos) path += "." + extension;
    return path;
}

// Width over height of a character as the drawing's device shows texts.
Real TextWidthFactor(const AppContext& ctx) {
    const CadWriter* writer = ctx.cad.Writer.get();
    // Without a writer the factor from the settings is used.
    return writer ? writer->TextWidthFactor(ctx.settings) : ctx.settings.CadTextWidthFactor;
}

// The dimension label along one axis: the span p1..p2 at q across it.
void DimensionLabel(AppContext& ctx, const std::string& text, std::string upper, std::string lower, Real p1,
                    Real p2, Real q, bool vertical) {
    CadState& cad = ctx.cad;
    const Real s = cad.Scale;
    // After this p1 <= p2, so the short-span test below sees a non-negative length.
    if (p1 > p2) std::swap(p1, p2);
    // Short spans get their arrows outside the extension lines.
    if (s > 0 && (p2 - p1) / s <= 10) std::swap(p1, p2);
    const Real angle = vertical ? 90 : 0;
    // A position along the dimension line and an offset from it (up, or left when vertical).
    auto text_at = [&](const std::string& t, Real along, Real offset) {
        if (vertical)
            CadText(ctx, t, q - offset, along);
        else
            CadText(ctx, t, along, q + offset);
    };
    upper = Trim(upper);
    lower = Trim(lower);
    CadSetTextStyle(ctx, 2, 2.5L * s, 3.5L * s, angle);
    const Real wf = TextWidthFactor(ctx);
    // k is the longer tolerance; together with n it sets the label width that is centered on the
    // span.
    const Real k = static_cast<Real>(std::max(upper.size(), lower.size()));
    const Real n = static_cast<Real>(text.size());
    // Uses the width factor of the main text style set just above.
    const Real toleranceWidth = (k + 1) * 1.8L * cad.Text.widthFactor * s * 1.1L;
    // E.g. n = 4, wf = 1, s = 1 gives 12 for the main text, plus the tolerance width.
    const Real total = n * 2.5L * wf * s * 1.2L + toleranceWidth;
    // The label starts half its width before the middle of the span; the swap above does not
    // change the middle.
    const Real p0 = (p1 + p2) / 2 - total / 2;
    text_at(text, p0, s);

    // The tolerance style is smaller; cad.Text.widthFactor now belongs to it.
    CadSetTextStyle(ctx, 2, 1.8L * s, 2.5L * s, angle);
    // Tolerances start one character after the main text.
    const Real pt = p0 + (n + 1) * 2.5L * cad.Text.widthFactor * s * 1.2L;
    const bool hasUpper = !upper.empty();
    const bool hasLower = !lower.empty();
    if (hasLower && !hasUpper) {
        text_at(lower, pt, 0.5L * s);
    } else if (hasUpper && !hasLower) {
        text_at(upper, pt, 2.5L * s);
    } else if (hasUpper && hasLower) {
        const Real u = ParseReal(upper);
        const Real l = ParseReal(lower);
        // Equal and opposite bounds, e.g. upper "0.1" and lower "-0.1", become a single text at
        // mid height.
        if (u != 0 && u == -l) {
            text_at("\xF1" + upper, pt, 1.25L * s);
        } else {
            // Negative as written, positive with its plus sign, zero not at all.
            auto signedText = [](const std::string& t, Real value) {
                // Only the sign is added; value > 0 implies a non-empty text.
                if (value > 0 && t.front() != '+') return "+" + t;
                return t;
            };
            if (l != 0) text_at(signedText(lower, l), pt, 0.5L * s);
            if (u != 0) text_at(signedText(upper, u), pt, 2.5L * s);
        }
    }

    // The dimension line runs at q between p1 and p2, with an arrow at each end pointing along the
    // axis.
    if (vertical) {
        CadLine(ctx, q, p1, q, p2);
        CadArrow(ctx, q, p1, 90);
        CadArrow(ctx, q, p2, 270);
    } else {
        CadLine(ctx, p1, q, p2, q);
        CadArrow(ctx, p1, q, 0);
        CadArrow(ctx, p2, q, 180);
    }
}

// Dimension texts are placed as left-aligned starts whatever alignment the drawing set.
class LeftAlignment {
public:
    explicit LeftAlignment(CadState& cad) : cad_(cad), h_(cad.AlignHorizontal), v_(cad.AlignVertical) {
        cad.AlignHorizontal = 0;
        cad.AlignVertical = 0;
    }
    ~LeftAlignment() {
        cad_.AlignHorizontal = h_;
        cad_.AlignVertical = v_;
    }
    LeftAlignment(const LeftAlignment&) = delete;
    LeftAlignment& operator=(const LeftAlignment&) = delete;

private:
    CadState& cad_;
    int h_, v_;
};

}  // namespace

void DeleteBlockFiles(AppContext& ctx) {
    // Removal errors are ignored; the list is emptied either way.
    for (const std::string& file : ctx.cad.WrittenBlockFiles) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    ctx.cad.WrittenBlockFiles.clear();
}

// Negative layers become 0, 0 to 31 stay, and higher layers fold into 16 to 31: 40 gives 24, 47
// gives 31, 48 gives 16.
int CadFoldLayer(int layer) {
    if (layer < 0) return 0;
    return layer > 31 ? 16 + layer % 16 : layer;
}

// Layers 1 to 5 take their names from the settings; SelectLayer in the replay matches against
// these names.
std::string CadLayerName(const Settings& settings, int layer) {
    if (layer == 0) return "0";
    if (layer >= 1 && layer <= 5) return settings.LayerNames[static_cast<std::size_t>(layer - 1)];
    return std::to_string(layer);
}

std::string CadBlockFileName(const AppContext& ctx, const std::string& name) {
    // The file is "$name.dx$" in the temp folder, or in the current folder when none is set.
    const std::string file = "$" + name + ".dx$";
    if (ctx.settings.TempDirectory.empty()) return file;
    return (fs::path(ctx.settings.TempDirectory) / file).string();
}

void CadChooseDevice(AppContext& ctx) {
    static const std::vector<std::string> kLabels = {"DXF", "IGES", "Kontrollausgabe auf Bildschirm",
                                                     "Ausgabe auf Laserprinter/Plotter mit KALIPEN", "TXT"};
    // The list offers entries 1 to 5, preselecting the current device.
    const auto choice = ctx.ui().ChooseEntry("CAD-Code", kLabels, CadDeviceNumber(ctx.cad.Device),
                                             ctx.shell.CurrentHelpNumber);
    // A cancel or an out-of-range choice sets the abort flag and leaves the device as it was.
    if (!choice || *choice < 1 || *choice > 5) {
        ctx.AbortFlag = true;
        return;
    }
    ctx.cad.Device = CadDeviceOfNumber(*choice);
    if (ctx.cad.Device == CadDevice::Plotter) SelectPlotterCommandLine(ctx);
}

void CadOpenDrawing(AppContext& ctx, CadDevice device) {
    CadState& cad = ctx.cad;
    if (device == CadDevice::Ask) {
        CadChooseDevice(ctx);
        if (ctx.AbortFlag) return;
        device = cad.Device;
    }
    // Every writer and block state is cleared first, so a failed open leaves no drawing open.
    cad.Writer.reset();
    cad.BlockWriter.reset();
    cad.Recording = false;
    cad.NestingLevel = 0;
    cad.Insert = {};
    cad.OutputFileName.clear();
    const int number = CadDeviceNumber(device);
    // Only device numbers from Dxf to TextList can be opened.
    if (number < CadDeviceNumber(CadDevice::Dxf) || number > CadDeviceNumber(CadDevice::TextList)) {
        ReportError(ctx, "CAD-Code " + std::to_string(number) + " ?");
        return;
    }
    cad.Device = device;

    const auto path = OutputPath(ctx, device);
    if (!path) {
        ctx.AbortFlag = true;
        return;
    }
    std::string error;
    cad.Writer = MakeCadWriter(ctx, device, *path, error);
    if (!cad.Writer) {
        // The writer's error text is reported; the output file name stays empty.
        ReportError(ctx, error);
        return;
    }
    cad.OutputFileName = *path;

    // Alignment, scale, origin and drawing kind are reset only after a successful open.
    cad.AlignHorizontal = 0;
    cad.AlignVertical = 0;
    cad.Scale = 1;
    cad.OriginX = cad.OriginY = 0;
    cad.DrawingKind = 0;
}

void CadSetExtents(AppContext& ctx, Real xmin, Real ymin, Real xmax, Real ymax) {
    CadState& cad = ctx.cad;
    cad.Extents = {xmin, ymin, xmax, ymax};
    CadWriter* writer = cad.Writer.get();
    if (!writer) return;
    // The output file's name without folder or extension goes into the header.
    if (!writer->Header(cad.Extents, fs::path(cad.OutputFileName).stem().string())) {
        ctx.AbortFlag = true;
        return;
    }
    // Border and footer only on writers that draw a sheet frame; the border goes on layer 19.
    if (!writer->DrawsSheetFrame()) return;
    if (ctx.settings.PrintBorder) {
        CadSetLayer(ctx, 19);
        CadRectangle(ctx, xmin, ymin, xmax, ymax);
    }
    if (const auto footer = writer->Footer(cad.Extents)) {
        CadSetLayer(ctx, footer->layer);
        CadSetTextStyle(ctx, 2, footer->width, footer->height, 0);
        CadText(ctx, footer->text, footer->x, footer->y);
    }
}

void CadWriteTables(AppContext& ctx, int kind) {
    if (ctx.cad.Writer) ctx.cad.Writer->Tables(kind);
}

void CadBeginBlocks(AppContext& ctx) {
    // Set before the writer is told, since Target relies on it to route entities into block files.
    ctx.cad.Recording = true;
    if (ctx.cad.Writer) ctx.cad.Writer->BeginBlocks();
}

void CadBeginBlock(AppContext& ctx, const std::string& name) {
    if (ctx.AbortFlag) return;
    CadState& cad = ctx.cad;
    if (!cad.Writer) return;
    // A writer with block definitions of its own records the block itself.
    if (!RecordsBlockFiles(cad)) {
        cad.Writer->BeginBlock(name);
        return;
    }
    std::string error;
    const std::string file = CadBlockFileName(ctx, name);
    // A new block file writer replaces any previous one; failing to create it sets the abort flag.
    cad.BlockWriter = MakeBlockFileWriter(ctx, file, error);
    if (!cad.BlockWriter) {
        ctx.AbortFlag = true;
        return;
    }
    // Each file is listed once, so DeleteBlockFiles removes it once.
    if (std::find(cad.WrittenBlockFiles.begin(), cad.WrittenBlockFiles.end(), file) == cad.WrittenBlockFiles.end())
        cad.WrittenBlockFiles.push_back(file);
}

void CadEndBlock(AppContext& ctx) {
    // An abort raised during the block is cleared here and the block is not finished, so later
    // blocks can still be recorded.
    if (ctx.AbortFlag) {
        ctx.AbortFlag = false;
        return;
    }
    CadState& cad = ctx.cad;
    if (!cad.Writer) return;
    if (!RecordsBlockFiles(cad)) {
        cad.Writer->EndBlock();
        return;
    }
    if (cad.BlockWriter && !cad.BlockWriter->Finish())
        PostMessageLine(ctx.messages, "Invalid temp directory");
    cad.BlockWriter.reset();
}

void CadEndBlocks(AppContext& ctx) {
    ctx.cad.Recording = false;
    if (ctx.cad.Writer) ctx.cad.Writer->EndBlocks();
}

void CadBeginEntities(AppContext& ctx) {
    CadState& cad = ctx.cad;
    if (cad.Writer) cad.Writer->BeginEntities();
    // Drawing kind 2 gets no logos; others get two at 91 % of the width, near the bottom and near
    // the top.
    if (cad.DrawingKind == 2) return;
    const CadExtents& e = cad.Extents;
    const Real x = e.xmin + 0.91L * e.Width();
    // Logo scale follows the sheet size: the width over 480 and the height over 360.
    CadLogo(ctx, "LOGO_2", x, e.ymin + 0.01L * e.Height(), e.Width() / 480, e.Height() / 360);
    CadLogo(ctx, "LOGO_3", x, e.ymin + 0.96L * e.Height(), e.Width() / 480, e.Height() / 360);
}

void CadCloseDrawing(AppContext& ctx) {
    CadState& cad = ctx.cad;
    if (!cad.Writer) return;
    // Result and error are taken before the writer is released.
    const bool written = cad.Writer->Finish();
    const std::string error = cad.Writer->Error();
    // Decided now because RecordsBlockFiles reads the writer, which is released next.
    const bool blockFiles = RecordsBlockFiles(cad);
    cad.Writer.reset();
    cad.BlockWriter.reset();
    cad.Recording = false;
    // The blocks recorded for the drawing go with it.
    if (blockFiles) DeleteBlockFiles(ctx);
    if (!written) {
        ReportError(ctx, error);
        return;
    }
    // The plotter program starts only for a drawing that was written.
    if (cad.Device == CadDevice::Plotter) StartPlotterProgram(ctx);
}

// The factor is multiplied by the symbol scale from the settings; arrows and dimension texts size
// themselves from the result.
void CadSetScale(AppContext& ctx, Real factor) { ctx.cad.Scale = factor * ctx.settings.CadSymbolScale; }

void CadSetOrigin(AppContext& ctx, Real x0, Real y0) {
    ctx.cad.OriginX = x0;
    ctx.cad.OriginY = y0;
}

void CadSetLayer(AppContext& ctx, int layer) {
    CadState& cad = ctx.cad;
    // The layer is folded first, so state and writer see the same number and name.
    const int n = CadFoldLayer(layer);
    cad.Layer = n;
    cad.LayerName = CadLayerName(ctx.settings, n);
    if (CadWriter* writer = Target(ctx)) writer->SetLayer(n, cad.LayerName);
}

void CadSetPenStyle(AppContext& ctx, int style) {
    if (CadWriter* writer = Target(ctx)) writer->SetPenStyle(style);
}

void CadSetTextStyle(AppContext& ctx, int font, Real width, Real height, Real angle) {
    CadState& cad = ctx.cad;
    cad.Text.height = height;
    // Without a width (or a height to relate it to) the text gets the usual narrow shape.
    const Real proportion = (width == 0 || height == 0) ? 0.7L : width / height;
    // CadText uses this factor to estimate text width when aligning.
    cad.Text.widthFactor = ctx.settings.CadTextWidthFactor * proportion;
    cad.Text.rotation = angle;
    cad.Text.oblique = ctx.settings.CadTextAngle;
    if (CadWriter* writer = Target(ctx)) writer->SetTextStyle({font, width, height, angle});
}

void CadSetTextAlign(AppContext& ctx, int horizontal, int vertical) {
    ctx.cad.AlignHorizontal = horizontal;
    ctx.cad.AlignVertical = vertical;
}

void CadLine(AppContext& ctx, Real x1, Real y1, Real x2, Real y2) {
    const CadState& cad = ctx.cad;
    if (CadWriter* writer = Target(ctx))
        writer->Line(x1 + cad.OriginX, y1 + cad.OriginY, x2 + cad.OriginX, y2 + cad.OriginY);
}

void CadMoveTo(AppContext& ctx, Real x, Real y) {
    ctx.cad.CurrentX = x;
    ctx.cad.CurrentY = y;
}

void CadLineTo(AppContext& ctx, Real x, Real y) {
    // The end point becomes the current point, so calls can be chained.
    CadLine(ctx, ctx.cad.CurrentX, ctx.cad.CurrentY, x, y);
    CadMoveTo(ctx, x, y);
}

void CadRectangle(AppContext& ctx, Real x1, Real y1, Real x2, Real y2) {
    // The four sides are drawn from (x1, y1) back to (x1, y1), leaving the current point there.
    CadMoveTo(ctx, x1, y1);
    CadLineTo(ctx, x1, y2);
    CadLineTo(ctx, x2, y2);
    CadLineTo(ctx, x2, y1);
    CadLineTo(ctx, x1, y1);
}

void CadCircle(AppContext& ctx, Real x, Real y, Real r) {
    const CadState& cad = ctx.cad;
    if (CadWriter* writer = Target(ctx)) writer->Circle(x + cad.OriginX, y + cad.OriginY, r);
}

void CadArc(AppContext& ctx, Real x, Real y, Real startAngle, Real endAngle, Real r) {
    // A zero radius draws nothing.
    if (r == 0) return;
    const CadState& cad = ctx.cad;
    if (CadWriter* writer = Target(ctx))
        writer->Arc(x + cad.OriginX, y + cad.OriginY, startAngle, endAngle, r);
}

void CadSolid(AppContext& ctx, Real x1, Real y1, Real x2, Real y2, Real x3, Real y3, Real x4, Real y4) {
    const CadState& cad = ctx.cad;
    const Real ox = cad.OriginX, oy = cad.OriginY;
    if (CadWriter* writer = Target(ctx))
        writer->Solid({x1 + ox, y1 + oy, x2 + ox, y2 + oy, x3 + ox, y3 + oy, x4 + ox, y4 + oy});
}

void CadText(AppContext& ctx, const std::string& text, Real x, Real y) {
    // An empty text draws nothing and touches no state.
    if (text.empty()) return;
    const CadState& cad = ctx.cad;
    const Real n = static_cast<Real>(text.size());
    const Real h = cad.Text.height;
    const Real f = cad.Text.widthFactor;
    // Alignment 1 centers and 2 ends at the point, using the estimated width n·h·f; e.g. 10
    // characters, h = 3.5, f = 0.7 give 24.5, so centering shifts by 12.25.
    if (cad.AlignHorizontal == 1) x -= n * h * f * 0.5L;
    if (cad.AlignHorizontal == 2) x -= n * h * f;
    if (cad.AlignVertical == 1) y -= 0.5L * h;
    if (cad.AlignVertical == 2) y -= h;
    CadWriter* writer = Target(ctx);
    if (!writer) return;
    // DXF and IGES readers take texts in the Windows code page; the text list and the plot
    // file follow the CAD text mode as it stands.
    const bool file = cad.Device == CadDevice::Dxf || cad.Device == CadDevice::Iges;
    std::string written = text;
    // Texts are converted only for writers that ask for it.
    if (writer->ConvertsTexts())
        written = file ? CadFileTextConvert(ctx.settings, text) : CadTextConvert(ctx.settings, text);
    writer->Text(written, x + cad.OriginX, y + cad.OriginY, cad.Text);
}

void CadTextLine(AppContext& ctx, const std::string& text) {
    CadText(ctx, text, ctx.cad.CurrentX, ctx.cad.CurrentY);
    // The next line starts 1.6 text heights lower.
    ctx.cad.CurrentY -= 1.6L * ctx.cad.Text.height;
}

void CadTextLength(AppContext& ctx, const std::string& name, Real value) {
    if (EnglishUnits(ctx.settings))
        CadTextLine(ctx, name + " = " + FormatAutoShift(ctx.settings, value * kInchPerMm, -1) + " in");
    else
        CadTextLine(ctx, name + " = " + FormatAuto(ctx.settings, value) + " mm");
}

void CadTextForce(AppContext& ctx, const std::string& name, Real value) {
    CadTextLine(ctx, name + " = " + FormatForceAuto(ctx.settings, value) + " " + ForceUnit(ctx.settings));
}

void CadTextRate(AppContext& ctx, const std::string& name, Real value) {
    CadTextLine(ctx, name + " = " + FormatRateAuto(ctx.settings, value) + " " + RateUnit(ctx.settings));
}

void CadPolylineBegin(AppContext& ctx, int flags) {
    if (CadWriter* writer = Target(ctx)) writer->PolylineBegin(flags);
}

void CadVertex(AppContext& ctx, Real x, Real y, Real angle) {
    const CadState& cad = ctx.cad;
    if (CadWriter* writer = Target(ctx)) writer->Vertex(x + cad.OriginX, y + cad.OriginY, angle);
}

void CadPolylineEnd(AppContext& ctx) {
    if (CadWriter* writer = Target(ctx)) writer->PolylineEnd();
}

void CadInsert(AppContext& ctx, const std::string& name, Real x, Real y, Real rotation, Real xScale,
               Real yScale) {
    CadWriter* writer = Target(ctx);
    if (!writer) return;
    // A writer without block definitions gets the block drawn out from its block file; the
    // replay's entities pick up the origin in CadLine and the others, so it is applied once either
    // way.
    if (!writer->HoldsBlockDefinitions()) {
        ReplayInsert(ctx, name, x, y, rotation, xScale, yScale);
        return;
    }
    const CadState& cad = ctx.cad;
    writer->Insert(name, x + cad.OriginX, y + cad.OriginY, rotation, xScale, yScale);
}

void CadLogo(AppContext& ctx, const std::string& name, Real x, Real y, Real xScale, Real yScale) {
    const CadWriter* writer = ctx.cad.Writer.get();
    // Nothing happens unless the writer draws a sheet frame and the logo's block file can be
    // opened.
    if (!writer || !writer->DrawsSheetFrame() || !std::ifstream(CadBlockFileName(ctx, name))) return;
    // A logo exists only as a block file. Where blocks are drawn out from such files the insert
    // draws it; an output with block definitions of its own has none for the logo, so it is
    // drawn out there in place.
    if (writer->HoldsBlockDefinitions())
        ReplayInsert(ctx, name, x, y, 0, xScale, yScale);
    else
        CadInsert(ctx, name, x, y, 0, xScale, yScale);
}

void CadArrowHead(AppContext& ctx, Real x, Real y, Real direction, Real halfAngle, Real headLength,
                  Real shaftLength) {
    // The solid has its tip at (x, y), two sides at plus and minus halfAngle, and its fourth
    // corner on the axis; the arrow body extends from the tip in `direction`.
    const PointXY side1 = Toward(x, y, direction + halfAngle, headLength);
    const PointXY side2 = Toward(x, y, direction - halfAngle, headLength);
    const PointXY axis = Toward(x, y, direction, headLength);
    const PointXY shaft = Toward(x, y, direction, shaftLength);
    CadSolid(ctx, x, y, side1.x, side1.y, side2.x, side2.y, axis.x, axis.y);
    // The shaft runs from the tip along the axis; in CadArrow it has the head's length.
    CadLine(ctx, x, y, shaft.x, shaft.y);
}

void CadArrow(AppContext& ctx, Real x, Real y, Real direction) {
    // E.g. scale 1 gives a head and shaft of 3.5 with a half angle of 10 degrees.
    const Real length = 3.5L * ctx.cad.Scale;
    CadArrowHead(ctx, x, y, direction, 10, length, length);
}

void CadDimensionH(AppContext& ctx, const std::string& text, const std::string& upper,
                   const std::string& lower, Real x1, Real y1, Real x2, Real y2, Real yd) {
    LeftAlignment left(ctx.cad);
    CadSetLayer(ctx, 3);
    const Real s = ctx.cad.Scale;
    // The extension lines stop one scale unit beyond the dimension line, on the side away from the
    // first point.
    const Real end = yd < y1 ? yd - s : yd + s;
    CadLine(ctx, x1, y1, x1, end);
    CadLine(ctx, x2, y2, x2, end);
    // Texts are left-aligned here through `left`; the drawing's alignment returns when it goes out
    // of scope.
    DimensionLabel(ctx, text, upper, lower, x1, x2, yd, false);
}

void CadDimensionV(AppContext& ctx, const std::string& text, const std::string& upper,
                   const std::string& lower, Real x1, Real y1, Real x2, Real y2, Real xd) {
    LeftAlignment left(ctx.cad);
    CadSetLayer(ctx, 3);
    const Real s = ctx.cad.Scale;
    // The extension lines stop one scale unit beyond the dimension line, on the side away from the
    // first point.
    const Real end = xd < x1 ? xd - s : xd + s;
    CadLine(ctx, x1, y1, end, y1);
    CadLine(ctx, x2, y2, end, y2);
    DimensionLabel(ctx, text, upper, lower, y1, y2, xd, true);
}

void CadMoveTo3D(AppContext& ctx, Real x, Real y, Real z) {
    ctx.cad.Current3dX = x;
    ctx.cad.Current3dY = y;
    ctx.cad.Current3dZ = z;
}

void CadLineTo3D(AppContext& ctx, Real x, Real y, Real z) {
    CadState& cad = ctx.cad;
    // The origin shifts x and y only; z is passed unchanged.
    if (CadWriter* writer = Target(ctx))
        writer->Line3D(cad.Current3dX + cad.OriginX, cad.Current3dY + cad.OriginY, cad.Current3dZ,
                       x + cad.OriginX, y + cad.OriginY, z);
    // The end point becomes the current 3D point.
    CadMoveTo3D(ctx, x, y, z);
}

}  // namespace doza
