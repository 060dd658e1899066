# Shared by scripts/play and scripts/test: configure and build one build folder.
# Usage: boomgrid_build <build dir> <build type> [extra cmake args...]
boomgrid_build() {
  local dir="$1" type="$2"
  shift 2
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  cmake --build "$dir" -j "$jobs"
}
