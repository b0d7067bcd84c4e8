#pragma once
// Whether an SVG file is whole: the image library draws what it can of a broken or cut
// file without complaint, so the checker reads its markup first.
#include <string>
#include <string_view>

namespace tools {

// Empty when the text is one well-formed <svg> element (with an optional prologue);
// otherwise what is wrong and where ("line 12: <g> is closed by </svg>").
std::string SvgTextFault(std::string_view text);

}  // namespace tools
