#!/usr/bin/env bash
# Registers the programs of the build folder in this user's settings store, as an installation
# does: the product keys the setup hub (JXSetup) and the merge utility (jxMerge) look for at
# start-up, without which they end with their installation message. Installed programs (cmake
# --install, the Debian package) write their own keys at their first start. Keys already there keep their values; running it again
# changes nothing. The store is $JX_REGISTRY, else $XDG_CONFIG_HOME/jexline/registry.txt, else
# ~/.config/jexline/registry.txt.
set -euo pipefail

products=(JXSetup JXMerge)
key_of() { printf 'HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\%s' "$1"; }

if [ -n "${JX_REGISTRY:-}" ]; then
    store=$JX_REGISTRY
elif [ "${XDG_CONFIG_HOME:-}" != "" ] && [ "${XDG_CONFIG_HOME:0:1}" = "/" ]; then
    store=$XDG_CONFIG_HOME/jexline/registry.txt
else
    store=${HOME:-/tmp}/.config/jexline/registry.txt
fi
mkdir -p "$(dirname "$store")"
touch "$store"

missing=""
for product in "${products[@]}"; do
    key=$(key_of "$product")
    # Key paths compare ignoring case, as the store does.
    grep -qixF "[$key]" "$store" || missing+=$'\n'"[$key]"$'\n'
done
if [ -n "$missing" ]; then
    # The programs read the store again when it changes; a key line on its own creates the key.
    [ -s "$store" ] && [ "$(tail -c 1 "$store")" != "" ] && printf '\n' >>"$store"
    printf '%s' "$missing" >>"$store"
fi
echo "Registered ${products[*]} in $store"
