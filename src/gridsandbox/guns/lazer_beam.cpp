/*
 * Lays a beam between two points by turning its object and stretching its pieces.
 */
#include "gridsandbox/guns/lazer_beam.h"

#include "engine/scene/describe.h"

using namespace engine;

void lazerBeam::Describe(Class<lazerBeam>& c) { c.Field("beams", &lazerBeam::beams).Field("hit", &lazerBeam::hit); }

void lazerBeam::SetupBeam(Vec2 start, Vec2 end) {
  constexpr float kPieceLength = 4;
  object().SetPositionAndAngle(start, (end - start).Angle());
  hit->SetPosition(end);
  // Each piece spans the whole stretch: 10 units give an x scale of 2.5.
  for (const auto& piece : beams) piece->SetLocalScale({Distance(start, end) / kPieceLength, 1});
}
