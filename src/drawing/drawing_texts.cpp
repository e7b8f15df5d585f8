// The spring's drawing texts and their form.
#include "drawing/drawing_texts.h"

#include "base/app_context.h"
#include "base/program_identity.h"

namespace doza {

void EditDrawingTexts(AppContext& ctx) {
    SpringRecord& spring = ctx.spring;
    Ui::DrawingTextsForm form;
    form.caption = kProgramTitle;
    form.name = spring.DrawingName;
    form.name2 = spring.DrawingName2;
    form.number = spring.DrawingNo;
    form.remark1 = spring.RemarkLines[1];
    form.remark2 = spring.RemarkLines[2];
    form.nameLimit = static_cast<int>(kDrawingNameLimit);
    form.name2Limit = static_cast<int>(kDrawingName2Limit);
    form.numberLimit = static_cast<int>(kDrawingNoLimit);
    form.remarkLimit = static_cast<int>(kRemarkLineLimit);
    if (!ctx.ui().EditDrawingTexts(form)) {
        ctx.AbortFlag = true;
        return;
    }
    const SpringRecord before = spring;
    spring.DrawingName = form.name;
    spring.DrawingName2 = form.name2;
    spring.DrawingNo = form.number;
    spring.RemarkLines[1] = form.remark1;
    spring.RemarkLines[2] = form.remark2;
    // Cuts every text to its width and rebuilds the first remark line from name and number.
    NormalizeDrawingTexts(spring);
    // Edited texts are part of the project: closing asks to save them.
    if (spring.DrawingName != before.DrawingName || spring.DrawingName2 != before.DrawingName2 ||
        spring.DrawingNo != before.DrawingNo || spring.RemarkLines != before.RemarkLines)
        ctx.shell.ModifiedFlag = true;
}

}  // namespace doza
