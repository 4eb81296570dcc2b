/*
 * Borrows more copies than a pool of two holds, gives some back, and checks where each is placed
 * and which is lent next.
 */
#include "core/object_pool.h"

#include "support/game_test.h"

using namespace engine;

TEST(ObjectPool, LendsItsOldestCopyAndGrowsByWhatIsReturned) {
  TestGame game;
  const auto pool = game.Build(R"({"position": [10, 0], "components": {
      "ObjectPool": {"prefab": "props/golden_anvil", "poolSize": 2}}})")
                        ->Get<ObjectPool>();
  const auto first = pool->GetObjectFromPool({2, 3});
  EXPECT_TRUE(first->IsActive());
  // The position is relative to the pool: 10 plus 2 gives 12.
  EXPECT_EQ(first->Position(), Vec2(12, 3));

  const auto second = pool->GetObjectFromPool({});
  const auto extra = pool->GetObjectFromPool({2, 3});
  // The third copy exceeds the pool's size and has no parent, so the same numbers now mean a place
  // in the world.
  EXPECT_FALSE(extra->Parent());
  EXPECT_EQ(extra->Position(), Vec2(2, 3));

  pool->ReturnObjectToPool(extra);
  pool->ReturnObjectToPool(second);
  EXPECT_FALSE(extra->IsActive());
  // Copies come back out in the order they were returned.
  EXPECT_EQ(pool->GetObjectFromPool({}), extra);
  EXPECT_EQ(pool->GetObjectFromPool({}), second);
}
