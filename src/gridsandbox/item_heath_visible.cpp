/*
 * Shows an energy number on a slider and an optional radial image.
 */
#include "gridsandbox/item_heath_visible.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

using namespace engine;

void ItemHeathVisible::Describe(Class<ItemHeathVisible>& c) {
  c.Field("healthValue", &ItemHeathVisible::healthValue)
      .Field("radialValue", &ItemHeathVisible::radialValue)
      .Operation("Reduce", &ItemHeathVisible::Reduce);
}

void ItemHeathVisible::Setup(int maximum) {
  // Must be stored before `SetValue`, which measures the radial fill against it.
  _maxValue = maximum;
  // A negative maximum would turn the slider's range around.
  healthValue->maxValue = static_cast<float>(std::max(maximum, 0));
  SetValue(maximum);
}

void ItemHeathVisible::SetValue(int value) {
  _currentValue = value;
  healthValue->SetValue(static_cast<float>(value));
  // With a maximum of 40, a value of 10 fills 0.25.
  if (radialValue) radialValue->fillAmount = InverseLerp(0, static_cast<float>(_maxValue), static_cast<float>(value));
  if (value <= 0) healthValue->object().SetActive(false);
}
