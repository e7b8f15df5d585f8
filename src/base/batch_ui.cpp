// The UI of command-line runs: messages to standard error in UTF-8, every question answered as Cancel.
#include "base/batch_ui.h"

#include "report/code_pages.h"

namespace doza {

BatchUi::BatchUi(std::ostream& out) : out_(out) {}

void BatchUi::Write(const std::string& prefix, const std::string& text) {
    out_ << "doza13: " << prefix << Cp850ToUtf8(text) << '\n';
    out_.flush();
}

void BatchUi::ShowMessage(const std::string& text) { Write("", text); }
void BatchUi::ShowError(const std::string& text) { Write("Fehler : ", text); }
void BatchUi::ShowInformation(const std::string& text) { Write("Meldung: ", text); }

Answer BatchUi::AskYesNoCancel(const std::string& question) {
    Write("", question + " -> Abbrechen");
    return Answer::Cancel;
}

bool BatchUi::InputText(const std::string& caption, const std::string& prompt, std::string&,
                        int) {
    Write("", caption + (prompt.empty() ? "" : ": " + prompt) + " -> Abbrechen");
    return false;
}

// A choice nobody makes is named, so the run's ending is not a mystery.
std::optional<int> BatchUi::ChooseEntry(const std::string& prompt, const std::vector<std::string>&, int,
                                        int) {
    Write("", prompt + " -> Abbrechen");
    return std::nullopt;
}

}  // namespace doza
