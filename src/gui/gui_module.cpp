// The entry point the program looks up when it loads the window module.
#include <cstdio>
#include <exception>

#include "main_window.h"

extern "C" __attribute__((visibility("default"))) int doza13_run_gui(int argc, char** argv,
                                                                     const char* programDirectory) {
    // The program and this module keep separate C++ runtimes: nothing may be thrown across.
    try {
        return doza::RunGui(argc, argv, programDirectory);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "doza13: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "doza13: unexpected failure in the window\n");
    }
    return 1;
}
