// How both of the dog's scenes begin: the dustbin slides in, and the poo is scooped into it.
#pragma once

#include "scenes/mechanics/cleaning/dustbin.h"
#include "scenes/mechanics/cleaning/items.h"

namespace sparkle::dog {

constexpr cleaning::ItemRow PooPile(float x, float y) { return {{x, y}, "Potty.png"}; }

// Adds the stages up to the garbage's, and gives the dustbin, which stays for that.
const cleaning::Dustbin& addPooScoop(cleaning::CleaningScene& scene,
                                     std::span<const cleaning::ItemRow> PooPiles);

}  // namespace sparkle::dog
