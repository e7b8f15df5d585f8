// Replay of the temporary block files through the entity layer.
#include "cad/block_replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cad/cad_layer.h"
#include "graphics/vector_geometry.h"
#include "report/math_functions.h"
#include "report/text_functions.h"
#include "base/app_context.h"
#include "base/text_file.h"

namespace doza {

namespace {

// One group of a block file: its integer code and the value line as read, not trimmed, so text
// values keep their spaces.
struct Group {
    int code = 0;
    std::string value;
};

// Group-code and value pairs of a block file, read strictly in order.
class PairReader {
public:
    // The whole content is split into lines once; pairs are then taken two lines at a time,
    // starting at index_.
    explicit PairReader(const std::string& content) : lines_(SplitLines(content)) {}

    // The next pair; false at the physical end. A code line that is no integer gives code -1,
    // a pair that is skipped like any unknown group.
    bool Next() {
        // A pair needs both a code line and a value line, so a trailing single line is dropped:
        // five lines give two pairs.
        if (index_ + 2 > lines_.size()) return false;
        const std::string code = Trim(lines_[index_]);
        int number = -1;
        // The whole trimmed code line must parse as an integer; "10x" or an empty line leaves code
        // -1.
        auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
        if (error != std::errc() || end != code.data() + code.size()) number = -1;
        current_.code = number;
        current_.value = lines_[index_ + 1];
        index_ += 2;
        return true;
    }
    // Meaningful only after a Next that returned true; each later Next overwrites the group this
    // refers to.
    const Group& Current() const { return current_; }

private:
    std::vector<std::string> lines_;
    // Always even: the index of the next code line.
    std::size_t index_ = 0;
    Group current_;
};

// Anything from_chars rejects, such as letters or a leading '+', and any infinite or NaN result
// give 0. Characters after a valid number are ignored, so "12.5mm" gives 12.5.
Real Number(const std::string& text) {
    const std::string trimmed = Trim(text);
    long double value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return 0;
    (void)end;
    return value;
}

// The groups of one record up to the next group 0 (which stays current); `ended` when the
// file ends first.
std::vector<Group> ReadGroups(PairReader& reader, bool& ended) {
    std::vector<Group> groups;
    ended = false;
    while (reader.Next()) {
        // The group 0 that ends the record is not stored and stays current, so the caller's loop
        // sees the next record's name without reading again.
        if (reader.Current().code == 0) return groups;
        groups.push_back(reader.Current());
    }
    // Set only when Next fails; the groups read up to the file's end are still returned.
    ended = true;
    return groups;
}

const std::string* Find(const std::vector<Group>& groups, int code) {
    // Only the first match counts; later groups with the same code are ignored.
    for (const Group& g : groups)
        if (g.code == code) return &g.value;
    return nullptr;
}

Real NumberOf(const std::vector<Group>& groups, int code, Real fallback = 0) {
    const std::string* value = Find(groups, code);
    // The fallback applies only when the code is absent; a present value that does not parse gives
    // 0 through Number, not the fallback.
    return value ? Number(*value) : fallback;
}

// Walks one block file and its nested inserts, drawing through the Cad* functions with
// ctx_.cad.Insert as the transform in force. One instance serves a whole ReplayInsert call, so the
// record count and root_ span every nesting level.
class BlockReplay {
public:
    explicit BlockReplay(AppContext& ctx) : ctx_(ctx) {}

    // One level: the transform of this insert applied on top of the one in force.
    void Replay(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale);

private:
    struct Point {
        Real x, y;
    };
    // Block coordinates are scaled per axis, rotated by the insert rotation in degrees, then
    // shifted by the offset; e.g. (1, 0) with scale 2, rotation 90 and offset (10, 5) gives (10,
    // 7).
    Point Transform(Real px, Real py) const {
        const CadInsertTransform& t = ctx_.cad.Insert;
        const Real phi = DegToRad(t.rotation);
        return {t.offsetX + px * t.scaleX * std::cos(phi) - py * t.scaleY * std::sin(phi),
                t.offsetY + px * t.scaleX * std::sin(phi) + py * t.scaleY * std::cos(phi)};
    }
    void SelectLayer(const std::vector<Group>& groups);
    void Line(const std::vector<Group>& g);
    void Circle(const std::vector<Group>& g);
    void Arc(const std::vector<Group>& g);
    void Text(const std::vector<Group>& g);
    void Solid(const std::vector<Group>& g);
    // Reads the vertices up to the next record that is no VERTEX (normally SEQEND).
    void Polyline(PairReader& reader, const std::vector<Group>& header, bool& ended);
    void Segment(Point from, Point to, Real bulge);
    void Insert(const std::vector<Group>& g);
    // Counts one record; false once the replay has gone through all it may.
    bool Take();

    AppContext& ctx_;
    // Name of the outermost block, set by the first Replay and used in the limit message.
    std::string root_;
    long records_ = 0;
    // Once set, every level's loop stops, and Take refuses all further records.
    bool exhausted_ = false;
};

bool BlockReplay::Take() {
    if (exhausted_) return false;
    // The record that reaches kCadMaxReplayRecords is still drawn; the next one sets exhausted_
    // and posts the message once, since later calls return at the first check.
    if (++records_ <= kCadMaxReplayRecords) return true;
    // A message line holds 36 characters; the rest of the block is not drawn.
    exhausted_ = true;
    PostMessageLine(ctx_.messages, "Block " + root_ + ": over " + std::to_string(kCadMaxReplayRecords) + " entities");
    return false;
}

void BlockReplay::SelectLayer(const std::vector<Group>& groups) {
    const std::string* value = Find(groups, 8);
    // Without group 8 the layer in force stays.
    if (!value) return;
    int layer = -1;
    // The names of layers 0 to 5 are tried first, the lowest index winning on equal names; any
    // other value is read as a number, which CadSetLayer folds.
    for (int i = 0; i <= 5; ++i)
        if (*value == CadLayerName(ctx_.settings, i)) {
            layer = i;
            break;
        }
    if (layer < 0) layer = ParseInt(*value);
    CadSetLayer(ctx_, layer);
}

void BlockReplay::Line(const std::vector<Group>& g) {
    SelectLayer(g);
    // Missing coordinates are taken as 0.
    const Point a = Transform(NumberOf(g, 10), NumberOf(g, 20));
    const Point b = Transform(NumberOf(g, 11), NumberOf(g, 21));
    CadLine(ctx_, a.x, a.y, b.x, b.y);
}

void BlockReplay::Circle(const std::vector<Group>& g) {
    SelectLayer(g);
    const Point c = Transform(NumberOf(g, 10), NumberOf(g, 20));
    // The radius follows the x scale of the insert.
    CadCircle(ctx_, c.x, c.y, NumberOf(g, 40) * ctx_.cad.Insert.scaleX);
}

void BlockReplay::Arc(const std::vector<Group>& g) {
    SelectLayer(g);
    const Point c = Transform(NumberOf(g, 10), NumberOf(g, 20));
    const Real rotation = ctx_.cad.Insert.rotation;
    // Start and end angles (groups 50 and 51) are turned by the rotation accumulated over all
    // levels.
    CadArc(ctx_, c.x, c.y, NumberOf(g, 50) + rotation, NumberOf(g, 51) + rotation,
           NumberOf(g, 40) * ctx_.cad.Insert.scaleX);
}

void BlockReplay::Text(const std::vector<Group>& g) {
    SelectLayer(g);
    const CadInsertTransform& t = ctx_.cad.Insert;
    const Real height = NumberOf(g, 40);
    // The width factor of group 41 is 1 when absent; the style width becomes height times factor
    // times x scale, and the text rotation adds the insert rotation.
    const Real widthFactor = NumberOf(g, 41, 1);
    CadSetTextStyle(ctx_, 2, height * widthFactor * t.scaleX, height * t.scaleY, NumberOf(g, 50) + t.rotation);
    const Point p = Transform(NumberOf(g, 10), NumberOf(g, 20));
    const std::string* text = Find(g, 1);
    // A record without group 1 draws nothing.
    if (text) CadText(ctx_, *text, p.x, p.y);
}

void BlockReplay::Solid(const std::vector<Group>& g) {
    SelectLayer(g);
    // Each of the four corners is transformed on its own.
    const Point a = Transform(NumberOf(g, 10), NumberOf(g, 20));
    const Point b = Transform(NumberOf(g, 11), NumberOf(g, 21));
    const Point c = Transform(NumberOf(g, 12), NumberOf(g, 22));
    const Point d = Transform(NumberOf(g, 13), NumberOf(g, 23));
    CadSolid(ctx_, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}

void BlockReplay::Segment(Point from, Point to, Real bulge) {
    // Each polyline segment counts as one record, since the POLYLINE record itself is not counted
    // by Replay.
    if (!Take()) return;
    if (bulge == 0) {
        const Point a = Transform(from.x, from.y);
        const Point b = Transform(to.x, to.y);
        CadLine(ctx_, a.x, a.y, b.x, b.y);
        return;
    }
    // 4·atan(bulge) is the included angle, so bulge 1 gives 180 degrees, a half circle. The center
    // is found in block coordinates and then transformed; the returned angles go through RadToDeg
    // and get the insert rotation added.
    const auto arc = GetArcCenter(ctx_.messages, RadToDeg(4 * std::atan(bulge)), from.x, from.y, to.x, to.y);
    // When GetArcCenter yields no arc, this segment is skipped.
    if (!arc) return;
    const CadInsertTransform& t = ctx_.cad.Insert;
    const Point c = Transform(arc->centerX, arc->centerY);
    CadArc(ctx_, c.x, c.y, RadToDeg(arc->startAngle) + t.rotation, RadToDeg(arc->endAngle) + t.rotation,
           arc->radius * t.scaleX);
}

void BlockReplay::Polyline(PairReader& reader, const std::vector<Group>& header, bool& ended) {
    SelectLayer(header);
    // Bit 1 of group 70 marks a closed polyline.
    const int flags = static_cast<int>(NumberOf(header, 70));
    // The record after the header must be VERTEX; otherwise nothing is drawn and that record stays
    // current for the main loop.
    if (reader.Current().value != "VERTEX") {
        ctx_.ui().ShowError("Error in DXF File");
        return;
    }
    struct Vertex {
        Point p;
        Real bulge;
    };
    std::vector<Vertex> vertices;
    // Vertex records are read until a record of another name, normally SEQEND, or the end of the
    // file.
    while (!ended && reader.Current().code == 0 && reader.Current().value == "VERTEX") {
        const auto groups = ReadGroups(reader, ended);
        // The bulge of group 42 belongs to the segment that leaves this vertex.
        vertices.push_back({{NumberOf(groups, 10), NumberOf(groups, 20)}, NumberOf(groups, 42)});
    }
    // n vertices give n - 1 segments; a single vertex draws nothing.
    for (std::size_t i = 1; i < vertices.size(); ++i) Segment(vertices[i - 1].p, vertices[i].p, vertices[i - 1].bulge);
    // The closing segment runs from the last vertex back to the first with the last vertex's
    // bulge.
    if ((flags & 1) != 0 && vertices.size() > 1) Segment(vertices.back().p, vertices.front().p, vertices.back().bulge);
    // SEQEND stays current; its groups are skipped by the main loop.
}

void BlockReplay::Insert(const std::vector<Group>& g) {
    const std::string* name = Find(g, 2);
    if (!name) return;
    CadState& cad = ctx_.cad;
    // Saved because the nested records select their own layers.
    const int savedLayer = cad.Layer;
    // Checked here because Replay would abort the program at this depth.
    if (cad.NestingLevel >= kCadMaxNesting) {
        // Deeper blocks are not drawn; the rest of the drawing goes on.
        PostMessageLine(ctx_.messages, "error blockno. " + std::to_string(cad.NestingLevel + 1));
        return;
    }
    // Insertion point from groups 10/20, rotation from 50, scales from 41/42 with 1 when absent.
    Replay(*name, NumberOf(g, 10), NumberOf(g, 20), NumberOf(g, 50), NumberOf(g, 41, 1), NumberOf(g, 42, 1));
    CadSetLayer(ctx_, savedLayer);
}

void BlockReplay::Replay(const std::string& name, Real x, Real y, Real rotation, Real xScale, Real yScale) {
    CadState& cad = ctx_.cad;
    if (root_.empty()) root_ = name;
    if (cad.NestingLevel >= kCadMaxNesting) {
        // Callers refuse deeper inserts before they get here.
        std::fprintf(stderr, "error blockno. %d\n", cad.NestingLevel + 1);
        std::abort();
    }
    const CadInsertTransform saved = cad.Insert;
    // The offset is computed with the outer transform before it is replaced, so the nested
    // insertion point lands in the outer block's placement.
    const Point offset = Transform(x, y);
    ++cad.NestingLevel;
    // Rotations add and scales multiply; e.g. outer rotation 30 and scale 2 with inner rotation 15
    // and scale 0.5 give 45 and 1.
    cad.Insert = {offset.x, offset.y, saved.rotation + rotation, saved.scaleX * xScale, saved.scaleY * yScale};

    const auto content = ReadWholeFile(CadBlockFileName(ctx_, name));
    if (!content) {
        PostMessageLine(ctx_.messages, "Invalid temp directory");
        // The abort flag also ends the loops of all outer levels.
        ctx_.AbortFlag = true;
    } else {
        PairReader reader(*content);
        // An empty file ends the replay at once.
        bool ended = !reader.Next();
        while (!ended && !ctx_.AbortFlag && !exhausted_) {
            const Group& current = reader.Current();
            // Pairs inside unknown records or before any group 0 are skipped one at a time.
            if (current.code != 0) {
                ended = !reader.Next();
                continue;
            }
            // Copied because ReadGroups overwrites the reader's current group, which `current`
            // refers to.
            const std::string record = current.value;
            if (record == "EOF") break;
            if (record == "LINE" || record == "CIRCLE" || record == "ARC" || record == "TEXT" || record == "SOLID" ||
                record == "INSERT" || record == "POLYLINE") {
                // The groups are read first so the reader stands on the next record even when the
                // limit breaks the loop.
                const auto groups = ReadGroups(reader, ended);
                if (record != "POLYLINE" && !Take()) break;
                if (record == "LINE") Line(groups);
                if (record == "CIRCLE") Circle(groups);
                if (record == "ARC") Arc(groups);
                if (record == "TEXT") Text(groups);
                if (record == "SOLID") Solid(groups);
                if (record == "INSERT") Insert(groups);
                // Only while the file goes on; the reader now stands on the first record after the
                // header.
                if (record == "POLYLINE" && !ended) Polyline(reader, groups, ended);
            } else {
                ended = !reader.Next();
            }
        }
    }
    // Level and transform are restored on every exit path, including a missing file, an abort and
    // the record limit.
    --cad.NestingLevel;
    cad.Insert = saved;
}

}  // namespace

void ReplayInsert(AppContext& ctx, const std::string& name, Real x, Real y, Real rotation, Real xScale,
                  Real yScale) {
    CadState& cad = ctx.cad;
    // The first Replay composes the given insert on this value-initialized transform and enters
    // level 1.
    cad.Insert = {};
    cad.NestingLevel = 0;
    // The block's texts are placed as recorded; the drawing's own state comes back afterwards.
    const int savedLayer = cad.Layer;
    const CadTextAttributes savedText = cad.Text;
    CadWriter* writer = cad.Writer.get();
    const CadTextStyle savedStyle = writer ? writer->TextStyle() : CadTextStyle{};
    const int savedHorizontal = cad.AlignHorizontal, savedVertical = cad.AlignVertical;
    cad.AlignHorizontal = cad.AlignVertical = 0;

    // A fresh BlockReplay per call, so the record count starts at zero for each top-level insert.
    BlockReplay(ctx).Replay(name, x, y, rotation, xScale, yScale);

    cad.AlignHorizontal = savedHorizontal;
    cad.AlignVertical = savedVertical;
    CadSetLayer(ctx, savedLayer);
    cad.Text = savedText;
    // The style goes back to the writer only when the replay changed it.
    if (writer && writer->TextStyle() != savedStyle) writer->SetTextStyle(savedStyle);
}

}  // namespace doza
