#!/usr/bin/env bash
# First-time set-up: installs the packages, builds Vorl in Release, installs
# the VST3 and LV2 for the current user and renders a demo sound through a
# factory preset with the installed VST3.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

export CCACHE_SLOPPINESS=time_macros
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"

artefacts=build/Vorl_artefacts/Release
mkdir -p "$HOME/.vst3" "$HOME/.lv2"
rm -rf "$HOME/.vst3/Vorl.vst3" "$HOME/.lv2/Vorl.lv2"
cp -r "$artefacts/VST3/Vorl.vst3" "$HOME/.vst3/"
cp -r "$artefacts/LV2/Vorl.lv2" "$HOME/.lv2/"
echo "Installed $HOME/.vst3/Vorl.vst3 and $HOME/.lv2/Vorl.lv2"

./build/vorl_render --plugin "$HOME/.vst3/Vorl.vst3" --preset "${VORL_PRESET:-VINTAGE WARMTH}" \
    --out "$PWD/build/vorl-render.wav"
