#!/usr/bin/env bash
# Starts the real game on the current X display and leaves it by mouse clicks alone:  window-check.sh BUILD_FOLDER
set -euo pipefail
build=$1
width=1280 height=720
game=""
saves=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$saves"' EXIT

if DISPLAY='' WAYLAND_DISPLAY='' timeout 20 "$build/tumbleyard" --data "$saves" 2>"$saves/log" || ! grep -qi display "$saves/log"; then
  echo "Without a display the game should say so and fail." >&2
  exit 1
fi

"$build/tumbleyard" --data "$saves" --size "${width}x$height" 2>"$saves/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tumbleyard$')
sleep 6 # the start-up bar

# The driver plays the same presses, and so knows where each control is.
script='wait 4'
for control in ConsentAgree CloseAd Close Exit Quit; do
  read -r x y < <(printf '%s\ncontrols\n' "$script" | "$build/tumbleyard-drive" 2>/dev/null |
    sed -nE "s/.*\"name\":\"$control\",\"x\":([0-9]+)[.0-9]*,\"y\":([0-9]+).*/\1 \2/p")
  echo "Clicking $control"
  xdotool mousemove --window "$window" "$x" "$((height - y))" click 1
  sleep 2
  script+=$'\n'"press $control"$'\n''wait 1'
done

if ! timeout 20 tail --pid "$game" -f /dev/null; then
  echo "The clicks did not end the game." >&2
  exit 1
fi
wait "$game"
if grep '^error' "$saves/log"; then exit 1; fi
echo "The game started, took clicks and quit cleanly."
