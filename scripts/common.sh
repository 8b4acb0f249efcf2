# Shared by ./play and ./check, which source it from the project's root.

# install_packages play|check
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian or Ubuntu: see scripts/packages.txt for what the build needs." >&2
    return
  fi
  local package missing=() sudo=()
  while read -r package; do
    case $package in
      "" | "#"*) ;;
      "[check]") [ "$1" = check ] || break ;;
      *) [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
        missing+=("$package") ;;
    esac
  done <scripts/packages.txt
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE OPTION...]
build() {
  cmake --preset "$@" --log-level=WARNING >/dev/null
  cmake --build --preset "$1"
}
