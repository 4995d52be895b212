// Pictures from PNG files.
#pragma once

#include <memory>
#include <string>

#include "host/desktop/picture.h"

namespace host {

// Nothing if the file is interlaced or damaged. Its checksums tell that before any pixel is
// decoded.
// With `density`, its sides must be whole multiples of it. It is fitted to a window of `window`
// pixels, as `windowScaleFor` says.
std::shared_ptr<const Picture> pictureFromPng(std::string content, int density = 1,
                                              SDL_Point window = kDesignScreen);

}  // namespace host
