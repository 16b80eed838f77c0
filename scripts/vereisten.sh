#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tolvane need, and
# only those that are missing. As root it calls apt-get directly, otherwise
# through sudo.
set -euo pipefail

pakketten=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins
           libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
           qt6-translations-l10n)

ontbrekend=()
for p in "${pakketten[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    ontbrekend+=("$p")
  fi
done
[ ${#ontbrekend[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then als_beheerder=(); else als_beheerder=(sudo); fi
echo "Installeren: ${ontbrekend[*]}"
"${als_beheerder[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${als_beheerder[@]}" apt-get install -y --no-install-recommends "${ontbrekend[@]}"
