/*
 * Keeps a scrolling row of panels centred on TargetPanel and tells the garage or the boss selector
 * which panel was picked. Toggles, next and previous moves and the end of a drag go through
 * Choose, which calls GoToPanel and raises onPanelChanged if the target moved. GoToPanel only sets
 * the target and passes it on; OnLateFrame does the sliding, frame by frame, whenever no drag is
 * under way.
 */
#include "hangar/garage/panel_carousel.h"

#include <algorithm>
#include <cmath>

#include "battle/sound/fx_sound.h"
#include "economy/modes/boss_selector.h"
#include "engine/core.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/rect.h"
#include "hangar/garage/garage_setup.h"

namespace ember {
namespace {

/// A fling lands where it would be after this long.
constexpr float kFlingSeconds = 0.08F;
/// In pixels a second. A faster swipe always moves on, however short it is.
constexpr float kSlowestSwipe = 400;
// Closer than this, the row jumps to the exact place, since a slide by fractions would keep
// creeping towards it.
constexpr float kRestingDistance = 0.5F;

}  // namespace

REGISTER_COMPONENT(PanelCarousel);

void PanelCarousel::Describe(Schema<PanelCarousel>& schema) {
  using Self = PanelCarousel;
  schema.Field("startingPanel", &Self::TargetPanel, NonNegative)
      .Field("isInventory", &Self::isInventory)
      .Field("isBossMode", &Self::isBossMode)
      .Field("pagination", &Self::pagination)
      .Field("previousButton", &Self::previousButton)
      .Field("nextButton", &Self::nextButton)
      .Field("hardSnap", &Self::hardSnap)
      .Field("snappingSpeed", &Self::snappingSpeed, Positive)
      .Field("sideScale", &Self::sideScale, Positive)
      .Field("onPanelSelecting", &Self::onPanelSelecting)
      .Field("onPanelChanged", &Self::onPanelChanged)
      .Action("GoToPanel", &Self::GoToPanel)
      .Action("GoToNextPanel", &Self::GoToNextPanel)
      .Action("GoToPreviousPanel", &Self::GoToPreviousPanel)
      .Action("GoToThisPanel", &Self::GoToThisPanel)
      .Action("selectShipSFX", &Self::selectShipSFX);
}

void PanelCarousel::OnCreate() {
  Get<ScrollView>().onEndDrag.Subscribe(*this, [this] { EndDrag(); });
  for (int panel = 0; panel < std::ssize(pagination); ++panel) {
    pagination[panel]->onChange.Subscribe(
        *this, [this, panel](bool) { Choose(panel); }, "GoToPanel");
  }
}

void PanelCarousel::OnEnable() {
  instance = this;
  justShown = true;
}

// Only the buttons and dots are set here; the starting panel is not handed on to the garage.
void PanelCarousel::OnStart() { ShowTarget(); }

void PanelCarousel::OnLateFrame() {
  const std::vector<Object*> panels = Panels();
  if (panels.empty()) return;
  auto& view = Get<ScrollView>();
  if (!view.Dragging()) {
    // The target is clamped again because panels may have been switched off since it was chosen.
    const float offset = OffsetOf(*panels[std::clamp<int>(TargetPanel, 0, std::ssize(panels) - 1)]);
    const bool arrives = std::exchange(justShown, false) || std::abs(offset) < kRestingDistance;
    // Moves a share of the remaining way. At speed 14 and a sixtieth of a second the share is
    // about 0.23, so an offset of 300 shrinks by 70. The clamp stops a long frame from
    // overshooting.
    view.ContentRect().at.x -= arrives ? offset : offset * Clamp01(snappingSpeed * Time::realDelta);
  }
  ShrinkSidePanels(panels);
}

void PanelCarousel::GoToPanel(int panelNumber) {
  // The inner max keeps the upper bound at 0 for an empty row, as clamp needs bounds in order.
  TargetPanel = std::clamp(panelNumber, 0, std::max(NumberOfPanels() - 1, 0));
  onPanelSelecting.Announce(*this, TargetPanel);
  ShowTarget();
  if (hardSnap) Get<ScrollView>().inertia = false;
  HandOn(TargetPanel);
}

void PanelCarousel::GoToThisPanel(Object& panelOrPart) {
  const std::vector<Object*> panels = Panels();
  const auto found = std::ranges::find_if(panels, [&](const Object* panel) { return panelOrPart.IsWithin(*panel); });
  // Something outside the row matches no panel and is ignored.
  if (found != panels.end()) Choose(static_cast<int>(found - panels.begin()));
}

void PanelCarousel::selectShipSFX() { FXSound::selectShip(); }

std::vector<Object*> PanelCarousel::Panels() const {
  std::vector<Object*> panels = Get<ScrollView>().ContentRect().object().Children();
  std::erase_if(panels, [](const Object* panel) { return !panel->IsActiveSelf(); });
  return panels;
}

float PanelCarousel::OffsetOf(const Object& panel) const {
  return Get<Rect>().ScreenToLocal(panel.Get<Rect>().ScreenPosition()).x;
}

// For an empty row the result is 0, because the search returns the end, which is also the
// beginning.
int PanelCarousel::NearestPanel(float offset) const {
  const std::vector<Object*> panels = Panels();
  const auto distance = [&](const Object* panel) { return std::abs(OffsetOf(*panel) - offset); };
  return static_cast<int>(std::ranges::min_element(panels, {}, distance) - panels.begin());
}

void PanelCarousel::Choose(int panelNumber) {
  const int before = TargetPanel;
  GoToPanel(panelNumber);
  // The comparison follows the clamping, so moving on from the last panel raises no event, though
  // GoToPanel still hands the number on.
  if (TargetPanel != before) onPanelChanged.Announce(*this, TargetPanel);
}

void PanelCarousel::EndDrag() {
  const float speed = Get<ScrollView>().velocity.x;
  // Content moving left has a negative speed and brings up panels from the right, hence the minus:
  // -1000 looks for the panel nearest to 80 right of the middle.
  int panel = NearestPanel(-speed * kFlingSeconds);
  if (panel == TargetPanel && std::abs(speed) > kSlowestSwipe) panel += speed < 0 ? 1 : -1;
  Choose(panel);
}

void PanelCarousel::ShowTarget() {
  for (int panel = 0; panel < std::ssize(pagination); ++panel) {
    // Setting the toggles silently keeps them from calling Choose again through onChange.
    pagination[panel]->SetOnSilently(panel == TargetPanel);
    pagination[panel]->interactable = panel != TargetPanel;
  }
  SetActive(previousButton, TargetPanel > 0);
  SetActive(nextButton, TargetPanel < NumberOfPanels() - 1);
}

void PanelCarousel::HandOn(int panelNumber) {
  if (isInventory) return EMBER_LOG_DEBUG("PanelNumber: {}", panelNumber);
  if (isBossMode) {
    if (!bossSelector::instance) return;
    bossSelector::instance->selectedBoss = panelNumber;
    bossSelector::instance->CallAction("refreshBossUI");
  } else if (garageSetup::instance) {
    garageSetup::instance->selectedship(panelNumber);
  } else {
    EMBER_LOG_DEBUG("Nix garageSetup instance!");
  }
}

void PanelCarousel::ShrinkSidePanels(const std::vector<Object*>& panels) const {
  if (sideScale == 1) return;
  for (Object* panel : panels) {
    // With a sideScale of 0.8, a panel half its width from the middle is drawn at 0.9.
    panel->SetLocalScale(Lerp(1.0F, sideScale, Clamp01(std::abs(OffsetOf(*panel)) / panel->Get<Rect>().size.x)));
  }
}

}  // namespace ember
