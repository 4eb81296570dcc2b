#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace shell {

/// Puts up the notice that an advertisement is coming, and calls `show` when it has been read.
inline engine::Routine AnnounceAd(engine::Ref<engine::Object> notice, std::function<void()> show) {
  constexpr float kNoticeSeconds = 0.5F;
  if (notice) notice->SetActive(true);
  co_await engine::UnscaledSeconds(kNoticeSeconds);
  if (notice) notice->SetActive(false);
  show();
  co_await engine::UnscaledSeconds(kNoticeSeconds);
  if (notice) notice->SetActive(false);
}

}  // namespace shell
