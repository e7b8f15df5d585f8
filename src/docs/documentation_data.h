// Documentation data of the spring: change log, drawing information, linked documents.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/real.h"

namespace doza {

inline constexpr std::size_t kMaxChangeEntries = 25;
inline constexpr std::size_t kChangeTextLimit = 20;
inline constexpr std::size_t kChangeDateLimit = 10;
inline constexpr std::size_t kChangeEditorLimit = 5;

inline constexpr std::size_t kReplacementLimit = 15;  // "Ersatz für", "Ersetzt durch"
inline constexpr std::size_t kApprovalDateLimit = 10;
inline constexpr std::size_t kApprovalNameLimit = 10;
inline constexpr std::size_t kMaxFreeTexts = 8;
inline constexpr std::size_t kFreeTextLimit = 80;

inline constexpr std::size_t kDocumentCount = 5;
inline constexpr std::size_t kDocumentFieldLimit = 50;
// The program that opens a linked document unless the user names another one.
inline constexpr const char* kDefaultDocumentProgram = "xdg-open";

// One entry of the drawing change log. The description may hold several lines; its line
// breaks are held as CR LF, as a multi-line edit delivers them.
struct ChangeEntry {
    std::string ChangeText;  // "Änderungstext"
    std::string Date;        // "Datum"
    std::string Editor;      // "Bearbeiter"
    std::string Description; // "Beschreibung"
};

// A text placed freely on the production drawing.
struct FreeText {
    Real x = 0;
    Real y = 0;
    Real h = 0;
    Real phi = 0;  // degrees
    std::string Text;
};

// Date and name of one row of the title block's approval rows.
struct ApprovalRow {
    std::string Date;
    std::string Name;
};

// What the title block shows besides the spring's own texts.
struct DrawingInfo {
    std::string Replaces;    // "Ersatz für"
    std::string ReplacedBy;  // "Ersetzt durch"
    ApprovalRow Drawn;       // "Bearb."
    ApprovalRow Approved;    // "Gepr."
    ApprovalRow NormCheck;   // "Norm"
    ApprovalRow FourthRow;   // labelled by the configuration
    std::size_t FreeTextCount = 0;
    std::array<FreeText, kMaxFreeTexts> FreeTexts{};
};

// A document opened with an external program: the program, a blank and the file.
struct DocumentLink {
    std::string Program = kDefaultDocumentProgram;
    std::string File;
};

struct DocumentationData {
    std::vector<ChangeEntry> Changes;  // at most kMaxChangeEntries
    DrawingInfo Info;
    std::array<DocumentLink, kDocumentCount> Documents{};
};

// Cuts every text to its width and the lists to their limits.
void NormalizeDocumentation(DocumentationData& docs);

// "New project": the change log is emptied, the replacement texts and all approval dates and
// names are cleared, and the drawn date becomes `today`. Free texts and documents stay.
void ResetForNewProject(DocumentationData& docs, const std::string& today);

}  // namespace doza
