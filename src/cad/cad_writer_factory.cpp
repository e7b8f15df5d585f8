// The one place where a CAD device number becomes its writer.
#include "cad/cad_writer_factory.h"

#include "cad/cad_state.h"
#include "cad/dxf_writer.h"
#include "cad/entity_list_writer.h"
#include "cad/iges_writer.h"
#include "cad/screen_writer.h"
#include "base/app_context.h"

namespace doza {

std::unique_ptr<CadWriter> MakeCadWriter(AppContext& ctx, int device, const std::string& path, std::string& error) {
    switch (device) {
        case kCadDxf:
        case kCadPlotter: {
            auto writer = std::make_unique<DxfWriter>(ctx.settings, DxfWriter::Kind::Drawing);
            if (writer->Open(path)) return writer;
            error = writer->Error();
            return nullptr;
        }
        case kCadIges: {
            auto writer = std::make_unique<IgesWriter>(ctx.settings, ctx.messages);
            if (writer->Open(path, ctx.settings.TempDirectory)) return writer;
            error = writer->Error();
            return nullptr;
        }
        case kCadTextList: {
            auto writer = std::make_unique<EntityListWriter>(ctx.settings.CadDecimals,
                                                             ctx.settings.DecimalSeparator == 2 ? ',' : '.');
            if (writer->Open(path)) return writer;
            error = writer->Error();
            return nullptr;
        }
        case kCadScreen:
            return std::make_unique<ScreenWriter>(ctx.display);
        default:
            error = "CAD-Code " + std::to_string(device) + " ?";
            return nullptr;
    }
}

std::unique_ptr<CadWriter> MakeBlockFileWriter(AppContext& ctx, const std::string& path, std::string& error) {
    auto writer = std::make_unique<DxfWriter>(ctx.settings, DxfWriter::Kind::BlockFile);
    if (writer->Open(path)) return writer;
    error = writer->Error();
    return nullptr;
}

}  // namespace doza
