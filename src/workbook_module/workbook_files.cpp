// The module of the workbook files: written with libxlsxwriter, read with libzip and expat. The
// program loads it at the first workbook, so these libraries cost no start.
// expat (workbook, relationships, shared strings, the sheet's cells).
#include "exchange/workbook.h"

#include <expat.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "base/error_report.h"

namespace doza {

namespace fs = std::filesystem;

namespace {

// A cell holds at most this many characters in every spreadsheet program.
constexpr std::size_t kCellTextLimit = 32767;
// No part of a workbook this program reads comes near these sizes; larger ones are refused
// before they are unpacked.
constexpr zip_uint64_t kPartSizeLimit = 64u << 20;
// These are the largest row and column counts of a worksheet: 1048576 rows and 16384 columns, up
// to column XFD. References beyond them are refused.
constexpr std::size_t kRowLimit = 1048576;
constexpr std::size_t kColumnLimit = 16384;
// Places of the grid in all (cells and the empty ones before them in their rows, and rows),
// against sheets that name far-away cells to make the grid huge.
constexpr std::size_t kGridLimit = 1u << 20;

// The limit counts bytes, not characters, so a text of 32767 bytes or fewer is kept whole.
std::string CutToCell(const std::string& text) {
    if (text.size() <= kCellTextLimit) return text;
    // If the byte at the cut is a continuation byte (10xxxxxx), the cut moves back to that
    // sequence's lead byte. A two-byte character starting at index 32766 is dropped entirely,
    // leaving 32766 bytes.
    std::size_t end = kCellTextLimit;
    // Never cut inside a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string WriteWorkbookFile(const std::string& path, const WorkbookGrid& grid, int extentRows,
                              int extentColumns) {
    // A file that exists but cannot be written is refused with EACCES before any temporary file is
    // made. A missing file passes, to be created.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        return IoErrorText(EACCES, path);
    const fs::path target(path);
    const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    // The workbook is written to a hidden temporary file beside the target: a dot, the target's
    // name and six characters filled in by mkstemp. This keeps the final rename within one folder.
    std::string temporary = (fs::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    // mkstemp reserves a unique name and creates the file. Only the name is used, so the
    // descriptor is closed at once.
    if (fd < 0) return IoErrorText(errno, path);
    ::close(fd);

    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    std::string tmpdir = folder;
    // libxlsxwriter's own scratch files also go into the target's folder. tmpdir points into a
    // local copy that lives until the function returns.
    options.tmpdir = tmpdir.data();
    lxw_workbook* workbook = workbook_new_opt(temporary.c_str(), &options);
    if (!workbook) {
        // A failed open removes the reserved temporary file so it is not left behind.
        std::remove(temporary.c_str());
        return IoErrorText(EIO, path);
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    // Empty cells within the extent carry the default format, which makes them part of the sheet.
    lxw_format* plain = workbook_add_format(workbook);
    lxw_error failure = LXW_NO_ERROR;
    // Rows run to the larger of the extent and the grid, and each row's columns likewise. A grid
    // of 2 rows with an extent of 5 writes rows 0 to 4.
    int rows = std::max<int>(extentRows, static_cast<int>(grid.size()));
    for (int r = 0; r < rows && failure == LXW_NO_ERROR; ++r) {
        const std::size_t columnsInRow = r < static_cast<int>(grid.size()) ? grid[r].size() : 0;
        const int columns = std::max<int>(extentColumns, static_cast<int>(columnsInRow));
        for (int c = 0; c < columns && failure == LXW_NO_ERROR; ++c) {
            const bool present = static_cast<std::size_t>(c) < columnsInRow;
            const WorkbookCell* cell = present ? &grid[r][c] : nullptr;
            // Numbers are always written, texts only when non-empty. Anything else becomes a
            // formatted blank, but only inside the extent, so empty places beyond it stay out of
            // the sheet.
            if (cell && cell->isNumber)
                failure = worksheet_write_number(sheet, r, static_cast<lxw_col_t>(c), cell->number, nullptr);
            else if (cell && !cell->text.empty())
                failure = worksheet_write_string(sheet, r, static_cast<lxw_col_t>(c),
                                                 CutToCell(cell->text).c_str(), nullptr);
            else if (r < extentRows && c < extentColumns)
                failure = worksheet_write_blank(sheet, r, static_cast<lxw_col_t>(c), plain);
        }
    }
    // workbook_close is called even after a write has failed, and the earlier failure is the one
    // reported.
    const lxw_error closed = workbook_close(workbook);
    if (failure == LXW_NO_ERROR) failure = closed;
    if (failure != LXW_NO_ERROR) {
        std::remove(temporary.c_str());
        return path + ": " + lxw_strerror(failure);
    }
    // Only a fully written workbook replaces the target. On failure the temporary file is removed
    // and the target stays as it was.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        return IoErrorText(error, path);
    }
    // An empty string means success.
    return {};
}

namespace {

struct ZipCloser {
    // zip_discard closes the archive without writing anything back, matching the read-only open.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// One part of the archive, unpacked; nothing when it is missing or too large.
std::optional<std::string> ReadPart(zip_t* archive, const std::string& name, std::string& error) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), ZIP_FL_ENC_GUESS, &stat) != 0) {
        error = "missing part " + name;
        return std::nullopt;
    }
    // The size is checked before any memory is allocated, so a part that declares a huge size is
    // refused without being unpacked.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kPartSizeLimit) {
        error = "part " + name + " too large";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) {
        error = "unreadable part " + name;
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    // A short read counts as damage, because the whole declared size must arrive.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        error = "damaged part " + name;
        return std::nullopt;
    }
    return bytes;
}

// The name without its namespace prefix ("x:c" -> "c").
const char* LocalName(const char* name) {
    // The last colon counts, and a name without a prefix, such as "c", is returned unchanged.
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// A streaming XML pass: handlers get local names and attributes; a document type declaration
// (which could define entities) stops the pass.
class XmlPass {
public:
    virtual ~XmlPass() = default;
    // Each call creates a fresh parser and hands it the whole part in one XML_Parse call marked
    // final. The size fits in an int because parts are limited to 64 MiB.
    bool Run(const std::string& xml, std::string& error, const std::string& partName) {
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                            XML_ParserFree);
        if (!parser) {
            error = "out of memory";
            return false;
        }
        // The raw pointer is kept so that handlers and Fail can stop the parser. It is valid only
        // during Run.
        parser_ = parser.get();
        XML_SetUserData(parser_, this);
        // Captureless lambdas convert to the plain function pointers expat expects, and the user
        // data set above recovers the pass object.
        XML_SetElementHandler(
            parser_,
            [](void* self, const XML_Char* name, const XML_Char** attributes) {
                static_cast<XmlPass*>(self)->Start(LocalName(name), attributes);
            },
            [](void* self, const XML_Char* name) { static_cast<XmlPass*>(self)->End(LocalName(name)); });
        XML_SetCharacterDataHandler(parser_, [](void* self, const XML_Char* text, int length) {
            static_cast<XmlPass*>(self)->Characters(std::string_view(text, static_cast<std::size_t>(length)));
        });
        // A document type declaration stops the pass before any entity it defines can be expanded.
        XML_SetStartDoctypeDeclHandler(
            parser_, [](void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
                auto* pass = static_cast<XmlPass*>(self);
                pass->failure_ = "document type declaration";
                XML_StopParser(pass->parser_, XML_FALSE);
            });
        const bool parsed =
            XML_Parse(parser_, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
        // XML_StopParser makes XML_Parse report an error, so a deliberate stop is recognised by
        // failure_. A reason set by a handler is reported in place of expat's own message.
        if (!parsed || !failure_.empty()) {
            error = partName + ": " +
                    (failure_.empty() ? std::string(XML_ErrorString(XML_GetErrorCode(parser_))) : failure_);
            return false;
        }
        return true;
    }

protected:
    virtual void Start(const char* name, const XML_Char** attributes) = 0;
    // Subclasses override only the events they need. By default, End and Characters do nothing.
    virtual void End(const char* /*name*/) {}
    virtual void Characters(std::string_view /*text*/) {}
    void Fail(const std::string& why) {
        // The first reason is kept, and later failures in the same pass do not overwrite it.
        if (failure_.empty()) failure_ = why;
        XML_StopParser(parser_, XML_FALSE);
    }
    // `attributes` is expat's null-terminated list of name and value pairs. `prefixed` chooses
    // between prefixed and plain names: "id" with prefixed true matches "r:id" but not a plain
    // "id".
    static const char* Attribute(const XML_Char** attributes, const char* name, bool prefixed = false) {
        for (int i = 0; attributes[i]; i += 2) {
            const bool hasPrefix = std::strchr(attributes[i], ':') != nullptr;
            if (hasPrefix == prefixed && std::strcmp(LocalName(attributes[i]), name) == 0)
                return attributes[i + 1];
        }
        return nullptr;
    }

private:
    XML_Parser parser_ = nullptr;
    std::string failure_;
};

// xl/workbook.xml: the relationship of the first sheet.
struct FirstSheetPass : XmlPass {
    std::string relationship;
    void Start(const char* name, const XML_Char** attributes) override {
        // Only the first sheet element is used. Once its relationship id is known, later sheets
        // are ignored.
        if (!relationship.empty() || std::strcmp(name, "sheet") != 0) return;
        if (const char* id = Attribute(attributes, "id", true)) relationship = id;
    }
};

// xl/_rels/workbook.xml.rels: relationship targets by id, and the shared strings part.
struct RelationshipsPass : XmlPass {
    std::map<std::string, std::string> targets;
    std::string sharedStrings;
    void Start(const char* name, const XML_Char** attributes) override {
        if (std::strcmp(name, "Relationship") != 0) return;
        const char* id = Attribute(attributes, "Id");
        const char* target = Attribute(attributes, "Target");
        const char* type = Attribute(attributes, "Type");
        if (!target) return;
        if (id) targets[id] = target;
        const std::string typeText = type ? type : "";
        // A relationship whose Type ends in "/sharedStrings" (14 characters) names the shared
        // strings part. If there are several, the last one wins.
        if (typeText.size() >= 14 && typeText.compare(typeText.size() - 14, 14, "/sharedStrings") == 0)
            sharedStrings = target;
    }
};

// xl/sharedStrings.xml: the text of each item, its runs joined; phonetic hints left out.
struct SharedStringsPass : XmlPass {
    std::vector<std::string> strings;
    bool inItem = false, inText = false;
    int phonetic = 0;
    void Start(const char* name, const XML_Char**) override {
        if (std::strcmp(name, "si") == 0) {
            inItem = true;
            // Each si adds an entry even when it holds no text, so the indices used by cells stay
            // aligned with the items.
            strings.emplace_back();
        } else if (std::strcmp(name, "rPh") == 0) {
            // A counter rather than a flag is used, so nested rPh elements close correctly. Text
            // inside them is never collected.
            ++phonetic;
        } else if (std::strcmp(name, "t") == 0 && inItem && phonetic == 0) {
            inText = true;
        }
    }
    void End(const char* name) override {
        if (std::strcmp(name, "si") == 0)
            inItem = false;
        else if (std::strcmp(name, "rPh") == 0)
            --phonetic;
        else if (std::strcmp(name, "t") == 0)
            inText = false;
    }
    void Characters(std::string_view text) override {
        if (!inText) return;
        strings.back().append(text);
    }
};

// Column letters and row number of a reference such as "AB12" (0-based); false when damaged.
bool ParseReference(const char* reference, std::size_t& row, std::size_t& column) {
    std::size_t c = 0, r = 0, i = 0;
    // Letters count as bijective base 26: "AB" gives 1*26+2 = 28, which is column 27 zero-based,
    // and "AB12" gives row 11. Only capital letters are accepted.
    for (; reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
        c = c * 26 + static_cast<std::size_t>(reference[i] - 'A' + 1);
        // The check runs inside the loop, so a long run of letters is refused before the value can
        // overflow.
        if (c > kColumnLimit) return false;
    }
    if (i == 0) return false;
    const std::size_t digitsStart = i;
    for (; reference[i] >= '0' && reference[i] <= '9'; ++i) {
        r = r * 10 + static_cast<std::size_t>(reference[i] - '0');
        if (r > kRowLimit) return false;
    }
    // Digits are required, nothing may follow them (so "A1:B2" fails), and row 0 does not exist.
    if (i == digitsStart || reference[i] != '\0' || r == 0) return false;
    row = r - 1;
    column = c - 1;
    return true;
}

// The sheet's cells.
struct SheetPass : XmlPass {
    const std::vector<std::string>* shared = nullptr;
    WorkbookGrid grid;
    std::size_t places = 0;
    std::size_t row = 0, nextRow = 0, column = 0;
    std::string type, value, inlineText;
    bool inCell = false, inValue = false, inInline = false, inInlineText = false;
    int phonetic = 0;

    void Start(const char* name, const XML_Char** attributes) override {
        if (std::strcmp(name, "row") == 0) {
            // A row without an r attribute follows the previous row, and each row starts again at
            // column 0.
            row = nextRow;
            if (const char* r = Attribute(attributes, "r")) {
                char* end = nullptr;
                const unsigned long number = std::strtoul(r, &end, 10);
                if (*end != '\0' || number == 0 || number > kRowLimit) return Fail("damaged row number");
                row = number - 1;
            }
            nextRow = row + 1;
            column = 0;
        } else if (std::strcmp(name, "c") == 0) {
            inCell = true;
            const char* t = Attribute(attributes, "t");
            // A cell without a type is numeric.
            type = t ? t : "n";
            value.clear();
            inlineText.clear();
            // A cell without a reference takes the column after the previous cell in its row.
            if (const char* reference = Attribute(attributes, "r")) {
                std::size_t cellRow = 0;
                if (!ParseReference(reference, cellRow, column)) return Fail("damaged cell reference");
                // A reference that names a row other than the enclosing one ends the pass.
                if (cellRow != row) return Fail("cell outside its row");
            }
        } else if (inCell && std::strcmp(name, "v") == 0) {
            inValue = true;
        } else if (inCell && std::strcmp(name, "is") == 0) {
            inInline = true;
        } else if (inInline && std::strcmp(name, "rPh") == 0) {
            ++phonetic;
        } else if (inInline && phonetic == 0 && std::strcmp(name, "t") == 0) {
            inInlineText = true;
        }
    }
    void End(const char* name) override {
        if (std::strcmp(name, "v") == 0) {
            inValue = false;
        } else if (std::strcmp(name, "is") == 0) {
            inInline = false;
        } else if (std::strcmp(name, "t") == 0) {
            inInlineText = false;
        } else if (std::strcmp(name, "rPh") == 0) {
            --phonetic;
        } else if (std::strcmp(name, "c") == 0 && inCell) {
            inCell = false;
            Store();
            ++column;
        }
    }
    void Characters(std::string_view text) override {
        // Expat may deliver text in several pieces, so the pieces are appended.
        if (inValue)
            value.append(text);
        else if (inInlineText)
            inlineText.append(text);
    }
    void Store() {
        WorkbookCell cell;
        if (type == "s") {
            char* end = nullptr;
            const unsigned long index = std::strtoul(value.c_str(), &end, 10);
            // The index must be all digits and lie within the shared strings read earlier. A
            // workbook without a shared strings part has none, so any "s" cell fails.
            if (value.empty() || *end != '\0' || index >= shared->size())
                return Fail("damaged shared string index");
            cell = WorkbookCell::Text((*shared)[index]);
        } else if (type == "inlineStr") {
            cell = WorkbookCell::Text(inlineText);
        } else if (type == "str" || type == "e") {
            // Formula strings and error values such as #N/A are kept as their text.
            cell = WorkbookCell::Text(value);
        } else if (type == "b") {
            // A boolean is true when its value is "1". Any other value reads as FALSE.
            cell = WorkbookCell::Text(value == "1" ? "TRUE" : "FALSE");
        } else if (!value.empty()) {
            char* end = nullptr;
            const double number = std::strtod(value.c_str(), &end);
            // Trailing characters, or an infinite or NaN value, mark the number as damaged.
            if (*end != '\0' || !std::isfinite(number)) return Fail("damaged number");
            cell = WorkbookCell::Number(number, PlainNumberText(number));
        } else {
            // A cell with no value, such as one carrying only a format, adds nothing to the grid.
            return;
        }
        if (grid.size() <= row) {
            // `places` counts every grid slot created, filled or not. A first cell at row 3,
            // column 2 adds 4 rows and then 3 places in that row, 7 in all. The limit is checked
            // before each resize, so the grid never grows past it.
            places += row + 1 - grid.size();
            if (places > kGridLimit) return Fail("too many cells");
            grid.resize(row + 1);
        }
        auto& cellsOfRow = grid[row];
        if (cellsOfRow.size() <= column) {
            places += column + 1 - cellsOfRow.size();
            if (places > kGridLimit) return Fail("too many cells");
            cellsOfRow.resize(column + 1);
        }
        cellsOfRow[column] = std::move(cell);
    }
};

// A target of the workbook's relationships as a part name ("worksheets/sheet1.xml" lies in "xl/").
std::string PartName(const std::string& target) {
    // A leading slash marks a path from the archive root. Anything else is taken as relative to
    // "xl/".
    if (!target.empty() && target.front() == '/') return target.substr(1);
    return "xl/" + target;
}

}  // namespace

std::optional<WorkbookGrid> ReadWorkbookFile(const std::string& path, std::string& error) {
    int openError = 0;
    // ZIP_CHECKCONS asks libzip to check the archive's consistency when it opens it.
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        zip_error_t zipError;
        // libzip's open error code is turned into its message through a temporary zip_error_t.
        zip_error_init_with_code(&zipError, openError);
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    const auto workbookXml = ReadPart(archive.get(), "xl/workbook.xml", error);
    if (!workbookXml) return std::nullopt;
    FirstSheetPass first;
    // The workbook part is required. Without it, nothing is read.
    if (!first.Run(*workbookXml, error, "xl/workbook.xml")) return std::nullopt;

    RelationshipsPass relationships;
    std::string sheetName = "xl/worksheets/sheet1.xml";
    std::string sharedName = "xl/sharedStrings.xml";
    // The relationships part is optional. Without it, or without a matching entry, sheet1.xml and
    // sharedStrings.xml are used.
    if (const auto rels = ReadPart(archive.get(), "xl/_rels/workbook.xml.rels", error)) {
        if (!relationships.Run(*rels, error, "xl/_rels/workbook.xml.rels")) return std::nullopt;
        if (auto it = relationships.targets.find(first.relationship); it != relationships.targets.end())
            sheetName = PartName(it->second);
        if (!relationships.sharedStrings.empty()) sharedName = PartName(relationships.sharedStrings);
    }
    // A missing relationships part leaves a message in `error`, which is cleared because that case
    // is not a failure.
    error.clear();

    SharedStringsPass shared;
    zip_stat_t stat;
    // Shared strings are read only when the part exists, since a sheet of numbers and inline texts
    // needs none.
    if (zip_stat(archive.get(), sharedName.c_str(), 0, &stat) == 0) {
        const auto sharedXml = ReadPart(archive.get(), sharedName, error);
        if (!sharedXml || !shared.Run(*sharedXml, error, sharedName)) return std::nullopt;
    }
    const auto sheetXml = ReadPart(archive.get(), sheetName, error);
    if (!sheetXml) return std::nullopt;
    SheetPass sheet;
    // The shared strings must be complete before the sheet is read, because cells look them up by
    // index.
    sheet.shared = &shared.strings;
    if (!sheet.Run(*sheetXml, error, sheetName)) return std::nullopt;
    return std::move(sheet.grid);
}

}  // namespace doza

// The module's entry points, looked up by name when the module is loaded.
extern "C" __attribute__((visibility("default"))) std::string doza13_write_workbook(
    const std::string& path, const doza::WorkbookGrid& grid, int extentRows, int extentColumns) {
    // These forward unchanged. extern "C" keeps the exported names free of C++ name decoration, so
    // a lookup by name finds them.
    return doza::WriteWorkbookFile(path, grid, extentRows, extentColumns);
}

extern "C" __attribute__((visibility("default"))) std::optional<doza::WorkbookGrid> doza13_read_workbook(
    const std::string& path, std::string& error) {
    return doza::ReadWorkbookFile(path, error);
}
