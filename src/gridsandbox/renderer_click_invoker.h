#pragma once

#include "engine/scene/component.h"

class ItemSceneController;

/// Turns a press that is held on a placed item into a move of that item.
class RendererClickInvoker : public engine::Component {
 public:
  static void Describe(engine::Class<RendererClickInvoker>& c);

  void OnFrame() override;

  engine::Ref<ItemSceneController> trackingObject;
  float selectThreshold = 0.25F;

 private:
  bool isHolding = false;
  float deltaHold = 0;
};
