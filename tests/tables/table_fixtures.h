// Tables for the tests: written with the program's own writer, or byte by byte for the header
// checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "tables/dbf_table.h"

namespace doza::test {

// A table of `count` records with the fields NAME (C 20), AMOUNT (N 8.2), COUNT (N 5), FLAG (L)
// whose record n holds "Row n", n * 1.5, n and n even.
inline bool MakeNumberedTable(AppContext& ctx, const std::string& path, int count) {
    if (!DbfCreate(ctx, path, {{"NAME", 'C', 20, 0}, {"AMOUNT", 'N', 8, 2}, {"COUNT", 'N', 5, 0}, {"FLAG", 'L', 1, 0}}))
        return false;
    if (!DbfOpenPath(ctx, path)) return false;
    for (int n = 1; n <= count; ++n) {
        if (!DbfAppend(ctx) || !DbfSetText(ctx, "NAME", "Row " + std::to_string(n)) ||
            !DbfSetReal(ctx, "AMOUNT", n * 1.5L) || !DbfSetInteger(ctx, "COUNT", n) ||
            !DbfSetLogical(ctx, "FLAG", n % 2 == 0) || !DbfPost(ctx))
            return false;
    }
    DbfClose(ctx);
    return true;
}

struct RawField {
    std::string name;
    char type;
    int length;
    int decimals = 0;
};

// The bytes of a table written field by field, with every header value given explicitly so a
// test can make it wrong.
struct RawTable {
    std::uint8_t version = 0x03;
    std::vector<RawField> fields;
    std::vector<std::string> records;  // without the deletion flag
    int headerLength = -1;             // -1: the right one
    int recordLength = -1;
    long recordCount = -1;

    std::string Bytes() const {
        const bool level7 = version == 0x04 || version == 0x8C;
        const std::size_t prolog = level7 ? 68 : 32, descriptor = level7 ? 48 : 32;
        int fieldBytes = 1;
        for (const auto& f : fields) fieldBytes += f.length;
        const int hl = headerLength >= 0 ? headerLength : static_cast<int>(prolog + descriptor * fields.size() + 1);
        const int rl = recordLength >= 0 ? recordLength : fieldBytes;
        const long rc = recordCount >= 0 ? recordCount : static_cast<long>(records.size());
        std::string bytes(prolog, '\0');
        bytes[0] = static_cast<char>(version);
        bytes[1] = 124;
        bytes[2] = 5;
        bytes[3] = 17;
        for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((rc >> (8 * i)) & 0xFF);
        bytes[8] = static_cast<char>(hl & 0xFF);
        bytes[9] = static_cast<char>((hl >> 8) & 0xFF);
        bytes[10] = static_cast<char>(rl & 0xFF);
        bytes[11] = static_cast<char>((rl >> 8) & 0xFF);
        for (const auto& f : fields) {
            std::string d(descriptor, '\0');
            d.replace(0, f.name.size(), f.name);
            const std::size_t typeAt = level7 ? 32 : 11, lengthAt = level7 ? 33 : 16;
            d[typeAt] = f.type;
            d[lengthAt] = static_cast<char>(f.length);
            d[lengthAt + 1] = static_cast<char>(f.decimals);
            bytes += d;
        }
        bytes += '\x0D';
        for (const auto& r : records) bytes += " " + r;
        bytes += '\x1A';
        return bytes;
    }
};

}  // namespace doza::test
