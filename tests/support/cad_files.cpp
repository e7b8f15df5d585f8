// CAD test helpers: writing without a file dialog, reading drawings back, the example ready to draw.
#include "support/cad_files.h"

#include <gtest/gtest.h>

#include "cad/cad_layer.h"
#include "spring/project_file.h"

namespace doza::test {

// Batch mode writes without a file dialog; the current file name in the test folder is what the
// drawing file is named after.
void PrepareBatchCad(TestContext& t, const std::string& name) {
    t.ctx.cad.BatchMode = true;
    t.ctx.shell.CurrentFileName = t.folder / name;
}

std::string WriteCadFile(TestContext& t, CadDevice device, const std::function<void(AppContext&)>& draw) {
    // The default name "sample" is why the bytes are read back from "sample" plus the extension.
    PrepareBatchCad(t);
    CadOpenDrawing(t.ctx, device);
    EXPECT_FALSE(t.ctx.AbortFlag);
    draw(t.ctx);
    return ReadFile(t.folder / ("sample" + CadFileExtension(device)));
}

std::string CadFileExtension(CadDevice device) {
    // Any device other than DXF and IGES gets ".txt".
    return device == CadDevice::Dxf ? ".dxf" : device == CadDevice::Iges ? ".igs" : ".txt";
}

void LoadExampleForDrawing(TestContext& t) {
    // The example is copied into the test folder first, so loading and drawing never write into
    // the source tree.
    const std::string project = t.folder.Write("ring.z13", ReadFile(SourceDataFile("examples/ring.z13")));
    ASSERT_TRUE(LoadProject(t.ctx, project));
    PrepareBatchCad(t, "ring");
}

}  // namespace doza::test
