// Test helpers for the external programs some tests call: the independent file checkers beside
// the project (DXF and IGES readers) and command lines run through the shell.
#pragma once

#include <string>

namespace doza::test {

// Path of one of the independent checkers ("dxf-check", "iges-check"), or empty when it or
// Debian's python3 is missing. DOZA_VALIDATE_DIR overrides the folder beside the project.
std::string Checker(const std::string& name);

// Path of the project's own Open CASCADE IGES reader (tests/tools/iges_read.cpp), or empty when
// Open CASCADE was not installed at build time.
std::string IgesReader();

struct CommandResult {
    int exitCode = -1;
    std::string out;
};

// Reads a DXF file with Debian's ezdxf and runs its auditor: exit code 0 when the file loads
// without audit errors. Exit code -1 when python3 or ezdxf is missing.
CommandResult AuditDxf(const std::string& path);

// Runs a shell command line and collects its standard output.
CommandResult RunCommand(const std::string& command);

// Judges a DXF file: with the independent checker beside the project where present (strict when
// asked), else with AuditDxf. Exit code -1 when no reader is installed.
CommandResult JudgeDxf(const std::string& path, bool strict);

// The text in single quotes for the shell.
std::string Quoted(const std::string& text);

}  // namespace doza::test
