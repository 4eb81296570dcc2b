#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/per_run.h"
#include "engine/physics/internal/backlog.h"
#include "engine/physics/internal/piece.h"
#include "engine/physics/internal/touches.h"

namespace engine::physics {

class Body;
class Link;
class Shape;

/// The solver's world and what the engine keeps beside it. Components note their changes in the backlogs, and the
/// solver hears of them just before it is asked or stepped. No game code runs while the solver is at work.
class Space final : private b2ContactFilter, private b2ContactListener {
 public:
  Space();
  static Space& Get() { return PerRun<Space>(); }

  b2World world{{0, 0}};
  /// Stands for the world in joints; it has no shape.
  b2Body* ground = nullptr;
  Touches touches;
  /// Running trigger colliders.
  std::vector<Shape*> triggers;

  Backlog<Body> changedBodies;
  Backlog<Shape> changedShapes;
  Backlog<Link> changedLinks;
  /// Dynamic bodies whose objects were carried off by an ancestor's body, and have to be put back.
  Backlog<Body> displacedBodies;

  bool stepping = true;
  /// True while objects take on their bodies' poses, which is no teleport.
  bool writingPoses = false;
  double solverSeconds = 0;
  /// Bodies that the walls of a room have laid back.
  int64_t layBacks = 0;

  void Add(Body& body);
  void Remove(Body& body);
  const std::vector<Body*>& Bodies() const { return bodies_; }
  /// The running body on that object, or none.
  Body* BodyOn(const Object& object) const;
  /// The same on the object or its nearest ancestor that has one.
  Body* BodyAbove(const Object& object) const;

  LayerMask LayersMeeting(int layer) const { return layersMeeting_.at(layer); }
  /// Whether layers and ignored pairs let the two meet.
  bool MayMeet(const Shape& a, const Shape& b) const;

  /// Brings the solver's bodies and fixtures up to date.
  void Flush();
  void Step();
  /// Stands in for a step while stepping is stopped.
  void SkipStep();

  /// Calls `visit(fixture)` for those whose bounds come near the rectangle.
  template <class Visit>
  void ForFixturesNear(const Rect& area, Visit visit) const {
    struct Visitor final : b2QueryCallback {
      explicit Visitor(Visit& action) : visit(action) {}
      bool ReportFixture(b2Fixture* fixture) override {
        visit(*fixture);
        return true;
      }
      Visit& visit;
    } visitor(visit);
    world.QueryAABB(&visitor, {ToBox(area.min), ToBox(area.max)});
  }

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
  void ReadLayerMatrix();
  void FindDragged();
  void RescueRunaways();
  void WritePoses();
  void BreakOverloadedJoints();

  std::vector<Body*> bodies_;
  std::unordered_map<const Object*, Body*> bodiesByObject_;
  std::array<LayerMask, LayerMask::kLayerCount> layersMeeting_;
  /// Contacts that sit out the rest of this step.
  std::vector<b2Contact*> settled_;
  /// Bodies that hang, by any chain of joints, on a kinematic one such as the finger, which can force them into a wall.
  std::unordered_set<const b2Body*> dragged_;
  bool crowded_ = false;
  bool inStep_ = false;
};

/// Wakes whatever touches the body or hangs on it, since sleepers do not notice a teleport or a change of shape.
void WakeWithNeighbours(b2Body& body);
/// Makes the solver decide anew which others the body collides with.
void Refilter(b2Body& body);

}  // namespace engine::physics
