// The A4 sheet: frame, title block, change table, approval rows, notices, margin lines and logo.
#include "drawing/sheet_frame.h"

#include <algorithm>

#include "cad/cad_layer.h"
#include "report/date_time.h"
#include "base/app_context.h"
#include "base/program_identity.h"
#include "spring/project_file.h"

namespace doza {

namespace {

// Rows of the change table shown on the sheet; older entries scroll out.
constexpr std::size_t kChangeRowsShown = 8;
// Pitch of the change rows and of the approval rules: eight pitches down from y 43 end at 9.4,
// where the title block's inner line lies.
constexpr Real kRowPitch = 4.2L;
constexpr std::size_t kMarginFileNameLimit = 150;

// Takes angle, height and width, and hands them on with font 2 in the order width, height, angle.
void TextStyle(AppContext& ctx, Real angle, Real height, Real width) { CadSetTextStyle(ctx, 2, width, height, angle); }

void SheetLines(AppContext& ctx) {
    CadSetLayer(ctx, 5);
    // Outer frame of the drawing area; the line at y 43 tops the title block and the change table.
    CadRectangle(ctx, 18, 5, 205, 292);
    CadLine(ctx, 18, 43, 205, 43);

    CadSetLayer(ctx, 4);
    CadLine(ctx, 73, 5, 73, 43);
    CadLine(ctx, 116, 5, 116, 43);
    CadLine(ctx, 73, 22, 205, 22);
    CadLine(ctx, 192, 9.4L, 192, 22);

    CadSetLayer(ctx, 3);
    // Layer 3 holds the 210 x 297 sheet edge and the rules of the change table (x 18..73) and the
    // approval rows (x 73..116).
    CadRectangle(ctx, 0, 0, 210, 297);
    RuleLines(ctx, 8, 18, 43, 73 - 18, kRowPitch);
    RuleLines(ctx, 4, 73, 43, 116 - 73, kRowPitch);
    CadLine(ctx, 26, 5, 26, 43);
    CadLine(ctx, 52, 5, 52, 43);
    CadLine(ctx, 65, 5, 65, 43);
    CadLine(ctx, 82, 22, 82, 43);
    CadLine(ctx, 98, 22, 98, 43);
    CadLine(ctx, 73, 9.4L, 205, 9.4L);
    CadLine(ctx, 160, 5, 160, 9.4L);
    CadLine(ctx, 192, 14, 205, 14);
    // Centring mark on the left edge.
    CadLine(ctx, 0, 148.5L, 15, 148.5L);
}

void FixedTexts(AppContext& ctx) {
    TextStyle(ctx, 0, 1.6L, 1.3L);
    CadText(ctx, "Zust.", 19, 6);
    CadText(ctx, "\x8E" "nderung", 30, 6);
    CadText(ctx, "Datum", 54, 6);
    CadText(ctx, "Name", 65.6L, 6);

    TextStyle(ctx, 0, 1.8L, 1.5L);
    CadText(ctx, "Datum", 85, 39.8L);
    CadText(ctx, "Name", 100, 39.8L);
    CadText(ctx, "Bearb.", 74, 35.6L);
    CadText(ctx, "Gepr.", 74, 31.4L);
    CadText(ctx, "Norm", 74, 27.2L);
    CadText(ctx, ctx.settings.FourthRowLabel, 74, 23.2L);
    CadText(ctx, "Blatt", 194, 18);
    CadText(ctx, "Bl.", 200, 10.4L);
}

void ProtectionNotices(AppContext& ctx) {
    static const struct {
        Real x;
        const char* english;
        const char* german;
    } kLines[] = {
        {4, "Copying of this document and giving it to other and the use",
         "Weitergabe sowie Vervielf\x84ltigung dieser Unterlage, Ver-"},
        {6.7L, "or communication of the contents therof, are forbidden with-",
         "wertung und Mitteilung ihres Inhalts nicht gestattet, soweit"},
        {9.4L, "out express authority. Offenders are liable to the payment",
         "nicht ausdr\x81" "cklich zugestanden. Zuwiderhandlungen verpflich-"},
        {12.1L, "of damages. All rights are reserved in the event of the grant",
         "ten zu Schadensersatz. Alle Rechte f\x81r den Fall der Patent-"},
        {14.8L, "of a patent or the registration of a utility model or design.",
         "erteilung oder Gebrauchsmuster-Eintragung vorbehalten."},
    };
    // Rotated 90 degrees, the notices stand in the margin left of the frame at x 18, one line per
    // column from x 4 to 14.8: English from y 10, German from y 200.
    TextStyle(ctx, 90, 1.8L, 1.5L);
    for (const auto& line : kLines) {
        CadText(ctx, line.english, line.x, 10);
        CadText(ctx, line.german, line.x, 200);
    }
}

void ApprovalValues(AppContext& ctx) {
    const DrawingInfo& info = ctx.docs.Info;
    TextStyle(ctx, 0, 1.8L, 1.5L);
    const struct {
        const ApprovalRow& row;
        Real y;
    } rows[] = {{info.Drawn, 35.6L}, {info.Approved, 31.2L}, {info.NormCheck, 27.0L}, {info.FourthRow, 23.0L}};
    for (const auto& r : rows) {
        CadText(ctx, r.row.Date, 83.5L, r.y);
        CadText(ctx, r.row.Name, 100, r.y);
    }
    // Replacement notes appear only when set, in the bottom strip on either side of the divider at
    // x 160.
    if (!info.Replaces.empty()) CadText(ctx, "Ersatz f\x81r " + info.Replaces, 118, 6.5L);
    if (!info.ReplacedBy.empty()) CadText(ctx, "Ersetzt durch " + info.ReplacedBy, 162, 6.5L);
}

void FreeTexts(AppContext& ctx) {
    const DrawingInfo& info = ctx.docs.Info;
    // FreeTextCount may claim more texts than the list holds; the smaller of the two is drawn.
    const std::size_t count = std::min(info.FreeTextCount, info.FreeTexts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const FreeText& text = info.FreeTexts[i];
        // Without a height the text takes the style of the one before it.
        if (text.h > 0) TextStyle(ctx, text.phi, text.h, 0.8L * text.h);
        CadText(ctx, text.Text, text.x, text.y);
    }
}

void DrawingTexts(AppContext& ctx, const std::string& name, const std::string& name2, const std::string& number) {
    // Layer 5 also stays in force for the margin lines and maker line drawn after these texts.
    CadSetLayer(ctx, 5);
    TextStyle(ctx, 0, 5, 4);
    CadText(ctx, name, 120, 32.5L);
    CadText(ctx, number, 120, 12);
    TextStyle(ctx, 0, 3.5L, 2.8L);
    CadText(ctx, name2, 120, 25);
}

void MarginLines(AppContext& ctx) {
    const Settings& settings = ctx.settings;
    TextStyle(ctx, 0, 1.5L, 1.2L);
    if (!settings.HideFileName && !ctx.shell.CurrentFileName.empty()) {
        std::string file = ProjectFullName(ctx, ctx.shell.CurrentFileName);
        // The full project path is cut to 150 characters and written at y 1, below the frame's
        // bottom at y 5.
        if (file.size() > kMarginFileNameLimit) file.resize(kMarginFileNameLimit);
        CadText(ctx, file, 18, 1);
    }
    if (!settings.HideDateTime) CadText(ctx, TodayText(settings) + " " + TimeText(), 186, 1);
}

void MakerLineAndLogo(AppContext& ctx) {
    const Settings& settings = ctx.settings;
    TextStyle(ctx, 0, 3.5L, 3);
    if (!settings.HideMakerLine)
        CadText(ctx, std::string("ZOLTREM   ") + kProgramTitle + "  V" + kVersionText, 1, 300);
    if (!settings.HideSheetLogo) CadLogo(ctx, "logo_1", 75, 10, 1, 1);
}

}  // namespace

std::string ChangeIndexText(int style, int number) {
    // Numbers 1..26 become letters, uppercase for style 2 and lowercase otherwise (3 gives C or
    // c). Style 1 and any other number give digits.
    switch (style) {
        case 1:
            return std::to_string(number);
        case 2:
            return number >= 1 && number <= 26 ? std::string(1, static_cast<char>(64 + number)) : std::to_string(number);
        default:
            return number >= 1 && number <= 26 ? std::string(1, static_cast<char>(96 + number)) : std::to_string(number);
    }
}

void RuleLines(AppContext& ctx, int count, Real x, Real y, Real length, Real pitch) {
    // The first line lies one pitch below y, the others one pitch apart downwards, each `length`
    // long from x.
    for (int i = 1; i <= count; ++i) {
        const Real yi = y - pitch * static_cast<Real>(i);
        CadLine(ctx, x, yi, x + length, yi);
    }
}

// 5 is added around the 210 x 297 sheet, and y reaches 310 so that the maker line at y 300 is
// included.
void SheetExtents(AppContext& ctx) { CadSetExtents(ctx, -5, -5, 225, 310); }

void DrawChangeRows(AppContext& ctx) {
    const std::vector<ChangeEntry>& changes = ctx.docs.Changes;
    if (changes.empty()) return;
    CadSetLayer(ctx, 3);
    TextStyle(ctx, 0, 1.7L, 1.3L);
    const std::size_t n = changes.size();
    // Only the last eight entries are shown: with 11 changes, entries 4..11 are written, and entry
    // 4 lands in row k = 1.
    const std::size_t first = n <= kChangeRowsShown ? 1 : n - kChangeRowsShown + 1;
    for (std::size_t j = first, k = 1; j <= n; ++j, ++k) {
        const ChangeEntry& entry = changes[j - 1];
        // Row k sits at 6.5 + 4.2 k, from 10.7 up to 40.1, one row between each pair of rules, so
        // newer entries stand higher.
        const Real y = 6.5L + kRowPitch * static_cast<Real>(k);
        // The index shows the entry's number j in the whole list, not its row k.
        CadText(ctx, ChangeIndexText(ctx.settings.ChangeIndexStyle, static_cast<int>(j)), 21, y);
        CadText(ctx, entry.ChangeText, 27, y);
        CadText(ctx, entry.Date, 52.5L, y);
        CadText(ctx, entry.Editor, 66, y);
    }
}

void DrawSheetFrame(AppContext& ctx, const std::string& name, const std::string& name2, const std::string& number) {
    if (ctx.AbortFlag) return;
    // The sheet carries its own logo; no automatic logo inserts.
    ctx.cad.DrawingKind = 2;
    // Lines come before texts. The order also carries state: a first free text without a height
    // takes the style of ApprovalValues, or of DrawChangeRows when changes exist, and everything
    // from DrawingTexts on goes to layer 5.
    SheetLines(ctx);
    FixedTexts(ctx);
    ProtectionNotices(ctx);
    ApprovalValues(ctx);
    DrawChangeRows(ctx);
    FreeTexts(ctx);
    DrawingTexts(ctx, name, name2, number);
    MarginLines(ctx);
    MakerLineAndLogo(ctx);
}

}  // namespace doza
