// Workbook helpers of the core, and the loading of the workbook module that reads and writes
// the files: its libraries (zip, compression, cryptography) are loaded at the first workbook
// instead of at every start of the program.
#include "exchange/workbook.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace doza {

namespace {

using WriteEntry = std::string (*)(const std::string&, const WorkbookGrid&, int, int);
using ReadEntry = std::optional<WorkbookGrid> (*)(const std::string&, std::string&);

struct WorkbookModule {
    WriteEntry write = nullptr;
    ReadEntry read = nullptr;
    std::string error;  // why it could not be loaded
};

// The folder of the file this code was linked into (the program, a test or the window module):
// the workbook module lies beside it.
std::filesystem::path OwnFolder() {
    Dl_info info{};
    std::error_code error;
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) != 0 && info.dli_fname && *info.dli_fname) {
        const std::filesystem::path own = std::filesystem::canonical(info.dli_fname, error);
        if (!error) return own.parent_path();
    }
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// Loaded once per process, like the window module.
const WorkbookModule& LoadedWorkbookModule() {
    static const WorkbookModule module = [] {
        WorkbookModule loaded;
        const std::string path = (OwnFolder() / "libdoza13_workbook.so").string();
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            loaded.error = "Workbook module not loaded: " + std::string(why ? why : path);
            return loaded;
        }
        loaded.write = reinterpret_cast<WriteEntry>(dlsym(handle, "doza13_write_workbook"));
        loaded.read = reinterpret_cast<ReadEntry>(dlsym(handle, "doza13_read_workbook"));
        if (!loaded.write || !loaded.read) loaded.error = "Workbook module incomplete: " + path;
        return loaded;
    }();
    return module;
}

}  // namespace

std::string PlainNumberText(double value) {
    if (!std::isfinite(value)) return "0";
    char text[400];
    std::snprintf(text, sizeof text, "%.10f", value);
    std::string result(text);
    if (result.find('.') != std::string::npos) {
        while (!result.empty() && result.back() == '0') result.pop_back();
        if (!result.empty() && result.back() == '.') result.pop_back();
    }
    if (result == "-0") result = "0";
    return result;
}

std::optional<double> NumberOfText(const std::string& text, char decimalPoint) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return std::nullopt;
    std::size_t end = text.find_last_not_of(' ') + 1;
    std::string number = text.substr(begin, end - begin);
    bool digit = false, point = false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        char& c = number[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == decimalPoint && !point) {
            point = true;
            c = '.';
        } else if (!(i == 0 && (c == '-' || c == '+'))) {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return std::strtod(number.c_str(), nullptr);
}

std::string WriteWorkbook(const std::string& path, const WorkbookGrid& grid, int extentRows, int extentColumns) {
    const WorkbookModule& module = LoadedWorkbookModule();
    if (!module.write) return module.error;
    return module.write(path, grid, extentRows, extentColumns);
}

std::optional<WorkbookGrid> ReadWorkbook(const std::string& path, std::string& error) {
    const WorkbookModule& module = LoadedWorkbookModule();
    if (!module.read) {
        error = module.error;
        return std::nullopt;
    }
    return module.read(path, error);
}

}  // namespace doza
