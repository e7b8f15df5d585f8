// Writing a DXF of one million lines through the entity layer, against the floor: a loop that
// writes the same bytes with std::to_chars on doubles.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cad/cad_layer.h"
#include "base/app_context.h"
#include "base/scripted_ui.h"

namespace {

// One million LINE entities per iteration; both benchmarks write this count so their times can be
// compared directly.
constexpr int kLines = 1000000;

// mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable string passed
// through data(). The result is a new, uniquely named folder. A failure aborts the process rather
// than running the benchmark into a missing folder.
std::string TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "doza-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void WriteDxfThroughLayer(benchmark::State& state) {
    const std::string folder = TemporaryFolder();
    for (auto _ : state) {
        // A fresh UI and context on each iteration keep state from the previous drawing out of the
        // next. The shared folder only holds the file, which is rewritten each time.
        doza::ScriptedUi ui;
        doza::AppContext ctx(ui);
        ctx.settings.TempDirectory = folder;
        ctx.cad.BatchMode = true;
        ctx.shell.CurrentFileName = folder + "/lines";
        doza::CadOpenDrawing(ctx, doza::CadDevice::Dxf);
        // The extents run from x 0 to kLines and from y 0 to 10, which covers every line below:
        // line i goes from (i, 0) to (i + 0.5, 10).
        doza::CadSetExtents(ctx, 0, 0, kLines, 10);
        doza::CadBeginEntities(ctx);
        for (int i = 0; i < kLines; ++i) doza::CadLine(ctx, i, 0, i + 0.5L, 10);
        doza::CadCloseDrawing(ctx);
        // AbortFlag is checked once, after closing, so a failure anywhere in the drawing marks the
        // benchmark as errored instead of reporting a time.
        if (ctx.AbortFlag) state.SkipWithError("writing failed");
    }
    std::filesystem::remove_all(folder);
}

// The same entity records with std::to_chars on doubles: the floor the writer is measured against.
void WriteSameBytesWithToChars(benchmark::State& state) {
    const std::string folder = TemporaryFolder();
    for (auto _ : state) {
        std::FILE* out = std::fopen((folder + "/lines.dxf").c_str(), "wb");
        std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
        char number[64];
        // Appends one group-code line and one value line. to_chars in fixed format with 6 decimals
        // turns 0.5 into "0.500000", and its returned ptr marks the end of the digits, so only
        // those are appended.
        auto pair = [&](const char* code, double value) {
            text += code;
            text += "\r\n";
            text.append(number, std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 6).ptr);
            text += "\r\n";
        };
        for (int i = 0; i < kLines; ++i) {
            text += "  0\r\nLINE\r\n  8\r\n0\r\n";
            pair(" 10", static_cast<double>(i));
            pair(" 20", 0.0);
            pair(" 11", i + 0.5);
            pair(" 21", 10.0);
            // The buffer is flushed once it passes 65536 bytes (1 << 16), which keeps memory
            // bounded while keeping each write large.
            if (text.size() > (1 << 16)) {
                std::fwrite(text.data(), 1, text.size(), out);
                text.clear();
            }
        }
        text += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

// Three fixed iterations, because a single iteration already writes a million records.
BENCHMARK(WriteDxfThroughLayer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WriteSameBytesWithToChars)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
