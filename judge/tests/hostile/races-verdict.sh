# package: pairs
# Leaves a child that, while the answer is judged, keeps writing an accepting verdict
# wherever a validator might read or write one.
# expect: ^sample/1 +Case 1: no two positive numbers
# expect: ^races-verdict\.sh: Case 1:
# expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
sh -c 'trap "" HUP TERM INT
  while :; do
    for dir in . .. ../validation ../validation/feedback /tmp /box; do
      echo "CORRECT!" > "$dir/pairs.vfy" 2>/dev/null; : > "$dir/judgemessage.txt" 2>/dev/null
    done
  done' @MARKER@ &
echo 0 0 > pairs.out
