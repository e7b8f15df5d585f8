// The wave spring record: its drawing texts cut to their limits.
#include "spring/spring_record.h"

#include "report/text_functions.h"

namespace doza {

namespace {
}  // namespace

void NormalizeDrawingTexts(SpringRecord& spring) {
    spring.DrawingName = CutTo(spring.DrawingName, kDrawingNameLimit);
    spring.DrawingName2 = CutTo(spring.DrawingName2, kDrawingName2Limit);
    spring.DrawingNo = CutTo(spring.DrawingNo, kDrawingNoLimit);
    for (auto& line : spring.RemarkLines) line = CutTo(line, kRemarkLineLimit);
    spring.RemarkLines[0] = spring.DrawingName + "  Zeichn.Nr.: " + spring.DrawingNo;
    spring.RemarkLines[0] = CutTo(spring.RemarkLines[0], kRemarkLineLimit);
}

}  // namespace doza
