#include "scenes/kit/layout.h"

#include <algorithm>

namespace sparkle {
namespace {

bool isTabletSide(float pixels) {
  return pixels == 768 || pixels == 1024 || pixels == 1536 || pixels == 2048;
}

}  // namespace

Layout::Layout(Size window, float TabletYOffset)
    : WindowSize(window),
      ScaleX(window.width / kDesignSize.width),
      ScaleY(window.height / kDesignSize.height),
      MinScale(std::min(ScaleX, ScaleY)),
      uniformOrigin_{(ScaleX - MinScale) * kDesignSize.width / 2, 0} {
  if (isTabletSide(window.width) || isTabletSide(window.height)) {
    // A wide screen with a tablet's side, such as 1366 x 768, has no height to spare.
    const float spareHeight = (ScaleY - MinScale) * kDesignSize.height;
    uniformOrigin_.y = std::min(TabletYOffset, spareHeight);
  }
}

}  // namespace sparkle
