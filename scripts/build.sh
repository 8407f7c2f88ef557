#!/usr/bin/env bash
# Configures and builds the tree of one preset: build.sh PRESET
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset "$1"
cmake --build --preset "$1"
