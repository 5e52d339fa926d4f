#!/usr/bin/env bash
# Keeps the README true: its C++ is in the examples, and its output is what they print.
# Usage: tests/readme.sh <typed tour> <host tour> <library>
set -euo pipefail
root=$(dirname "$0")/..

unindented() { sed -E 's/^ +//; /^$/d'; }
blocks() { sed -n "/^\`\`\`$1\$/,/^\`\`\`\$/{/^\`\`\`/!p}" "$root/README.md"; }

output=$("$1" && "$2" "$3")
diff <(blocks text) <(echo "$output")

if blocks cpp | unindented | grep -vxFf <(cat "$root"/examples/*.cpp | unindented); then
  echo "These lines of the README are in no example." >&2
  exit 1
fi
