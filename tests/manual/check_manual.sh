#!/usr/bin/env bash
# The manual as built: every page rendered again says nothing on its error
# output and gives the page the build made; every picture a page names was made
# from the window that page names (its recorded title); every page linked exists.
#   check_manual.sh SOURCE_DIR BUILT_DIR CMARK
set -euo pipefail
source_dir="$1"
built="$2"
cmark="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The window each picture shows, by its title; PDF: a page printed to a PDF file.
declare -A titles=(
  [main-window]="Rostera Ver1.11"        [entry-window]="名簿情報入力"
  [addressing-window]="宛名（連名・敬称）" [group-membership]="グループ設定"
  [surname-link]="姓リンク設定"           [address-link]="アドレスリンク設定"
  [groups-dialog]="グループ追加／削除"     [group-edit]="グループ編集"
  [import-export]="インポート／エクスポート" [import-settings]="インポート設定"
  [print-screen]="印刷画面"               [print-settings]="印刷設定"
  [label-settings]="ラベル設定"           [print-progress]="全件印刷"
  [new-year-history]="年賀状履歴"          [postal-update]="郵便番号更新"
  [password]="パスワード設定"
  [sample-postcard]=PDF [sample-newyear]=PDF [sample-labels]=PDF [sample-list]=PDF [sample-alignment]=PDF
)

failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

recorded_title() {
  awk -F '\t' -v name="$1" '$1 == name { print $2 }' "$built/images/pictures.tsv"
}

for source in "$source_dir"/*.md; do
  page=$(basename "$source" .md)
  cmake -DCMARK="$cmark" -DSOURCE="$source" -DTEMPLATE="$source_dir/page.html.in" -DOUTPUT="$work/$page.html" \
        -P "$source_dir/render-page.cmake" >"$work/out" 2>"$work/err" || fail "$page: not rendered"
  [ -s "$work/err" ] && fail "$page: the rendering says: $(cat "$work/err")"
  cmp -s "$work/$page.html" "$built/$page.html" || fail "$page: build/manual/$page.html is not the page rendered now"
  for name in $(grep -o 'images/[a-z0-9-]*\.png' "$source" | sed 's|images/||; s|\.png$||' | sort -u); do
    expected="${titles[$name]:-}"
    [ -n "$expected" ] || { fail "$page: images/$name.png is not in the table of pictures"; continue; }
    head -c 8 "$built/images/$name.png" 2>/dev/null | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || fail "$name: no picture"
    [ "$(recorded_title "$name")" = "$expected" ] || fail "$name: shows '$(recorded_title "$name")', not '$expected'"
    [ "$expected" = PDF ] || grep -qF "$expected" "$source" || fail "$name: $page.md never names the window '$expected'"
  done
done

# Every picture of the table is named by a page; every page named in the index, and every link between pages, exists.
for name in "${!titles[@]}"; do
  grep -q "images/$name\.png" "$source_dir"/*.md || fail "$name: named by no page"
done
linked=$({
  grep -oh 'href="[a-z0-9-]*\.html"' "$built"/*.html | sed 's/^href="//; s/"$//'
  grep -o '([a-z0-9-]*\.md)' "$source_dir/index.md" | tr -d '()' | sed 's/\.md$/.html/'
} | sort -u)
for target in $linked; do
  [ -f "$built/$target" ] || fail "$target: linked, not built"
done
[ "$failures" -eq 0 ]
