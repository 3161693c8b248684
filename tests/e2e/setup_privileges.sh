#!/usr/bin/env bash
# scripts/setup.sh with packages missing, as root, as a user with sudo and
# as one without: it installs through apt-get, through sudo, or prints the
# one command to run as root and exits 1. The user is nobody (through
# setpriv when the test runs as root); the PATH holds only the tools the
# script needs, and dpkg-query, apt-get and sudo are stand-ins that log their
# arguments, so nothing is installed. The program ($1) is not used.
set -euo pipefail
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
# A copy the user may read wherever the checkout lies (a private temporary
# folder too).
mkdir -m 755 "$dir/scripts"
cp "$setup" "$dir/scripts/setup.sh"
chmod 755 "$dir/scripts/setup.sh"
setup=$dir/scripts/setup.sh
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Stand-ins. dpkg-query reports the packages in $MISSING as not installed.
mkdir -m 755 "$dir/tools" "$dir/with-sudo"
mkdir -m 777 "$dir/log"
for tool in bash env id grep; do ln -s "$(command -v "$tool")" "$dir/tools/$tool"; done
cat >"$dir/tools/dpkg-query" <<'EOF'
#!/bin/bash
for p in $MISSING; do [ "$p" = "${!#}" ] && exit 1; done
printf 'install ok installed'
EOF
cat >"$dir/tools/apt-get" <<EOF
#!/bin/bash
echo "apt-get \$*" >>'$dir/log/calls'
EOF
cat >"$dir/with-sudo/sudo" <<EOF
#!/bin/bash
echo "sudo \$*" >>'$dir/log/calls'
exec "\$@"
EOF
chmod 755 "$dir/tools/"* "$dir/with-sudo/sudo"

nobody=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
[ "$(id -u)" -eq 0 ] || nobody=()  # already not root
root=()
[ "$(id -u)" -eq 0 ] && root=(env)

# user | PATH | missing packages | status | stderr | the stand-ins' calls
# (each field a fixed string; "" for none).
cases=(
    "nobody|tools|cmake scdoc|1|scripts/setup.sh: needs root to install: cmake scdoc; run as root: apt-get update && apt-get install -y cmake scdoc|"
    "nobody|tools:with-sudo|scdoc|0||sudo apt-get update -q;apt-get update -q;sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q scdoc;apt-get install -y -q scdoc"
    "nobody|tools||0||"
    "root|tools|scdoc|0||apt-get update -q;apt-get install -y -q scdoc"
)
for c in "${cases[@]}"; do
    IFS='|' read -r user path missing want_status want_err want_calls <<<"$c"
    if [ "$user" = root ]; then
        [ ${#root[@]} -gt 0 ] || continue  # not root: the root case cannot run
        as=("${root[@]}")
    else
        as=("${nobody[@]}")
    fi
    search=$dir/${path//:/:$dir/}
    rm -f "$dir/log/calls"
    set +e
    err=$(cd "$dir" && "${as[@]}" /usr/bin/env -i PATH="$search" MISSING="$missing" \
        bash "$setup" build 2>&1 >/dev/null)
    status=$?
    set -e
    calls=$(tr "\n" ";" 2>/dev/null <"$dir/log/calls" || true)
    calls=${calls%;}
    [ "$status" = "$want_status" ] || fail "$c: status $status; stderr: $err"
    [ "$err" = "$want_err" ] || fail "$c: stderr: $err"
    [ "$calls" = "$want_calls" ] || fail "$c: calls: $calls"
done
echo "ok"
