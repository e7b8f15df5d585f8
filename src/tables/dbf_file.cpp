// The dBase file format: a table read into memory with every header check, and written back.
#include "tables/dbf_file.h"

#include <ctime>

#include "report/text_functions.h"

namespace doza {

namespace {

// Plain files have a 32-byte prolog and 32-byte field descriptors, and level 7 files have 68 and
// 48. ParseDbf derives the field count from these and the header length.
constexpr std::size_t kPrologLength = 32;
constexpr std::size_t kDescriptorLength = 32;
constexpr std::size_t kLevel7PrologLength = 68;
constexpr std::size_t kLevel7DescriptorLength = 48;
// A file or a new image must have from 1 to this many fields.
constexpr std::size_t kMaxFields = 255;
// This byte ends the descriptor list in the header.
constexpr char kHeaderTerminator = 0x0D;

// These tags are appended to format refusals and to read errors respectively.
const std::string kRefusedTag = " [USE/OpenDBF]";
const std::string kReadTag = " [Use/OpenDbf]";

unsigned Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The byte at `at` is the lowest. Callers read only offsets 4 to 11, after the 32-byte prolog has
// been confirmed.
std::uint32_t Little32(const std::string& bytes, std::size_t at) {
    return Byte(bytes, at) | (Byte(bytes, at + 1) << 8) | (Byte(bytes, at + 2) << 16) |
           (static_cast<std::uint32_t>(Byte(bytes, at + 3)) << 24);
}

std::uint16_t Little16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(Byte(bytes, at) | (Byte(bytes, at + 1) << 8));
}

void PutLittle32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutLittle16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// These are the version bytes the reader accepts; any other first byte refuses the file.
bool AcceptedVersion(unsigned version) {
    switch (version) {
        case 0x02:
        case 0x03:
        case 0x04:
        case 0x83:
        case 0x8B:
        case 0x8C:
        case 0xF5:
            return true;
        default:
            return false;
    }
}

// These two versions use the larger level 7 prolog and descriptor sizes.
bool IsLevel7(unsigned version) { return version == 0x04 || version == 0x8C; }

std::string Refusal(const std::string& fileName, const std::string& reason) {
    return fileName + " ist keine dBASE-Datenbank. (" + reason + ")" + kRefusedTag;
}

std::string ReadError(const std::string& fileName) { return "Fehler beim Lesen von " + fileName + kReadTag; }

// The type as the program treats it; 0 for a letter it refuses.
char KnownType(char letter) {
    switch (letter) {
        case 'C':
        case 'N':
        case 'F':
        case 'D':
        case 'L':
        case 'M':
            return letter;
        case 'B':
        case 'b':
        case 'G':
        case 'g':
        case 'P':
        case 'p':
            return 'M';
        default:
            return 0;
    }
}

// A name ends at its first zero byte; blanks some writers pad with are dropped.
std::string DescriptorName(const std::string& bytes, std::size_t at, std::size_t size) {
    std::string name;
    for (std::size_t i = 0; i < size && bytes[at + i] != '\0'; ++i) name.push_back(bytes[at + i]);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // Names are cut to kDbfNameLimit, the same length DbfNameKey uses, so the names compare alike.
    if (name.size() > kDbfNameLimit) name.resize(kDbfNameLimit);
    return name;
}

}  // namespace

std::string DbfNameKey(const std::string& name) {
    // The name is cut first, then trailing blanks are dropped and it is upper-cased. Example:
    // "Name " and "NAME" give the same key.
    std::string key = name.substr(0, kDbfNameLimit);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return UpperAscii(key);
}

DbfReadResult ParseDbf(const std::string& bytes, const std::string& fileName) {
    DbfReadResult result;
    // The version, record count, header length and record length all lie in the first 32 bytes, so
    // a shorter file is refused before any of them is read.
    if (bytes.size() < kPrologLength) {
        result.Error = Refusal(fileName, "Prolog ist kleiner als 32 Bytes");
        return result;
    }
    const unsigned version = Byte(bytes, 0);
    if (!AcceptedVersion(version)) {
        result.Error = Refusal(fileName, "Versions-Byte ung\x81ltig");
        return result;
    }
    const bool level7 = IsLevel7(version);
    const std::size_t prolog = level7 ? kLevel7PrologLength : kPrologLength;
    const std::size_t descriptor = level7 ? kLevel7DescriptorLength : kDescriptorLength;
    const std::uint32_t recordCount = Little32(bytes, 4);
    const std::size_t headerLength = Little16(bytes, 8);
    const std::size_t recordLength = Little16(bytes, 10);

    // Example: a plain header of 97 bytes holds (97 - 32) / 32 = 2 descriptors, since integer
    // division drops the terminator byte. A header length at or below the prolog gives 0 fields.
    std::size_t fieldCount = headerLength > prolog ? (headerLength - prolog) / descriptor : 0;
    if (fieldCount < 1 || fieldCount > kMaxFields) {
        result.Error = Refusal(fileName, "Zu viele Datenfelder");
        return result;
    }
    // This is checked before the descriptor loop, so every descriptor byte read below lies inside
    // `bytes`.
    if (headerLength > bytes.size()) {
        result.Error = ReadError(fileName);
        return result;
    }

    DbfImage image;
    image.Version = static_cast<std::uint8_t>(version);
    // The header is kept exactly as read, so SerializeDbf writes the same descriptors back.
    image.Header = bytes.substr(0, headerLength);
    image.RecordLength = recordLength;
    // Field data start at byte 1; byte 0 of each record is the deletion flag.
    std::size_t offset = 1;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t at = prolog + i * descriptor;
        // A terminator where a descriptor should start ends the list early.
        if (bytes[at] == kHeaderTerminator) break;
        DbfField field;
        field.Name = DescriptorName(bytes, at, level7 ? 32 : 11);
        const char letter = bytes[at + (level7 ? 32 : 11)];
        field.Type = KnownType(letter);
        if (field.Type == 0) {
            result.Error = "Field: " + field.Name + "] in " + fileName + " ist kein g\x81ltiger Feldtyp" + kRefusedTag;
            return result;
        }
        // Length and decimals are single unsigned bytes, 0..255.
        field.Length = static_cast<int>(Byte(bytes, at + (level7 ? 33 : 16)));
        field.Decimals = static_cast<int>(Byte(bytes, at + (level7 ? 34 : 17)));
        field.Offset = offset;
        offset += static_cast<std::size_t>(field.Length);
        image.Fields.push_back(std::move(field));
    }
    // This is reached when the first descriptor starts with the terminator.
    if (image.Fields.empty()) {
        result.Error = Refusal(fileName, "Zu viele Datenfelder");
        return result;
    }
    // The fields must fit into the record; a record length of zero never does.
    if (recordLength < offset) {
        result.Error = Refusal(fileName, "Satzl\x84nge ung\x81ltig");
        return result;
    }
    // The sum is 64-bit so that a record count of up to 2^32 - 1 times a record length of up to
    // 65535 cannot wrap. Bytes after the last record, the end mark included, are not required.
    const std::uint64_t needed =
        static_cast<std::uint64_t>(headerLength) + static_cast<std::uint64_t>(recordCount) * recordLength;
    if (needed > bytes.size()) {
        result.Error = ReadError(fileName);
        return result;
    }
    image.Records.reserve(recordCount);
    for (std::uint32_t r = 0; r < recordCount; ++r)
        image.Records.push_back(bytes.substr(headerLength + static_cast<std::size_t>(r) * recordLength, recordLength));
    result.Image = std::move(image);
    return result;
}

std::string SerializeDbf(const DbfImage& image, bool stampDate) {
    std::string header = image.Header;
    // Only the record count is updated in the copied header; header length, record length and
    // descriptors stay as stored.
    PutLittle32(header, 4, static_cast<std::uint32_t>(image.Records.size()));
    if (stampDate) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Bytes 1 to 3 get the years since 1900 (tm_year mod 256), the month 1-12 and the day of
        // the month.
        header[1] = static_cast<char>(local.tm_year % 256);
        header[2] = static_cast<char>(local.tm_mon + 1);
        header[3] = static_cast<char>(local.tm_mday);
    }
    std::string bytes = std::move(header);
    bytes.reserve(bytes.size() + image.Records.size() * image.RecordLength + 1);
    for (const auto& record : image.Records) bytes += record;
    // One end mark byte follows the last record.
    bytes.push_back(kDbfEndMark);
    return bytes;
}

std::optional<DbfImage> NewDbfImage(const std::vector<DbfField>& fields) {
    if (fields.empty() || fields.size() > kMaxFields) return std::nullopt;
    DbfImage image;
    image.Version = 0x03;
    // Example: 2 fields give 32 + 2 * 32 + 1 = 97 bytes, the last of them the terminator.
    const std::size_t headerLength = kPrologLength + fields.size() * kDescriptorLength + 1;
    std::string header(headerLength, '\0');
    header[0] = 0x03;
    std::size_t offset = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        DbfField field = fields[i];
        // Names are stored as their key (cut, right-trimmed, upper-cased). A name that is empty
        // after that, or a bad length, decimal count or type, refuses the whole image.
        field.Name = DbfNameKey(field.Name);
        if (field.Name.empty() || field.Length < 1 || field.Length > 255 || field.Decimals < 0 ||
            field.Decimals > 15)
            return std::nullopt;
        if (field.Type != 'C' && field.Type != 'N' && field.Type != 'F' && field.Type != 'D' && field.Type != 'L' &&
            field.Type != 'M')
            return std::nullopt;
        const std::size_t at = kPrologLength + i * kDescriptorLength;
        header.replace(at, field.Name.size(), field.Name);
        header[at + 11] = field.Type;
        header[at + 16] = static_cast<char>(field.Length);
        header[at + 17] = static_cast<char>(field.Decimals);
        // Offsets start at 1, after the flag byte. Example: lengths 10 and 5 give offsets 1 and 11
        // and a record length of 16.
        field.Offset = offset;
        offset += static_cast<std::size_t>(field.Length);
        image.Fields.push_back(field);
    }
    // The record length is stored in 16 bits, so a sum above 65535 refuses the image.
    if (offset > 0xFFFF) return std::nullopt;
    header[headerLength - 1] = kHeaderTerminator;
    PutLittle16(header, 8, static_cast<std::uint16_t>(headerLength));
    PutLittle16(header, 10, static_cast<std::uint16_t>(offset));
    image.Header = std::move(header);
    image.RecordLength = offset;
    return image;
}

std::string DbfFieldBytes(const DbfImage& image, std::size_t record, std::size_t field) {
    // A record or field number out of range gives an empty string instead of failing.
    if (record >= image.Records.size() || field >= image.Fields.size()) return {};
    const DbfField& f = image.Fields[field];
    return image.Records[record].substr(f.Offset, static_cast<std::size_t>(f.Length));
}

}  // namespace doza
