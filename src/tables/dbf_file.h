// The dBase file format: reading a table file into memory with every header check, and
// writing it back. No user interface here; the table interface builds on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace doza {

struct DbfField {
    std::string Name;  // at most 10 characters
    char Type = 'C';   // C, N, F, D, L or M (B, G and P are read as M)
    int Length = 0;
    int Decimals = 0;
    std::size_t Offset = 0;  // within the record; the deletion flag is byte 0
};

// A whole table as it lies on disk. The header is kept byte for byte so that reserved bytes
// survive a rewrite; only the date and the record count are refreshed.
struct DbfImage {
    std::string Header;  // prolog, descriptors, terminator: exactly the header length
    std::vector<DbfField> Fields;
    std::vector<std::string> Records;  // each RecordLength bytes, deletion flag first
    std::size_t RecordLength = 0;
    std::uint8_t Version = 0x03;
};

struct DbfReadResult {
    std::optional<DbfImage> Image;
    std::string Error;  // the refusal message with its operation tag when Image is empty
};

inline constexpr char kDbfEndMark = 0x1A;
inline constexpr std::size_t kDbfNameLimit = 10;

// Checks and reads the bytes of a table file; `fileName` names it in the messages.
DbfReadResult ParseDbf(const std::string& bytes, const std::string& fileName);

// The file bytes of a table: header (record count refreshed; the date too when `stampDate`),
// records and the end mark.
std::string SerializeDbf(const DbfImage& image, bool stampDate);

// A new dBase III table without records. Names are cut to 10 characters and upper-cased;
// types are C, N, F, D, L or M. Nothing when a field cannot be described (bad length, type,
// no fields or more than 255).
std::optional<DbfImage> NewDbfImage(const std::vector<DbfField>& fields);

// The name of a field as the program compares it: cut to 10 characters, upper case.
std::string DbfNameKey(const std::string& name);

// The text of one field of a record (raw bytes, blanks kept).
std::string DbfFieldBytes(const DbfImage& image, std::size_t record, std::size_t field);

}  // namespace doza
