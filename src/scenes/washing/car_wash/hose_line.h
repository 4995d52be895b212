// The hose between its reel on the wall and the gun: it sags, lies on the floor where it is slack,
// and follows the gun wherever the child takes it.
#pragma once

#include <optional>
#include <vector>

#include "scenes/kit/screen.h"

namespace sparkle::car_wash {

class HoseLine final : public engine::Node {
 public:
  struct Ends {
    // Where the hose leaves the reel's drum, drawn on the backdrop.
    Stretched reel;
    // Where it leaves the gun's grip, in the gun's own pixels.
    Vec2 grip;
  };

  HoseLine(Screen& screen, const Sprite& gun, Ends ends);

 protected:
  void update(Seconds elapsed) override;

 private:
  void lay();

  const Screen& screen_;
  const Sprite& gun_;
  const Ends ends_;
  std::vector<Sprite*> links_;
  // The grip's place when the links were last laid.
  std::optional<Vec2> laidFor_;
};

}  // namespace sparkle::car_wash
