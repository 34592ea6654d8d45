#!/usr/bin/env bash
# Installs the Debian packages that building and testing Vorl needs.
set -euo pipefail

packages=(
    build-essential cmake pkg-config ccache
    juce-modules-source lv2-dev
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    libgl1-mesa-dri libglx-mesa0 libx11-dev xdotool imagemagick
    python3 python3-cairo optipng fonts-roboto-unhinted
    # The loudness tests decode songs from game music packages with sox.
    sox libsox-fmt-base
    solarwolf funnyboat pathological
)

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

export DEBIAN_FRONTEND=noninteractive
sudo_if_needed apt-get update
sudo_if_needed apt-get install -y "${packages[@]}"
