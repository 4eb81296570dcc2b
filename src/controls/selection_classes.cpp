/*
 * Hands the component classes of the `Plovik` set for selecting, editing and roping to the
 * engine's registry, in three groups.
 */
#include "controls/plovik/choice_editors.h"
#include "controls/plovik/outlines.h"
#include "controls/plovik/percent_editors.h"
#include "controls/plovik/properties_panel_controller.h"
#include "controls/plovik/rope_controller.h"
#include "controls/plovik/ropes.h"
#include "controls/plovik/selectable_kinds.h"
#include "engine/scene/registry.h"

void RegisterSelectionAndRopes(engine::Registry& r) {
  using namespace Plovik;
  // The things that can be selected, and what outlines them.
  r.Add<SelectableObject, HumanSelectableObject, MeleeWeaponeObject, RangedWeaponeObject, ExposiveWeaponeObject,
        SpriteOutline, DrawRect>();
  // The properties panel and the editors of single properties.
  r.Add<PropertiesPanelController, ResizePropertiesController, HealthPropertiesController, GravityPropertiesController,
        BulletSizePropertiesController, BulletSpeedPropertiesController, ShotSpeedPropertiesController,
        SpinSpeedPropertiesController, ColorPropertiesController, BodyMaterialPropertiesController,
        RotatePropertiesController>();
  // `Rope` is found through the using directive above, so it means the one in `Plovik`; the
  // abstract `controls::Rope` has to be qualified to be named.
  r.Add<RopeController, RopeSelector, Rope, WiredRope, SteelRope, SpringRope, RopeConnectJoint, RopeBridge, DragablePin,
        Weight>();
}
