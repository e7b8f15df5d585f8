// The table browse window on a generated table of 100 000 records shaped like the material table
// (four text fields, 25 number fields): opening it until the first picture is painted, and
// scrolling to another place of the table with the grid painted again.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/app_context.h"
#include "base/scripted_ui.h"
#include "gui/table_browse_window.h"
#include "tables/dbf_file.h"
#include "tables/dbf_table.h"

namespace {

constexpr int kRecords = 100000;
// Together with the four text fields this gives 29 fields, matching the material table's shape.
constexpr int kNumberFields = 25;

// The generated table in a temporary folder, removed at the end.
struct GeneratedTable {
    std::filesystem::path folder;
    std::string path;

    GeneratedTable() {
        std::string pattern = (std::filesystem::temp_directory_path() / "doza-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        path = (folder / "large.dbf").string();
        // Four character fields, followed by VALUE1 to VALUE25 as numeric fields 8 wide with 3
        // decimals.
        std::vector<doza::DbfField> fields{
            {"NAME", 'C', 20, 0}, {"STANDARD", 'C', 30, 0}, {"CONDITION", 'C', 20, 0}, {"NOTE", 'C', 20, 0}};
        for (int i = 1; i <= kNumberFields; ++i) fields.push_back({"VALUE" + std::to_string(i), 'N', 8, 3});
        doza::DbfImage image = *doza::NewDbfImage(fields);
        // A fixed seed gives the same table on every run.
        std::mt19937 random(17);
        std::uniform_real_distribution<double> value(0, 9999);
        for (int r = 0; r < kRecords; ++r) {
            // Each record starts as spaces of the record length, and the fields are written over
            // it at their offsets. A shorter text therefore stays padded with blanks.
            std::string record(image.RecordLength, ' ');
            const std::string texts[] = {"Material " + std::to_string(r),
                                         "EN 10132-4 1." + std::to_string(r % 9999), "hardened+tempered",
                                         "row " + std::to_string(r)};
            // Each text fits its field: "Material 99999" has 14 characters for 20, and "EN 10132-4
            // 1.9998" has 17 for 30.
            for (std::size_t f = 0; f < 4; ++f)
                record.replace(image.Fields[f].Offset, texts[f].size(), texts[f]);
            for (std::size_t f = 4; f < image.Fields.size(); ++f) {
                char number[16];
                // Values below 9999 printed with "%8.3f" give exactly 8 characters, for example
                // "1234.567". Only those 8 are copied, so the terminating NUL stays out of the
                // record.
                std::snprintf(number, sizeof number, "%8.3f", value(random));
                record.replace(image.Fields[f].Offset, 8, number);
            }
            image.Records.push_back(std::move(record));
        }
        std::ofstream(path, std::ios::binary) << doza::SerializeDbf(image, true);
    }
    ~GeneratedTable() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

GeneratedTable& Table() {
    // The static builds the 100 000-record file once, on first use, and both benchmarks share it.
    static GeneratedTable table;
    return table;
}

// From reading the file to the window's first picture.
void OpenLargeTableInBrowseWindow(benchmark::State& state) {
    const std::string& path = Table().path;
    doza::ScriptedUi ui;
    doza::AppContext ctx(ui);
    for (auto _ : state) {
        // Each iteration reads the file again, so the measured time runs from opening the table to
        // the first picture.
        if (!doza::DbfOpenPath(ctx, path)) state.SkipWithError("table not opened");
        doza::DbfSetTitles(ctx, "", "Material");
        doza::TableBrowseWindow window(ctx, "Material", "", 0);
        window.show();
        // grab renders the window, so the time includes its first paint.
        const QPixmap picture = window.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
        window.hide();
        // The table is closed so that the next iteration opens it from the file again.
        doza::DbfClose(ctx);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// One jump of the scroll bar to a random place, with the grid painted there.
void ScrollLargeTable(benchmark::State& state) {
    doza::ScriptedUi ui;
    doza::AppContext ctx(ui);
    // Opening and showing happen before the loop; only the scroll jump and the repaint of the grid
    // are timed.
    if (!doza::DbfOpenPath(ctx, Table().path)) state.SkipWithError("table not opened");
    doza::TableBrowseWindow window(ctx, "Material", "", 1);
    window.show();
    auto* grid = window.findChild<QTableView*>("DBGrid");
    QScrollBar* bar = grid->verticalScrollBar();
    std::mt19937 random(5);
    // Positions are drawn over the scroll bar's whole range, which is taken once after the window
    // is shown.
    std::uniform_int_distribution<int> position(0, bar->maximum());
    for (auto _ : state) {
        bar->setValue(position(random));
        const QPixmap picture = grid->viewport()->grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    window.hide();
    doza::DbfClose(ctx);
}

}  // namespace

BENCHMARK(OpenLargeTableInBrowseWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ScrollLargeTable)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // The offscreen platform is used unless the environment already names one, so the benchmarks
    // run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
