// Field texts of dBase tables: code page conversion and the stored form of values.
#pragma once

#include <optional>
#include <string>

#include "tables/dbf_file.h"

namespace doza {

// Texts lie in the DOS code page in the file and cross the table interface in the Windows one;
// the conversion is the system's, whatever the character mode of the configuration.
std::string DbfToWindows(const std::string& dosText);
std::string DbfToDos(const std::string& windowsText);

// `dosText` in the stored form of `field`, exactly its width: texts cut and blank-padded,
// numbers right-aligned. Nothing when a number does not fit.
std::optional<std::string> EncodeDbfText(const DbfField& field, const std::string& dosText);
// A number in the stored form of `field` with its decimal count (fewer when only that fits).
// Nothing when it does not fit, is not finite, or the field holds no numbers.
std::optional<std::string> EncodeDbfNumber(const DbfField& field, long double value);

// T, t, Y and y are true; everything else false.
bool DbfLogicalValue(const std::string& stored);

// A field as the browse window shows it (DOS code page): texts without trailing blanks,
// numbers without blanks, dates as DD.MM.YYYY, logicals as T or F, memos "(MEMO)" or
// "(memo)" when empty. What is shown can be typed back unchanged.
std::string DbfShownText(const DbfField& field, const std::string& stored);

// What a person typed into a field (DOS code page) in the stored form, or why it does not fit.
struct DbfInput {
    std::optional<std::string> Stored;  // exactly the field's width
    std::string Problem;                // the message when Stored is empty
};
// Texts up to the field's width; numbers with "." or "," as decimal point, at most the
// field's decimal count and width; dates as DD.MM.YYYY or YYYYMMDD; logicals T, F, Y, N, J
// (either case); empty input blanks the field. Memo fields take no input.
DbfInput DbfFieldInput(const DbfField& field, const std::string& dosText);

}  // namespace doza
