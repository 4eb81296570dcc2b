#include <ranges>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/per_run.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

/// In reference units.
constexpr float kDragThreshold = 16;
/// The id of the mouse while it hovers, and of a key that works a button.
constexpr int kNoFinger = -1;

using PointerHandlers = std::vector<Ref<PointerHandler>>;

/// Handlers that were hidden meanwhile are told too, so that everything they began gets its end.
template <class Handler>
void Tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*callback)(const Pointer&),
          const Pointer& pointer) {
  for (const Ref<Handler>& handler : handlers) {
    const auto* component = dynamic_cast<const Component*>(handler.get());
    if (component != nullptr && !component->IsDoomed()) Guarded(component, [&] { (*handler.*callback)(pointer); });
  }
}

/// One finger or key, from its press to its release.
class Press {
 public:
  Press(Pointer pointer, Object* target) : pointer_(std::move(pointer)), touched_(pointer_.over), target_(target) {
    if (target != nullptr) pressed_ = RunningHandlers<PointerHandler>(*target);
    Tell(pressed_, &PointerHandler::OnPress, pointer_);
    if (target == nullptr) return;
    for (const Ref<DragHandler>& handler : RunningHandlers<DragHandler>(*target)) {
      if (handler->DragsAtOnce()) dragged_.push_back(handler);
    }
    Tell(dragged_, &DragHandler::OnDragBegin, pointer_);
    Tell(dragged_, &DragHandler::OnDrag, pointer_);
  }

  int Id() const { return pointer_.id; }
  /// Whether what it presses lies within one of these.
  bool IsWithin(const std::vector<Ref<Object>>& covers) const {
    return target_ && std::ranges::any_of(covers, [&](const Ref<Object>& cover) { return target_->IsWithin(*cover); });
  }

  void Move(const Pointer& now) {
    pointer_ = {now.id, now.position, now.delta, pointer_.pressPosition, now.over};
    if (now.delta.IsZero()) return;
    const bool farEnough = Distance(now.position, pointer_.pressPosition) > kDragThreshold * PixelsPerReferenceUnit();
    if (dragged_.empty() && farEnough) BeginDrag();
    Tell(dragged_, &DragHandler::OnDrag, pointer_);
  }

  /// Lifted, or else taken away: a cancelled press lets go of everything, but is never a tap.
  void End(bool lifted) {
    pointer_.cancelled = !lifted;
    const bool onTarget = target_ && (!touched_ || PressTarget(pointer_.over) == target_);
    Tell(pressed_, &PointerHandler::OnRelease, pointer_);
    if (lifted && onTarget && dragged_.empty() && target_->IsActive())
      Tell(pressed_, &PointerHandler::OnClick, pointer_);
    Tell(dragged_, &DragHandler::OnDragEnd, pointer_);
  }

 private:
  /// The drag is offered once, in the direction in which it set out.
  void BeginDrag() {
    if (std::exchange(offered_, true)) return;
    for (Object* object = touched_; object != nullptr; object = object->Parent()) {
      dragged_ = RunningHandlers<DragHandler>(*object);
      std::erase_if(dragged_, [&](const Ref<DragHandler>& handler) { return !handler->WantsDrag(pointer_); });
      if (dragged_.empty()) continue;
      if (object != target_) Tell(std::exchange(pressed_, {}), &PointerHandler::OnRelease, pointer_);
      Tell(dragged_, &DragHandler::OnDragBegin, pointer_);
      return;
    }
  }

  Pointer pointer_;
  /// The interface object first touched; none for a key and in the world.
  Ref<Object> touched_;
  Ref<Object> target_;
  PointerHandlers pressed_;
  std::vector<Ref<DragHandler>> dragged_;
  bool offered_ = false;
};

/// The newest collider under a pixel whose object listens.
Object* WorldTarget(Vec2 pixel) {
  const std::vector<Ref<Collider>> colliders = OverlapPointAll(ScreenToWorld(pixel));
  for (const Ref<Collider>& collider : colliders | std::views::reverse) {
    Object& object = collider->object();
    if (object.Listens(Hook::kPointerDown) || !RunningHandlers<PointerHandler>(object).empty()) return &object;
  }
  return nullptr;
}

template <class Visit>
void ForViewsAbove(const Object* object, Visit visit) {
  for (; object != nullptr; object = object->Parent()) {
    if (const Ref<ScrollView> view = object->Get<ScrollView>()) visit(*view);
  }
}

class Dispatcher {
 public:
  void Run() {
    // At once, unlike the game's standing still, which waits for the next frame: no touch may pass a card that just
    // came.
    const std::vector<Ref<Object>> covers = ModalCanvases();
    const bool covered = !covers.empty();
    if (covered) {
      TakeFingersFromTheGame();
      LetGoOfKeys(covers);
    }
    std::vector<Pointer> pointers;
    for (const input::Touch& touch : input::AllTouches()) {
      pointers.push_back({touch.id, touch.position, touch.delta, touch.position, TopObjectAt(touch.position)});
    }
    if (const std::optional<Vec2> mouse = input::HoverPosition()) {
      pointers.push_back({kNoFinger, *mouse, {}, *mouse, TopObjectAt(*mouse)});
    }
    Hover(pointers);
    for (size_t i = 0; i < input::AllTouches().size(); ++i) Follow(input::AllTouches()[i], pointers[i], i == 0);
    TurnWheel();
    FollowKeys();
    // A key is for what covers the game, as its fingers are: the game must not hear the back key behind a card. The
    // covers are looked for again, as a press may have closed one.
    if (covered) input::WithholdKeys(KeysOf(ModalCanvases()));
  }

  void Ignore(int id) {
    if (const auto press = std::ranges::find(fingers_, id, &Press::Id); press != fingers_.end()) {
      press->End(false);
      fingers_.erase(press);
    }
  }

 private:
  struct KeyPress {
    std::string key;
    Press press;
  };

  void Hover(const std::vector<Pointer>& pointers) {
    const auto has = [](const PointerHandlers& list, const PointerHandler* wanted) {
      return std::ranges::find(list, wanted, &Ref<PointerHandler>::get) != list.end();
    };
    PointerHandlers left = std::exchange(hovered_, {});
    for (const Pointer& pointer : pointers) {
      for (const Object* object = pointer.over; object != nullptr; object = object->Parent()) {
        for (const Ref<PointerHandler>& handler : RunningHandlers<PointerHandler>(*object)) {
          if (has(hovered_, handler)) continue;
          hovered_.push_back(handler);
          if (!has(left, handler)) Tell({handler}, &PointerHandler::OnPointerEnter, pointer);
        }
      }
    }
    std::erase_if(left, [&](const PointerHandler* handler) { return has(hovered_, handler); });
    const Vec2 position = input::PointerPosition();
    Tell(left, &PointerHandler::OnPointerExit, {kNoFinger, position, {}, position, nullptr});
  }

  /// A new finger stays with what covers the game; one that was down already is let go of, as if it had been cancelled.
  void TakeFingersFromTheGame() {
    for (const input::Touch& touch : input::AllTouches()) {
      if (input::IsWithheld(touch.id)) continue;
      input::Withhold(touch.id);
      if (!touch.Began()) Ignore(touch.id);
    }
  }

  /// A key that works a button beneath a cover is let go of as a finger is: its release there must not press it.
  void LetGoOfKeys(const std::vector<Ref<Object>>& covers) {
    std::erase_if(keys_, [&](KeyPress& held) {
      if (held.press.IsWithin(covers)) return false;
      held.press.End(false);
      return true;
    });
  }

  void Follow(const input::Touch& touch, const Pointer& pointer, bool isFirst) {
    if (touch.Began() && pointer.over) {
      ForViewsAbove(pointer.over, [](ScrollView& view) { view.velocity = {}; });
      fingers_.emplace_back(pointer, PressTarget(pointer.over));
    } else if (touch.Began() && !input::IsWithheld(touch.id)) {
      Object* target = isFirst ? WorldTarget(touch.position) : nullptr;
      if (target == nullptr) return;
      Notify(*target, [](Component& component) { component.OnPointerDown(); });
      fingers_.emplace_back(pointer, target);
    } else if (const auto press = std::ranges::find(fingers_, touch.id, &Press::Id); press != fingers_.end()) {
      press->Move(pointer);
      if (!touch.Lifted()) return;
      press->End(touch.phase == input::TouchPhase::kEnded);
      fingers_.erase(press);
    }
  }

  /// Over the interface the wheel is for scroll views, and never zooms the world behind.
  static void TurnWheel() {
    const Object* top = input::Wheel() != 0 ? TopObjectAt(input::PointerPosition()) : nullptr;
    if (top == nullptr) return;
    bool used = false;
    ForViewsAbove(top, [&](ScrollView& view) { used = used || view.TurnWheel(input::Wheel()); });
    input::ConsumeWheel();
  }

  /// The keys that press a button within the covers.
  std::vector<std::string> KeysOf(const std::vector<Ref<Object>>& covers) const {
    std::vector<std::string> keys;
    for (const KeyPress& held : keys_) {
      if (held.press.IsWithin(covers)) keys.push_back(held.key);
    }
    return keys;
  }

  void FollowKeys() {
    std::erase_if(keys_, [](KeyPress& held) {
      if (input::KeyHeld(held.key)) return false;
      held.press.End(input::KeyReleased(held.key));
      return true;
    });
    if (!input::AnyKeyPressed()) return;
    for (const Ref<Button>& button : FindAll<Button>()) {
      for (const std::string& key : {button->key, button->otherKey}) {
        if (!input::KeyPressed(key) || !button->IsUsable()) continue;
        if (const std::optional<Vec2> pixel = PixelThatPresses(button->object())) {
          keys_.push_back({key, Press({kNoFinger, *pixel, {}, *pixel, nullptr}, &button->object())});
        }
      }
    }
  }

  std::vector<Press> fingers_;
  std::vector<KeyPress> keys_;
  PointerHandlers hovered_;
};

}  // namespace

std::vector<Ref<Object>> ModalCanvases() {
  std::vector<Ref<Object>> covers;
  for (const Canvas* canvas : CanvasesInOrder()) {
    if (canvas->modal) covers.emplace_back(&canvas->object());
  }
  return covers;
}

void DispatchInput() {
  Guarded(nullptr, [] { PerRun<Dispatcher>().Run(); });
}

void IgnoreFinger(int id) { PerRun<Dispatcher>().Ignore(id); }

}  // namespace engine::ui
