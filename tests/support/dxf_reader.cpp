// A small DXF reader for tests: block and entity records with layer, points and text.
#include "support/dxf_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <utility>

#include "cad/cad_layer.h"
#include "support/cad_files.h"

namespace doza::test {

// Lets googletest print a point as "(x, y, z)" in failure messages.
void PrintTo(const DxfPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ", " << p.z << ")"; }

// Works in two passes: first the text is split into (group code, value) pairs, then the pairs are
// grouped into entities.
std::vector<DxfEntity> ReadDxfEntities(const std::string& content) {
    std::vector<std::pair<int, std::string>> pairs;
    {
        std::istringstream in(content);
        std::string code, value;
        // A DXF text is read two lines at a time, code then value; a last line without its partner
        // is dropped.
        while (std::getline(in, code) && std::getline(in, value)) {
            // Only the value loses a trailing CR; std::stoi stops at the CR on the code line by
            // itself.
            if (!value.empty() && value.back() == '\r') value.pop_back();
            pairs.emplace_back(std::stoi(code), value);
        }
    }
    std::vector<DxfEntity> entities;
    std::string section, block;
    // Null while no entity is open, so that group codes of headers, section names, blocks and
    // vertices are skipped in the second part of the loop.
    DxfEntity* current = nullptr;
    // The open polyline; its vertices are not entities of their own but points of it.
    DxfEntity* polyline = nullptr;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [code, value] = pairs[i];
        if (code == 0) {
            current = nullptr;
            // The section name is the value of the pair right after "SECTION".
            if (value == "SECTION" && i + 1 < pairs.size()) {
                section = pairs[i + 1].second;
            } else if (value == "BLOCK") {
                // The block name is taken from group 2 among the BLOCK record's own groups, up to
                // the next group 0.
                for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                    if (pairs[j].first == 2) block = pairs[j].second;
            } else if (value == "ENDBLK") {
                block.clear();
            } else if (value == "SEQEND") {
                polyline = nullptr;
            } else if (value == "VERTEX" && polyline) {
                polyline->points.push_back({});
                for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
                    if (pairs[j].first == 10) polyline->points.back().x = std::stod(pairs[j].second);
                    if (pairs[j].first == 20) polyline->points.back().y = std::stod(pairs[j].second);
                }
            } else if ((section == "ENTITIES" || section == "BLOCKS") && value != "ENDSEC" && value != "EOF") {
                entities.push_back({});
                current = &entities.back();
                current->type = value;
                current->block = section == "BLOCKS" ? block : "";
                // Marks the polyline that following VERTEX records attach to, until SEQEND.
                polyline = value == "POLYLINE" ? current : nullptr;
            }
            // A group 0 record has no further data, so it never reaches the group handling below.
            continue;
        }
        // Also skips the groups of a vertex, because a VERTEX record leaves current null.
        if (!current) continue;
        const bool insert = current->type == "INSERT";
        // Splits a point code into its point number and axis: code 21 is point 1, axis 2 (y); code
        // 30 is point 0, axis 3 (z).
        const int point = code % 10;
        const int axis = code / 10;
        if (code == 8) {
            current->layer = value;
        } else if (code == 1 || (code == 2 && insert)) {
            current->text = value;
        } else if (code == 40) {
            (current->type == "CIRCLE" || current->type == "ARC" ? current->radius : current->height) = std::stod(value);
        } else if (code == 50) {
            current->rotation = std::stod(value);
        } else if (code == 41 && (insert || current->type == "TEXT")) {
            current->xScale = std::stod(value);
        } else if (code == 42 && insert) {
            current->yScale = std::stod(value);
        } else if (code >= 10 && code <= 33 && point <= 3) {
            // Grows the point list to the point number, so a group 11 seen before any group 10
            // still lands in points[1].
            if (current->points.size() <= static_cast<std::size_t>(point)) current->points.resize(point + 1);
            DxfPoint& p = current->points[static_cast<std::size_t>(point)];
            (axis == 1 ? p.x : axis == 2 ? p.y : p.z) = std::stod(value);
        }
    }
    return entities;
}

// Writes a complete DXF drawing around `draw` and reads it back as entities.
std::vector<DxfEntity> DrawToDxf(TestContext& t, const std::function<void(AppContext&)>& draw,
                                 const std::string& name) {
    // Steps run in the writer's order: open, extents, tables, begin entities, draw, close; `draw`
    // therefore writes inside an open entities section.
    PrepareBatchCad(t, name);
    CadOpenDrawing(t.ctx, CadDevice::Dxf);
    // EXPECT rather than ASSERT: a failed open is reported but the steps still run, and the
    // read-back then finds no entities.
    EXPECT_FALSE(t.ctx.AbortFlag);
    CadSetExtents(t.ctx, -10, -10, 250, 320);
    CadWriteTables(t.ctx, 2);
    CadBeginEntities(t.ctx);
    draw(t.ctx);
    CadCloseDrawing(t.ctx);
    return ReadDxfEntities(ReadFile(t.folder / (name + ".dxf")));
}

// An empty layer matches entities of every layer.
std::vector<DxfEntity> OfType(const std::vector<DxfEntity>& all, const std::string& type, const std::string& layer) {
    std::vector<DxfEntity> found;
    for (const auto& e : all)
        if (e.type == type && (layer.empty() || e.layer == layer)) found.push_back(e);
    return found;
}

// Returns the first match in file order; the pointer points into `all` and stays valid only as
// long as it does.
const DxfEntity* FindText(const std::vector<DxfEntity>& all, const std::string& text) {
    for (const auto& e : all)
        if (e.type == "TEXT" && e.text == text) return &e;
    return nullptr;
}

// An absolute tolerance on the difference, the same for every size of coordinate.
bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool Near(const DxfPoint& a, const DxfPoint& b, double tolerance) {
    return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance) && Near(a.z, b.z, tolerance);
}

// A line counts in either direction; lines with other than two points are passed over.
bool HasLine(const std::vector<DxfEntity>& all, double x1, double y1, double x2, double y2, const std::string& layer) {
    for (const auto& e : OfType(all, "LINE", layer)) {
        const auto& p = e.points;
        if (p.size() != 2) continue;
        if (Near(p[0].x, x1) && Near(p[0].y, y1) && Near(p[1].x, x2) && Near(p[1].y, y2)) return true;
        if (Near(p[1].x, x1) && Near(p[1].y, y1) && Near(p[0].x, x2) && Near(p[0].y, y2)) return true;
    }
    return false;
}

// A line extends only the last chain, and only when its start lies within the tolerance of that
// chain's end; any other line starts a new chain. Example: (0,0)-(1,0), then (1,0)-(1,1), then
// (5,5)-(6,6) give one chain of three points and one of two.
std::vector<std::vector<DxfPoint>> LineChains(const std::vector<DxfEntity>& all, const std::string& block,
                                              const std::string& layer) {
    std::vector<std::vector<DxfPoint>> chains;
    for (const DxfEntity& e : all) {
        if (e.type != "LINE" || e.block != block || e.layer != layer || e.points.size() < 2) continue;
        if (!chains.empty() && Near(chains.back().back(), e.points[0]))
            chains.back().push_back(e.points[1]);
        else
            chains.push_back({e.points[0], e.points[1]});
    }
    return chains;
}

}  // namespace doza::test
