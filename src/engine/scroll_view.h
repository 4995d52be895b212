// A strip that is wider than its view and slides sideways: by drag, by fling, or on its own.
// It neither bounces nor clips, so it is meant to span the window.
#pragma once

#include "engine/node.h"

namespace engine {

class ScrollView final : public Node {
 public:
  ScrollView(Size viewSize, float contentWidth);

  // The parent of what scrolls.
  Node& content() const { return content_; }
  // How much of the content lies left of the view.
  float offset() const { return -content_.position().x; }

  void jumpToRightEnd() { setOffset(range_); }
  // Starts fast and slows down.
  void scrollToLeftEnd(Seconds duration) { glideTo(0, duration); }

  // A finger comes down, which stops any glide; drags, in the view's units; and lets go.
  void grab();
  void dragBy(float distance);
  void release();

 private:
  void update(Seconds elapsed) override;
  void setOffset(float offset);
  void glideTo(float target, Seconds duration);

  Node& content_;
  float range_;
  float draggedThisStep_ = 0;
  float fingerSpeed_ = 0;  // Units a second, smoothed over the last few steps.
};

}  // namespace engine
