// Test helpers for drawings: a drawing written as DXF to a temporary file and read back as a
// list of entities with their layer, points and text.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cad/cad_layer.h"
#include "support/test_context.h"

namespace doza::test {

struct DxfEntity {
    std::string type;   // LINE, TEXT, SOLID, POLYLINE, INSERT, ...
    std::string layer;  // group 8
    std::string block;  // the block it belongs to, empty in the entities section
    std::vector<std::pair<double, double>> points;  // groups 10/20, 11/21, 12/22, 13/23; vertices
    std::string text;   // group 1, or the block name of an insert
    double height = 0;  // group 40
    double rotation = 0;  // group 50
};

// Reads the BLOCKS and ENTITIES sections of a DXF text.
inline std::vector<DxfEntity> ParseDxf(const std::string& content) {
    std::vector<std::pair<int, std::string>> pairs;
    {
        std::istringstream in(content);
        std::string code, value;
        while (std::getline(in, code) && std::getline(in, value)) {
            if (!value.empty() && value.back() == '\r') value.pop_back();
            pairs.emplace_back(std::stoi(code), value);
        }
    }
    std::vector<DxfEntity> entities;
    std::string section, block;
    DxfEntity* current = nullptr;
    bool inPolyline = false;
    double pendingX = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [code, value] = pairs[i];
        if (code == 0) {
            current = nullptr;
            if (value == "SECTION") {
                section = pairs[i + 1].second;
            } else if (value == "BLOCK") {
                for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                    if (pairs[j].first == 2) block = pairs[j].second;
            } else if (value == "ENDBLK") {
                block.clear();
            } else if (value == "SEQEND") {
                inPolyline = false;
            } else if (value == "VERTEX" && inPolyline) {
                current = nullptr;
                entities.back().points.emplace_back(0, 0);
                // Vertex coordinates are filled below through the marker.
                for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
                    if (pairs[j].first == 10) entities.back().points.back().first = std::stod(pairs[j].second);
                    if (pairs[j].first == 20) entities.back().points.back().second = std::stod(pairs[j].second);
                }
            } else if ((section == "ENTITIES" || section == "BLOCKS") && value != "ENDSEC" && value != "EOF") {
                entities.push_back({});
                current = &entities.back();
                current->type = value;
                current->block = section == "BLOCKS" ? block : "";
                inPolyline = value == "POLYLINE";
            }
            continue;
        }
        if (!current) continue;
        switch (code) {
            case 8:
                current->layer = value;
                break;
            case 1:
                current->text = value;
                break;
            case 2:
                if (current->type == "INSERT") current->text = value;
                break;
            case 40:
                current->height = std::stod(value);
                break;
            case 50:
                current->rotation = std::stod(value);
                break;
            case 10:
            case 11:
            case 12:
            case 13:
                pendingX = std::stod(value);
                break;
            case 20:
            case 21:
            case 22:
            case 23:
                current->points.emplace_back(pendingX, std::stod(value));
                break;
            default:
                break;
        }
    }
    return entities;
}

// Opens a DXF drawing in the test folder, runs `draw` between the entities section start and
// the end, and returns the entities of the written file.
inline std::vector<DxfEntity> DrawToDxf(TestContext& t, const std::function<void(AppContext&)>& draw,
                                        const std::string& name = "probe") {
    t.ctx.cad.BatchMode = true;
    t.ctx.shell.CurrentFileName = t.folder / name;
    CadOpenDrawing(t.ctx, 1);
    EXPECT_FALSE(t.ctx.AbortFlag);
    CadSetExtents(t.ctx, -10, -10, 250, 320);
    CadWriteTables(t.ctx, 2);
    CadBeginEntities(t.ctx);
    draw(t.ctx);
    CadCloseDrawing(t.ctx);
    return ParseDxf(ReadFile(t.folder / (name + ".dxf")));
}

inline std::vector<DxfEntity> OfType(const std::vector<DxfEntity>& all, const std::string& type,
                                     const std::string& layer = "") {
    std::vector<DxfEntity> found;
    for (const auto& e : all)
        if (e.type == type && (layer.empty() || e.layer == layer)) found.push_back(e);
    return found;
}

// The text entity with exactly this text, or nullptr.
inline const DxfEntity* FindText(const std::vector<DxfEntity>& all, const std::string& text) {
    for (const auto& e : all)
        if (e.type == "TEXT" && e.text == text) return &e;
    return nullptr;
}

inline bool Near(double a, double b, double tolerance = 1e-4) { return std::fabs(a - b) <= tolerance; }

// True when some line runs between the two points (in either direction).
inline bool HasLine(const std::vector<DxfEntity>& all, double x1, double y1, double x2, double y2,
                    const std::string& layer = "") {
    for (const auto& e : OfType(all, "LINE", layer)) {
        const auto& p = e.points;
        if (p.size() != 2) continue;
        if (Near(p[0].first, x1) && Near(p[0].second, y1) && Near(p[1].first, x2) && Near(p[1].second, y2)) return true;
        if (Near(p[1].first, x1) && Near(p[1].second, y1) && Near(p[0].first, x2) && Near(p[0].second, y2)) return true;
    }
    return false;
}

}  // namespace doza::test
