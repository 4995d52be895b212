// The bedroom's hanging lamp: the child tries out styles and then bulbs, and confirms each choice.
#pragma once

#include <array>
#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/repair_frame.h"
#include "scenes/mechanics/repair/tool_panel_slide.h"

namespace sparkle::repair::bedroom {

// One set of five choices.
struct Page {
  std::string_view thumbStem;
  std::array<float, 5> rows;
  float scale;
  Seconds firstSlide;
  Uniform sparkle;
  int nextStep;
};

// Where the lamp hangs.
struct Hook {
  Stretched at;
  float scale;
  int backZ;
};

class Zoomer final : public RepairTask {
 public:
  explicit Zoomer(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  enum Layer { kBack, kBulb, kFrame, kFront, kLayerCount };

  void awaitTap();
  void ZoomerView();
  void bringBulbs();
  void offer(std::vector<PanelItem>& thumbs, const Page& page);
  void choose(Sprite& thumb, int ZoomerChoice, const Page& page);
  void ChangeImage(int ZoomerChoice);
  void confirm(int nextStep);
  void sendChoicesAway();
  void close();
  void hang(const Hook& hook);

  PanelItem panel_;
  CloseUpView view_;
  std::array<Sprite*, kLayerCount> BigZoomer;
  std::vector<PanelItem> ZoomerStyleThumbs;
  std::vector<PanelItem> ZoomerBulbThumbs;
  Sprite& yesButton_;
};

}  // namespace sparkle::repair::bedroom
