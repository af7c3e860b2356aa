#!/usr/bin/env bash
# Fails, naming the file and line, on an #include in src/ that goes against the libraries' order:
# a library includes only its own headers and those of the libraries it stands on, always from
# src/ by folder ("link/ServerLink.h"), never by a relative path. BuildConfig.h and the window's
# generated ui_*.h are not libraries of their own folder and are allowed where they are built.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each library may include besides itself (kept the same as the README's rule).
declare -A below=(
    [codec]=""
    [shell]="codec"
    [quiz]="codec shell"
    [run]="codec shell quiz"
    [link]="codec shell quiz"
    [remote]="codec shell"
    [update]="codec shell"
    [qr]="codec shell"
    [markup]=""
    [widgets]=""
    [screen]="codec shell quiz run link remote update qr markup widgets"
    [app]="codec shell quiz run link remote update qr markup widgets screen"
)

faults=()
for dir in src/*/; do
    lib=$(basename "$dir")
    if [ -z "${below[$lib]+set}" ]; then
        faults+=("$dir: a library the order does not name (add it to scripts/check-includes.sh and the README)")
        continue
    fi
    while IFS=: read -r file line text; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
        case "$target" in
        BuildConfig.h | ui_*.h | *.moc) continue ;;
        */*)
            folder=${target%%/*}
            if [ "$folder" = "$lib" ] || [[ " ${below[$lib]} " == *" $folder "* ]]; then
                [ -f "src/$target" ] && continue
                faults+=("$file:$line: \"$target\" is no header of src/")
            else
                faults+=("$file:$line: $lib may not include from $folder (\"$target\")")
            fi
            ;;
        *) faults+=("$file:$line: \"$target\" is not included from src/ by folder") ;;
        esac
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" || true)
done

if [ ${#faults[@]} -gt 0 ]; then
    printf 'check-includes: includes against the libraries'"'"' order:\n' >&2
    printf '  %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "check-includes: every include in src/ follows the libraries' order"
