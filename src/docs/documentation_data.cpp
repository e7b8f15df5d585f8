// The spring's change log, drawing information and linked documents.
#include "docs/documentation_data.h"

#include "report/text_functions.h"

namespace doza {

namespace {
// Cuts date and name of one approval row to 10 characters each.
void CutRow(ApprovalRow& row) {
    row.Date = CutTo(row.Date, kApprovalDateLimit);
    row.Name = CutTo(row.Name, kApprovalNameLimit);
}
}  // namespace

// Keeps the first 25 change entries and drops any later ones. Descriptions are not cut.
// FreeTextCount is capped at 8, while the cut to 80 characters applies to all eight free text
// slots, used or not.
void NormalizeDocumentation(DocumentationData& docs) {
    if (docs.Changes.size() > kMaxChangeEntries) docs.Changes.resize(kMaxChangeEntries);
    for (auto& entry : docs.Changes) {
        entry.ChangeText = CutTo(entry.ChangeText, kChangeTextLimit);
        entry.Date = CutTo(entry.Date, kChangeDateLimit);
        entry.Editor = CutTo(entry.Editor, kChangeEditorLimit);
    }
    DrawingInfo& info = docs.Info;
    info.Replaces = CutTo(info.Replaces, kReplacementLimit);
    info.ReplacedBy = CutTo(info.ReplacedBy, kReplacementLimit);
    CutRow(info.Drawn);
    CutRow(info.Approved);
    CutRow(info.NormCheck);
    CutRow(info.FourthRow);
    if (info.FreeTextCount > kMaxFreeTexts) info.FreeTextCount = kMaxFreeTexts;
    for (auto& text : info.FreeTexts) text.Text = CutTo(text.Text, kFreeTextLimit);
    for (auto& link : docs.Documents) {
        link.Program = CutTo(link.Program, kDocumentFieldLimit);
        link.File = CutTo(link.File, kDocumentFieldLimit);
    }
}

// Free texts and documents are left untouched.
void ResetForNewProject(DocumentationData& docs, const std::string& today) {
    docs.Changes.clear();
    DrawingInfo& info = docs.Info;
    info.Replaces.clear();
    info.ReplacedBy.clear();
    info.Drawn = {};
    info.Approved = {};
    info.NormCheck = {};
    info.FourthRow = {};
    info.Drawn.Date = today;
    // The date is cut to the approval date width, so a longer text for today is shortened to 10
    // characters.
    info.Drawn.Date = CutTo(info.Drawn.Date, kApprovalDateLimit);
}

}  // namespace doza
