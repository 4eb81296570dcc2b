#include "body/body_texture_handle.h"
#include "body/kelmar/body_path.h"
#include "engine/scene/content.h"
#include "engine/scene/template.h"
#include "fighters/kelmar/balance.h"
#include "support/limbs.h"

namespace {

/// The shipped templates with Plovik or Kelmar limbs in them, found by what they are made of.
std::vector<std::string> TemplatesWithLimbs() {
  std::vector<std::string> found;
  for (const std::string& name : engine::ContentNames("templates", ".json")) {
    if (engine::ContentJson("templates", name).Find("abstract") != nullptr) continue;
    const std::string tree = engine::Template::Named(name).Tree().ToJson();
    if (tree.find("Plovik::BodyPath") != std::string::npos || tree.find("Kelmar::BodyPath") != std::string::npos)
      found.push_back(name);
  }
  return found;
}

// A Kelmar limb without neighbours drops off by itself, one without a default force goes limp for good when a weapon
// lets go of it, and a wound, a burn or acid need their colours.
TEST(ShippedLimbs, AreJoinedToTheirNeighboursAndHaveTheirColoursAndForces) {
  TestGame game;
  const std::vector<std::string> names = TemplatesWithLimbs();
  EXPECT_GE(names.size(), 8U);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto root = game.Spawn(name, {});
    const bool kelmar = name.starts_with("kelmar/");
    for (const auto& limb : root->GetAllInTree<body::Limb>()) {
      SCOPED_TRACE(limb->object().name);
      EXPECT_FALSE(limb->connectedBodys.empty());
      EXPECT_TRUE(std::ranges::all_of(limb->connectedBodys, [](const auto& other) { return other != nullptr; }));
      EXPECT_TRUE(limb->bloodPool);
      EXPECT_TRUE(limb->localDripingParticle);
      const auto texture = limb->Get<body::BodyTextureHandle>();
      ASSERT_TRUE(texture);
      EXPECT_GE(texture->cutColors.size(), kelmar ? 2U : 1U);
      EXPECT_FALSE(texture->fireColors.empty());
      EXPECT_FALSE(texture->axitColor.empty());
      if (const auto motor = limb->Get<Kelmar::Balance>()) {
        EXPECT_GT(motor->defaultBalanceForce, 0);
      }
    }
    root->Destroy();
    game.RunFrames(1);
  }
}

}  // namespace
