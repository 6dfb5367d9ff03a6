# Shared by the query-service load scripts (source it): a generated poem database, the
# daemon started on a free loopback port, and clean-up of everything started.
# Needs: build_dir, work (a temporary folder), keys.

started_pids=()

# Kills what the script started and removes its temporary folder.
stop_started() {
  local pid
  for pid in "${started_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}

# The generated poem database and request bodies in $work.
make_bench_database() {
  echo "generating the poem database"
  "$build_dir/bench/queryd_bench_setup" "$work/poems.db" "$work" "$keys"
}

# start_queryd NAME: starts qiming-queryd on a free 127.0.0.1 port; sets queryd_port and
# queryd_pid. The daemon names its port in its first line on stderr.
start_queryd() {
  local name="$1" log="$work/$1.log" _
  "$build_dir/bin/qiming-queryd" --db "$work/poems.db" --listen 127.0.0.1 --port 0 --key-list "$keys" 2>"$log" &
  queryd_pid=$!
  started_pids+=("$queryd_pid")
  queryd_port=""
  for _ in $(seq 100); do
    queryd_port="$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$log")"
    [ -n "$queryd_port" ] && return 0
    sleep 0.1
  done
  echo "qiming-queryd ($name) did not start:" >&2
  cat "$log" >&2
  return 1
}

# A free TCP port on 127.0.0.1 (for servers that cannot choose their own).
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# install_if_missing COMMAND PACKAGE: installs a Debian package for a tool the script needs.
install_if_missing() {
  command -v "$1" >/dev/null && return 0
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "installing $2"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$2" >/dev/null
}
