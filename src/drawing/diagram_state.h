// Placement and world limits of the current diagram.
#pragma once

namespace doza {

struct DiagramState {};

}  // namespace doza
