#pragma once

namespace engine {
class Template;
}
class BodyPath;

namespace grid {

/// Makes sparks crawl over a limb, jerks it upright for a moment, and hurts it.
void Electrify(BodyPath& limb, const engine::Template& sparks, int damage, int coin = 1);

}  // namespace grid
