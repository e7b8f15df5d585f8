// The entry point the program looks up when it loads the window module.
#include "main_window.h"

extern "C" __attribute__((visibility("default"))) int doza13_run_gui(int argc, char** argv,
                                                                     const char* programDirectory) {
    return doza::RunGui(argc, argv, programDirectory);
}
