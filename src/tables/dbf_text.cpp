// Field texts of dBase tables: code page conversion and the stored form of values.
#include "tables/dbf_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "config/settings.h"
#include "report/code_pages.h"

namespace doza {

namespace {

// The code page conversions take texts of limited length; fields may be longer. Both code
// pages have one byte per character, so pieces convert independently.
template <typename Convert>
std::string InPieces(const std::string& text, Convert convert) {
    // Pieces are 200 bytes long. A 450-byte field converts as 200, 200 and 50 bytes, and the
    // results are joined in that order.
    constexpr std::size_t kPiece = 200;
    std::string out;
    for (std::size_t at = 0; at < text.size(); at += kPiece) out += convert(text.substr(at, kPiece));
    return out;
}

// Only blanks are stripped, not tabs. A text of blanks alone, or an empty text, gives an empty
// string.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// N and F are the numeric types: stored right-aligned, and typed input is read as a number.
bool HoldsNumbers(const DbfField& field) { return field.Type == 'N' || field.Type == 'F'; }

// An empty text is refused, so a missing date part such as the day in ".03.2024" also fails.
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// What the field holds, for the message of a refused input.
std::string FieldDescription(const DbfField& field) {
    // Decimals appear in the message only when the field keeps some. For example, N of width 8
    // with 2 decimals reads "Zahl, 8 Stellen, 2 Dezimalen".
    const std::string width = std::to_string(field.Length);
    switch (field.Type) {
        case 'N':
        case 'F':
            if (field.Decimals == 0) return "Zahl, " + width + " Stellen";
            return "Zahl, " + width + " Stellen, " + std::to_string(field.Decimals) + " Dezimalen";
        case 'D':
            return "Datum TT.MM.JJJJ";
        case 'L':
            return "logisch: T oder F";
        default:
            return "Text, " + width + " Zeichen";
    }
}

// Year, month and day as the eight digits YYYYMMDD; nothing for a day the calendar lacks.
std::optional<std::string> DateDigits(int year, int month, int day) {
    // February is given 29 days here, and the leap year test below then refuses 29 February in
    // common years.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return std::nullopt;
    // Gregorian rule: 2024 and 2000 are leap years but 1900 is not, so 29.02.1900 gives nothing.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return std::nullopt;
    // The four-digit year makes the sum eight digits: 2024, 3 and 5 give 20240305.
    return std::to_string(year * 10000 + month * 100 + day);
}

std::optional<std::string> TypedDate(const std::string& text) {
    // Eight digits alone are read as YYYYMMDD, so "20240305" is taken directly. Anything else must
    // contain two dots.
    if (text.size() == 8 && AllDigits(text))
        return DateDigits(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2)));
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string::npos ? first : text.find('.', first + 1);
    if (second == std::string::npos) return std::nullopt;
    // For "5.3.2024" the parts are day "5", month "3" and year "2024". A third dot leaves "2024."
    // in the year, which then fails the digit test.
    const std::string day = text.substr(0, first);
    const std::string month = text.substr(first + 1, second - first - 1);
    const std::string year = text.substr(second + 1);
    if (!AllDigits(day) || !AllDigits(month) || year.size() != 4 || !AllDigits(year) || day.size() > 2 ||
        month.size() > 2)
        return std::nullopt;
    return DateDigits(std::stoi(year), std::stoi(month), std::stoi(day));
}

// A number as a person types it: an optional sign, digits, and "." or "," before the decimals,
// no more decimals than the field keeps (trailing zeros aside).
std::optional<std::string> TypedNumber(const DbfField& field, std::string text) {
    std::size_t at = 0;
    // At most one leading sign is allowed. A sign anywhere else ends the scan with nothing.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        char& c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            c = '.';
        } else {
            return std::nullopt;
        }
    }
    // A sign or separator alone ("-" or ",") holds no digits and is refused.
    if (digits == 0) return std::nullopt;
    if (point) {
        const std::string fraction = text.substr(text.find('.') + 1);
        // Trailing zeros do not count against the field's decimals. With 1 decimal, "1,50" passes
        // because its last significant digit is at index 0, while "1,25" is refused. An all-zero
        // fraction always passes.
        const std::size_t significant = fraction.find_last_not_of('0');
        if (significant != std::string::npos && significant + 1 > static_cast<std::size_t>(field.Decimals))
            return std::nullopt;
    }
    // The text is now a well-formed number. EncodeDbfNumber rounds it to the field's decimals and
    // refuses it if it is too wide.
    return EncodeDbfNumber(field, std::strtold(text.c_str(), nullptr));
}

}  // namespace

std::string DbfToWindows(const std::string& dosText) {
    // The system's conversion: the settings as delivered, made once rather than for every field.
    static const Settings systemConversion{};
    return InPieces(dosText, [&](const std::string& piece) { return DosToWindows(systemConversion, piece); });
}

std::string DbfToDos(const std::string& windowsText) {
    return InPieces(windowsText, [](const std::string& piece) { return WindowsToDos(piece); });
}

std::optional<std::string> EncodeDbfText(const DbfField& field, const std::string& dosText) {
    const std::size_t width = static_cast<std::size_t>(field.Length);
    if (HoldsNumbers(field)) {
        // Numbers are trimmed and right-aligned, so "12" in a width-5 field becomes "   12". A
        // number wider than the field is refused rather than cut.
        const std::string number = Trimmed(dosText);
        if (number.size() > width) return std::nullopt;
        return std::string(width - number.size(), ' ') + number;
    }
    // A logical keeps only its first character, padded with blanks. Other texts are cut to the
    // width and padded, so they never fail.
    std::string stored = field.Type == 'L' ? dosText.substr(0, 1) : dosText.substr(0, width);
    stored.resize(width, ' ');
    return stored;
}

std::optional<std::string> EncodeDbfNumber(const DbfField& field, long double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Any nonzero value is stored as true.
    if (field.Type == 'L') return EncodeDbfText(field, value != 0 ? "T" : "F");
    if (field.Type == 'D' || field.Type == 'M') return std::nullopt;
    const int width = field.Length;
    // The loop starts at the field's decimals (6 for other field types) and drops one decimal at a
    // time until the text fits. For 123.456 in an N field of width 5 with 2 decimals, "123.46" (6
    // characters) is too wide, so "123.5" is stored.
    for (int decimals = HoldsNumbers(field) ? field.Decimals : 6; decimals >= 0; --decimals) {
        char buffer[128];
        const int size = std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
        // A negative size is an encoding error, and a size equal to the buffer or larger means the
        // output was cut.
        if (size <= 0 || size >= static_cast<int>(sizeof buffer)) return std::nullopt;
        std::string text(buffer, static_cast<std::size_t>(size));
        // Rounding can leave a negative zero, such as "-0.00" for -0.001. A text made only of
        // sign, zeros and point loses its sign and becomes "0.00".
        if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) text.erase(0, text[0] == '-' ? 1 : 0);
        if (static_cast<int>(text.size()) <= width) return EncodeDbfText(field, text);
    }
    // Reached when even with no decimals the integer part is wider than the field.
    return std::nullopt;
}

bool DbfLogicalValue(const std::string& stored) {
    if (stored.empty()) return false;
    const char c = stored[0];
    // Only the first character counts, so "True" and "yes" are true and a blank field is false.
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

std::string DbfShownText(const DbfField& field, const std::string& stored) {
    switch (field.Type) {
        case 'N':
        case 'F':
            return Trimmed(stored);
        case 'D':
            // Eight digits are shown as DD.MM.YYYY. A blank or irregular date is shown trimmed, as
            // stored.
            if (stored.size() == 8 && AllDigits(stored))
                return stored.substr(6, 2) + "." + stored.substr(4, 2) + "." + stored.substr(0, 4);
            return Trimmed(stored);
        case 'L':
            return DbfLogicalValue(stored) ? "T" : "F";
        case 'M': {
            const std::string block = Trimmed(stored);
            // A memo field holds a block number. Blanks or zeros alone mean there is no memo text,
            // which is shown in lower case.
            return block.find_first_not_of('0') == std::string::npos ? "(memo)" : "(MEMO)";
        }
        default: {
            // Only trailing blanks are removed and leading blanks stay, so the shown text types
            // back into the same stored form.
            const std::size_t last = stored.find_last_not_of(' ');
            return last == std::string::npos ? std::string() : stored.substr(0, last + 1);
        }
    }
}

DbfInput DbfFieldInput(const DbfField& field, const std::string& dosText) {
    DbfInput input;
    if (field.Type == 'M') {
        input.Problem = "Feld " + field.Name + " ist ein Memofeld und wird hier nicht bearbeitet";
        return input;
    }
    // Character fields keep blanks as typed, leading ones included. Every other type is trimmed
    // first.
    const std::string typed = field.Type == 'C' ? dosText : Trimmed(dosText);
    const std::size_t width = static_cast<std::size_t>(field.Length);
    // Blank input blanks the field for every type, numbers and dates included.
    if (typed.find_first_not_of(' ') == std::string::npos) {
        input.Stored = std::string(width, ' ');
    } else if (HoldsNumbers(field)) {
        input.Stored = TypedNumber(field, typed);
    } else if (field.Type == 'D') {
        input.Stored = TypedDate(typed);
    } else if (field.Type == 'L') {
        // `typed` is not empty here, because all-blank input was handled above.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
        // Only a single character counts as a logical, and J is accepted as true alongside T and
        // Y.
        if (typed.size() == 1 && (c == 'T' || c == 'Y' || c == 'J')) input.Stored = EncodeDbfText(field, "T");
        if (typed.size() == 1 && (c == 'F' || c == 'N')) input.Stored = EncodeDbfText(field, "F");
    } else if (typed.size() <= width) {
        input.Stored = EncodeDbfText(field, typed);
    }
    // This keeps the rule that Stored has exactly the field's width or is absent.
    if (input.Stored && input.Stored->size() != width) input.Stored.reset();
    // Every refusal gives the same message, naming the trimmed input and what the field holds.
    if (!input.Stored)
        input.Problem = "Wert " + Trimmed(dosText) + " passt nicht in Feld " + field.Name + " (" +
                        FieldDescription(field) + ")";
    return input;
}

}  // namespace doza
