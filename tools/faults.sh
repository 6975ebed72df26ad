#!/usr/bin/env bash
# The long form of every fault test: the faults label with SEOGA_LONG_FAULTS under AddressSanitizer and UBSan, the
# monkey for 100,000 steps over three seeds under the same, and a shorter monkey under ThreadSanitizer. It takes
# hours; the logs go to build/faults/<date>/, and the last lines say what passed.
# Usage: tools/faults.sh        (SEOGA_FAULT_SEED, MONKEY_STEPS, TSAN_STEPS, SEEDS and TSAN_SEEDS change the defaults)
set -uo pipefail
cd "$(dirname "$0")/.."

monkey_steps=${MONKEY_STEPS:-100000}
tsan_steps=${TSAN_STEPS:-20000}
seeds=${SEEDS:-1 2 3}
tsan_seeds=${TSAN_SEEDS:-1 2}
logs=build/faults/$(date +%Y%m%d-%H%M%S)
mkdir -p "$logs"
declare -A results

tools/install-packages.sh
for preset in asan tsan; do
    cmake --preset "$preset" --log-level=WARNING >/dev/null && cmake --build --preset "$preset" ||
        { echo "the $preset build failed"; exit 1; }
done

# One monkey run on an empty data folder: its output, its errors and one line of its outcome in the log folder.
monkey() {
    local preset=$1 steps=$2 seed=$3
    local name=$preset-monkey-$seed data=$logs/$preset-monkey-$seed-data
    mkdir -p "$data"
    local start=$SECONDS
    echo "monkey $steps" | "build/$preset/bin/seoga-drive" --data "$data" --seed "$seed" \
        >"$logs/$name.out" 2>"$logs/$name.err"
    local status=$?
    local restarts reached
    restarts=$(sed -n 's/^restarts: //p' "$logs/$name.out")
    reached=$(sed -n 's/^reached: //p' "$logs/$name.out" | wc -w)
    echo "status $status, $((SECONDS - start)) s, ${restarts:-?} restarts, $reached screens and popups reached" \
        >"$logs/$name.result"
}

# Passed when it ended well and its errors hold no sanitizer's report.
judge() {
    local name=$1
    if grep -q "^status 0," "$logs/$name.result" && ! grep -qE "Sanitizer|runtime error" "$logs/$name.err"; then
        results[$name]="passed ($(cat "$logs/$name.result"))"
    else
        results[$name]="FAILED ($(cat "$logs/$name.result"); see $logs/$name.*)"
    fi
}

echo "Logs in $logs"
for seed in $seeds; do monkey asan "$monkey_steps" "$seed" & done

if SEOGA_LONG_FAULTS=1 ctest --preset asan -L faults --timeout 14400 --parallel 4 >"$logs/faults.out" 2>&1; then
    results[faults]="passed ($(grep -m1 'tests passed' "$logs/faults.out"))"
else
    results[faults]="FAILED ($(grep -m1 'tests passed' "$logs/faults.out"); see $logs/faults.out)"
fi

for seed in $tsan_seeds; do monkey tsan "$tsan_steps" "$seed" & done
wait

for seed in $seeds; do judge "asan-monkey-$seed"; done
for seed in $tsan_seeds; do judge "tsan-monkey-$seed"; done

echo
failed=0
for name in faults $(for seed in $seeds; do echo "asan-monkey-$seed"; done) \
    $(for seed in $tsan_seeds; do echo "tsan-monkey-$seed"; done); do
    echo "$name: ${results[$name]}"
    [[ ${results[$name]} == passed* ]] || failed=1
done
exit $failed
