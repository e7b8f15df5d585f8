// The IGES writer: fixed-format 80-column records, parameter data collected in a temporary file.
#include "cad/iges_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <ctime>
#include <string_view>
#include <vector>

#include "cad/cad_numbers.h"
#include "report/message_log.h"
#include "report/number_format.h"
#include "base/error_report.h"
#include "base/program_identity.h"

namespace doza {

namespace {

// Columns 1-72 hold data, column 73 the section letter, and 74-80 the sequence number.
constexpr std::size_t kDataColumns = 72;
// Parameter records use 64 data columns; columns 65-72 hold the pointer back to the entity's
// directory entry.
constexpr std::size_t kParameterColumns = 64;
// Longest file name the global section takes, so that each global record keeps its 72 columns.
constexpr std::size_t kGlobalNameLength = 36;
constexpr Real kPi = 3.14159265358979323846264338327950288L;

// A directory field: the value right-aligned in 8 columns (cut to its first 8 characters).
void AppendField(std::string& out, std::string_view value) {
    // "12" gets six blanks in front; "123456789" is cut to "12345678".
    value = value.substr(0, 8);
    out.append(8 - value.size(), ' ');
    out += value;
}

void AppendField(std::string& out, int value) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    AppendField(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// The sequence number of a record: at least 7 digits, zeros in front.
void AppendSequenceNumber(std::string& out, int number) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    // 42 becomes "0000042"; a number of eight digits is written unpadded.
    if (count < 7) out.append(7 - count, '0');
    out.append(digits, count);
}

}  // namespace

int IgesColorOf(int dxfColor) {
    static constexpr int kTable[16] = {0, 2, 5, 3, 7, 4, 6, 0, 8, 10, 11, 12, 13, 14, 15, 1};
    // Colors outside 0 to 15 map to 0.
    return dxfColor >= 0 && dxfColor <= 15 ? kTable[dxfColor] : 0;
}

// A string parameter. An empty one is written as one blank: readers refuse "0H".
std::string Hollerith(const std::string& text) {
    // "MM" gives "2HMM", an empty text "1H ".
    const std::string kept = text.empty() ? std::string(" ") : text;
    return std::to_string(kept.size()) + "H" + kept;
}

// The parameters of a parameter text, each with the delimiter that ends it; the delimiters
// inside a string parameter ("nH" and n characters) belong to the string.
std::vector<std::string_view> Parameters(std::string_view text) {
    std::vector<std::string_view> parameters;
    std::size_t start = 0, at = 0;
    // A parameter that opens with digits followed by H is a string, and the scan jumps over its n
    // characters so that commas and semicolons inside stay in it: "1,3Ha;b,2;" yields "1,",
    // "3Ha;b," and "2;".
    while (at < text.size()) {
        if (at == start) {
            std::size_t digits = at;
            while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
            if (digits > at && digits < text.size() && text[digits] == 'H') {
                std::size_t count = 0;
                for (std::size_t i = at; i < digits; ++i) count = count * 10 + static_cast<std::size_t>(text[i] - '0');
                // A count that runs past the end of the text stops at that end.
                at = std::min(text.size(), digits + 1 + count);
                continue;
            }
        }
        if (text[at] == ',' || text[at] == ';') {
            parameters.push_back(text.substr(start, at + 1 - start));
            start = at + 1;
        }
        ++at;
    }
    // A tail with no closing delimiter is kept as a last parameter.
    if (start < text.size()) parameters.push_back(text.substr(start));
    return parameters;
}

IgesWriter::IgesWriter(const Settings& settings, MessageLog& log) : settings_(settings), log_(log) {
    // Forced so that FormatReal and FormatAuto write the decimal point IGES reals need.
    settings_.DecimalSeparator = 1;
}

IgesWriter::~IgesWriter() {
    // Closes the parameter file when Finish did not; as it was unlinked in Open, its data go with
    // it.
    if (parameters_) std::fclose(parameters_);
}

bool IgesWriter::Open(const std::string& path, const std::string& temporaryDirectory) {
    if (!out_.Open(path)) return false;
    // The parameter data wait in a file of their own that nobody else can meet: unique name,
    // removed from the folder at once, gone with the last handle.
    std::string folder = temporaryDirectory.empty() ? "." : temporaryDirectory;
    // mkstemp replaces the six X with a unique suffix and creates the file exclusively; with no
    // configured folder the current directory is used.
    std::string pattern = folder + "/zel13-iges-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error_ = IoErrorText(errno, pattern);
        out_.Discard();
        return false;
    }
    ::unlink(pattern.c_str());
    // "w+b" lets Finish rewind and read back what WriteParameterRecord wrote.
    parameters_ = ::fdopen(fd, "w+b");
    if (!parameters_) {
        error_ = IoErrorText(errno, pattern);
        ::close(fd);
        // The output opened above is discarded, so a failed Open leaves neither file in use.
        out_.Discard();
        return false;
    }
    return true;
}

// The blanks in front are dropped, so the numbers are formatted without a field width.
std::string IgesWriter::Number(Real x) const {
    // Three decimals; an all-blank or empty text becomes "0".
    std::string text = FormatReal(settings_, x, 0, 3);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "0";
    text.erase(0, first);
    return text;
}

std::string IgesWriter::FineNumber(Real x) const {
    // Six decimals, used for rotation angles in radians and for the matrix cosines and sines.
    std::string text = FormatReal(settings_, x, 0, 6);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "0";
    text.erase(0, first);
    return text;
}

void IgesWriter::WriteRecord(std::string_view data, char section, int& counter) {
    // Each section has its own counter, raised before use; data past 72 columns are cut and
    // shorter data padded with blanks.
    ++counter;
    record_.assign(data.substr(0, kDataColumns));
    record_.resize(kDataColumns, ' ');
    record_ += section;
    AppendSequenceNumber(record_, counter);
    out_.WriteLine(record_);
}

void IgesWriter::WriteParameterRecord(std::string_view piece, int pointer) {
    ++countP_;
    std::string& record = record_;
    record.assign(piece);
    record.resize(kParameterColumns, ' ');
    AppendField(record, pointer);
    record += 'P';
    AppendSequenceNumber(record, countP_);
    // Parameter records go to the temporary file ending in CR LF and reach the output only in
    // Finish, after all directory records; only the first write error is kept.
    record += "\r\n";
    if (parameters_ && std::fwrite(record.data(), 1, record.size(), parameters_) != record.size() && error_.empty())
        error_ = IoErrorText(errno, "parameter data");
}

bool IgesWriter::Header(const CadExtents& e, const std::string& fileName) {
    const std::string name = fileName.substr(0, kGlobalNameLength);
    const std::string program = kApplicationTitle;
    // S and G records go straight to the output, and D records follow them, so Header must run
    // before any entity; the G parameters are comma-separated and end with the ';' of the last
    // record.
    WriteRecord("IGES-Datei generiert von " + program, 'S', countS_);
    WriteRecord("Uebersetzer von ZOLTREM GMBH, Uebersetzerversion 3.1", 'S', countS_);

    const std::string version = program + " V" + kVersionText;
    WriteRecord(",," + Hollerith("FILE") + "," + Hollerith(name) + "," + Hollerith(version) + "," +
                    Hollerith(std::string("3.1")) + ",",
                'G', countG_);
    WriteRecord("16,38,6,99,15,", 'G', countG_);
    WriteRecord(Hollerith(name) + ",1.0,2," + Hollerith("MM") + ",32767,3.2767D1,", 'G', countG_);
    // Only the date part comes from the local clock; the rest of this string is fixed.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[48];
    std::snprintf(date, sizeof date, "%02d%02d%02d.081107", local.tm_year % 100, local.tm_mon + 1, local.tm_mday);
    // The largest absolute coordinate: x from -50 to 200 and y from 0 to 80 give 200.
    const Real largest = std::max({std::fabs(e.xmin), std::fabs(e.ymin), std::fabs(e.xmax), std::fabs(e.ymax)});
    WriteRecord(Hollerith(date) + ",1.0D-8," + FormatAuto(settings_, largest) + ",", 'G', countG_);
    WriteRecord(Hollerith(program) + "," + Hollerith("ZOLTREM GMBH") + ",4,0;", 'G', countG_);
    return true;
}

void IgesWriter::SetLayer(int layer, const std::string&) {
    // Layer 0 takes the IGES value of color 7, and layers 1-5 the configured colors with fonts 4
    // and 2 for layers 1 and 2. Layers 16-31 use their own table; any other layer uses layer+1 as
    // color, so layer 15 and layers above 31 fall outside the table and get 0.
    lineFont_ = 1;
    if (layer == 0) {
        color_ = IgesColorOf(7);
    } else if (layer <= 5) {
        color_ = IgesColorOf(settings_.LayerColors[static_cast<std::size_t>(layer - 1)]);
        if (layer == 1) lineFont_ = 4;
        if (layer == 2) lineFont_ = 2;
    } else if (layer >= 16 && layer <= 31) {
        color_ = IgesColorOf(settings_.LayerColors16to31[static_cast<std::size_t>(layer - 16)]);
    } else {
        color_ = IgesColorOf(layer + 1);
    }
}

int IgesWriter::WriteEntity(const Entity& entity) {
    // Advances by two per entity because every entry fills two D records.
    directoryPointer_ += 2;
    const int pointer = directoryPointer_;
    // A transformation matrix is an attribute of its instance, not a member of the subfigure.
    if (inSubfigure_ && entity.type != 124) members_.push_back(pointer);
    const int firstLine = nextParameterLine_;
    const int before = countP_;
    // Each group starts a fresh record, so a Hollerith text or a matrix row never shares a record
    // with what comes before it.
    for (const std::string& group : entity.groups) {
        // Records break between parameters only. A parameter longer than a record (a long
        // text) fills every column, so that no padding blank becomes part of its string.
        std::string record;
        for (std::string_view parameter : Parameters(group)) {
            // With 60 columns used, a 10-column parameter writes those 60 and opens the next
            // record. A 100-column parameter instead fills the 4 free columns, then 64 more, and
            // leaves 32 in the record.
            if (!record.empty() && record.size() + parameter.size() > kParameterColumns) {
                if (parameter.size() <= kParameterColumns) {
                    WriteParameterRecord(record, pointer);
                    record.clear();
                }
            }
            while (record.size() + parameter.size() > kParameterColumns) {
                const std::size_t room = kParameterColumns - record.size();
                record += parameter.substr(0, room);
                parameter.remove_prefix(room);
                WriteParameterRecord(record, pointer);
                record.clear();
            }
            record += parameter;
        }
        // An empty group still writes one blank record.
        if (!record.empty() || group.empty()) WriteParameterRecord(record, pointer);
    }
    const int lines = countP_ - before;
    // "00010000" sets the subordinate switch to physically dependent: subfigure members depend on
    // their 308, a rotation matrix on its 408.
    const std::string_view status = inSubfigure_ || entity.subordinate ? "00010000" : "00000000";
    const std::string_view blank;
    // Structure 0: no definition entity (a positive value would point at another entry).
    std::string fields;
    fields.reserve(kDataColumns);
    AppendField(fields, entity.type);
    AppendField(fields, firstLine);
    AppendField(fields, 0);
    AppendField(fields, lineFont_);
    // The color number goes both into the level field of the first record and into the color field
    // of the second.
    AppendField(fields, color_);
    AppendField(fields, blank);
    // Field 7 points at a transformation matrix: a rotated 408 carries its 124 here, and an empty
    // text leaves the field blank.
    AppendField(fields, entity.matrix);
    AppendField(fields, blank);
    AppendField(fields, status);
    WriteRecord(fields, 'D', countD_);
    fields.clear();
    AppendField(fields, entity.type);
    AppendField(fields, blank);
    AppendField(fields, color_);
    AppendField(fields, lines);
    AppendField(fields, entity.form);
    AppendField(fields, blank);
    AppendField(fields, blank);
    AppendField(fields, entity.label);
    AppendField(fields, blank);
    WriteRecord(fields, 'D', countD_);
    // Kept in step with countP_, so the next entity's parameter pointer lands on its first P
    // record.
    nextParameterLine_ += lines;
    return pointer;
}

void IgesWriter::Line(Real x1, Real y1, Real x2, Real y2) {
    // Type 110, a line, with z 0.0 at both ends.
    WriteEntity({110, {"110," + Number(x1) + "," + Number(y1) + ",0.0," + Number(x2) + "," + Number(y2) + ",0.0;"},
                 "", "", "", false});
}

void IgesWriter::Line3D(Real x1, Real y1, Real z1, Real x2, Real y2, Real z2) {
    WriteEntity({110,
                 {"110," + Number(x1) + "," + Number(y1) + "," + Number(z1) + "," + Number(x2) + "," + Number(y2) +
                  "," + Number(z2) + ";"},
                 "", "", "", false});
}

void IgesWriter::Arc(Real x, Real y, Real startAngle, Real endAngle, Real r) {
    const Real a1 = startAngle * kPi / 180;
    const Real a2 = endAngle * kPi / 180;
    // Type 100, a circular arc: z offset 0.0, the center, then start and end points from the
    // angles in degrees. Center (0,0), r 10, angles 0 to 90 give start (10,0) and end (0,10).
    WriteEntity({100,
                 {"100,0.0," + Number(x) + "," + Number(y) + "," + Number(x + r * std::cos(a1)) + "," +
                  Number(y + r * std::sin(a1)) + "," + Number(x + r * std::cos(a2)) + "," +
                  Number(y + r * std::sin(a2)) + ";"},
                 "", "0", "", false});
}

void IgesWriter::Circle(Real x, Real y, Real r) {
    const std::string start = Number(x + r) + "," + Number(y);
    // Start and end at the same point (x+r, y) make the arc a full circle.
    WriteEntity({100, {"100,0.0," + Number(x) + "," + Number(y) + "," + start + "," + start + ";"}, "", "0", "", false});
}

void IgesWriter::Text(const std::string& drawnText, Real x, Real y, const CadTextAttributes& a) {
    // The text as typed, blanks included; an empty one is one blank (see Hollerith).
    const std::string text = drawnText.empty() ? std::string(" ") : drawnText;
    const Real n = static_cast<Real>(text.size());
    // Type 212 with one string: its character count, a box n × height × widthFactor wide (3
    // characters, height 2.5, factor 1 give 7.5) and height tall, font 1, rotation in radians and
    // the origin at z 0.0. The Hollerith text is a second group.
    WriteEntity({212,
                 {"212,1," + std::to_string(text.size()) + "," + Number(n * a.height * a.widthFactor) + "," +
                      Number(a.height) + ",1,," + FineNumber(a.rotation * kPi / 180) + ",0,0," + Number(x) + "," +
                      Number(y) + ",0.0,",
                  Hollerith(text) + ";"},
                 "", "0", "", false});
}

void IgesWriter::Solid(const std::array<Real, 8>& c) {
    auto point = [&](int i) {
        return Number(c[static_cast<std::size_t>(2 * i)]) + "," + Number(c[static_cast<std::size_t>(2 * i + 1)]);
    };
    // Type 106 form 11, five points at z 0.0: corners 1, 2, 4, 3 and 1 again, a closed outline
    // that follows the DXF SOLID corner order.
    WriteEntity({106,
                 {"106,1,5,0.0," + point(0) + "," + point(1) + "," + point(3) + "," + point(2) + "," + point(0) + ";"},
                 "11", "0", "", false});
}

void IgesWriter::Insert(const std::string& name, Real x, Real y, Real rotation, Real, Real) {
    int definition = 0;
    // When two blocks share a name, the last one wins.
    for (const Block& block : blocks_)
        if (block.name == name) definition = block.pointer;
    if (definition == 0) {
        // An instance needs its definition; without one nothing is written.
        PostMessageLine(log_, "Blockname " + name + " not found !");
        return;
    }
    // Without rotation the instance carries the translation itself; the scale arguments are not
    // used, and 1.0 is written.
    if (rotation == 0) {
        WriteEntity({408, {"408," + std::to_string(definition) + "," + Number(x) + "," + Number(y) + ",0.0,1.0;"},
                     "", "", "", false});
        return;
    }
    const Real r = rotation * kPi / 180;
    const Real c = std::cos(r), s = std::sin(r);
    // The subordinate 124 holds rows (cos, -sin, 0, x), (sin, cos, 0, y), (0, 0, 1, 0), one group
    // each; 90 degrees gives cos 0 and sin 1. The instance then sits at the origin and points at
    // the matrix from its directory entry.
    const int matrix = WriteEntity({124,
                                    {"124," + FineNumber(c) + "," + FineNumber(-s) + ",0.0," + Number(x) + ",",
                                     FineNumber(s) + "," + FineNumber(c) + ",0.0," + Number(y) + ",",
                                     "0.0,0.0,1.0,0.0;"},
                                    "0", "", "", true});
    WriteEntity({408, {"408," + std::to_string(definition) + ",0.0,0.0,0.0,1.0;"}, "", std::to_string(matrix), "",
                 false});
}

void IgesWriter::BeginBlock(const std::string& name) {
    // Cut to 8 characters, the width of the label field the definition is written with.
    subfigureName_ = name.substr(0, 8);
    inSubfigure_ = true;
    // Until EndBlock, every entity but a matrix becomes a member and is marked dependent.
    members_.clear();
}

void IgesWriter::EndBlock() {
    // An EndBlock without a BeginBlock writes nothing.
    if (!inSubfigure_) return;
    inSubfigure_ = false;
    Entity definition{308, {}, "", "", subfigureName_, false};
    // Depth 0, the name and the member count, then the member pointers twelve per group, the last
    // ending in ';'. With 13 members the groups hold 12 and 1; with none the first group ends in
    // ';'.
    std::string first = "308,0," + Hollerith(subfigureName_) + "," + std::to_string(members_.size());
    first += members_.empty() ? ";" : ",";
    definition.groups.push_back(first);
    for (std::size_t i = 0; i < members_.size(); i += 12) {
        std::string group;
        for (std::size_t j = i; j < members_.size() && j < i + 12; ++j) {
            group += std::to_string(members_[j]);
            group += j + 1 == members_.size() ? ";" : ",";
        }
        definition.groups.push_back(group);
    }
    const int pointer = WriteEntity(definition);
    // Registered only now, so Insert finds only blocks that are already ended.
    blocks_.push_back({subfigureName_, pointer});
    members_.clear();
}

bool IgesWriter::Finish() {
    if (parameters_) {
        if (std::fflush(parameters_) != 0 && error_.empty()) error_ = IoErrorText(errno, "parameter data");
        // Read back from the start and copied behind the D section in 32 KiB pieces to form the P
        // section, then closed so the destructor has nothing left to do.
        std::rewind(parameters_);
        char buffer[1 << 15];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, parameters_)) > 0)
            out_.Write(std::string_view(buffer, got));
        if (std::ferror(parameters_) && error_.empty()) error_ = IoErrorText(errno, "parameter data");
        std::fclose(parameters_);
        parameters_ = nullptr;
    }
    int countT = 0;
    std::string counts;
    // Each section letter followed by its record count in seven digits: S, G, D, then P.
    for (auto [letter, count] : {std::pair{'S', countS_}, {'G', countG_}, {'D', countD_}, {'P', countP_}}) {
        counts += letter;
        AppendSequenceNumber(counts, count);
    }
    WriteRecord(counts, 'T', countT);
    // A write error in the parameter data, kept since Open, discards the output instead of
    // committing it.
    if (!error_.empty()) {
        out_.Discard();
        return false;
    }
    return out_.Commit();
}

}  // namespace doza
