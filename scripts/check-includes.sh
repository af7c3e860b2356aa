#!/usr/bin/env bash
# Fails, naming the file and line, on an #include in src/ that goes against the libraries' order:
# a library includes only its own headers and those of the libraries it stands on, always from
# src/ by folder ("link/ServerLink.h"), never by a relative path. BuildConfig.h and the window's
# generated ui_*.h are not libraries of their own folder and are allowed where they are built.
# Tests, benchmarks, fuzz targets and tools include the libraries the same way, the helpers the tests
# share from tests/ ("support/WindowFixture.h"), and otherwise only headers beside them: no folder
# reaches into another by a relative path or an include path of its own.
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
        [[ $text =~ \"([^\"]*)\" ]]
        target=${BASH_REMATCH[1]}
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

# An include of a file in tests/, bench/, fuzz/ or tools/ that is neither a library's header by folder,
# nor a shared test helper (not for tools, which stand on no test), nor a header beside the file.
# Tests may also name a header of a tool's library (teacher-sim, quizmark), whose folder it exports.
# Sets fault to what is wrong, empty when nothing is.
outside_fault() {
    local file=$1 target=$2 area=${1%%/*} folder=${1%/*}
    fault=
    case "$target" in
    BuildConfig.h | ui_*.h | *.moc) return ;;
    ../* | */../* | ./*) fault="\"$target\" climbs out of its folder: include it from its root" ;;
    support/*)
        if [ "$area" = tools ]; then
            fault="tools stand on no test helper (\"$target\")"
        elif [ ! -f "tests/$target" ]; then
            fault="\"$target\" is no header of tests/support"
        fi
        ;;
    */*)
        if [ -z "${below[${target%%/*}]+set}" ]; then
            fault="\"$target\" names neither a library of src/ nor support/"
        elif [ ! -f "src/$target" ]; then
            fault="\"$target\" is no header of src/"
        fi
        ;;
    *)
        if [ "$folder" != tests/support ] && [ -f "$folder/$target" ]; then
            return
        elif [ -f "tests/support/$target" ]; then
            fault="\"$target\" is a shared test helper: include it as \"support/$target\""
        elif [ "$area" = tests ] && compgen -G "tools/*/$target" >/dev/null; then
            return
        else
            fault="\"$target\" is no header beside it"
        fi
        ;;
    esac
}

while IFS=: read -r file line text; do
    [[ $text =~ \"([^\"]*)\" ]]
    outside_fault "$file" "${BASH_REMATCH[1]}"
    [ -z "$fault" ] || faults+=("$file:$line: $fault")
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    tests bench fuzz tools || true)

# An include path or a source taken from a test folder by another: the support library is linked instead.
while IFS=: read -r file line _; do
    faults+=("$file:$line: reaches into a test folder: link a support library instead")
done < <(grep -rnE --include=CMakeLists.txt 'PROJECT_SOURCE_DIR}/tests/|SOURCE_DIR}/\.\./' \
    tests bench fuzz tools || true)

if [ ${#faults[@]} -gt 0 ]; then
    printf 'check-includes: includes against the libraries'"'"' order:\n' >&2
    printf '  %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "check-includes: every include in src/, tests/, bench/, fuzz/ and tools/ follows the libraries' order"
