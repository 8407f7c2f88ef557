#!/usr/bin/env bash
# The release twice from the same source, in two folders of different path
# lengths, started two seconds apart and built side by side: every file of
# both dist/ folders must be the same bytes; and the Debian package passes
# Debian's checks.
#   tests/packaging/release-reproducible.sh
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}"

# The working tree as it is: tracked and new files, nothing ignored.
copy() {
    mkdir -p "$1"
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && xargs -0 cp --parents -t "$1" 2>/dev/null || true)
}
first="$work/a"
second="$work/release-built-in-a-folder-with-a-longer-name"
copy "$first"
copy "$second"

start=$(date +%s)
"$first/scripts/release.sh" >"$work/first.log" 2>&1 &
first_run=$!
sleep 2
"$second/scripts/release.sh" >"$work/second.log" 2>&1 &
second_run=$!
failed=0
wait $first_run || { echo "the first release failed:"; tail -n 30 "$work/first.log"; failed=1; }
wait $second_run || { echo "the second release failed:"; tail -n 30 "$work/second.log"; failed=1; }
[ $failed = 0 ] || exit 1

different=0
while IFS= read -r file; do
    if ! cmp -s "$first/dist/$file" "$second/dist/$file"; then
        echo "differs: $file ($(cmp "$first/dist/$file" "$second/dist/$file" 2>&1 | head -n1))"
        different=1
    fi
done < <(cd "$first/dist" && find . -type f | sed 's|^\./||' | sort)
if ! diff <(cd "$first/dist" && find . | sort) <(cd "$second/dist" && find . | sort) >/dev/null; then
    echo "the two dist/ folders hold different files"
    different=1
fi
[ $different = 0 ] || exit 1
echo "release built twice in $(($(date +%s) - start)) s; the same bytes in all $(find "$first/dist" -type f | wc -l) files of dist/:"
(cd "$first/dist" && sha256sum -c --quiet SHA256SUMS && sed 's/^/  /' SHA256SUMS)
# The Debian package, as Debian's own checks judge it.
"$source_dir/tests/packaging/debian-checks.sh" "$first"/dist/*.deb
