/*
 * Turns an animation file into clips, tracks and transitions, and works out a track's value at a
 * given time. The `AnimationData` constructor drives the reading: clips enter the list by name
 * first, then their contents are read, and transitions come last because they point at clips.
 * Properties are pooled for the whole file, so an index into one clip's tracks means the same
 * property in another's. Values become a `Sample`, whose numbers can glide while anything else is
 * carried as it stands.
 */
#include "engine/animation/clip.h"

#include "engine/scene/codec.h"

namespace engine {
namespace {

/// The slope at a key of a curve that passes smoothly through it and never overshoots its neighbours.
float SlopeAt(const std::vector<Keyframe>& keys, size_t index, size_t number, bool loop) {
  const size_t last = keys.size() - 1;
  const bool closed = loop && keys.front().sample == keys.back().sample;
  // The ends are flat unless a loop joins them: with equal first and last samples the curve wraps
  // round, and the slope before key 0 is that of the last segment.
  if ((index == 0 || index == last) && !closed) return 0;
  const auto slopeAfter = [&](size_t i) {
    return (keys[i + 1].sample.numbers[number] - keys[i].sample.numbers[number]) / (keys[i + 1].time - keys[i].time);
  };
  const float before = slopeAfter(index == 0 ? last - 1 : index - 1);
  const float after = slopeAfter(index == last ? 0 : index);
  // The harmonic mean leans towards the flatter side: slopes 1 and 3 give 1.5. Opposite or zero
  // slopes give 0, so a peak stays at its key.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void ReadCurve(const Value& name, Keyframe& key) {
  if (name.AsText() == "smooth") {
    key.kind = Keyframe::Kind::kSmooth;
  } else if (name.AsText() == "step") {
    key.kind = Keyframe::Kind::kStep;
  } else {
    key.kind = Keyframe::Kind::kEased;
    key.ease = FromValue<Ease>(name);
  }
}

AnimatedProperty::Kind KindOf(std::string_view name) {
  using enum AnimatedProperty::Kind;
  if (name == "position") return kPosition;
  if (name == "angle") return kAngle;
  if (name == "scale") return kScale;
  return name == "active" ? kActive : kField;
}

Sample ReadSample(const Value& value, AnimatedProperty::Kind kind) {
  using enum AnimatedProperty::Kind;
  if (kind == kScale && value.IsNumber()) return Sample::Of(Value::List{value, value});
  if (kind == kScale || kind == kPosition) return Sample::Of(ToValue(FromValue<Vec2>(value)));
  if (kind == kAngle) return Sample::Of(value.AsDouble());
  return Sample::Of(kind == kActive ? Value(value.AsBool()) : value);
}

Track ReadTrack(const Value& keys, AnimatedProperty::Kind kind, const Keyframe& usual) {
  // Anything but a list of lists is one constant key at time 0. A position [3, 4] is therefore a
  // point and not two keys, since its first entry is no list.
  if (!keys.IsList() || keys.AsList().empty() || !keys.AsList().front().IsList()) {
    return {{Keyframe{.sample = ReadSample(keys, kind)}}};
  }
  Track track;
  for (const Value& entry : keys.AsList()) {
    const Value::List& parts = entry.AsList();
    if (parts.size() != 2 && parts.size() != 3) entry.Fail("expected [time, value] or [time, value, curve]");
    Keyframe key = usual;
    key.time = parts[0].AsFloat();
    key.sample = ReadSample(parts[1], kind);
    if (parts.size() == 3) ReadCurve(parts[2], key);
    // Equal times are refused too, as `SlopeAt` divides by the gap between neighbouring keys.
    if (!track.keys.empty() && key.time <= track.keys.back().time) entry.Fail("the times of keys must rise");
    track.keys.push_back(std::move(key));
  }
  return track;
}

Value TextAt(const std::string& text, const Value& place) {
  Value value(text);
  value.TakePlaceOf(place);
  return value;
}

size_t PropertyIndex(std::vector<AnimatedProperty>& all, const Value& path, const Value& name) {
  // The same path and name give the same index whichever clip they come from, which lets one clip
  // blend into another.
  const auto found =
      std::ranges::find_if(all, [&](const auto& each) { return each.path == path && each.name == name; });
  if (found != all.end()) return found - all.begin();
  all.push_back({path, name, KindOf(name.AsText())});
  return all.size() - 1;
}

void ReadTracks(const Value& tracks, const Keyframe& usual, Clip& clip, AnimationData& data) {
  for (const auto& [path, properties] : tracks.AsMap()) {
    for (const auto& [name, keys] : properties.AsMap()) {
      const size_t index = PropertyIndex(data.properties, TextAt(path, properties), TextAt(name, keys));
      clip.tracks.resize(data.properties.size());
      clip.tracks[index] = ReadTrack(keys, data.properties[index].kind, usual);
      clip.length = std::max(clip.length, clip.tracks[index].keys.back().time);
    }
  }
}

void ReadEvents(const Value& events, Clip& clip, AnimationData& data) {
  for (Value call : events.AsList()) {
    clip.events.push_back({call.At("time").AsFloat(), data.calls.size()});
    clip.length = std::max(clip.length, clip.events.back().time);
    call.Erase("time");
    data.calls.emplace_back(Value::List{std::move(call)});
  }
  // Playback walks the events once in time order; being stable, the sort keeps the file's order
  // for equal times.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

/// The clip that a map's entry names; none without that entry.
const Clip* ClipAt(const AnimationData& data, const Value& map, std::string_view key) {
  const Value* name = map.Find(key);
  if (name == nullptr) return nullptr;
  const Clip* clip = data.Find(name->AsText());
  if (clip == nullptr) name->Fail("there is no clip \"" + name->AsText() + "\"");
  return clip;
}

void ReadClip(const Value& source, Clip& clip, AnimationData& data) {
  source.AllowOnly({"length", "loop", "next", "curve", "tracks", "events"});
  Keyframe usual;
  if (const Value* curve = source.Find("curve")) ReadCurve(*curve, usual);
  if (const Value* tracks = source.Find("tracks")) ReadTracks(*tracks, usual, clip, data);
  if (const Value* events = source.Find("events")) ReadEvents(*events, clip, data);
  // Comes after tracks and events, whose last times have raised the length by now, and replaces it
  // even when shorter. With an event at 2 and a length of 1.5, that event is not raised.
  if (const Value* length = source.Find("length")) clip.length = std::max(length->AsFloat(), 0.0F);
  if (const Value* loop = source.Find("loop")) clip.loop = loop->AsBool();
  clip.next = ClipAt(data, source, "next");
}

Transition ReadTransition(const Value& source, const AnimationData& data) {
  source.AllowOnly({"from", "to", "trigger", "when", "fade"});
  Transition transition{.from = ClipAt(data, source, "from"), .to = ClipAt(data, source, "to"), .fade = data.fade};
  if (transition.to == nullptr) source.Fail("needs \"to\"");
  if (const Value* trigger = source.Find("trigger")) {
    transition.trigger = trigger->AsText();
    // A triggered transition cuts at once unless it gives its own fade; the others start from the
    // file's.
    transition.fade = 0;
  }
  if (const Value* fade = source.Find("fade")) transition.fade = fade->AsFloat();
  if (const Value* when = source.Find("when")) {
    for (const auto& [name, wanted] : when->AsMap()) {
      // True counts as 1 and false as 0, just as `SetBool` stores them.
      transition.conditions.emplace_back(name,
                                         wanted.IsBool() ? static_cast<float>(wanted.AsBool()) : wanted.AsFloat());
    }
  }
  return transition;
}

}  // namespace

Sample Sample::Of(const Value& value) {
  if (value.IsNumber()) return {{value.AsFloat()}, 1};
  if (value.IsText() && value.AsText().starts_with('#')) {
    const auto color = FromValue<Color>(value);
    return {{color.r, color.g, color.b, color.a}, 4};
  }
  Sample sample;
  // Two to four numbers can glide. A list of one number or of five stays in `other`, so that
  // `ToValue` gives back a list.
  if (value.IsList() && value.AsList().size() > 1 && value.AsList().size() <= sample.numbers.size() &&
      std::ranges::all_of(value.AsList(), &Value::IsNumber)) {
    for (const Value& number : value.AsList()) sample.numbers[sample.count++] = number.AsFloat();
  } else {
    sample.other = value;
  }
  return sample;
}

Value Sample::ToValue() const {
  if (count == 0) return other;
  if (count == 1) return static_cast<double>(numbers[0]);
  Value::List list;
  for (size_t i = 0; i < count; ++i) list.emplace_back(static_cast<double>(numbers[i]));
  return list;
}

Sample Blend(const Sample& from, const Sample& to, float share) {
  Sample blend = to;
  // Differing counts leave nothing to mix, and a share of 1 gives `to` exactly, without rounding.
  if (from.count != to.count || share == 1) return blend;
  for (size_t i = 0; i < to.count; ++i) blend.numbers[i] = from.numbers[i] + (to.numbers[i] - from.numbers[i]) * share;
  return blend;
}

Sample Track::At(float time, bool loop) const {
  // Finds the first key later than `time`, so a time right on a key belongs to the segment it
  // starts. The track needs at least one key; before the first, that key's sample holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->sample;
  const size_t index = next - keys.begin() - 1;
  const Keyframe& key = keys[index];
  if (next == keys.end() || key.sample.count == 0 || key.sample.count != next->sample.count ||
      key.kind == Keyframe::Kind::kStep) {
    return key.sample;
  }

  const float t = InverseLerp(key.time, next->time, time);
  if (key.kind == Keyframe::Kind::kEased) return Blend(key.sample, next->sample, Eased(key.ease, t));
  // A cubic Hermite curve.
  Sample sample = Blend(key.sample, next->sample, t * t * (3 - 2 * t));
  for (size_t i = 0; i < sample.count; ++i) {
    // The blend above is the curve with flat ends, and this adds what the slopes contribute.
    // Slopes of 5 and 0 over 2 seconds add 2 * 0.25 * 2.5 = 1.25 halfway.
    const float lean = (1 - t) * SlopeAt(keys, index, i, loop) - t * SlopeAt(keys, index + 1, i, loop);
    sample.numbers[i] += (next->time - key.time) * t * (1 - t) * lean;
  }
  return sample;
}

AnimationData::AnimationData(std::string fileName, const Value& file) : name(std::move(fileName)) {
  file.AllowOnly({"start", "fade", "clips", "transitions"});
  if (const Value* seconds = file.Find("fade")) fade = seconds->AsFloat();
  const Value::Map& sources = file.At("clips").AsMap();
  // Lists the clips before reading them, so that "next" may name a later one. Pointers into this
  // vector are kept, so it must not grow afterwards.
  for (const auto& source : sources) clips.push_back({.name = source.first});
  for (size_t i = 0; i < clips.size(); ++i) ReadClip(sources[i].second, clips[i], *this);
  // Clips read early have no tracks yet for properties that a later clip brought in, but `Rig`
  // indexes them by property.
  for (Clip& clip : clips) clip.tracks.resize(properties.size());
  start = ClipAt(*this, file, "start");
  if (const Value* list = file.Find("transitions")) {
    for (const Value& source : list->AsList()) transitions.push_back(ReadTransition(source, *this));
  }
}

const Clip* AnimationData::Find(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &Clip::name);
  return found != clips.end() ? &*found : nullptr;
}

}  // namespace engine
