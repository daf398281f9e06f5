#!/bin/sh
# Builds the level of every mission listed in content/Levels/levels.txt: the floor from its seed with
# floor_gen, then the level with level_builder, into content/Levels/<level id>/.
#
#   tools/build_levels.sh [BUILD_DIR] [LEVEL_ID...]
#
# BUILD_DIR (default build) holds floor_gen and level_builder; naming level ids builds only those. A level
# whose folder holds very_easy.txt gets that hand-laid very easy layout (level_builder --very-easy). Run it
# from anywhere: paths are taken from the repository's root. The output is checked in, so a rebuild shows
# any change as a diff.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build
if [ $# -gt 0 ] && [ -d "$1" ]; then
    build=$1
    shift
fi
for tool in floor_gen level_builder; do
    if [ ! -x "$build/$tool" ]; then
        echo "build_levels: $build/$tool is missing: build it first (ninja -C $build $tool)" >&2
        exit 1
    fi
done

wanted() {
    [ $# -le 1 ] && return 0
    level=$1
    shift
    for name in "$@"; do [ "$name" = "$level" ] && return 0; done
    return 1
}

floor=$(mktemp)
trap 'rm -f "$floor"' EXIT
built=0
while read -r level mode seed length mission; do
    case "$level" in '' | '#'*) continue ;; esac
    wanted "$level" "$@" || continue
    if [ -z "$mission" ]; then
        echo "build_levels: levels.txt: the line of $level has fewer than five fields" >&2
        exit 1
    fi
    "$build/floor_gen" --seed "$seed" --chunks content/Levels/Chunks --length "$length" --name "$level" \
        --out "$floor"
    manning=""
    [ -f "content/Levels/$level/very_easy.txt" ] && manning="content/Levels/$level/very_easy.txt"
    "$build/level_builder" --grid "$floor" --mission-id "$mission" --mode "$mode" \
        --out-dir "content/Levels/$level" --seed "$seed" ${manning:+--very-easy "$manning"}
    built=$((built + 1))
done < content/Levels/levels.txt
echo "build_levels: built $built levels"
