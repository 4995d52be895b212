/*
 * Lays two coats on a wall, cement and then colour, each by rubbing with its own tool. ToolTrue()
 * starts the work of a step, and that work names the next step and when it is due. Both coats
 * start fully transparent and fade up as they are rubbed. One counter sprite serves as the rubbed
 * surface for both, so lay() resets it each time.
 */
#include "scenes/mechanics/repair/wall_coats.h"

#include "scenes/mechanics/repair/rubbing.h"

namespace sparkle::repair {
namespace {

constexpr int kCementToolHeld = 227;
constexpr int kColorToolHeld = 228;

// Colour lies above cement, and the tools in use, at 40, pass over both.
constexpr int kCementZ = 36;
constexpr int kColourZ = 37;
constexpr Uniform kWallCentre{460, 326};
constexpr Uniform kSparkle{460, 334};
constexpr Hint kStroke{.at = Stretched{240, 515}, .by = {444, 3}};

constexpr Uniform kCementSlot{1000, 435};
constexpr ToolSpec kCementTool{
    .panel = {.picture = "ToolCement.png", .at = kCementSlot, .scale = 0.6f, .z = 32},
    .grip = {.tip = Tip{.offset = {-130, -40}, .hasSuds = true}},
    .inUse = Prop{.picture = "CementUse.png",
                  .at = kCementSlot,
                  .scale = 0.5f,
                  .z = 40,
                  .anchor = {0.85f, 0.8f}}};

constexpr Uniform kColorSlot{1000, 210};
constexpr ToolSpec kColorTool{
    .panel = {.picture = "Color_Tool.png", .at = kColorSlot, .scale = 0.6f, .z = 32},
    .grip = {.tip = Tip{.offset = {0, 130}}},
    .inUse = Prop{.picture = "ColorUse.png",
                  .at = kColorSlot,
                  .scale = 0.5f,
                  .z = 40,
                  .anchor = {0.5f, 0.2f}}};

constexpr Prop coat(std::string_view picture, float scale, int z) {
  return {.picture = picture, .at = kWallCentre, .scale = scale, .z = z, .opacity = 0};
}

}  // namespace

WallCoats::WallCoats(RepairFrame& frame, PanelItem& panel, const Coats& coats)
    : RepairTask(frame),
      panel_(panel),
      RubCounterSprite(addRubCounterSprite(scene_, coat(coats.cement, coats.scale, kCementZ))),
      cement_(scene_.add(coat(coats.cement, coats.scale, kCementZ))),
      colour_(scene_.add(coat(coats.colour, coats.scale, kColourZ))),
      CementTool(frame, kCementTool),
      ColorTool(frame, kColorTool) {}

void WallCoats::ToolTrue(int step) {
  // Other steps fall through and do nothing here.
  switch (step) {
    case kBringCoatTools: return bringTools();
    case kLayCement: return lay(CementTool, kCementToolHeld, cement_, kLayColour);
    case kLayColour: return lay(ColorTool, kColorToolHeld, colour_, kCoatToolsLeave);
    case kCoatToolsLeave: return sendToolsAway();
    case kWallMended: return close();
  }
}

void WallCoats::bringTools() {
  frame_.clicks(2, 0.25s);
  CementTool.ToolPanelSlide();
  // The colour tool starts last, so its arrival times the step: 0.25s of pause and 0.5s of slide
  // make 0.75s.
  frame_.advance(kLayCement, ColorTool.ToolPanelSlide(0.25s));
}

void WallCoats::lay(Tool& tool, int code, Sprite& CoatLayer, int nextStep) {
  // The rubbing before may have left the counter changed, so place and opacity are set again
  // before the job is offered.
  RubCounterSprite.setPosition(scene_.at(kWallCentre));
  RubCounterSprite.setOpacity(kOpaque);
  tool.ArmingStep();
  rub(tool, {.code = code,
             .surface = &RubCounterSprite,
             .fadeUp = {&CoatLayer},
             .hint = kStroke,
             .sparkles = {kSparkle},
             .done = frame_.thenAdvance(nextStep, 0.5s)});
}

void WallCoats::sendToolsAway() {
  panel_.moveOut(0.5s);
  CementTool.moveOut(0.5s);
  // All three leave together and take equally long, so the time of one serves for all.
  frame_.advance(kWallMended, ColorTool.moveOut(0.5s));
}

void WallCoats::close() {
  cement_.hide();
  colour_.hide();
}

}  // namespace sparkle::repair
