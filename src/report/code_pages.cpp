#include "report/code_pages.h"

#include <iconv.h>

#include <cerrno>

namespace doza {

namespace {

// Converts with the C library's iconv; a character the target cannot hold becomes "?".
std::string Convert(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    out.reserve(text.size() * 2);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: skip one input byte (a whole UTF-8 sequence when reading UTF-8).
            out.push_back('?');
            std::size_t skip = 1;
            if (std::string(from) == "UTF-8") {
                while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
            }
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Cp850ToUtf8(const std::string& dosText) { return Convert(dosText, "CP850", "UTF-8"); }
std::string Utf8ToCp850(const std::string& utf8Text) { return Convert(utf8Text, "UTF-8", "CP850"); }

}  // namespace doza
