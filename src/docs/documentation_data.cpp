#include "docs/documentation_data.h"

namespace doza {

namespace {
void CutTo(std::string& text, std::size_t limit) {
    if (text.size() > limit) text.resize(limit);
}

void CutRow(ApprovalRow& row) {
    CutTo(row.Date, kApprovalDateLimit);
    CutTo(row.Name, kApprovalNameLimit);
}
}  // namespace

void NormalizeDocumentation(DocumentationData& docs) {
    if (docs.Changes.size() > kMaxChangeEntries) docs.Changes.resize(kMaxChangeEntries);
    for (auto& entry : docs.Changes) {
        CutTo(entry.ChangeText, kChangeTextLimit);
        CutTo(entry.Date, kChangeDateLimit);
        CutTo(entry.Editor, kChangeEditorLimit);
    }
    DrawingInfo& info = docs.Info;
    CutTo(info.Replaces, kReplacementLimit);
    CutTo(info.ReplacedBy, kReplacementLimit);
    CutRow(info.Drawn);
    CutRow(info.Approved);
    CutRow(info.NormCheck);
    CutRow(info.FourthRow);
    if (info.FreeTextCount > kMaxFreeTexts) info.FreeTextCount = kMaxFreeTexts;
    for (auto& text : info.FreeTexts) CutTo(text.Text, kFreeTextLimit);
    for (auto& link : docs.Documents) {
        CutTo(link.Program, kDocumentFieldLimit);
        CutTo(link.File, kDocumentFieldLimit);
    }
}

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
    CutTo(info.Drawn.Date, kApprovalDateLimit);
}

}  // namespace doza
