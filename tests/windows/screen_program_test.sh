#!/usr/bin/env bash
# A COBOL SCREEN SECTION program under kvshell.exe, on the console of a Wine
# session inside a private tmux server (scripts/test-windows runs it through
# CTest, with its Wine prefix and server): the demo's aux-menu, launched from
# the scripted dialog, draws its screen, takes Enter, and the shell goes on
# to its end.
#   screen_program_test.sh KVSHELL_EXE DEMO_PROGRAMS DEMO_DATA
set -euo pipefail
exe=${1:?usage: screen_program_test.sh KVSHELL_EXE DEMO_PROGRAMS DEMO_DATA}
programs=$2
data=$3
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
server=kvshell-screen-$$
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cp -R "$data/." "$work/"
printf 'set function-code 701\nraise aux-menu\nraise exit\n' >"$work/run.kvs"
# A host path as Wine's drive Z: (the build machine's root, as the build's own
# paths take it) names it: no Wine process is needed to say so.
w() { local path; path=$(realpath "$1"); printf 'Z:%s' "${path//\//\\}"; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen:" >&2; tmux -L "$server" capture-pane -p -t kv 2>/dev/null >&2 || true
  echo "--- trace:" >&2; cat "$work/trace.log" >&2 2>/dev/null || true
  exit 1
}
# Waits up to 60 s (Wine's start on a busy machine) for a text on the screen.
wait_for_screen() {
  for _ in $(seq 600); do
    tmux -L "$server" capture-pane -p -t kv 2>/dev/null | grep -qF "$1" && return 0
    sleep 0.1
  done
  fail "never shown: $1"
}

# No TERM, as on Windows: under Wine the build machine's would send the
# run-time's curses to a terminfo entry instead of the Windows console.
tmux -L "$server" -f /dev/null new-session -d -s kv -x 100 -y 30 \
  "cd '$work' && env -u TERM KV_DRIVES='D=$(w "$work")' KV_PATH='$(w "$programs")' \
   KV_DIALOG_SCRIPT='$(w "$work/run.kvs")' KV_TRACE='$(w "$work/trace.log")' \
   '$here/scripts/wine-run' '$exe'; echo \"kvshell ended \$?\" >'$work/status'; sleep 600"
wait_for_screen "Press Enter to go back to the main dialog."
wait_for_screen "=== aux-menu: auxiliary menu ==="
# Wine reads the console's keys only while the program waits in its ACCEPT:
# an Enter sent before that may be lost, so it is sent again until the
# program has returned.
for _ in $(seq 12); do
  tmux -L "$server" send-keys -t kv Enter
  for _ in $(seq 100); do [ -f "$work/status" ] && break 2; sleep 0.1; done
done
[ -f "$work/status" ] || fail "kvshell.exe did not end after Enter"
grep -qx "kvshell ended 0" "$work/status" || fail "$(cat "$work/status")"
grep -q "call aux-menu: .*COBOL module: returned 0" "$work/trace.log" || fail "no COBOL module call of aux-menu"
echo "aux-menu drew its screen, took Enter and returned 0"
