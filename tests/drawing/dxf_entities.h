// Test helper: the entities of a DXF file with their block, layer, points (x, y, z) and text,
// and chains of connected lines.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace doza::test {

// One point of an entity: group codes ending in 0 set x, y and z of the first point, those ending
// in 1 the second, and so on; an axis that is never read stays 0.
struct Point3d {
    double x = 0, y = 0, z = 0;
};

// One drawing object as ReadDxfEntities collects it: only the groups it recognises are kept, and
// the rest of the record is dropped.
struct Entity {
    std::string type;
    std::string layer;
    std::string block;  // empty in the entities section
    // For a POLYLINE, any point groups of the POLYLINE record itself fill the first slot, and each
    // VERTEX is then appended after it.
    std::vector<Point3d> points;  // groups 10/20/30, 11/21/31, ...; vertices of a polyline
    std::string text;   // group 1, or the block name of an insert (group 2)
    double radius = 0;  // group 40
    // Default 1, so an INSERT without groups 41 or 42 reads as unscaled; other types never change
    // them.
    double xScale = 1, yScale = 1;
};

// Works in two passes: the text is first cut into (group code, value) pairs, then a walk over the
// pairs tracks the section, the block and the open entity, and attaches each group to the entity
// started by the last code 0. Entities outside the ENTITIES and BLOCKS sections are skipped.
inline std::vector<Entity> ReadDxfEntities(const std::string& content) {
    std::vector<std::pair<int, std::string>> pairs;
    std::istringstream in(content);
    std::string code, value;
    // Pairs are read two lines at a time, so an odd last line without a value is dropped;
    // std::stoi skips the leading blanks of a code line and stops at its last digit, so only the
    // value needs its carriage return removed.
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r') value.pop_back();
        pairs.emplace_back(std::stoi(code), value);
    }
    std::vector<Entity> entities;
    std::string section, block;
    Entity* current = nullptr;
    Entity* polyline = nullptr;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [c, v] = pairs[i];
        // Every code 0 closes the current entity, so the groups of SECTION, BLOCK, VERTEX and the
        // like are never attached to the entity before them.
        if (c == 0) {
            current = nullptr;
            // The section name is taken from the pair after SECTION, whatever its code.
            if (v == "SECTION" && i + 1 < pairs.size()) {
                section = pairs[i + 1].second;
            } else if (v == "BLOCK") {
                // Scans the BLOCK record's own groups up to the next code 0; if group 2 repeats,
                // the last one wins.
                for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                    if (pairs[j].first == 2) block = pairs[j].second;
            } else if (v == "ENDBLK") {
                block.clear();
            } else if (v == "SEQEND") {
                polyline = nullptr;
            } else if (v == "VERTEX" && polyline) {
                polyline->points.push_back({});
                for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
                    if (pairs[j].first == 10) polyline->points.back().x = std::stod(pairs[j].second);
                    if (pairs[j].first == 20) polyline->points.back().y = std::stod(pairs[j].second);
                }
            } else if ((section == "ENTITIES" || section == "BLOCKS") && v != "ENDSEC" && v != "EOF") {
                entities.push_back({});
                current = &entities.back();
                current->type = v;
                current->block = section == "BLOCKS" ? block : "";
                // Any new entity other than a POLYLINE ends the open polyline, so later VERTEX
                // records are ignored until the next POLYLINE.
                polyline = v == "POLYLINE" ? current : nullptr;
            }
            continue;
        }
        if (!current) continue;
        // Example: code 21 gives point 1 and axis 2, so its value is stored as points[1].y; code
        // 30 gives points[0].z.
        const int point = c % 10;
        const int axis = c / 10;
        if (c == 8) {
            current->layer = v;
        } else if (c == 1 || (c == 2 && current->type == "INSERT")) {
            current->text = v;
        } else if (c == 40) {
            current->radius = std::stod(v);
        } else if (c == 41 && current->type == "INSERT") {
            current->xScale = std::stod(v);
        } else if (c == 42 && current->type == "INSERT") {
            current->yScale = std::stod(v);
        } else if (c >= 10 && c <= 33 && point <= 3) {
            if (current->points.size() <= static_cast<std::size_t>(point)) current->points.resize(point + 1);
            double& slot = axis == 1 ? current->points[point].x
                                     : axis == 2 ? current->points[point].y : current->points[point].z;
            slot = std::stod(v);
        }
    }
    return entities;
}

// Absolute difference, not relative: 1e-4 suits coordinates in millimetres written with a fixed
// number of decimals.
inline bool Near(double a, double b, double tolerance = 1e-4) { return std::fabs(a - b) <= tolerance; }
inline bool Near(const Point3d& a, const Point3d& b, double tolerance = 1e-4) {
    return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance) && Near(a.z, b.z, tolerance);
}

// Lines of a block and layer joined end to start into chains of points, in drawing order.
inline std::vector<std::vector<Point3d>> LineChains(const std::vector<Entity>& entities, const std::string& block,
                                                    const std::string& layer) {
    // Greedy and order-bound: a line joins a chain only if it starts where the last chain ends.
    // Example: lines A-B, B-C, D-E, C-F give the chains [A,B,C], [D,E] and [C,F].
    std::vector<std::vector<Point3d>> chains;
    for (const Entity& e : entities) {
        // Lines with fewer than two points are left out, so an incomplete record cannot break the
        // chaining.
        if (e.type != "LINE" || e.block != block || e.layer != layer || e.points.size() < 2) continue;
        if (!chains.empty() && Near(chains.back().back(), e.points[0]))
            chains.back().push_back(e.points[1]);
        else
            chains.push_back({e.points[0], e.points[1]});
    }
    return chains;
}

}  // namespace doza::test
