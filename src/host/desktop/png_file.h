// Pictures from PNG files.
#pragma once

#include <memory>
#include <string>

#include "host/desktop/picture.h"

namespace host {

// Nothing if the file is interlaced, or damaged in a way that its chunks' checksums tell before any
// pixel is decoded. A picture whose data turn out not to decode whole is broken when it is
// prepared. With `density`, its sides must be whole multiples of it. It is fitted to a window of
// `window` pixels, as `windowScaleFor` says.
std::shared_ptr<Picture> pictureFromPng(std::string content, int density = 1,
                                        SDL_Point window = kDesignScreen);

}  // namespace host
