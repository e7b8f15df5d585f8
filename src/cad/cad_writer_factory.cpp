// The writers of the CAD devices, made in one place.
#include "cad/cad_writer_factory.h"

#include "cad/dxf_writer.h"
#include "cad/entity_list_writer.h"
#include "cad/iges_writer.h"
#include "cad/screen_writer.h"
#include "base/app_context.h"

namespace doza {

namespace {

// A file writer that is open, on the layer the drawing left current; or nothing with `error`.
template <typename Writer>
std::unique_ptr<CadWriter> Opened(AppContext& ctx, std::unique_ptr<Writer> writer, bool opened,
                                  std::string& error) {
    // When the file could not be opened the writer is dropped and only its error text is handed
    // back, so the caller gets nullptr and must read `error`.
    if (!opened) {
        error = writer->Error();
        return nullptr;
    }
    // Log and layer are set only after a successful Open, so every record written later carries
    // the layer number and name current in ctx.cad.
    writer->SetMessageLog(ctx.messages);
    writer->SetLayer(ctx.cad.Layer, ctx.cad.LayerName);
    return writer;
}

}  // namespace

std::unique_ptr<CadWriter> MakeCadWriter(AppContext& ctx, CadDevice device, const std::string& path,
                                         std::string& error) {
    switch (device) {
        case CadDevice::Dxf:
        case CadDevice::Plotter: {
            // DXF files and plotter files share one writer; only the kind differs, and it decides
            // whether the sheet frame is drawn.
            auto writer = std::make_unique<DxfWriter>(ctx.settings, device == CadDevice::Plotter
                                                                        ? DxfWriter::Kind::PlotFile
                                                                        : DxfWriter::Kind::Drawing);
            const bool opened = writer->Open(path);
            return Opened(ctx, std::move(writer), opened, error);
        }
        case CadDevice::Iges: {
            auto writer = std::make_unique<IgesWriter>(ctx.settings, ctx.messages);
            // IGES also needs a temporary file in the configured directory, so Open can fail on
            // that folder as well as on `path`.
            const bool opened = writer->Open(path, ctx.settings.TempDirectory);
            return Opened(ctx, std::move(writer), opened, error);
        }
        case CadDevice::TextList: {
            // Separator setting 2 selects a decimal comma; every other value gives a point.
            auto writer = std::make_unique<EntityListWriter>(ctx.settings.CadDecimals,
                                                             ctx.settings.DecimalSeparator == 2 ? ',' : '.');
            const bool opened = writer->Open(path);
            return Opened(ctx, std::move(writer), opened, error);
        }
        case CadDevice::Screen: {
            // The window shows what comes before the first layer in its default pen.
            auto writer = std::make_unique<ScreenWriter>(ctx.display, ctx.settings, ctx.ui(),
                                                         ctx.shell.CurrentFileName);
            writer->SetMessageLog(ctx.messages);
            return writer;
        }
        case CadDevice::Ask:
            break;
    }
    // Reached for Ask, which has no writer, and for any device value the switch does not list; the
    // message carries the device's number.
    error = "CAD-Code " + std::to_string(CadDeviceNumber(device)) + " ?";
    return nullptr;
}

std::unique_ptr<CadWriter> MakeBlockFileWriter(AppContext& ctx, const std::string& path, std::string& error) {
    // Block files get no sections or tables; they take entity records only and end with EOF.
    auto writer = std::make_unique<DxfWriter>(ctx.settings, DxfWriter::Kind::BlockFile);
    const bool opened = writer->Open(path);
    return Opened(ctx, std::move(writer), opened, error);
}

}  // namespace doza
