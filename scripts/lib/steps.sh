# Timed steps for ./test and .ci/run (sourced). `step NAME COMMAND...` runs COMMAND and records
# NAME with its wall time; the script that began the record prints every step and its time as a
# table when it exits, failed or not, so a change that slows the loop shows. A script run by
# another one (./test under .ci/run) adds its steps to the caller's table.
#
#   source scripts/lib/steps.sh
#   steps_begin                      # once, before the first step
#   step "build debug" cmake --build --preset debug

steps_begin() {
  if [ -n "${SOLEMILL_STEP_TIMES:-}" ]; then return; fi
  SOLEMILL_STEP_TIMES=$(mktemp "${TMPDIR:-/tmp}/solemill-steps.XXXXXX")
  export SOLEMILL_STEP_TIMES
  steps_started=$(date +%s.%N)
  trap steps_end EXIT
}

step() {
  local name=$1 status=0 begun
  shift
  begun=$(date +%s.%N)
  "$@" || status=$?
  printf '%s\t%s\t%s\n' "$name" "$(steps_since "$begun")" "$status" \
    >>"$SOLEMILL_STEP_TIMES"
  return "$status"
}

steps_since() {
  awk -v from="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - from }'
}

steps_duration() {
  awk -v s="$1" 'BEGIN { s = int(s + 0.5); printf "%d:%02d", s / 60, s % 60 }'
}

steps_end() {
  local status=$? total
  total=$(steps_since "$steps_started")
  {
    echo
    printf '%-34s %9s\n' "step" "wall time"
    while IFS=$'\t' read -r name seconds step_status; do
      if [ "$step_status" = 0 ]; then mark=""; else mark="  (failed, exit $step_status)"; fi
      printf '%-34s %9s%s\n' "$name" "$(steps_duration "$seconds")" "$mark"
    done <"$SOLEMILL_STEP_TIMES"
    printf '%-34s %9s\n' "total" "$(steps_duration "$total")"
  }
  rm -f "$SOLEMILL_STEP_TIMES"
  exit "$status"
}
