/*
 * Turns one line of text into one action on the game and one answer. `Execute` wraps the line in
 * `Arguments`, `Dispatch` takes words from it and calls the game, the engine or a helper here, and
 * the result is merged into a map with "ok". Any standard exception on the way becomes an answer
 * with "ok" false and the message, so one bad line does not end the session. Most commands that
 * act read all their words first, and check that none are left, before they touch the game.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

#include "controls/loading_overlay.h"
#include "engine/physics/simulation.h"
#include "engine/scene/content.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "harness/progress.h"

namespace harness {

using engine::ClassInfo;
using engine::Component;
using engine::Object;
using engine::Value;
using engine::Vec2;

/// The words of a line, taken from the left. Each accessor throws when its word is missing or malformed.
class Driver::Arguments {
 public:
  // Keeps a view and no copy, so the line must outlive this object.
  explicit Arguments(std::string_view line) : rest_(line) {}

  // Also drops the blanks in front, which the accessors rely on: after it returns false, `rest_`
  // starts with the next word. A "#" at the start of a word ends the line, so a comment may follow
  // any command.
  bool Empty() {
    // A line of blanks alone yields `npos`, which `min` turns into the full length.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    return rest_.empty() || rest_.front() == '#';
  }

  // Quotes let a word hold blanks or be empty, and are not part of the result: `"big red" 5` gives
  // `big red` and leaves ` 5`. There is no escape for a quote inside. In a bare word a "#" after
  // the first character is kept, so `timer#2` stays whole.
  std::string Word() {
    if (Empty()) throw std::runtime_error("an argument is missing");
    const bool quoted = rest_.front() == '"';
    const size_t end = quoted ? rest_.find('"', 1) : std::min(rest_.find_first_of(kBlanks), rest_.size());
    if (end == std::string_view::npos) throw std::runtime_error("a quote is not closed");
    std::string word(quoted ? rest_.substr(1, end - 1) : rest_.substr(0, end));
    rest_.remove_prefix(quoted ? end + 1 : end);
    return word;
  }

  template <class T>
  T Number() {
    constexpr T kLargest = 1'000'000'000;
    const std::string word = Word();
    T number{};
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be read, so `12px` fails, and so does `1.5` for an int. The range test
    // is written as a negation because NaN fails both comparisons and is thereby refused too.
    if (problem != std::errc() || end != word.data() + word.size() || !(number >= -kLargest && number <= kLargest)) {
      throw std::runtime_error(fmt::format("\"{}\" is not a usable number", word));
    }
    return number;
  }

  Vec2 Point() {
    const auto x = Number<float>();
    return {x, Number<float>()};
  }

  /// The rest of the line, up to a comment.
  Value Json() {
    // Checked here because a value may hold blanks, so `Word` cannot be used to fetch it.
    if (Empty()) throw std::runtime_error("an argument is missing");
    size_t end = 0;
    // A "#" inside a JSON text does not start a comment: `"a#b" # note` is cut after the closing
    // quote and its blank.
    for (bool inText = false; end < rest_.size() && (inText || rest_[end] != '#'); ++end) {
      if (rest_[end] == '"') inText = !inText;
      // Steps over the escaped character, so that `\"` does not end the text. After a final
      // backslash `end` may pass the size, which `substr` cuts back.
      if (rest_[end] == '\\') ++end;
    }
    // Empties `rest_`, so a later `Last` or `Empty` finds nothing left on the line.
    return Value::Parse(std::exchange(rest_, {}).substr(0, end), "argument");
  }

  const ClassInfo& Class() {
    const std::string name = Word();
    const ClassInfo* type = engine::Classes().Find(name);
    if (type == nullptr) throw std::runtime_error(fmt::format("unknown class \"{}\"", name));
    return *type;
  }

  /// ID CLASS, where the id is an object's or that of one of its components.
  Component& Target() {
    // Id and class are read in statements of their own, since C++ leaves the order in which a
    // call's arguments are evaluated open.
    const int id = Number<int>();
    const ClassInfo& type = Class();
    return *static_cast<Component*>(FindOn(id, type));
  }

  /// Passes `value` through once it is sure that nothing follows, so that a faulty command has no effect.
  template <class T>
  T Last(T value) {
    // The argument `value` has been read by the time this body runs, so what remains is what
    // follows it.
    if (!Empty()) throw std::runtime_error("too many arguments");
    return value;
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  static Component* FindOn(int id, const ClassInfo& type) {
    auto* named = dynamic_cast<Component*>(engine::Entity::WithId(id));
    // A component named by its own id wins if it fits the class, which is how one of several alike
    // on an object is picked. Otherwise the first component of the object that fits is taken.
    if (named != nullptr && type.cast(named) != nullptr) return named;
    for (const auto& component : engine::Scope{}.ResolveObject(id)->GetAll<Component>()) {
      if (type.cast(component) != nullptr) return component;
    }
    throw std::runtime_error(fmt::format("{} has no {}", id, type.name));
  }

  std::string_view rest_;
};

namespace {

// Gathers the class names of a template and all its descendants, each once and sorted by the set.
void CollectClasses(const Value& tree, std::set<std::string>& classes) {
  if (const Value* components = tree.Find("components")) {
    // Keys may carry a suffix that tells components of one class apart: `Box#2` counts as `Box`,
    // and a key without "#" is kept whole.
    for (const auto& [key, fields] : components->AsMap()) classes.insert(key.substr(0, key.find('#')));
  }
  if (const Value* children = tree.Find("children")) {
    for (const Value& child : children->AsList()) CollectClasses(child, classes);
  }
}

Value ListTemplates() {
  Value::List templates;
  for (const std::string& name : engine::ContentNames("templates", ".json")) {
    // The mere presence of the key leaves a template out, whatever its value. It is looked up in
    // the file's own JSON, not in the tree of `Template`.
    if (engine::ContentJson("templates", name).Find("abstract") != nullptr) continue;
    std::set<std::string> classes;
    CollectClasses(engine::Template::Named(name).Tree(), classes);
    templates.push_back(Value::Map{{"name", name}, {"classes", Value::List(classes.begin(), classes.end())}});
  }
  return templates;
}

Value ListClasses() {
  Value::List classes;
  for (const ClassInfo& type : engine::Classes().All()) {
    classes.push_back(Value::Map{{"name", type.name}, {"woken", type.woken}});
  }
  return classes;
}

Value FindObjects(const ClassInfo& type) {
  Value::List objects;
  const Object* previous = nullptr;
  for (const auto& component : engine::FindAll<Component>()) {
    Object& object = component->object();
    // Lists an object once though several of its components fit. Only the last object that matched
    // is remembered, so this relies on the components of one object following each other. The
    // exchange is skipped for components that do not fit.
    if (type.cast(component) == nullptr || std::exchange(previous, &object) == &object) continue;
    objects.push_back(Value::Map{{"id", object.Id()},
                                 {"root", object.Root().Id()},
                                 {"name", object.name},
                                 {"x", object.Position().x},
                                 {"y", object.Position().y},
                                 {"angle", object.Angle()}});
  }
  return objects;
}

Value GetFields(const Component& component) {
  Value fields = component.classInfo().WriteFields(&component);
  // Added by hand, as the counterpart of the special case in `SetField`.
  fields.Set("enabled", component.IsEnabled());
  return fields;
}

void SetField(Component& component, const std::string& field, const Value& value) {
  // Handled apart from the declared fields, and without the `OnFieldsChanged` call that those get.
  if (field == "enabled") return component.SetEnabled(value.AsBool());
  // A map with a single entry goes through the same reader that takes whole sets of fields.
  component.classInfo().ReadFields(&component, Value::Map{{field, value}}, {&component.object()});
  component.OnFieldsChanged();
}

/// `arguments` is the list of them, or the single one as it is.
void CallOperation(Component& component, const std::string& name, const std::optional<Value>& arguments) {
  const engine::OperationInfo* operation = component.classInfo().FindOperation(name);
  if (operation == nullptr) throw std::runtime_error(component.classInfo().name + " has no operation " + name);
  Value::List list;
  if (arguments) {
    // A list counts as the arguments only if its length fits. For an operation with two, `[1, 2]`
    // gives both; for one with a single argument, `[1, 2]` is passed as that argument. `[5]` is
    // unwrapped to 5 there, so a list of one element has to be written `[[5]]`.
    const bool isWholeList = arguments->IsList() && arguments->AsList().size() == operation->Arity();
    list = isWholeList ? arguments->AsList() : Value::List{*arguments};
  }
  if (list.size() != operation->Arity()) {
    throw std::runtime_error(fmt::format("{} takes {} arguments", name, operation->Arity()));
  }
  operation->Call(component, operation->Prepare(list, {&component.object()}));
}

}  // namespace

Value Driver::Execute(std::string_view line) {
  Arguments arguments(line);
  // Null tells the caller that there is nothing to answer, unlike an empty success.
  if (arguments.Empty()) return {};
  try {
    const Value result = Dispatch(arguments.Word(), arguments);
    // Catches surplus words for the commands that do not call `Last` themselves, such as
    // `controls` or `find`.
    arguments.Last(0);
    Value answer = Value::Map{{"ok", true}};
    for (const auto& [key, value] : result.AsMap()) answer.Set(key, value);
    return answer;
  } catch (const std::exception& error) {
    return Value::Map{{"ok", false}, {"error", error.what()}};
  }
}

// Returns only what a command adds to the answer; an empty map stands for plain success. New
// commands should pass their final argument through `Last`, so that a line with surplus words is
// refused before it acts.
Value Driver::Dispatch(const std::string& command, Arguments& in) {
  Value::Map result;
  if (command == "load") {
    Load(in.Last(in.Number<int>()));
  } else if (command == "wait") {
    constexpr float kLongestWait = 1e6F;
    const auto seconds = in.Last(in.Number<float>());
    // `Number` has already refused NaN, so these two comparisons cover every value that can
    // arrive.
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("cannot wait that long");
    game_.Wait(seconds);
  } else if (command == "down" || command == "move") {
    // Read in a statement of its own, so that the finger is sure to be taken before the point.
    const int finger = in.Number<int>();
    (game_.*(command == "down" ? &Game::Down : &Game::Move))(finger, in.Last(in.Point()));
  } else if (command == "up") {
    game_.Up(in.Last(in.Number<int>()));
  } else if (command == "tap") {
    game_.Tap(in.Last(in.Point()));
  } else if (command == "press") {
    game_.Press(in.Last(in.Word()));
  } else if (command == "key") {
    game_.Key(in.Last(in.Word()));
  } else if (command == "type") {
    game_.Type(in.Last(in.Word()));
  } else if (command == "screen") {
    const Vec2 pixel = game_.Screen(in.Point());
    result = {{"x", pixel.x}, {"y", pixel.y}};
  } else if (command == "controls") {
    result = {{"controls", Controls()}};
  } else if (command == "texts") {
    result = {{"texts", engine::ToValue(game_.Texts())}};
  } else if (command == "writing") {
    result = {{"writing", Writing()}};
  } else if (command == "templates") {
    result = {{"templates", ListTemplates()}};
  } else if (command == "classes") {
    result = {{"classes", ListClasses()}};
  } else if (command == "spawn") {
    const std::string name = in.Word();
    result = {{"id", game_.Spawn(name, in.Last(in.Point()))->Id()}};
  } else if (command == "find") {
    result = {{"objects", FindObjects(in.Class())}};
  } else if (command == "get") {
    result = {{"fields", GetFields(in.Target())}};
  } else if (command == "set") {
    Component& target = in.Target();
    const std::string field = in.Word();
    SetField(target, field, in.Json());
  } else if (command == "call") {
    Component& target = in.Target();
    const std::string operation = in.Word();
    // With no JSON on the line the operation gets no arguments, which differs from passing `null`
    // as one.
    CallOperation(target, operation, in.Empty() ? std::nullopt : std::optional(in.Json()));
  } else if (command == "pref") {
    const std::string key = in.Word();
    // Writing is optional and reading follows in either case, so after a write the answer shows
    // what the store now gives back.
    if (!in.Empty()) engine::prefs::SetRaw(key, in.Json());
    return Value::Map{{"value", engine::prefs::GetRaw(key)}};
  } else if (command == "shot") {
    game_.Shot(in.Last(in.Word()));
  } else if (command == "stats") {
    return Stats();
  } else {
    throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
  }
  return result;
}

void Driver::Load(int sceneIndex) {
  // Skipped for an index without a scene, which then gets its error from `game_.Load`.
  if (Game::HasScene(sceneIndex)) SkipFirstVisit();
  game_.Load(sceneIndex);
  // A menu starts behind its own overlay, waiting for an advertisement.
  for (const auto& overlay : engine::FindAll<controls::LoadingOverlay>()) overlay->Abandon();
}

Value Driver::Controls() const {
  Value::List controls;
  for (const auto& [name, pixel] : game_.Controls()) {
    controls.push_back(Value::Map{{"name", name}, {"x", pixel.x}, {"y", pixel.y}});
  }
  return controls;
}

Value Driver::Writing() const {
  Value::List writing;
  for (const engine::ui::Writing& shown : game_.Writing()) {
    writing.push_back(Value::Map{{"text", shown.text},
                                 {"left", shown.rect.min.x},
                                 {"bottom", shown.rect.min.y},
                                 {"right", shown.rect.max.x},
                                 {"top", shown.rect.max.y},
                                 {"covered", shown.covered}});
  }
  return writing;
}

Value Driver::Stats() {
  // Gives the growth since the last report and stores the new total: totals of 100 and then 160
  // frames are reported as 100 and 60. It serves the frame count and both times; the other entries
  // are the state or total at this moment.
  const auto since = [](auto now, auto& reported) { return now - std::exchange(reported, now); };
  return Value::Map{{"scene", engine::ActiveSceneIndex()},
                    {"objects", engine::ObjectCount()},
                    {"bodies", engine::BodyCount()},
                    {"errors", static_cast<int>(game_.Errors().size())},
                    {"hash", fmt::format("{:016x}", engine::PoseHash())},
                    {"frames", since(game_.Frames(), framesReported_)},
                    {"simulate_ms", since(game_.SimulateMilliseconds(), simulateReported_)},
                    {"box2d_ms", since(engine::SolverSeconds() * 1000, box2dReported_)}};
}

}  // namespace harness
