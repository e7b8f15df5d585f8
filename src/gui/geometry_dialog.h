// The geometry dialog: diameters, thickness, free height, number of waves and the two installed
// lengths of the spring, in millimetres or inches.
#pragma once

#include <array>

#include "shared_dialogs.h"
#include "spring/geometry_input.h"
#include "spring/turns_input.h"

class QCheckBox;
class QComboBox;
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
    // The turns, their arrangement, the shim ends and the bore as shown.
    TurnsTexts Turns() const;

signals:
    // "&Hilfetext" and "Hilfe&bild": the help text or picture of `helpNumber`; the dialog stays.
    void HelpTextRequested(int helpNumber);
    void HelpPictureRequested(int helpNumber);

private:
    void Fill(const GeometryTexts& texts);
    void FillTurns(const TurnsTexts& texts);

    AppContext& ctx_;
    std::array<QLineEdit*, kGeometryFieldCount> edits_{};
    std::array<QLabel*, kGeometryFieldCount> units_{};
    QLineEdit* turns_ = nullptr;
    QComboBox* arrangement_ = nullptr;
    QCheckBox* shimEnds_ = nullptr;
    QLineEdit* bore_ = nullptr;
    QLabel* boreUnit_ = nullptr;
};

}  // namespace doza
