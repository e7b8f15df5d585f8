// Painting a display list of one million records into a 1920 x 1080 image, against the floor:
// the same lines, already in pixels, drawn directly with QPainter (one call per line, and all
// lines in one call).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <random>
#include <vector>

#include "gui/display_list_painter.h"

namespace {

// The fixture fills the list until it holds this many records, with the header and colour records
// included in the count.
constexpr int kRecords = 1000000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The floor benchmarks clear the image with kGround and draw with kYellow.
const QColor kGround(1, 0, 0);
const QColor kYellow(255, 255, 0);

// A drawing of short lines in all directions over a 400 x 300 mm sheet, as drawings have them.
struct Fixture {
    doza::DisplayList display;
    std::vector<QLine> pixels;  // the same lines mapped by the window

    Fixture() {
        // The drawing area has the image's size, so the pixel mapping of the floor lines matches
        // what the display list painter produces.
        display.AreaWidth = kWidth;
        display.AreaHeight = kHeight;
        display.BackgroundColor = 1;
        doza::Header(display, 0, 0, 400, 300);  // records 10 and 11
        doza::SetColor(display, 14);            // yellow
        // A fixed seed gives the same drawing on every run, so timings stay comparable between
        // runs.
        std::mt19937 random(13);
        // Starts lie between 0 and 390 in x and between 0 and 292.5 in y, after the 0.75 factor.
        // With offsets of up to ±10, line ends stay within x 400 and y 302.5.
        std::uniform_real_distribution<double> position(0, 390);
        std::uniform_real_distribution<double> offset(-10, 10);
        // The count includes the header and colour records, so slightly fewer than kRecords lines
        // are drawn.
        while (static_cast<int>(display.Records.size()) < kRecords) {
            const double x = position(random), y = position(random) * 0.75;
            doza::line(display, x, y, x + offset(random), y + offset(random));
        }
        doza::DisplayList mapping = display;
        for (const doza::DisplayRecord& record : display.Records) {
            const auto* l = std::get_if<doza::LineRecord>(&record);
            // Only line records have pixel coordinates; the header and colour records are skipped.
            if (!l) continue;
            pixels.emplace_back(doza::PixelX(mapping, l->x1), doza::PixelY(mapping, l->y1),
                                doza::PixelX(mapping, l->x2), doza::PixelY(mapping, l->y2));
        }
    }
};

// The function-local static builds the fixture once, on first use. All three benchmarks share it,
// so its cost stays out of their timings.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void PaintDisplayListRecords(benchmark::State& state) {
    Fixture& fixture = Shared();
    // The image is allocated once; each iteration paints over it.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const doza::ReplayOptions options;
    for (auto _ : state) {
        QPainter painter(&image);
        if (!doza::PaintDisplayList(painter, fixture.display, options, true))
            state.SkipWithError("replay stopped");
        painter.end();
        // Using the pixel pointer keeps the painting from being treated as unused work.
        benchmark::DoNotOptimize(image.constBits());
    }
    // kRecords items per iteration gives records per second. The floor benchmarks report the same
    // count, so the three rates compare.
    state.SetItemsProcessed(state.iterations() * kRecords);
}

QPen FloorPen() { return QPen(kYellow, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin); }

void DrawSameLinesOneByOne(benchmark::State& state) {
    Fixture& fixture = Shared();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        // The floor clears the image itself, because it has no display list to do so.
        painter.fillRect(image.rect(), kGround);
        painter.setPen(FloorPen());
        for (const QLine& line : fixture.pixels) painter.drawLine(line);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void DrawSameLinesInOneCall(benchmark::State& state) {
    Fixture& fixture = Shared();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), kGround);
        painter.setPen(FloorPen());
        // A single drawLines call over the whole vector, against one drawLine call per line in the
        // benchmark above.
        painter.drawLines(fixture.pixels.data(), static_cast<int>(fixture.pixels.size()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

// With MinTime(2.0), the library chooses the iteration count.
BENCHMARK(PaintDisplayListRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DrawSameLinesOneByOne)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DrawSameLinesInOneCall)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
