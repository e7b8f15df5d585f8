// Shared pieces of the CAD tests: golden files, the external checkers, a sample drawing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cad_files.h"
#include "support/external_tools.h"
#include "support/golden_file.h"
#include "support/test_context.h"

namespace doza::test {

// A short drawing with one of every kind of entity (written through the current device).
void DrawSampleDrawing(AppContext& ctx);

// The lines of a file split at CR LF.
std::vector<std::string> FileLines(const std::string& content);

}  // namespace doza::test
