// The table of project files: reading a folder of 10 000 project files in one process (files per
// second), and the window's model filled with 10 000 rows and sorted by every column.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "base/app_context.h"
#include "base/scripted_ui.h"
#include "gui/project_table_model.h"
#include "report/text_functions.h"
#include "shell/project_table.h"
#include "spring/project_file.h"

namespace {

constexpr int kFiles = 10000;

// A folder of kFiles springs that differ in their diameters and thickness, with the material table.
struct SpringFolder {
    std::string path;
    doza::ScriptedUi ui;
    doza::AppContext ctx{ui};
    SpringFolder() {
        path = (std::filesystem::temp_directory_path() / "doza-table-bench-XXXXXX").string();
        if (!mkdtemp(path.data())) std::abort();
        std::filesystem::copy_file(DOZA_SOURCE_DIR "/data/zel9wst.dbf", path + "/zel9wst.dbf");
        for (std::string* directory : {&ctx.shell.StartDirectory, &ctx.settings.TempDirectory,
                                       &ctx.settings.DataDirectory, &ctx.settings.DbfDirectory})
            *directory = path;
        ctx.shell.CurrentDirectory = doza::WithBackslash(path);
        if (!doza::LoadProject(ctx, DOZA_SOURCE_DIR "/data/examples/ring.z13")) std::abort();
        for (int i = 0; i < kFiles; ++i) {
            doza::SpringRecord spring = ctx.spring;
            spring.De = 30 + (i % 97) * 0.1L;
            spring.t = 0.4L + (i % 13) * 0.05L;
            std::FILE* file = std::fopen((path + "/s" + std::to_string(i) + ".z13").c_str(), "wb");
            const std::string text = doza::ProjectFileText(ctx.settings, spring, ctx.docs);
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
    }
    ~SpringFolder() { std::filesystem::remove_all(path); }
};

SpringFolder& Folder() {
    static SpringFolder folder;
    return folder;
}

void ScanTenThousandFiles(benchmark::State& state) {
    SpringFolder& folder = Folder();
    for (auto _ : state) {
        doza::ProjectTable table;
        doza::BeginProjectTable(folder.ctx, table);
        doza::ScanProjectTable(folder.ctx, table);
        if (table.RowCount() != kFiles) state.SkipWithError("files missing");
        benchmark::DoNotOptimize(table.Rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// The table as the window gets it: filled into the model, then sorted by every column in turn.
void FillAndSortModel(benchmark::State& state) {
    SpringFolder& folder = Folder();
    doza::ProjectTable scanned;
    doza::BeginProjectTable(folder.ctx, scanned);
    doza::ScanProjectTable(folder.ctx, scanned);
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        doza::ProjectTable table = scanned;
        state.ResumeTiming();
        doza::ProjectTableModel model(table);
        model.SortBy(column);
        benchmark::DoNotOptimize(model.index(0, column).data());
    }
}

}  // namespace

BENCHMARK(ScanTenThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FillAndSortModel)->Unit(benchmark::kMillisecond)->DenseRange(0, doza::kProjectTableColumns - 1, 1);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
