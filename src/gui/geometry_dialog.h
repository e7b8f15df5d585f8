// The geometry dialog: diameters, thickness, free height, number of waves and the two installed
// lengths of the spring, in millimetres or inches.
#pragma once

#include <array>

#include "shared_dialogs.h"
#include "spring/geometry_input.h"

class QLabel;
class QLineEdit;

namespace doza {

struct AppContext;

class GeometryDialog : public FormDialog {
    Q_OBJECT
public:
    // The fields are filled from the spring of `ctx` in its current unit; the unit switch
    // stores them into that spring while the dialog is open.
    explicit GeometryDialog(AppContext& ctx, QWidget* parent = nullptr);
    // The field texts in the DOS code page, in the order of GeometryFields().
    GeometryTexts Texts() const;

signals:
    // "&Hilfetext" and "Hilfe&bild": the help text or picture of `helpNumber`; the dialog stays.
    void HelpTextRequested(int helpNumber);
    void HelpPictureRequested(int helpNumber);

private:
    void Fill(const GeometryTexts& texts);

    AppContext& ctx_;
    std::array<QLineEdit*, kGeometryFieldCount> edits_{};
    std::array<QLabel*, kGeometryFieldCount> units_{};
};

}  // namespace doza
