// The coordinate-system form ("TForm_cadutil8"): the drawing-plane directions of the 3D axes.
#pragma once

#include "dialog_placement.h"
#include <array>

#include "base/ui.h"

class QLineEdit;
class QScrollBar;

namespace doza {

class CoordinateSystemDialog : public ProgramDialog {
    Q_OBJECT
public:
    CoordinateSystemDialog(const Ui::CoordinateSystemForm& form, QWidget* parent = nullptr);
    // The three angle texts (x, y, z).
    std::array<std::string, 3> Angles() const;

private:
    void SetAngles(const char* x, const char* y, const char* z);

    std::array<QLineEdit*, 3> edits_{};
    std::array<QScrollBar*, 3> bars_{};
};

}  // namespace doza
