// combat/effect_images.cpp: effect animation definitions, running instances and the image cache.
#include "combat/effect_images.h"

namespace game {

std::array<EffectAnimRecord, kEffectAnimCount> EffectAnims;
std::array<std::array<EffectInstanceRecord, kEffectInstanceSlots>, kEffectOwnerCount> EffectInstances;
std::array<std::string, kEffectImageEntries + 1> EffectTextureNames;
std::array<int, kEffectImageEntries + 1> EffectTextureSlots{};

void ResetEffectImagesState() {
    EffectAnims.fill(EffectAnimRecord{});
    for (auto& owner : EffectInstances) owner.fill(EffectInstanceRecord{});
    EffectTextureNames.fill(std::string());
    EffectTextureSlots.fill(0);
}

}  // namespace game
