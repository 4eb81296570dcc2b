#pragma once

namespace engine {
class Template;
}
class BodyPath;

namespace grid {

/// Makes sparks crawl over a limb, jerks it upright for a moment, and hurts it for one coin.
void Electrify(BodyPath& limb, const engine::Template& sparks, int damage);

}  // namespace grid
