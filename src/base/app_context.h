// The application context: the one instance of every process-wide state record.
// Procedures receive it by reference; tests build a fresh one per case.
#pragma once

#include <string>
#include <vector>

#include "cad/cad_state.h"
#include "config/settings.h"
#include "docs/documentation_data.h"
#include "drawing/diagram_state.h"
#include "exchange/exchange_state.h"
#include "graphics/display_list.h"
#include "help/help_state.h"
#include "report/message_log.h"
#include "report/text_output_state.h"
#include "base/shell_state.h"
#include "base/text_file.h"
#include "base/ui.h"
#include "spring/material_table.h"
#include "spring/spring_record.h"
#include "tables/dbf_table.h"
#include "tables/print_settings.h"

namespace doza {

struct AppContext {
    explicit AppContext(Ui& userInterface) : ui_(&userInterface) {}
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Ui& ui() { return *ui_; }
    // The GUI replaces the batch UI once its window exists.
    void SetUi(Ui& userInterface) { ui_ = &userInterface; }

    SpringRecord spring;
    ShellState shell;
    Settings settings;
    MessageLog messages;
    TextOutputState textOutput;
    CadState cad;
    DiagramState diagram;
    DisplayList display;
    DocumentationData docs;
    HelpState help;
    DbfTable table;  // the one open dBase table
    PrintState print;  // graphics printing: values in force, stored setting chosen last
    ExchangeState exchange;
    // Data files read once per process and again only when their file changed: the material
    // table that every project load looks its material up in, and the error descriptions.
    CachedFile<MaterialTableImage> materialTable;
    CachedFile<std::vector<std::string>> errorDescriptions;
    bool AbortFlag = false;

    // Folder of the program and its delivered data files (material table, error descriptions,
    // help texts); the program's own folder unless a test points it elsewhere.
    std::string ProgramDirectory;

private:
    Ui* ui_;
};

}  // namespace doza
