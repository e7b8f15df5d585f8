// The UI of command-line runs: messages go to standard error, nobody is asked anything.
#pragma once

#include <ostream>

#include "base/ui.h"

namespace doza {

// Every prompt is echoed with "-> Abbrechen" and answered as refusal: Cancel, false or no entry.
// IsInteractive reports false.
class BatchUi : public Ui {
public:
    explicit BatchUi(std::ostream& out);

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& question) override;
    bool InputText(const std::string& caption, const std::string& prompt, std::string& value,
                   int maxLength) override;
    std::optional<int> ChooseEntry(const std::string& prompt, const std::vector<std::string>& entries,
                                   int current, int helpNumber) override;
    bool IsInteractive() const override { return false; }

private:
    // Prefixes each line with the program name, converts the CP850 text to UTF-8 and flushes after
    // every line.
    void Write(const std::string& prefix, const std::string& text);
    // Held by reference, so the stream must outlive the object.
    std::ostream& out_;
};

}  // namespace doza
