// The About box of the Help menu: the program title and its version.
#pragma once

class QWidget;

namespace doza {

// Shows the About box modally over `parent`.
void ShowAboutBox(QWidget* parent);

}  // namespace doza
