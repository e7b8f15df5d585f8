#include "spring/spring_record.h"

namespace doza {

namespace {
void CutTo(std::string& text, std::size_t limit) {
    if (text.size() > limit) text.resize(limit);
}
}  // namespace

void NormalizeDrawingTexts(SpringRecord& spring) {
    CutTo(spring.DrawingName, kDrawingNameLimit);
    CutTo(spring.DrawingName2, kDrawingName2Limit);
    CutTo(spring.DrawingNo, kDrawingNoLimit);
    for (auto& line : spring.RemarkLines) CutTo(line, kRemarkLineLimit);
    spring.RemarkLines[0] = spring.DrawingName + "  Zeichn.Nr.: " + spring.DrawingNo;
    CutTo(spring.RemarkLines[0], kRemarkLineLimit);
}

}  // namespace doza
