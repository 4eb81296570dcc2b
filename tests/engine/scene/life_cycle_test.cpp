/*
 * Runs small object trees through the engine's frame loop and checks when components are woken,
 * started, stepped and destroyed, and how timers, routines, events and scene loads treat objects
 * that are going. Diarist pushes its callbacks into one diary per run, and TakeDiary empties it,
 * so an expectation covers what happened since the previous take. Worker holds counters that its
 * routines raise. The fixture registers both classes before a test builds anything.
 */
#include <gmock/gmock.h>

#include "engine/per_run.h"
#include "engine/scene/event.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary : std::vector<std::string> {};
std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Diary>(), {}); }

/// Writes its callbacks into the diary.
struct Diarist : Component {
  void Note(const std::string& what) { PerRun<Diary>().push_back(object().name + " " + what); }
  void OnWake() override {
    Note("wake");
    // Goes before it was ever enabled, so its diary must show wake and destroy with no enable,
    // start or disable between them.
    if (object().name == "stillborn") object().Destroy();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    if (object().name == "parting") Object::Create("leftover");
  }
};

struct Worker : Component {
  Routine Count(float period) {
    for (;;) {
      ++count;
      // The count is raised before this check, so stopAt 3 ends the routine with count at 3, while
      // the default 0 is already passed in the first round.
      if (count == stopAt) StopRoutines();
      co_await Seconds(period);
    }
  }
  Routine Touch(Ref<Object> target) {
    co_await NextFrame();
    target->Rotate(1);
    ++count;
  }
  Routine TouchThenCount(Ref<Object> target) {
    co_await Touch(target);
    // Not reached when Touch ends on a gone target: count then stays 0, while a live target gives
    // 1 + 10 = 11.
    count += 10;
  }
  void OnStep() override { stepSeconds += FrameTime(); }

  int count = 0;
  int stopAt = 0;
  float stepSeconds = 0;
};

class LifeCycle : public testing::Test {
 protected:
  LifeCycle() { Classes().Add<Diarist, Worker>(); }
  Ref<Worker> NewWorker() { return Object::Create("worker")->Add<Worker>(); }
  TestGame game;
};

TEST_F(LifeCycle, WakesAtOnceStartsLaterAndGoesAtTheFramesEnd) {
  const auto object = game.Build(R"({"name": "a", "components": {"Diarist": {}},
      "children": [{"name": "b", "active": false, "components": {"Diarist": {}}}]})");
  EXPECT_THAT(TakeDiary(), ElementsAre("a wake", "a enable"));
  game.RunFrames(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("a start", "a frame"));

  object->Child("b")->SetActive(true);
  game.RunFrames(1);
  // Starts run ahead of the frame callbacks, so b, though woken late, starts before a's frame.
  EXPECT_THAT(TakeDiary(), ElementsAre("b wake", "b enable", "b start", "a frame", "b frame"));

  object->Destroy();
  EXPECT_TRUE(object);
  EXPECT_FALSE(FindFirst<Diarist>());
  game.RunFrames(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "a destroy", "b disable", "b destroy"));
  EXPECT_FALSE(object);
}

TEST_F(LifeCycle, WhatIsTakenOutOfADoomedTreeLivesInFull) {
  const auto ship = game.Build(R"({"children": [{"name": "early", "components": {"Diarist": {}}}]})");
  ship->Destroy();
  const Ref<Object> early = ship->Child("early");
  const Ref<Object> late = Object::Create("late", ship);
  late->Add<Diarist>();
  Post([&] {  // After this frame's starts, which both miss.
    early->SetParent(nullptr);
    late->SetParent(nullptr);
  });
  // Drops early's wake and enable, which came with Build. Late, added under a doomed parent, has
  // not woken yet and does so once it is detached.
  TakeDiary();
  game.RunFrames(2);
  EXPECT_FALSE(ship);
  EXPECT_THAT(TakeDiary(),
              ElementsAre("late wake", "late enable", "early start", "late start", "early frame", "late frame"));
}

TEST_F(LifeCycle, ACloneLeavesOutChildrenThatAreAboutToGo) {
  const auto original = game.Build(R"({"children": [{"name": "stays"}, {"name": "goes"}]})");
  original->Child("goes")->Destroy();
  const Ref<Object> copy = Clone(*original, {}, 0);
  EXPECT_TRUE(copy->Child("stays"));
  EXPECT_FALSE(copy->Child("goes"));
}

TEST_F(LifeCycle, OneDestroyedAtWakeUpNeverStarts) {
  game.Build(R"({"name": "stillborn", "components": {"Diarist": {}}})");
  game.RunFrames(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("stillborn wake", "stillborn destroy"));
}

TEST_F(LifeCycle, TheEarliestTimerWinsAndARemovedComponentLeavesLookupsAtOnce) {
  const auto worker = NewWorker();
  const Ref<Object> object = &worker->object();
  // Of 5, 1 and 3 seconds the shortest holds, whatever the order of asking. At 60 frames a second
  // the object is there after 59 frames and gone after one more.
  object->Destroy(5);
  object->Destroy(1);
  object->Destroy(3);
  worker->Remove();
  EXPECT_FALSE(object->Get<Worker>());
  game.RunFrames(59);
  EXPECT_TRUE(object);
  EXPECT_FALSE(worker);
  game.RunFrames(1);
  EXPECT_FALSE(object);
}

TEST_F(LifeCycle, ASceneLoadKeepsOnlyKeptObjectsAndRestoresTime) {
  game.Build(R"({"name": "parting", "components": {"Diarist": {}}})");
  const auto kept = NewWorker();
  kept->object().KeepAcrossScenes();
  kept->Run(kept->Count(1));
  SetTimeScale(0);

  const auto load = LoadSceneAsync(kStart);
  load->allowActivation = false;
  game.Wait(2);
  EXPECT_FLOAT_EQ(load->progress, 0.9F);
  // With time scaled to 0, Count has had its first round but its wait of one second does not end,
  // while the load goes on to where activation is held.
  EXPECT_EQ(kept->count, 1);
  EXPECT_EQ(kept->stepSeconds, 0);

  load->allowActivation = true;
  game.Wait(1.1F);
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(FindObject("parting"));
  EXPECT_FALSE(FindObject("leftover"));
  EXPECT_EQ(kept->count, 2);
}

TEST_F(LifeCycle, RoutinesKeepTimeAndStopWithTheirOwnerOrByThemselves) {
  const auto steady = NewWorker();
  const auto selfStopping = NewWorker();
  const auto deactivated = NewWorker();
  selfStopping->stopAt = 3;
  for (const auto& worker : {steady, selfStopping, deactivated}) worker->Run(worker->Count(0.1F));
  deactivated->After(1, [&] { deactivated->count += 100; });
  deactivated->object().SetActive(false);
  game.Wait(10);
  // Count runs once at the start and then 100 times in ten seconds.
  EXPECT_EQ(steady->count, 101);
  EXPECT_NEAR(steady->stepSeconds, 10, 1e-3);
  EXPECT_EQ(selfStopping->count, 3);
  // The same number by another way: deactivation ends the routine after one round but leaves the
  // timer set with After, so 1 + 100.
  EXPECT_EQ(deactivated->count, 101);
}

TEST_F(LifeCycle, AGoneReferenceEndsOnlyItsRoutineAndIsLogged) {
  const auto lucky = NewWorker();
  const auto unlucky = NewWorker();
  auto target = Object::Create("target");
  target->Destroy();
  game.RunFrames(1);
  unlucky->Run(unlucky->TouchThenCount(target));
  lucky->Run(lucky->TouchThenCount(Object::Create("target")));
  game.RunFrames(2);
  EXPECT_EQ(lucky->count, 11);
  EXPECT_EQ(unlucky->count, 0);
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Worker on \"worker\"")));
}

TEST_F(LifeCycle, EventsSkipDeadListenersAndSurviveChangesDuringDispatch) {
  const auto dead = NewWorker();
  const auto removed = NewWorker();
  std::vector<int> calls;
  Event<int> event;
  event.Add(nullptr, [&](int n) {
    calls.push_back(n);
    event.Remove(removed);
    event.Add(nullptr, [&](int) { calls.push_back(0); });
  });
  event.Add(dead, [&](int) { calls.push_back(-1); });
  event.Add(removed, [&](int) { calls.push_back(-2); });
  dead->object().Destroy();
  game.RunFrames(1);
  event.Invoke(1);
  event.Invoke(2);
  // The first dispatch gives 1: the dead listener is skipped, the removed one no longer runs, and
  // the one just added waits for the next dispatch. The second gives 2, then 0 from that added
  // listener; the one it adds in turn is not called.
  EXPECT_THAT(calls, ElementsAre(1, 2, 0));
}

TEST_F(LifeCycle, MirroredParentsMirrorPosesAndReparentingKeepsThem) {
  const auto parent = game.Build(R"({"position": [1, 0], "scale": [-2, 2],
      "children": [{"name": "arm", "position": [1, 1], "angle": 30}]})");
  const auto arm = parent->Child("arm");
  for (int pass = 0; pass < 2; ++pass) {
    // The arm's place is 1 + (-2 * 1) = -1 across and 0 + 2 * 1 = 2 up, and the mirroring turns 30
    // degrees into 180 - 30 = 150. The second pass expects the same after the arm has lost its
    // parent.
    EXPECT_LT(Distance(arm->Position(), {-1, 2}), 1e-5);
    EXPECT_NEAR(arm->Facing().Angle(), 150, 1e-3);
    arm->SetParent(nullptr);
  }
  EXPECT_THAT(parent->Children(), IsEmpty());
}

}  // namespace
