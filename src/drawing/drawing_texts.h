// The drawing texts of the spring (name, second name line, number, remark lines) edited in
// their form.
#pragma once

namespace doza {

struct AppContext;

// Shows the drawing texts form; OK stores the texts cut to their widths and rebuilds the
// first remark line from name and number; Cancel sets AbortFlag and stores nothing.
void EditDrawingTexts(AppContext& ctx);

}  // namespace doza
