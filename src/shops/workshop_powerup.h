// shops/workshop_powerup.h: the workshop's technique power-up: the leader's learned techniques
// with their levels, and the step that raises one level for a technique material.
#pragma once

namespace game {

inline constexpr int kHighestTechniqueLevel = 4;
inline constexpr int kPowerUpRows = 15;   // rows the power-up list draws

// Lists the leader's learned techniques (learned exactly 1) in ListEntries, ascending.
void BuildLearnedTechniqueList();
// Lists the techniques again and renders them into PanelTargetB.
void RenderPowerUpListPanel();
// The keeper's message and the technique materials held, into PanelTargetD.
void RenderPowerUpInfoPanel();
// One power-up step of technique t.
void PowerUpTechnique(int technique);

}  // namespace game
