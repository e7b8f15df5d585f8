// The wave spring record: its drawing texts cut to their limits, the counts of its turns.
#include "spring/spring_record.h"

#include "report/text_functions.h"

namespace doza {

// Z above 1 is not enough on its own: a spring stored as Single counts as one turn whatever Z
// holds.
bool IsMultiTurn(const SpringRecord& spring) {
    return spring.Z > 1 && spring.Arrangement != SpringArrangement::Single;
}

// Example: Z = 3 crest to crest gives 3; the same Z nested or single gives 1.
Real SeriesTurns(const SpringRecord& spring) {
    return IsMultiTurn(spring) && spring.Arrangement == SpringArrangement::CrestToCrest ? spring.Z : 1;
}

Real ParallelTurns(const SpringRecord& spring) {
    return IsMultiTurn(spring) && spring.Arrangement == SpringArrangement::Nested ? spring.Z : 1;
}

Real SolidLayers(const SpringRecord& spring) {
    if (!IsMultiTurn(spring)) return 1;
    // Example: Z = 3 with shim ends gives 3 + 2 = 5 layers.
    return spring.Z + (spring.ShimEnds ? 2 : 0);
}

Real TurnFreeHeight(const SpringRecord& spring) {
    if (!IsMultiTurn(spring)) return spring.L0;
    const Real shims = spring.ShimEnds ? 2 * spring.t : 0;
    // Example: L0 = 9, t = 0.8, Z = 3 with shims gives (9 - 1.6) / 3 ≈ 2.47 crest to crest, or 9 -
    // 1.6 - 2 · 0.8 = 5.8 nested.
    if (spring.Arrangement == SpringArrangement::CrestToCrest) return (spring.L0 - shims) / spring.Z;
    return spring.L0 - shims - (spring.Z - 1) * spring.t;
}

void NormalizeDrawingTexts(SpringRecord& spring) {
    spring.DrawingName = CutTo(spring.DrawingName, kDrawingNameLimit);
    spring.DrawingName2 = CutTo(spring.DrawingName2, kDrawingName2Limit);
    spring.DrawingNo = CutTo(spring.DrawingNo, kDrawingNoLimit);
    // The texts are cut first, so the first remark line is rebuilt from the cut name and number
    // and replaces whatever it held.
    for (auto& line : spring.RemarkLines) line = CutTo(line, kRemarkLineLimit);
    spring.RemarkLines[0] = spring.DrawingName + "  Zeichn.Nr.: " + spring.DrawingNo;
    spring.RemarkLines[0] = CutTo(spring.RemarkLines[0], kRemarkLineLimit);
}

}  // namespace doza
