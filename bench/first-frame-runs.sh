# Sourced by the start-up benchmarks: runs programs in turns under
# first_frame and gathers the figures it prints.
#   first_frame_runs RUNS MEASURE NAME=COMMAND...
#     MEASURE is a command that runs first_frame on the program it is given.
#   Afterwards frames[NAME], cpu[NAME] and rss[NAME] hold the runs.
declare -A frames cpu rss

first_frame_runs() {
    local runs="$1" measure="$2" name line pair
    shift 2
    local -A command=()
    local names=()
    for pair in "$@"; do
        name="${pair%%=*}"
        command[$name]="${pair#*=}"
        names+=("$name")
        frames[$name]=""; cpu[$name]=""; rss[$name]=""
        "$measure" "${command[$name]}" >/dev/null # warm-up
    done
    for _ in $(seq "$runs"); do
        for name in "${names[@]}"; do
            line=$("$measure" "${command[$name]}")
            frames[$name]+="$(sed -E 's/.*first_frame_ms=([0-9.]+).*/\1/' <<<"$line") "
            cpu[$name]+="$(sed -E 's/.*cpu_ms=([0-9.]+).*/\1/' <<<"$line") "
            rss[$name]+="$(sed -E 's/.*max_rss_kb=([0-9]+).*/\1/' <<<"$line") "
        done
    done
}

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.3f", a/b}'; }
