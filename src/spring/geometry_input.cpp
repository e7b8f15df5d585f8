// The geometry dialog's model: fields, labels, storing, the unit switch and the copy buttons.
#include "spring/geometry_input.h"

#include "base/app_context.h"
#include "report/code_pages.h"
#include "report/number_format.h"
#include "report/text_functions.h"

namespace doza {

const std::array<GeometryFieldInfo, kGeometryFieldCount>& GeometryFields() {
    // The table is built once, on the first call. Its order matches the GeometryField enum, and N
    // alone has no unit label.
    static const std::array<GeometryFieldInfo, kGeometryFieldCount> fields{{
        {"Edit_de", "Label_deu", Utf8ToCp850("Außendurchmesser De")},
        {"Edit_di", "Label_diu", Utf8ToCp850("Innendurchmesser Di")},
        {"Edit_t", "Label_tu", Utf8ToCp850("Federstärke t")},
        {"Edit_h0", "Label_h0u", Utf8ToCp850("Federhöhe L0")},
        {"Edit_N", "", Utf8ToCp850("Anzahl Wellen N")},
        {"Edit_h1", "Label_h1u", Utf8ToCp850("Einbaulänge L1")},
        {"Edit_h2", "Label_h2u", Utf8ToCp850("Einbaulänge L2")},
    }};
    return fields;
}

GeometryTexts GeometryFieldTexts(const AppContext& ctx) {
    const Settings& settings = ctx.settings;
    const SpringRecord& spring = ctx.spring;
    // Lengths use FormatThickness in the current unit; N is a count and uses FormatAuto.
    return {FormatThickness(settings, spring.De), FormatThickness(settings, spring.Di),
            FormatThickness(settings, spring.t),  FormatThickness(settings, spring.L0),
            FormatAuto(settings, spring.N),       FormatThickness(settings, spring.L1),
            FormatThickness(settings, spring.L2)};
}

void StoreGeometryFields(AppContext& ctx, const GeometryTexts& texts) {
    const Settings& settings = ctx.settings;
    SpringRecord& spring = ctx.spring;
    // Each field is read even when unchanged, so a text that is not a number sets its value to 0.
    spring.De = ParseLength(settings, texts[kFieldDe]);
    spring.Di = ParseLength(settings, texts[kFieldDi]);
    spring.L0 = ParseLength(settings, texts[kFieldL0]);
    // N is read without any unit conversion.
    spring.N = ParseReal(texts[kFieldN]);
    spring.t = ParseLength(settings, texts[kFieldT]);
    spring.L1 = ParseLength(settings, texts[kFieldL1]);
    spring.L2 = ParseLength(settings, texts[kFieldL2]);
}

GeometryTexts ToggleGeometryUnits(AppContext& ctx, const GeometryTexts& texts) {
    // The texts are stored while the old unit is still set, so ParseLength reads them in that
    // unit. The fields are then refilled from the record in the new unit.
    StoreGeometryFields(ctx, texts);
    ToggleUnits(ctx.settings);
    return GeometryFieldTexts(ctx);
}

std::string GeometryUnitText(const AppContext& ctx) { return LengthUnit(ctx.settings); }

// The text is copied as typed, not as a parsed value.
void CopyL0ToL1(GeometryTexts& texts) { texts[kFieldL1] = texts[kFieldL0]; }

void CopyThicknessToL2(GeometryTexts& texts) { texts[kFieldL2] = texts[kFieldT]; }

bool RunGeometryDialog(AppContext& ctx) {
    // The help number is set before the dialog opens, so help asked for inside the dialog gets
    // this topic.
    ctx.shell.CurrentHelpNumber = kGeometryHelpNumber;
    // OK and the close box both clear AbortFlag, but only OK returns true. Cancel falls through
    // and sets AbortFlag.
    switch (ctx.ui().EditGeometry(ctx)) {
        case FormEnd::Ok:
            ctx.AbortFlag = false;
            return true;
        case FormEnd::Closed:
            ctx.AbortFlag = false;
            return false;
        case FormEnd::Cancel:
            break;
    }
    ctx.AbortFlag = true;
    return false;
}

}  // namespace doza
