# Sourced by the other scripts: moves to the project's root and offers their shared steps.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs what is missing of scripts/packages.txt. Other systems than Debian are left alone.
install_packages() {
  command -v dpkg-query >/dev/null || return 0
  local package missing=() as_root=()
  for package in $(grep -v '^#' scripts/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null || ! sudo -v; then
      echo "Packages are missing. Run this as root, then try again:" >&2
      echo "  apt-get update && apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
  install_packages
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "build/$1" ${2:+--target "${@:2}"}
}

# Prints the C++ files that people write, as opposed to those that the generator writes.
hand_written_files() {
  git ls-files --cached --others --exclude-standard '*.h' '*.cpp' |
    git check-attr --stdin linguist-generated |
    sed -nE 's/: linguist-generated: (unspecified|unset|false)$//p'
}
