// Fuzz target: a temporary block file replayed on the screen, inserting itself as deep as
// nesting allows.
#include "cad/block_replay.h"
#include "cad/cad_layer.h"
#include "fuzz_targets.h"
#include "support/test_context.h"

namespace doza::fuzz {

void FuzzBlockReplay(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxTextInput) return;
    test::TestContext t;
    AppContext& ctx = t.ctx;
    CadOpenDrawing(ctx, CadDevice::Screen);
    FuzzCheck(!ctx.AbortFlag, "the screen drawing opens");
    t.folder.Write("$F.dx$", Bytes(data, size));
    ReplayInsert(ctx, "F", 10, 20, 30, 1.5L, 0.5L);
    CadCloseDrawing(ctx);
}

}  // namespace doza::fuzz

DOZA_FUZZ_ENTRY(FuzzBlockReplay)
