/*
 * Credits coins to the stored total first and only then animates the text, so a count that is cut
 * short loses no coins.
 */
#include "controls/coin_display.h"

#include <climits>

#include "controls/sandbox_references.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

using namespace engine;

namespace controls {

constexpr float kCountUpSeconds = 0.5F;

void CoinDisplay::Describe(Class<CoinDisplay>& c) {
  c.Base<CoinFlight>()
      .Field("counterText", &CoinDisplay::counterText)
      .Operation("SpawnCoin", &CoinDisplay::SpawnCoin)
      .Operation("AddCoin", &CoinDisplay::AddCoin);
}

Routine CoinDisplay::AddCoin(int amout) {
  const int before = SandboxReferences::currentCoin();
  // What was really added: less than `amout` if the total hit its limit, so the text never counts
  // past the stored value.
  const int credited = Credit(amout) - before;
  for (float t = 0; t < 1;) {
    t += FrameTime() / kCountUpSeconds;
    // From 100 with 50 credited, `t` = 0.5 shows 125, and the clamp makes the last step show
    // exactly 150.
    ShowTotal(before + static_cast<int>(static_cast<double>(Clamp01(t)) * credited));
    co_await EndOfFrame();
  }
}

int CoinDisplay::Credit(int amount) {
  // Summed in 64 bits, because an `int` could overflow before the clamp sees it.
  const int64_t sum = int64_t{SandboxReferences::currentCoin()} + amount;
  const int total = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
  SandboxReferences::SetCurrentCoin(total);
  return total;
}

void CoinDisplay::ShowTotal(int total) const { counterText->text = std::to_string(total); }

}  // namespace controls
