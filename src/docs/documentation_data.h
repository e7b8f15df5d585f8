// Documentation data of the spring: change log, drawing information, linked documents.
#pragma once

namespace doza {

struct DocumentationData {};

}  // namespace doza
