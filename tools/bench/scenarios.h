#pragma once

#include <string_view>

#include "bench/report.h"

// Each plays a real scene, and throws when that did not go as its row says.
namespace bench {

Row Heap(int itemCount);

Row FireAndBombs();
Row FullGridRoom();
Row Zooming();

Row Launch();
Row SceneLoading();
/// `Launch` starts this program again with a flag of its own. Does that run's work; false for any other argument.
bool RunAsLaunchProbe(std::string_view argument);

Row PeakMemory();
Row GrowthOverReloads();
Row GrowthOverPlay();

}  // namespace bench
