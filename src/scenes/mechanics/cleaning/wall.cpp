/*
 * Keeps a stain's state in its sprite's opacity: 254 means dry, and wet() raises it to 255, which
 * is how isDry() tells them apart. One index names both a stain and its drop, so stains and drops_
 * must keep the same order.
 */
#include "scenes/mechanics/cleaning/wall.h"

#include "scenes/kit/motions.h"

namespace sparkle::cleaning {

Wall::Wall(CleaningScene& scene, const Family& family, Sizing dryDropScale)
    : stains(scene, family), scene_(scene) {
  for (const Item& stain : stains) stain.sprite.setOpacity(kUnsprayed);
  for (const ItemRow& row : family.rows) {
    drops_.push_back(&scene.add({.picture = "WaterDrop.png",
                                 .at = row.drop.value_or(row.at),
                                 .scale = dryDropScale,
                                 .z = family.z + 1,
                                 .opacity = 0}));
  }
}

void Wall::wet(std::size_t stain) const {
  stains[stain].sprite.setOpacity(kSprayed);
  stains[stain].ItemHint.hide();
  wellUp(WaterDrop(stain), scene_.scaled(kDropScale));
}

void Wall::soak() const {
  for (Sprite* drop : drops_) {
    drop->setScale(scene_.scaled(kDropScale));
    drop->setOpacity(kOpaque);
  }
}

void Wall::fadeDrop(std::size_t stain) const {
  Sprite& drop = WaterDrop(stain);
  // A drop at opacity 3 reaches 0 after three hits, and the fourth parks it.
  if (drop.opacity() == 0) {
    scene_.park(drop);
  } else {
    drop.setOpacity(drop.opacity() - 1);
  }
}

void Wall::clearAway() const {
  stains.clearAway();
  for (Sprite* drop : drops_) {
    // Transparency alone would not take a drop out of play, since SprayStage tests its probe
    // against drops that are still transparent.
    drop->setScale(0);
    drop->setOpacity(0);
  }
}

}  // namespace sparkle::cleaning
