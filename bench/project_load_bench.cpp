// Loading and calculating project files in one process: files per second.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/app_context.h"
#include "base/scripted_ui.h"
#include "spring/calculation.h"
#include "spring/project_file.h"

namespace {

void LoadAndCalculateProject(benchmark::State& state) {
    // The example project and the material table are copied into a fresh temporary folder, so
    // every load reads those copies.
    std::string folder = (std::filesystem::temp_directory_path() / "doza-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    std::filesystem::copy_file(DOZA_SOURCE_DIR "/data/examples/ring.z13", folder + "/ring.z13");
    std::filesystem::copy_file(DOZA_SOURCE_DIR "/data/zel9wst.dbf", folder + "/zel9wst.dbf");
    doza::ScriptedUi ui;
    doza::AppContext ctx(ui);
    // All four directories point at the copy, so both files are found there.
    for (std::string* directory : {&ctx.shell.StartDirectory, &ctx.settings.TempDirectory, &ctx.settings.DataDirectory,
                                   &ctx.settings.DbfDirectory})
        *directory = folder;
    for (auto _ : state) {
        // The flag is reset before each load, so an abort in one iteration does not carry into the
        // next.
        ctx.AbortFlag = false;
        if (!doza::LoadProject(ctx, folder + "/ring.z13")) state.SkipWithError("loading failed");
        doza::CalculateSpring(ctx);
        benchmark::DoNotOptimize(ctx.spring);
    }
    // One item per iteration: the report reads as project files per second.
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(LoadAndCalculateProject)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
