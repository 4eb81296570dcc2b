/*
 * Frees a lifeline's shared state with its last holder, be that the entity or a reference.
 */
#include "engine/scene/ref.h"

namespace engine::detail {

Lifeline::~Lifeline() {
  if (state_ != nullptr && --state_->holders == 0) delete state_;
}

Lifeline Lifeline::Start() {
  Lifeline lifeline;
  lifeline.state_ = new State();
  return lifeline;
}

void ThrowGone() { throw GoneError(); }

}  // namespace engine::detail
