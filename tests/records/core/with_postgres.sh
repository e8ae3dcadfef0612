#!/usr/bin/env bash
# Runs records tests against a throwaway PostgreSQL cluster, through its own
# client library and through ODBC: made by an unprivileged user in a
# temporary directory, reached through a socket there (no TCP), removed on
# every exit. The administrator's login is trusted; the student program's
# (quilora_student) logs in with its password, as in a lab.
#   with_postgres.sh [--once] TESTS-EXECUTABLE [ARGUMENTS...]
# --once: through the client library only.
set -euo pipefail
once=
if [ "${1:-}" = --once ]; then
  once=1
  shift
fi
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
dir=$(mktemp -d)
as=()
if [ "$(id -u)" = 0 ]; then
  # The server refuses to run as root.
  chown nobody "$dir"
  as=(runuser -u nobody --)
fi
stop() {
  "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
"${as[@]}" "$bin/initdb" -D "$dir/data" -A trust -U quilora -E UTF8 --no-sync >/dev/null
"${as[@]}" sed -i '1i local all quilora_student scram-sha-256' "$dir/data/pg_hba.conf"
"${as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/log" -w \
  -o "-k $dir -c listen_addresses='' -c fsync=off" start >/dev/null
export QUILORA_TEST_PG=$dir QUILORA_TEST_PG_USER=quilora QUILORA_TEST_PG_BIN=$bin
"$@"
# Once more through ODBC, the road SQL Server takes.
[ -n "$once" ] || QUILORA_TEST_PG_ODBC="PostgreSQL Unicode" "$@"
