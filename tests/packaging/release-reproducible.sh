#!/usr/bin/env bash
# The release built twice by Debian's reprotest: once plainly, once with
# everything it can vary (time, time zone, locale, umask, build path, home,
# PATH, the environment, CPU count, ASLR, kernel, host and domain name, the
# order of directory entries, and the user and group). Every file of both
# dist/ folders must be the same bytes, every variation must have been made,
# and the Debian package passes Debian's checks.
#   tests/packaging/release-reproducible.sh
# Needs root or sudo without a password (to build as the set-up's user).
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_user=zorbix-reproducible
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}"

if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "reprotest builds as $build_user through sudo: run this as root or with sudo that asks no password"
    exit 1
fi
getent passwd "$build_user" >/dev/null || { echo "no user $build_user: run scripts/setup.sh"; exit 1; }

# The working tree as it is: tracked and new files, nothing ignored, no
# build folders.
mkdir "$work/source"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 cp --parents -t "$work/source" 2>/dev/null || true)

# reprotest 0.7.23 asks sudo for "-h localhost", which Debian 12's sudo
# refuses outside of listing privileges.
mkdir "$work/bin"
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
[ "$1" = -h ] && [ "$2" = localhost ] && shift 2
exec /usr/bin/sudo "$@"
EOF
chmod +x "$work/bin/sudo"

variations=(--vary=user_group.available+="$build_user:$build_user" --vary=domain_host.use_sudo=1)
if [ -c /dev/fuse ]; then
    expected_fixed=""
else
    echo "NOTE: this machine has no /dev/fuse, so the order of directory entries is NOT varied"
    variations+=(--vary=-fileordering)
    expected_fixed="fileordering"
fi
# The first build on half the CPUs, the second on more, so that the count
# differs on a machine of two.
cpus=$(nproc)
min_cpus=$((cpus / 2 > 0 ? cpus / 2 : 1))

start=$(date +%s)
status=0
(cd "$work/source" && PATH="$work/bin:$PATH" reprotest --verbosity 1 --no-diffoscope \
    --min-cpus "$min_cpus" "${variations[@]}" --store-dir "$work/store" \
    -c scripts/release.sh . 'dist/*') >"$work/reprotest.log" 2>&1 || status=$?

# What reprotest says it varied, and what it could not.
grep -E '^INFO:reprotest:build "|^INFO:reprotest.build:' "$work/reprotest.log" | sed 's/^INFO:reprotest[.a-z]*:/  /' || true
experiment=$(grep -E '^INFO:reprotest:build "experiment-1"' "$work/reprotest.log" || true)
fixed=$(grep -oE 'FIX [a-z_]+' <<<"$experiment" | cut -d' ' -f2 | paste -sd' ' || true)
problems=$(grep -E '^WARNING:|ineffective|cannot change locale|IGNORING' "$work/reprotest.log" |
    grep -v 'diffoscope not available' || true)
if [ -z "$experiment" ]; then
    echo "reprotest made no second build:"
    grep -v '^    ' "$work/reprotest.log" | tail -n 30
    exit 1
fi
if [ "$fixed" != "$expected_fixed" ]; then
    echo "the second build did not vary: $fixed"
    status=1
fi
if [ -n "$problems" ]; then
    echo "a variation was not made:"
    sed 's/^/  /' <<<"$problems"
    status=1
fi

# Where nothing differs, reprotest leaves a link to the first build's files
# in place of the second's.
first="$work/store/control/source-root/dist"
second="$work/store/experiment-1/source-root/dist"
if [ ! -d "$first" ]; then
    echo "a build failed:"
    grep -v '^    ' "$work/reprotest.log" | tail -n 40
    status=1
elif [ ! -L "$work/store/experiment-1" ]; then
    while IFS= read -r file; do
        if ! cmp -s "$first/$file" "$second/$file"; then
            echo "differs: $file (from $(cmp "$first/$file" "$second/$file" 2>&1 | sed -n '1s/.* differ: //p'))"
            status=1
        fi
    done < <(cd "$first" && find . -type f | sed 's|^\./||' | sort)
    if ! diff <(cd "$first" && find . | sort) <(cd "$second" && find . | sort) >"$work/files.diff"; then
        sed -n 's/^< /only in the first build: /p; s/^> /only in the second build: /p' "$work/files.diff"
        status=1
    fi
fi
if [ $status != 0 ]; then
    grep -E '^(Reproduction|No differences|Differences)' "$work/reprotest.log" || true
    exit 1
fi
echo "reprotest: $(grep -m1 '^Reproduction' "$work/reprotest.log") in $(($(date +%s) - start)) s; the same bytes in all $(find "$first" -type f | wc -l) files of dist/:"
(cd "$first" && sha256sum -c --quiet SHA256SUMS && sed 's/^/  /' SHA256SUMS)
# The Debian package, as Debian's own checks judge it.
"$source_dir/tests/packaging/debian-checks.sh" "$first"/*.deb
