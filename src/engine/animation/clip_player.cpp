/*
 * Keeps the clock of one clip and moves the pose along with it. `AdvanceAnimations` walks the
 * listed players and calls `Animate`; `Advance` then moves the time, shows the pose through the
 * rig and raises events and completion, in that order. Listeners may start or stop clips in the
 * middle of this, so `beginnings_` counts such changes, and code that has called out compares it
 * before it touches the clip again.
 */
#include "engine/animation/clip_player.h"

#include <fmt/core.h>

#include "engine/animation/rig.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/scene/cover.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

struct Players {
  std::vector<Ref<ClipPlayer>> all;
};

}  // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Class<ClipPlayer>& c) {
  c.Field("animations", &ClipPlayer::animations)
      .Field("onComplete", &ClipPlayer::onComplete)
      .Readout("clip", &ClipPlayer::CurrentClip)
      .Readout("time", &ClipPlayer::CurrentTime);
}

bool ClipPlayer::HasClip(std::string_view name) const { return animations && animations.Data()->Find(name) != nullptr; }

std::string ClipPlayer::CurrentClip() const { return clip_ != nullptr ? clip_->name : std::string(); }

void ClipPlayer::OnEnable() {
  if (!std::exchange(listed_, true)) PerRun<Players>().all.emplace_back(this);
}

void ClipPlayer::OnCloned(const Component& original) {
  if (const auto& rig = static_cast<const ClipPlayer&>(original).rig_) {
    // Hands over the original's rig for its rest values, since a copy made in mid-clip would
    // otherwise take the present pose for rest.
    rig_ = std::make_unique<Rig>(object(), rig->Data(), rig.get());
    settled_ = false;
  }
}

const Clip* ClipPlayer::RequireClip(std::string_view name) const {
  if (HasClip(name)) return animations.Data()->Find(name);
  LogError(fmt::format("{}: there is no clip \"{}\" in animations/{}", object().Path(), name, animations.Name()));
  return nullptr;
}

Rig* ClipPlayer::BoundRig() {
  if (!animations || misfit_) return nullptr;
  if (!rig_ || &rig_->Data() != animations.Data()) {
    // A clip from another file is dropped; one already looked up in the new set stays.
    if (animations.Data()->Find(CurrentClip()) != clip_) Halt();
    rig_.reset();
    Guarded(this, [&] { rig_ = std::make_unique<Rig>(object(), *animations.Data()); });
    misfit_ = !rig_;
  }
  return rig_.get();
}

void ClipPlayer::Begin(const Clip* clip, bool loop, float fadeSeconds) {
  if (rig_) rig_->StartBlend();
  // Read before `Halt` clears `clip_`. A start from no clip has no fade.
  fadeSeconds_ = fadeLeft_ = clip_ != nullptr ? fadeSeconds : 0;
  Halt();
  clip_ = clip;
  loop_ = loop;
  settled_ = false;
}

void ClipPlayer::Halt() {
  ++beginnings_;
  clip_ = nullptr;
  time_ = 0;
  nextEvent_ = 0;
  finished_ = false;
  settled_ = true;
}

bool ClipPlayer::RaiseEventsUpTo(float time) {
  const int beginnings = beginnings_;
  while (beginnings == beginnings_ && nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time) {
    rig_->Raise(clip_->events[nextEvent_++]);
  }
  return beginnings == beginnings_;
}

void ClipPlayer::Advance(float seconds, float pace) {
  Rig* rig = BoundRig();
  if (rig == nullptr || settled_) return;

  const bool runs = IsPlaying() && seconds * pace > 0;
  if (runs) time_ += seconds * pace;
  // A looping clip of length 0 has no end, as the remainder by 0 below would be NaN.
  const bool ended = runs && time_ >= clip_->length && (!loop_ || clip_->length > 0);
  if (ended) {
    // A length of 1 and a time of 3.2 leave 0.2, and the passes skipped count as one completion.
    time_ = loop_ ? std::fmod(time_, clip_->length) : clip_->length;
    finished_ = !loop_;
  }
  fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0F);
  settled_ = !IsPlaying() && fadeLeft_ == 0;

  // Whatever is switched on or called from here on may begin another clip.
  const int beginnings = beginnings_;
  rig->Show(clip_, time_, loop_, fadeLeft_ > 0 ? 1 - fadeLeft_ / fadeSeconds_ : 1);
  if (!runs || beginnings != beginnings_) return;
  if (ended) {
    // What remains of the old pass comes first, then the completion, then the new pass up to
    // `time_`.
    if (!RaiseEventsUpTo(clip_->length)) return;
    onComplete.Invoke();
    if (beginnings != beginnings_ || !loop_) return;
    nextEvent_ = 0;
  }
  RaiseEventsUpTo(time_);
}

void AdvanceAnimations() {
  auto& all = PerRun<Players>().all;
  EraseGone(all);
  // By index, because a player enabled during the walk is appended and may move the vector's
  // storage.
  for (size_t i = 0; i < all.size(); ++i) {
    ClipPlayer* player = all[i];
    if (player == nullptr || !player->IsRunning() || player->IsDoomed() || StandsStill(player->object())) continue;
    Guarded(player, [&] { player->Animate(); });
  }
}

}  // namespace engine
