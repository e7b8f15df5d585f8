// Test helpers for DXF files: the entities of the BLOCKS and ENTITIES sections read back with
// their block, layer, points and text, and a drawing written to a temporary file and read back.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_context.h"

namespace doza::test {

struct DxfPoint {
    double x = 0, y = 0, z = 0;
    bool operator==(const DxfPoint&) const = default;
};

void PrintTo(const DxfPoint& p, std::ostream* out);

struct DxfEntity {
    std::string type;   // LINE, TEXT, SOLID, POLYLINE, INSERT, ...
    std::string layer;  // group 8
    std::string block;  // the block it belongs to, empty in the entities section
    // Groups 10/20/30 to 13/23/33 by their point number; the vertices of a polyline.
    std::vector<DxfPoint> points;
    std::string text;      // group 1, or the block name of an insert (group 2)
    double height = 0;     // group 40 of every entity but circles and arcs
    double radius = 0;     // group 40 of a circle or arc
    double rotation = 0;   // group 50 (the start angle of an arc)
    double xScale = 1, yScale = 1;  // groups 41/42 of an insert; group 41 of a text is its width factor
};

// Reads the BLOCKS and ENTITIES sections of a DXF text (lines end in LF or CR LF).
std::vector<DxfEntity> ReadDxfEntities(const std::string& content);

// Opens a DXF drawing in the test folder, runs `draw` between the entities section start and
// the end, and returns the entities of the written file.
std::vector<DxfEntity> DrawToDxf(TestContext& t, const std::function<void(AppContext&)>& draw,
                                 const std::string& name = "probe");

// The entities of a type (and layer, when given).
std::vector<DxfEntity> OfType(const std::vector<DxfEntity>& all, const std::string& type,
                              const std::string& layer = "");

// The text entity with exactly this text, or nullptr.
const DxfEntity* FindText(const std::vector<DxfEntity>& all, const std::string& text);

bool Near(double a, double b, double tolerance = 1e-4);
bool Near(const DxfPoint& a, const DxfPoint& b, double tolerance = 1e-4);

// True when some line (of the layer, when given) runs between the two points, either way.
bool HasLine(const std::vector<DxfEntity>& all, double x1, double y1, double x2, double y2,
             const std::string& layer = "");

// Lines of a block and layer joined end to start into chains of points, in drawing order.
std::vector<std::vector<DxfPoint>> LineChains(const std::vector<DxfEntity>& all, const std::string& block,
                                              const std::string& layer);

}  // namespace doza::test
