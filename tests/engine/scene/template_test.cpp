/*
 * Writes JSON templates and data files into a temporary folder, instantiates them in an engine run
 * without a game, and checks either the objects that result or the text of the DataError. The
 * component types at the top declare through Describe which fields and operations content may
 * name, and with which bounds. Refused content is listed in tables of JSON and complaint, and each
 * entry must also leave no object behind. A file has to be written before Make is called on a
 * template that refers to it.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <span>

#include "engine/scene/event.h"
#include "engine/scene/registry.h"
#include "support/game_test.h"
#include "support/odd_files.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The names given here are the keys that content uses for the fields and the names that an event's
// "call" may give. A reference such as next is written in content as the name of an object.
struct Gear : Component {
  static void Describe(Class<Gear>& c) {
    c.Field("teeth", &Gear::teeth).Field("next", &Gear::next).Field("sizes", &Gear::sizes);
    c.Field("onTurn", &Gear::onTurn).Operation("Grow", &Gear::Grow).Operation("Mesh", &Gear::Mesh);
  }
  void Grow(int more) { teeth += more; }
  void Mesh(Gear* other) { next = other; }

  int teeth = 0;
  Ref<Gear> next;
  std::vector<float> sizes;
  Event<int> onTurn;
};
// Declares nothing itself: content sets teeth on a Cog through what Gear describes, and a search
// for Gear finds it too.
struct Cog : Gear {};

/// Lists that code would read by position.
struct Route {
  static void Describe(Class<Route>& c) { c.Field("stops", &Route::stops, AtLeast{1}); }
  std::vector<int> stops;
};
struct Train : Component {
  static void Describe(Class<Train>& c) {
    // The bound of lamps follows the length of cars instead of a fixed number: with three cars,
    // two lamps are refused.
    c.Field("cars", &Train::cars, AtLeast{2}).Field("lamps", &Train::lamps, AtLeast{0, "cars"});
    c.Field("route", &Train::route).Field("spares", &Train::spares, AtLeast{1});
  }
  std::vector<Ref<Gear>> cars;
  std::vector<Ref<Object>> lamps;
  // This default and that of spares meet their bounds, so content may leave both out. The cars
  // start empty, so leaving them out is refused as missing.
  Route route{{1}};
  std::vector<float> spares{1};
};

/// Numbers that size work, of each kind that a bound covers.
struct Pump {
  static void Describe(Class<Pump>& c) { c.Field("blades", &Pump::blades, Within{2, 6}); }
  int blades = 3;
};
struct Fountain : Component {
  static void Describe(Class<Fountain>& c) {
    c.Field("jets", &Fountain::jets, Within{1, 8}).Field("spray", &Fountain::spray, Within{0, 2.5});
    // For a vector, or a list of them, the bound holds for each coordinate by itself, and the
    // complaint gives its index: in [[1, 2], [3, -11]] the last number is refused as stones[1][1].
    c.Field("basin", &Fountain::basin, Within{1, 64}).Field("stones", &Fountain::stones, Within{-10, 10});
    c.Field("pump", &Fountain::pump);
  }
  int jets = 1;
  float spray = 1;
  Vec2 basin{1, 1};
  std::vector<Vec2> stones;
  Pump pump;
};
/// Turns the children of its object, so it needs one.
struct Carousel : Component {
  // Has to run after the children are made, since it looks at them; a template may still list its
  // components first. Failing through the map puts the component's place before the message.
  static void Check(const Carousel& read, const Value& map) {
    if (read.object().Children().empty()) map.Fail("a carousel needs a card");
  }
};

/// A run of the engine alone, on content written by the test.
class Templates : public testing::Test {
 protected:
  Templates() { Classes().Add<Gear, Cog, Train, Fountain, Carousel>(); }

  void Write(const std::string& file, std::string_view json) {
    std::filesystem::create_directories((folder.Path() / file).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the whole text is in
    // the file before a template is read.
    std::ofstream(folder.Path() / file) << json;
  }
  static Ref<Object> Make(const std::string& name) { return InstantiateUnder(Template::Named(name), nullptr); }

  struct Refusal {
    std::string json;
    std::string complaint;  // after the file's name; the template's own where it names none
  };
  /// Writes each as a template of its own, which is refused with its complaint and leaves nothing behind.
  void ExpectEachRefused(std::string_view stem, std::span<const Refusal> refusals) {
    int number = 0;
    for (const auto& [json, complaint] : refusals) {
      const std::string name = fmt::format("{}{}", stem, number++);
      Write("templates/" + name + ".json", json);
      // A complaint that starts with "data/" names the included file at fault and is matched as it
      // stands. Any other gets the template's own name in front, so the first case of the stem
      // "train" must say "templates/train0.json: " and then its complaint.
      const std::string message =
          complaint.starts_with("data/") ? complaint : "templates/" + name + ".json: " + complaint;
      EXPECT_THAT([&] { Make(name); }, ThrowsMessage<DataError>(HasSubstr(message))) << json;
      // Holds only while the test has no objects of its own, so the tables are checked before a
      // test makes what it keeps.
      EXPECT_EQ(ObjectCount(), 0) << json;
    }
  }

  // Declared ahead of the runtime, whose initializer needs the path. Members go in reverse order,
  // so the runtime ends while the folder still exists.
  TemporaryFolder folder;
  Runtime runtime{{.contentFolder = folder.Path(), .dataFolder = folder.Path()}};
};

TEST_F(Templates, ExtendNestIncludeAndTakeParameters) {
  Write("data/sizes.json", "[2, 3]");
  // A parameter may stand in a key, as the class does here, and one that is a whole value keeps
  // its type, so teeth gets a number. The included list is spliced into the one around it: 1 and
  // [2, 3] become 1, 2, 3.
  Write("templates/gear.json", R"({"params": {"kind": "Gear", "teeth": 8},
      "components": {"${kind}": {"teeth": "${teeth}", "sizes": [1, {"include": "sizes"}]}}})");
  Write("templates/box.json", R"({"layer": 8, "children": [
      {"name": "a", "extends": "gear"}, {"name": "b", "extends": "gear", "params": {"kind": "Cog", "teeth": 20}},
      {"name": "c", "extends": "gear"}, {"name": "d"}]})");
  // Children are matched with those of the extended template by name. Here a gains a reference and
  // keeps its teeth and sizes, c loses its component through null, and d is taken out, which
  // leaves three children and two gears.
  Write("templates/clock.json", R"({"extends": "box", "children": [
      {"name": "a", "components": {"Gear": {"next": "b"}}}, {"name": "c", "components": {"Gear": null}},
      {"name": "d", "remove": true}]})");

  const auto clock = Make("clock");
  const auto gears = clock->GetAllInTree<Gear>();
  EXPECT_EQ(clock->name, "clock");
  EXPECT_EQ(clock->Children().size(), 3U);
  ASSERT_EQ(gears.size(), 2U);
  EXPECT_EQ(gears[0]->teeth, 8);
  EXPECT_EQ(gears[0]->sizes, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(gears[0]->next->teeth, 20);
  // The layer is set on the box alone and reaches its child b.
  EXPECT_EQ(gears[1]->object().Layer(), 8);
  EXPECT_EQ(*gears[1]->classInfo().directBase, typeid(Gear));
}

TEST_F(Templates, AClonePointsIntoItselfAndKeepsOuterReferences) {
  Write("templates/pair.json", R"({"components": {"Gear": {"onTurn": [
      {"target": "b", "call": "Grow"}, {"call": "Gear.Mesh", "args": ["b"]},
      {"target": "b", "call": "SetActive", "args": [false]}]}},
      "children": [{"name": "b", "components": {"Cog": {}}}]})");
  const auto outside = Object::Create("outside")->Add<Gear>();
  const auto original = Make("pair");
  // Changed after instantiation, so the checks below show that a clone takes the present state and
  // not what the template says.
  original->GetInTree<Cog>()->teeth = 5;
  original->GetInTree<Cog>()->next = outside;

  const auto copy = Clone(*original, {3, 0}, 0);
  const auto cog = copy->GetInTree<Cog>();
  // Grow has no args in content and gets the event's 2, so the copy's 5 becomes 7. Mesh and
  // SetActive take the args written for them instead. The original's cog stays at 5, which shows
  // that the targets were moved over to the copy.
  copy->Get<Gear>()->onTurn.Invoke(2);
  EXPECT_EQ(cog->teeth, 7);
  EXPECT_EQ(cog->next, outside);
  EXPECT_EQ(copy->Get<Gear>()->next, cog);
  EXPECT_FALSE(cog->object().IsActive());
  EXPECT_EQ(original->GetInTree<Cog>()->teeth, 5);
}

TEST_F(Templates, BrokenContentNamesFileAndPlaceAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": {"Gaer": {}}})", "components.Gaer: unknown class"},
      {R"({"children": [{"name": "x", "components": {"Gear": {"tooth": 1}}}]})", "children[x].components.Gear.tooth"},
      {R"({"components": {"Gear": {"teeth": 1.5}}})", "teeth: expected a whole number"},
      {R"({"components": {"Gear": {"next": "nobody"}}})", "next: no object \"nobody\""},
      {R"({"components": {"Gear": {"onTurn": [{"call": "Spin"}]}}})", "offers no operation Spin"},
      {R"({"components": {"Gear": {"onTurn": [{"call": "Grow", "args": ["x"]}]}}})", "args[0]: expected a number"},
      {R"({"extends": "absent"})", "extends: there is no file templates/absent.json"},
      {R"({"extends": "loop"})", "extends or nests itself"},
      {R"({"name": "${who}"})", "name: the parameter \"who\" has no value"},
      {R"({"postion": [0, 0]})", "unknown key \"postion\""},
      {"{\n\"name\": }", "line 2"},
  };
  // Closes a circle with the case that extends "loop", which gets the name broken7 from its place
  // in the table. Cases put before it would change that number, and this one with it.
  Write("templates/loop.json", R"({"extends": "broken7"})");
  int number = 0;
  for (const auto& [json, complaint] : cases) {
    const std::string name = "broken" + std::to_string(number++);
    Write("templates/" + name + ".json", json);
    EXPECT_THAT([&] { Make(name); }, ThrowsMessage<DataError>(AllOf(HasSubstr("templates/"), HasSubstr(complaint))));
    EXPECT_EQ(ObjectCount(), 0) << json;
  }
}

TEST_F(Templates, AContentFileThatIsNotARegularFileIsNamedSo) {
  int number = 0;
  for (const OddFile& odd : OddFiles()) {
    const std::string relative = "templates/odd" + std::to_string(number) + ".json";
    std::filesystem::create_directories(folder.Path() / "templates");
    odd.make(folder.Path() / relative);
    // A dangling link counts as a missing file, another path that leads nowhere as one that cannot
    // be read, and the rest as something other than a regular file.
    const std::string complaint = odd.kind == std::string_view("dangling link") ? "there is no file " + relative
                                  : odd.leadsNowhere                            ? relative + " cannot be read"
                                                                                : relative + " is not a regular file";
    EXPECT_THAT([&] { Make("odd" + std::to_string(number)); }, ThrowsMessage<DataError>(HasSubstr(complaint)))
        << odd.kind;
    ++number;
  }
}

TEST_F(Templates, AContentFileTooLargeForItsKindIsRefusedByName) {
  std::filesystem::create_directories(folder.Path() / "templates");
  MakeOversized(folder.Path() / "templates/large.json");
  EXPECT_THAT([&] { Make("large"); },
              ThrowsMessage<DataError>(HasSubstr(std::string("templates/large.json: ") + kOversizedProblem)));
}

TEST_F(Templates, AListThatCodeReadsByPositionIsRefusedWithoutTheEntriesItNeeds) {
  // A null that comes in by an include is an empty entry as well, and the complaint then names
  // this data file and not the template.
  Write("data/none.json", "null");
  Write("templates/train.json", R"({"children": [
      {"name": "a", "components": {"Gear": {}}}, {"name": "b", "components": {"Gear": {}}}, {"name": "c"}]})");
  const auto trainWith = [](std::string_view fields) {
    // Doubled braces are literal ones to fmt, so only the innermost pair is filled, with the
    // fields of the Train.
    return fmt::format(R"({{"extends": "train", "components": {{"Train": {{{}}}}}}})", fields);
  };
  const Refusal cases[] = {
      {trainWith(R"("cars": ["a"])"), "components.Train.cars: Train.cars needs 2 entries at least, and has 1"},
      {trainWith(""), "components.Train: \"cars\" is missing: Train.cars needs 2 entries at least"},
      {trainWith(R"("cars": ["a", null])"), "components.Train.cars[1]: entry 1 of Train.cars is empty"},
      {trainWith(R"("cars": ["a", {"include": "none"}])"), "data/none.json: entry 1 of Train.cars is empty"},
      {trainWith(R"("cars": ["a", "b", "a"], "lamps": ["c", "c"])"),
       "components.Train.lamps: Train.lamps needs as many entries as cars has, 3, and has 2"},
      {trainWith(R"("cars": ["a", "b"], "route": {"stops": []})"),
       "components.Train.route.stops: Route.stops needs 1 entry at least, and has 0"},
      {trainWith(R"("cars": ["a", "b"], "lamps": ["c", "c"], "spares": [])"),
       "components.Train.spares: Train.spares needs 1 entry at least, and has 0"},
  };
  ExpectEachRefused("train", cases);

  // A default that has the entries needs none in content, and a clone is not read again as content is.
  Write("templates/whole.json", trainWith(R"("cars": ["a", "b"], "lamps": ["c", "c"])"));
  const auto train = Make("whole")->Get<Train>();
  ASSERT_TRUE(train);
  EXPECT_EQ(train->lamps.size(), 2U);
  // Breaks the bound of at least one entry on a live object, which the clone below must accept.
  train->spares.clear();
  EXPECT_TRUE(Clone(train->object(), {}, 0)->Get<Train>());
}

TEST_F(Templates, ANumberOutsideItsBoundsIsRefusedNamingTheFileAndTheField) {
  // Entry 1, coordinate 1 is 11, one past the bound of 10. The place in the complaint counts from
  // the top of this file, hence a bare [1][1].
  Write("data/far.json", "[[0, 0], [0, 11]]");
  const auto fountainWith = [](std::string_view fields) {
    return fmt::format(R"({{"components": {{"Fountain": {{{}}}}}}})", fields);
  };
  const Refusal cases[] = {
      {fountainWith(R"("jets": 0)"), "components.Fountain.jets: Fountain.jets runs from 1 to 8, and is 0"},
      {fountainWith(R"("jets": 100000)"), "components.Fountain.jets: Fountain.jets runs from 1 to 8, and is 100000"},
      {fountainWith(R"("spray": 2.6)"), "components.Fountain.spray: Fountain.spray runs from 0 to 2.5, and is 2.6"},
      {fountainWith(R"("basin": [0, 0])"), "components.Fountain.basin[0]: Fountain.basin runs from 1 to 64"},
      {fountainWith(R"("basin": [-2, 6])"),
       "components.Fountain.basin[0]: Fountain.basin runs from 1 to 64, and is -2"},
      {fountainWith(R"("basin": [4, 65])"),
       "components.Fountain.basin[1]: Fountain.basin runs from 1 to 64, and is 65"},
      {fountainWith(R"("stones": [[1, 2], [3, -11]])"), "components.Fountain.stones[1][1]: Fountain.stones runs"},
      {fountainWith(R"("stones": {"include": "far"})"),
       "data/far.json: [1][1]: Fountain.stones runs from -10 to 10, and is 11"},
      {fountainWith(R"("pump": {"blades": 7})"), "components.Fountain.pump.blades: Pump.blades runs from 2 to 6"},
      {R"({"components": {"Carousel": {}}})", "components.Carousel: a carousel needs a card"},
  };
  ExpectEachRefused("fountain", cases);

  // The bounds themselves are allowed, and a clone is not read again as content is.
  Write("templates/edges.json", R"({"components": {"Carousel": {}, "Fountain": {"jets": 8, "spray": 0,
      "basin": [1, 64], "stones": [[-10, 10]], "pump": {"blades": 2}}}, "children": [{"name": "card"}]})");
  const auto fountain = Make("edges")->Get<Fountain>();
  ASSERT_TRUE(fountain);
  EXPECT_EQ(fountain->basin, Vec2(1, 64));
  // Past the upper bound of 8, which content could not set.
  fountain->jets = 100;
  EXPECT_EQ(Clone(fountain->object(), {}, 0)->Get<Fountain>()->jets, 100);
}

}  // namespace
