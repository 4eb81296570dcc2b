/*
 * Logs the warnings of the `Singleton` template from one place, so that the header needs no
 * formatting library. Both only report; the caller carries on with its null or false result.
 */
#include "core/singleton.h"

#include <fmt/core.h>

#include "engine/scene/describe.h"

namespace core {

void WarnNoInstance(const std::type_info& manager) {
  engine::LogWarning(fmt::format("[SingletonComponent] Returning null instance for component of type {0}.",
                                 engine::TypeName(manager)));
}

void WarnInstanceTaken(const std::type_info& manager) {
  engine::LogWarning("[SingletonComponent] Instance already set for type " + engine::TypeName(manager));
}

}  // namespace core
