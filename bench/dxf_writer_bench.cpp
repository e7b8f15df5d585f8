// Writing a DXF of one million lines through the entity layer, against the floor: a loop that
// writes the same bytes with the C library's buffered output.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cad/cad_layer.h"
#include "base/app_context.h"
#include "base/scripted_ui.h"

namespace {

constexpr int kLines = 1000000;

std::string TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "doza-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void WriteDxfThroughLayer(benchmark::State& state) {
    const std::string folder = TemporaryFolder();
    for (auto _ : state) {
        doza::ScriptedUi ui;
        doza::AppContext ctx(ui);
        ctx.settings.TempDirectory = folder;
        ctx.cad.BatchMode = true;
        ctx.shell.CurrentFileName = folder + "/lines";
        doza::CadOpenDrawing(ctx, doza::CadDevice::Dxf);
        doza::CadSetExtents(ctx, 0, 0, kLines, 10);
        doza::CadBeginEntities(ctx);
        for (int i = 0; i < kLines; ++i) doza::CadLine(ctx, i, 0, i + 0.5L, 10);
        doza::CadCloseDrawing(ctx);
        if (ctx.AbortFlag) state.SkipWithError("writing failed");
    }
    std::filesystem::remove_all(folder);
}

// The same entity records with fprintf on doubles: the floor the writer is measured against.
void WriteSameBytesWithStdio(benchmark::State& state) {
    const std::string folder = TemporaryFolder();
    for (auto _ : state) {
        std::FILE* out = std::fopen((folder + "/lines.dxf").c_str(), "wb");
        std::fputs("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n", out);
        for (int i = 0; i < kLines; ++i)
            std::fprintf(out, "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n%.6f\r\n 20\r\n%.6f\r\n 11\r\n%.6f\r\n 21\r\n%.6f\r\n",
                         static_cast<double>(i), 0.0, i + 0.5, 10.0);
        std::fputs("  0\r\nENDSEC\r\n  0\r\nEOF\r\n", out);
        std::fclose(out);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(WriteDxfThroughLayer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WriteSameBytesWithStdio)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
