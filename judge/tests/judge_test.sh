#!/bin/sh
# judge_test.sh BIN SECTION: one section of the scenarios of judge (options, faults, tools,
# kit, validator, solutions, submissions, expectations, format, reports, interrupt, clocks,
# cores), each scenario a call of `expect`, on copies of the fixture packages.
# shellcheck disable=SC2016 # solutions and validators are written in single quotes, to expand when they run
set -u
bin=$1 section=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0 count=0
export XDG_CACHE_HOME="$work/cache" TMPDIR="$work/tmp"
mkdir "$work/tmp" "$work/cache"
cp -R "$here/packages/sum" "$here/packages/pairs" "$work/"
sum=$work/sum pairs=$work/pairs

# solution NAME BODY: writes an executable shell script NAME into the work directory.
solution() { printf '#!/bin/sh\n%s\n' "$2" > "$work/$1"; chmod +x "$work/$1"; }
solution right 'read a b < sum.in; echo $((a + b)) > sum.out'
solution wrong 'echo 0 > sum.out'
solution right-stdio 'read a b; echo $((a + b))'
solution pair 'read n < pairs.in; echo "1 $((n - 1))" > pairs.out'
# The sleeper's child is marked with the work directory's random name, so that no other
# run of these tests on the machine is mistaken for one that this run left behind.
marker=judge-test-marker-${work##*/}
solution sleeper "sh -c 'sleep 30' $marker"
solution spinner 'while :; do :; done' 

# expect STATUS PATTERN ARG...: runs judge from the work directory and checks its exit
# status and that a line of its output (standard output and error) matches PATTERN.
expect() {
  want=$1 pattern=$2; shift 2
  count=$((count + 1))
  got=$(cd "$work" && "${judge:-$bin/judge}" "$@" 2>&1)
  status=$?
  if [ "$status" != "$want" ] || ! printf '%s\n' "$got" | grep -E -q -e "$pattern"; then
    failures=$((failures + 1))
    echo "FAILED: judge $*: status $status (expected $want, matching $pattern), output:"
    printf '%s\n' "$got"
  fi
}
check() { count=$((count + 1)); "$@" || { failures=$((failures + 1)); echo "FAILED: $*"; }; }

options() {
expect 0 '^usage: judge PROBLEM' --help
expect 2 '^usage: judge PROBLEM'
for t in 0 -1 soon '' 1.2.3 . 0.0 86401 1e3; do
  expect 2 "-t '$t': the time limit must be a positive number of seconds" "$sum" right -t "$t"
done
expect 2 '^judge: -t needs a value' "$sum" right -t
for m in 1.5 0 064 1048577 99999999999999999999; do
  expect 2 "-m '$m': the memory limit must be a positive whole number" "$sum" right -m "$m"
done
expect 2 'unknown option --fast' "$sum" right --fast
expect 2 '^judge: --stdio and --file-convention ask for two conventions: give one' "$sum" right --stdio --file-convention
expect 2 '^judge: --file-convention is for the SOLUTIONs given: the submissions are judged by standard input and output' "$sum" --file-convention
expect 0 '^right: CORRECT!' "$sum" right -t 1.5 -m 128
# -j holds whatever options follow it: with -j 1, the tests run one after the other, each
# run's start and end in the log before the next one's start.
solution serial 'echo start >> "'"$work"'/serial.log"; i=0
while [ $i -lt 20000 ]; do i=$((i + 1)); done
echo end >> "'"$work"'/serial.log"; read a b < sum.in; echo $((a + b)) > sum.out'
for order in "-j 1 -t 5" "-t 5 -j 1" "-t 5 -j 1 -m 128" "-t 5 -j 1 --languages $bin/languages.yaml"; do
  rm -f "$work/serial.log"
  # shellcheck disable=SC2086 # the options are words
  expect 0 '^serial: CORRECT!' "$sum" serial --no-sandbox $order
  check [ "$(tr '\n' ' ' < "$work/serial.log")" = "start end start end start end " ]
done
}

# Faults on the judges' side: one line, status 2, nothing blamed on the solution. Broken
# copies of a package keep its directory's name, the problem's short name.
faults() {
expect 2 '^judge: nowhere: no such problem package directory$' nowhere right
mkdir "$work/empty"
expect 2 'empty/problem.yaml: missing or unreadable: not a problem package$' empty right
mkdir "$work/badtime" && cp -R "$sum" "$work/badtime/" && echo soon > "$work/badtime/sum/.timelimit"
expect 2 "badtime/sum/.timelimit: 'soon' is not a positive number of seconds" badtime/sum right
mkdir "$work/badmemory" && cp -R "$sum" "$work/badmemory/" && sed -i 's/memory: 64/memory: lots/' "$work/badmemory/sum/problem.yaml"
expect 2 "badmemory/sum/problem.yaml: limits: memory 'lots' is not a positive whole number of megabytes" badmemory/sum right
mkdir "$work/noanswer" && cp -R "$sum" "$work/noanswer/" && rm "$work/noanswer/sum/data/secret/1-small.ans"
expect 2 'noanswer/sum/data/secret/1-small.ans: missing or unreadable$' noanswer/sum right
expect 2 "no readable solution file" "$sum" "$work/nowhere.cpp"
printf '#!/opt/nowhere/interpreter\n' > "$work/foreign" && chmod +x "$work/foreign"
expect 2 'cannot start foreign in the sandbox \(errno 2\): is its interpreter outside the system directories\?$' "$sum" foreign
printf 'text\n' > "$work/notes.txt"
expect 2 'notes.txt: not an executable, nor a source judge compiles' "$sum" notes.txt
mkdir "$work/crashing" && cp -R "$pairs" "$work/crashing/" &&
  printf '#!/bin/sh\necho "no pair read"; echo second; exit 1\n' > "$work/crashing/pairs/output_validators/pairs/validate.sh"
expect 2 'output validator .* exited with status 1 on .*sample/1.in \(42 or 43 expected\): no pair read$' crashing/pairs pair
# The default validator judges in judge's process as its program would: a flag it does not
# know is the judges' fault, in its own words.
mkdir "$work/badflag" && cp -R "$sum" "$work/badflag/" && printf 'validator_flags: float_tolerance lots\n' >> "$work/badflag/sum/problem.yaml"
expect 2 "^judge: the output validator default-validator exited with status 1 on .*badflag/sum/data/sample/1.in \(42 or 43 expected\): default-validator: float_tolerance needs a tolerance, a number of at least 0$" badflag/sum right
mkdir "$work/unbuilt" && cp -R "$pairs" "$work/unbuilt/" &&
  printf '#!/bin/sh\nexit 1\n' > "$work/unbuilt/pairs/output_validators/pairs/build"
expect 2 'output validator .*unbuilt/pairs/output_validators/pairs failed to build: it exited with status 1, with no output$' unbuilt/pairs pair
printf '#!/bin/sh\necho no compiler here\nexit 1\n' > "$work/unbuilt/pairs/output_validators/pairs/build"
expect 2 'output validator .*unbuilt/pairs/output_validators/pairs failed to build: it exited with status 1: see .*\.log$' unbuilt/pairs pair
check test -z "$(find "$work/cache" -name '.build.*')"
# Inherited hard limits below what judge needs (file size, CPU time, open files, processes,
# address space): a fault naming the limit and the command that raises it, before anything
# is built or judged; the same limits as soft ones only, judge raises.
# (A build under AddressSanitizer, whose shadow memory takes terabytes of address space,
# starts under no address-space limit at all: there the address space is left out.)
mkdir "$work/limited" && cp -R "$pairs" "$work/limited/"
limits="fsize=67108864/-f cpu=5/-t nofile=256/-n nproc=50/-u"
prlimit --as=3221225472: "$bin/judge" --help > /dev/null 2>&1 && limits="$limits as=3221225472/-v"
for limit in $limits; do
  resource=${limit%/*} option=${limit#*/}
  rm -rf "${work:?}/cache/"*
  printf '#!/bin/sh\nexec prlimit --%s "%s/judge" "$@"\n' "$resource" "$bin" > "$work/judge-limited"
  chmod +x "$work/judge-limited"
  judge=$work/judge-limited
  expect 2 "^judge: the [a-zA-Z ]+ limit \\(ulimit $option\\) is [0-9]+[ KiBs]*, and judge needs .*: raise it \\(ulimit $option [0-9a-z]+\\) or start judge where it is not set$" limited/pairs pair
  check test -z "$(ls "$work/cache")"
  printf '#!/bin/sh\nexec prlimit --%s: "%s/judge" "$@"\n' "$resource" "$bin" > "$work/judge-limited"
  expect 0 '^pair: CORRECT!' limited/pairs pair
  unset judge
done
mkdir "$work/unrunnable" && cp -R "$pairs" "$work/unrunnable/" &&
  rm "$work/unrunnable/pairs/output_validators/pairs/"* && echo notes > "$work/unrunnable/pairs/output_validators/pairs/notes.txt"
expect 2 'unrunnable/pairs/output_validators: no output validator: neither a build script nor an executable run, nor the sources of one language$' unrunnable/pairs pair
# A link that stays in the package is followed; one that leads out of it is refused.
mkdir "$work/linked" && cp -R "$sum" "$work/linked/" && ln -s 1-small.in "$work/linked/sum/data/secret/3-link.in" &&
  ln -s ../secret/1-small.ans "$work/linked/sum/data/secret/3-link.ans"
expect 0 '^secret/3-link +CORRECT!' linked/sum right
ln -s /etc/hostname "$work/linked/sum/data/secret/4-out.in" && cp "$sum/data/secret/1-small.ans" "$work/linked/sum/data/secret/4-out.ans"
expect 2 'linked/sum/data/secret/4-out.in: a link that leads outside the package \(to /etc/hostname\)$' linked/sum right
rm "$work/linked/sum/data/secret/4-out.in" "$work/linked/sum/data/secret/4-out.ans" &&
  cp "$sum/data/secret/1-small.in" "$work/linked/sum/data/secret/4-out.in" && ln -s /etc/hostname "$work/linked/sum/data/secret/4-out.ans"
expect 2 'linked/sum/data/secret/4-out.ans: a link that leads outside the package \(to /etc/hostname\)$' linked/sum right
# problem.yaml as YAML: a wrong type names its key, an unsupported mode is refused.
mkdir "$work/typed" && cp -R "$sum" "$work/typed/" && printf 'limits: [64]\n' > "$work/typed/sum/problem.yaml"
expect 2 'typed/sum/problem.yaml: limits: a list is not a map$' typed/sum right
printf 'validation: custom score\n' > "$work/typed/sum/problem.yaml"
expect 2 "typed/sum/problem.yaml: validation 'custom score' is not supported" typed/sum right
printf 'limits: {memory: 64\n' > "$work/typed/sum/problem.yaml"
expect 2 'typed/sum/problem.yaml: not valid YAML' typed/sum right
# judge.yaml, judge's own file: a convention it does not know is a fault; an unknown key a
# warning, and the default, standard input and output, holds (the file convention's
# solution gets no answer).
mkdir "$work/convention" && cp -R "$sum" "$work/convention/" && printf 'convention: files\n' > "$work/convention/sum/judge.yaml"
expect 2 "convention/sum/judge.yaml: convention 'files' is neither file nor stdio$" convention/sum right
printf 'conventions: file\n' > "$work/convention/sum/judge.yaml"
expect 1 "convention/sum/judge.yaml: unknown key 'conventions' \(did you mean 'convention'\?\)$" convention/sum right
expect 1 '^right: WRONG ANSWER' convention/sum right
# An input validator that rejects a test's input is the judges' fault, before any submission.
mkdir "$work/invalid" && cp -R "$sum" "$work/invalid/" && mkdir -p "$work/invalid/sum/input_validators/positive" &&
  printf '#!/bin/sh\nread a b; [ "$a" -lt 0 ] && { echo "a is $a, negative"; exit 43; }; exit 42\n' > "$work/invalid/sum/input_validators/positive/check.sh"
expect 0 '^4 passed, 0 failed, 0 skipped$' invalid/sum
echo "-5 1" > "$work/invalid/sum/data/secret/3-negative.in" && echo -4 > "$work/invalid/sum/data/secret/3-negative.ans"
expect 2 'invalid/sum/data/secret/3-negative.in: rejected by the input validator .*positive: a is -5, negative$' invalid/sum
expect 2 'submissions: missing' "$pairs"
# An interactive validator that crashes is the judges' fault, whatever the solution did.
cp -R "$here/packages/guess" "$work/guess" && rm -r "$work/guess/output_validators/guess" &&
  cp -R "$here/interactive/crashing-validator" "$work/guess/output_validators/guess"
expect 2 'output validator .*guess/output_validators/guess died of signal 6 on .*sample/1\.in \(42 or 43 expected\)' "$work/guess" "$here/packages/guess/submissions/accepted/bisect.py"
}

# Missing tools: bubblewrap (refused unless --no-sandbox, which says the sandbox is off) and
# a compiler, through a PATH of every tool but the one missing.
tools() {
toolbox() {
  mkdir "$work/$1"
  ln -s /usr/bin/* /bin/* "$work/$1/" 2>/dev/null
  rm -f "$work/$1/$2"
}
toolbox no-bwrap bwrap
toolbox no-gcc g++
PATH=$work/no-bwrap expect 2 '^judge: bwrap not found: install bubblewrap \(sudo apt-get install bubblewrap\), or run judge with --no-sandbox$' "$sum" right
PATH=$work/no-bwrap expect 0 'the sandbox is off' "$sum" right --no-sandbox
PATH=$work/no-bwrap expect 0 '^right: CORRECT!' "$sum" right --no-sandbox
PATH=$work/no-bwrap expect 1 '^sample/1 +TIME LIMIT EXCEEDED' "$sum" spinner --no-sandbox -t 0.1
toolbox failing-bwrap bwrap
printf '#!/bin/sh\necho "bwrap: No permissions to create a new namespace" >&2\nexit 1\n' > "$work/failing-bwrap/bwrap"
chmod 755 "$work/failing-bwrap/bwrap" && chmod 711 "$work"  # run as nobody when this is root
PATH=$work/failing-bwrap expect 2 '^judge: the sandbox does not start: bwrap: No permissions to create a new namespace \(bubblewrap needs user namespaces' "$sum" right
printf 'int main() {}\n' > "$work/empty.cpp"
# A compiler first on PATH where the sandbox does not look (a user's own, as rustup puts
# one in ~/.cargo/bin): the lookup goes on along PATH and into the system's directories,
# and a compiler found nowhere else is named where it is, never asked to be installed.
mkdir "$work/own-tools" && printf '#!/bin/sh\nexit 1\n' > "$work/own-tools/g++" && cp "$work/own-tools/g++" "$work/own-tools/kit-cc"
chmod 755 "$work/own-tools/g++" "$work/own-tools/kit-cc"
PATH=$work/own-tools:$work/no-gcc expect 1 '^empty\.cpp: NO ANSWER' "$sum" empty.cpp
sed 's/^  compile: \[g++,/  compile: [kit-cc,/' "$bin/languages.yaml" > "$work/kit-cc.yaml"
PATH=$work/own-tools:$PATH expect 2 "^judge: kit-cc at $work/own-tools/kit-cc is outside the directories the sandbox shows: install the system's \\(sudo apt-get install g\\+\\+\\)$" "$sum" empty.cpp --languages "$work/kit-cc.yaml"
}

# The kit's own packages by problem name: beside build/bin/judge in packages/, or for an
# installed judge, linked into a PATH directory, in share/judging-kit/packages/.
kit() {
mkdir -p "$work/tree/bin" "$work/tree/packages" "$work/prefix/bin" "$work/prefix/share/judging-kit/packages" "$work/path"
cp "$bin/judge" "$bin/judge-box" "$bin/default-validator" "$bin/languages.yaml" "$work/tree/bin/"
cp "$bin/judge" "$bin/judge-box" "$bin/default-validator" "$work/prefix/bin/"
mkdir -p "$work/prefix/share/judging-kit" && cp "$bin/languages.yaml" "$work/prefix/share/judging-kit/"
judge=$work/tree/bin/judge expect 2 "the kit's marbles package is missing: build it" marbles right
cp -R "$sum" "$work/tree/packages/marbles"
judge=$work/tree/bin/judge expect 0 '^right-stdio: CORRECT!' marbles right-stdio --stdio
cp -R "$sum" "$work/prefix/share/judging-kit/packages/handloop"
ln -s ../prefix/bin/judge "$work/path/judge"
PATH=$work/path:$PATH judge=judge expect 0 '^right-stdio: CORRECT!' handloop right-stdio --stdio
expect 2 'no such problem package directory' toothpicks2 right
# The kit's own packages, exported in either version, ask for the file convention in their
# judge.yaml: a solution that writes nothing has no toothpicks.out, and the hint names --stdio.
solution quiet 'exit 0'
for toothpicks in toothpicks "$bin/../packages-2025-09/toothpicks"; do
  expect 1 '^sample/1 +NO ANSWER: no regular file toothpicks\.out' "$toothpicks" quiet
  expect 1 '^    hint: no run read toothpicks\.in nor wrote toothpicks\.out: the package.s judge\.yaml asks for the file convention' "$toothpicks" quiet
done
# A kit installed inside a directory the sandbox shows (/usr) is hidden in it: a solution
# that copies the judges' answer from there finds nothing. (Root alone may write there.)
if [ "$(id -u)" = 0 ]; then
  usr=$(mktemp -d /usr/share/judge-test.XXXXXX) && chmod 755 "$usr" && cp -R "$work/prefix/." "$usr/"
  answer="$usr/share/judging-kit/packages/handloop/data/sample/1.ans"
  solution peek ": > handloop.out; [ -r '$answer' ] && while IFS= read -r line; do echo \"\$line\" >> handloop.out; done < '$answer'; exit 0"
  judge=$usr/bin/judge expect 1 '^peek: WRONG ANSWER' handloop peek
  rm -rf "$usr"
fi
}

# The output validator is built once, then kept in the cache.
validator() {
expect 0 '^pair: CORRECT!' "$pairs" pair
built=$(cat "$work"/cache/judging-kit/validators/pairs-*/built-at)
expect 0 '^pair: CORRECT!' "$pairs" pair
check test "$(cat "$work"/cache/judging-kit/validators/pairs-*/built-at)" = "$built"
# A validator given as sources alone is run as its language says.
mkdir "$work/sources" && cp -R "$pairs" "$work/sources/" && rm "$work/sources/pairs/output_validators/pairs/build"
expect 0 '^pair: CORRECT!' sources/pairs pair
# A validator without a build script brings its run.
mkdir "$work/prebuilt" && cp -R "$pairs" "$work/prebuilt/" && (cd "$work/prebuilt/pairs/output_validators/pairs" &&
  rm build && cp validate.sh run && chmod +x run)
expect 0 '^pair: CORRECT!' prebuilt/pairs pair
# A run script that calls a program relative to its own directory, which is not its run's
# working directory: the shell's 127 is named.
mkdir "$work/relative" && cp -R "$pairs" "$work/relative/" && (cd "$work/relative/pairs/output_validators/pairs" &&
  rm build && printf '#!/bin/sh\nexec ./validate.sh "$@"\n' > run && chmod +x run)
expect 2 'exited with status 127: a command of its run script was not found on .* \(42 or 43 expected\)' relative/pairs pair
# A validator that removes the answer it was given (it runs in the worker's directory): the
# next test's answer is the file at that name again.
mkdir "$work/removes" && cp -R "$pairs" "$work/removes/" && (cd "$work/removes/pairs/output_validators/pairs" &&
  rm build && printf '#!/bin/sh\nrm answer\nexec sh "%s/validate.sh" "$@"\n' "$PWD" > run && chmod +x run)
expect 0 '^pair: CORRECT!' removes/pairs pair -j 1
# A link out of the package anywhere inside a validator's directory, as anywhere else.
mkdir "$work/escapes" && cp -R "$pairs" "$work/escapes/" && mkdir "$work/escapes/pairs/output_validators/pairs/lib" &&
  ln -s /etc/hostname "$work/escapes/pairs/output_validators/pairs/lib/hostname"
expect 2 'escapes/pairs/output_validators/pairs/lib/hostname: a link that leads outside the package \(to /etc/hostname\)$' escapes/pairs pair
}

# Several solutions: a summary line each; status 1 when one is not CORRECT! on every test.
solutions() {
expect 1 '^right: CORRECT! \(largest time [0-9.]+ s\)$' "$sum" right wrong
expect 1 '^wrong: WRONG ANSWER \(largest time [0-9.]+ s\)$' "$sum" right wrong
expect 1 '^sample/1 +WRONG ANSWER' "$sum" right wrong

# Colour on a terminal only: the verdict CORRECT! in green there, plain text elsewhere.
script -qec "cd '$work' && '$bin/judge' '$sum' right" "$work/typescript" < /dev/null > /dev/null 2>&1
check grep -q "$(printf '\033')\[32mCORRECT!" "$work/typescript"
expect 0 '^sample/1 +CORRECT! +[0-9.]+ s +[0-9.]+ MiB$' "$sum" right

# A name that holds a newline and an escape cannot forge a row: both are shown as text.
forged="$work/$(printf 'forged\nsample-1 CORRECT!\033[2K')"
cp "$work/right" "$forged"
expect 0 '^.*/forged\^Jsample-1 CORRECT!\^\[\[2K: CORRECT!' "$sum" "$forged"
rm "$forged"

# A directory of more files than a compile takes (each goes to the sandbox as a descriptor)
# is a COMPILE ERROR that says so, not a fault.
mkdir "$work/many" && echo 'int main(void) { return 0; }' > "$work/many/main.c"
i=1
while [ $i -le 260 ]; do : > "$work/many/f$i.c"; i=$((i + 1)); done
expect 1 '^ +261 files of names of [0-9]+ bytes, more than 200 files' "$sum" many
rm -rf "$work/many"

# A link in a solution's directory to a file outside it (the judges' answer) is none of its
# files: the compile does not find it, and shows nothing of it.
mkdir "$work/linking" && echo '#include "leak.txt"' > "$work/linking/main.c"
ln -s "$sum/data/secret/1-small.ans" "$work/linking/leak.txt"
expect 1 'leak\.txt: No such file' "$sum" linking
# Links to the directory itself, followed, would list its files without end.
rm "$work/linking/leak.txt" && cp "$work/right" "$work/linking/main.sh" && rm "$work/linking/main.c"
ln -s . "$work/linking/again" && ln -s . "$work/linking/and-again"
expect 0 '^linking: CORRECT!' "$sum" linking
rm -rf "$work/linking"

# A worker's answer file, used again test after test, holds the test's answer alone: a
# short answer after a long one leaves nothing of the long one behind it.
mkdir "$work/shrinking" && cp -R "$sum" "$work/shrinking/sum"
echo '1 1' > "$work/shrinking/sum/data/secret/3-short.in" && echo 2 > "$work/shrinking/sum/data/secret/3-short.ans"
expect 0 '^right: CORRECT!' "$work/shrinking/sum" right -j 1
rm -rf "$work/shrinking"

# --keep names the scratch directories and keeps them.
expect 0 'kept: .*/test\.[1-3]\.secret-2-large/ \(run/: the run directory.s files; answer; stderr; feedback/\)' "$sum" right --keep
for kept in "$work"/tmp/judge.*/test.*.sample-1; do break; done
check test -f "$kept/answer"
check test -f "$kept/run/sum.in"
check test -f "$kept/run/sum.out"
rm -rf "$work"/tmp/judge.*
# Without a sandbox too, where the run directory is one directory emptied before each run
# through the descriptor that then reads the files kept.
expect 0 'kept: .*/test\.[1-3]\.sample-1/' "$sum" right --keep --no-sandbox
for kept in "$work"/tmp/judge.*/test.*.sample-1; do break; done
check test -f "$kept/run/sum.in"
check test -f "$kept/run/sum.out"
rm -rf "$work"/tmp/judge.*
}

# The submissions mode: a line per submission, then the counts; a submission in a directory
# whose verdict it does not get fails the run.
submissions() {
expect 0 '^accepted/sum\.sh: CORRECT! \(largest time [0-9.]+ s\): as expected$' "$sum"
expect 0 '^time_limit_exceeded/spin\.sh: TIME LIMIT EXCEEDED .*: as expected$' "$sum"
expect 0 '^4 passed, 0 failed, 0 skipped$' "$sum"
# The submissions are judged by standard input and output whatever judge.yaml says (sum's
# asks for the file convention), as judging systems judge them; --stdio is accepted.
expect 0 '^4 passed, 0 failed, 0 skipped$' "$sum" --stdio
# Without .timelimit the accepted submissions set the limit, a whole second at least.
mkdir "$work/untimed" && cp -R "$sum" "$work/untimed/" && rm "$work/untimed/sum/.timelimit"
expect 0 '^judge: slowest accepted run [0-9.]+ s \(accepted/sum\.sh on (sample/1|secret/[12]-[a-z]+)\); time limit 1 s \(5 times, rounded up\); time limit exceeded submissions checked at 2 s; Python 3 under /usr/bin/pypy3$' untimed/sum
# An accepted submission of 0.25 s of CPU time: 1.25 s, rounded up to 2 s.
printf '#include <stdio.h>\n#include <time.h>\nint main(void)\n{\n    long a, b;\n    while (clock() < CLOCKS_PER_SEC / 4) {\n    }\n    if (scanf("%%ld %%ld", &a, &b) == 2)\n        printf("%%ld\\n", a + b);\n    return 0;\n}\n' > "$work/untimed/sum/submissions/accepted/burns.c"
expect 0 '^judge: slowest accepted run 0\.2[5-9] s \(accepted/burns\.c on (sample/1|secret/[12]-[a-z]+)\); time limit 2 s \(5 times, rounded up\); time limit exceeded submissions checked at 4 s; Python 3 under /usr/bin/pypy3$' untimed/sum
# A language whose compiler is missing: that submission is skipped, the others judged.
sed 's/^  compile: \[g++,/  compile: [no-such-compiler,/' "$bin/languages.yaml" > "$work/no-cpp.yaml"
printf 'int main() {}\n' > "$sum/submissions/accepted/empty.cpp"
expect 0 '^accepted/empty\.cpp: skipped: no-such-compiler not found: install it \(sudo apt-get install g\+\+\)$' "$sum" --languages "$work/no-cpp.yaml"
expect 0 '^4 passed, 0 failed, 1 skipped$' "$sum" --languages "$work/no-cpp.yaml"
rm "$sum/submissions/accepted/empty.cpp"
# Every path may hold spaces, quotes and other bytes: the package, the solution, TMPDIR and
# the validator cache.
odd="$work/odd 'dir\" $(printf '\303\251')"
mkdir -p "$odd/tmp" "$odd/cache" && cp -R "$pairs" "$odd/" && cp "$work/pair" "$odd/my pair"
TMPDIR="$odd/tmp" XDG_CACHE_HOME="$odd/cache" expect 0 '^sample/1 +CORRECT!' "$odd/pairs" "$odd/my pair"
TMPDIR="$odd/tmp" XDG_CACHE_HOME="$odd/cache" expect 0 '^sample/1 +CORRECT!' "$odd/pairs" "$odd/my pair" --no-sandbox
}
expectations() {
cp "$sum/submissions/wrong_answer/difference.sh" "$sum/submissions/accepted/"
cp "$sum/submissions/accepted/sum.sh" "$sum/submissions/run_time_error/"
expect 1 '^accepted/difference\.sh: WRONG ANSWER .*: FAILED: expected CORRECT! on every test$' "$sum"
expect 1 '^run_time_error/sum\.sh: CORRECT! .*: FAILED: expected a RUN ERROR$' "$sum"
expect 1 '^4 passed, 2 failed, 0 skipped$' "$sum"
}

# The package's version: legacy as before; one judge does not read is a fault naming the key
# and its value; an unknown key of either version is a warning naming the closest known.
format() {
mkdir "$work/future" && cp -R "$sum" "$work/future/" && printf 'problem_format_version: 2099-01\n' >> "$work/future/sum/problem.yaml"
expect 2 "^judge: .*future/sum/problem.yaml: problem_format_version '2099-01' is not a version judge reads" future/sum right
mkdir "$work/legacy" && cp -R "$sum" "$work/legacy/" && printf 'problem_format_version: legacy-icpc\nvalidator_flag: float_tolerance 1\n' >> "$work/legacy/sum/problem.yaml"
expect 0 "^judge: warning: .*legacy/sum/problem.yaml: unknown key 'validator_flag' \(did you mean 'validator_flags'\?\)$" legacy/sum right
expect 0 '^right: CORRECT!' legacy/sum right
printf 'output_validator_flag: case_sensitive\n' > "$work/legacy/sum/data/secret/testdata.yaml"
expect 0 "secret/testdata.yaml: unknown key 'output_validator_flag' \(did you mean 'output_validator_flags'\?\)$" legacy/sum right
# 2025-09: a misspelt key of a group's settings, and of submissions.yaml, which names no
# test case or group either.
cp -R "$here/packages/passfail" "$here/packages/scoring" "$here/packages/multipass" "$work/"
printf 'output_validator_arg: [case_sensitive]\n' >> "$work/passfail/data/secret/1-plain/test_group.yaml"
printf 'accepted/*:\n  permited: [AC]\n' >> "$work/passfail/submissions/submissions.yaml"
expect 0 "1-plain/test_group.yaml: unknown key 'output_validator_arg' \(did you mean 'output_validator_args'\?\)$" passfail
expect 0 "submissions.yaml: accepted/\*: unknown key 'permited', which names no test case or group \(did you mean 'permitted'\?\)$" passfail
# The validation data: an invalid input that every input validator accepts, a valid output
# that the output validator rejects, each a fault naming the case.
printf '1 1\n' > "$work/passfail/data/invalid_input/valid.in"
expect 2 "^judge: .*passfail/data/invalid_input/valid.in: an invalid input that every input validator accepts$" passfail
rm "$work/passfail/data/invalid_input/valid.in" && printf '5\n' > "$work/passfail/data/valid_output/1.out"
expect 2 "^judge: .*passfail/data/valid_output/1.out: a valid output that the output validator rejects$" passfail
# A score that is not what submissions.yaml expects; a type of two that exclude each other;
# a validator that asks for more passes than validation_passes.
sed -i 's/^  score: 65$/  score: 60/' "$work/scoring/submissions/submissions.yaml"
expect 1 "^partially_accepted/off-by-one-on-hard.sh: CORRECT! \(largest time [0-9.]+ s, score 65\): FAILED: .*submissions.yaml: partially_accepted/off-by-one-on-hard.sh: score 65, expected 60$" scoring
sed -i 's/^type: scoring$/type: [scoring, pass-fail]/' "$work/scoring/problem.yaml"
expect 2 "scoring/problem.yaml: type: pass-fail and scoring exclude each other$" scoring
sed -i 's/validation_passes: 3/validation_passes: 2/' "$work/multipass/problem.yaml"
expect 2 "asked for more than 2 passes \(limits: validation_passes\) on .*multipass/data/sample/1.in$" multipass
# submissions.yaml's language and entry point decide (without them accepted/declared, of
# two languages, would be skipped); a submit-answer submission of answer files is judged as
# its answers, one not given an empty answer; two globs that give one submission two
# languages are a fault naming both.
expect 0 '^10 passed, 0 failed, 0 skipped$' "$here/packages/passfail"
expect 0 '^7 passed, 0 failed, 0 skipped$' "$here/packages/submitanswer"
# An interactive validator's rejection ends the solution's run: one that spins on after it
# sets no time limit of a minute.
expect 0 'set the time limit 0\.[0-9]+ s \(.*\); time limit 1 s ' "$here/packages/interactive"
printf '"accepted/decl*":\n  language: python3\n' >> "$work/passfail/submissions/submissions.yaml"
expect 2 "submissions.yaml: accepted/declared and accepted/decl\* give accepted/declared two of language: 'bash' and 'python3'$" passfail
# limits.code: files over it are refused before compiling, a COMPILE ERROR saying so;
# languages: a SOLUTION of another is refused so, the package's own submissions are judged
# with a warning naming the language.
mkdir "$work/limited" && cp -R "$here/packages/passfail" "$work/limited/"
l=$work/limited/passfail
sed -i 's/^  output: 1$/  output: 1\n  code: 1/' "$l/problem.yaml"
head -c 1100 /dev/zero | tr '\0' '#' >> "$l/submissions/accepted/scaled.sh"
expect 1 'its files hold 2 KiB, more than the code limit of 1 KiB \(limits: code\)' limited/passfail --test 'sample/*'
sed -i 's/^  code: 1$//' "$l/problem.yaml" && printf 'languages: [python3, cpp]\n' >> "$l/problem.yaml"
expect 1 "its language bash is not among problem.yaml's languages \(python3, cpp\)$" limited/passfail "$l/submissions/accepted/scaled.sh"
expect 0 "^judge: warning: accepted/scaled.sh: its language bash is not among problem.yaml's languages \(python3, cpp\): a judging system refuses it; judged$" limited/passfail
# A checktestdata script among the input validators: skipped, saying why.
printf 'INT(1,5)\n' > "$l/input_validators/check.ctd"
expect 0 "check.ctd is skipped: a checktestdata script: judge runs no checktestdata \(not in Debian\)$" limited/passfail --validate
}

# What a head judge reads: why a submission failed (the deciding test, the validator's
# message, standard error, the compiler's output), the margins of the time limit, the table
# of groups on a terminal, and the JSON and HTML reports, whose counts are the text's.
reports() {
mkdir "$work/report" && cp -R "$sum" "$work/report/" && r=$work/report/sum
echo 0.5 > "$r/.timelimit" && sed -i 's/^limits: .*/limits: {memory: 64, output: 1, time_safety_margin: 20}/' "$r/problem.yaml"
mkdir -p "$r/data/secret/big"
printf '7 8\n' > "$r/data/secret/big/1.in" && printf '15\n' > "$r/data/secret/big/1.ans"
cp "$sum/submissions/wrong_answer/difference.sh" "$r/submissions/accepted/"
printf 'int main( {\n' > "$r/submissions/accepted/broken.c"
printf 'read a b; echo "oops: no sum today" >&2; exit 3\n' > "$r/submissions/accepted/noisy.sh"
cp "$sum/submissions/accepted/sum.sh" "$r/submissions/accepted/a-long-name-$(printf '\303\251')-of-a-submission.sh"
# A second of CPU time, then the right answer: past the 0.5 s limit, within 20 times it.
rm "$r/submissions/time_limit_exceeded/spin.sh"
printf 'import time\na, b = map(int, input().split())\nwhile time.process_time() < 1:\n    pass\nprint(a + b)\n' \
  > "$r/submissions/time_limit_exceeded/margin.py"
(cd "$work" && "$bin/judge" "$r" --json "$work/report.json" --html "$work/report.html" > "$work/report.txt" 2>&1)
check test $? = 1
shows() {
  count=$((count + 1))
  grep -q -E -e "$1" "$work/report.txt" ||
    { failures=$((failures + 1)); echo "FAILED: no line matches $1 in:"; cat "$work/report.txt"; }
}
shows '^accepted/difference\.sh: WRONG ANSWER .*: FAILED: expected CORRECT! on every test$'
shows '^    deciding test sample/1: WRONG ANSWER, [0-9.]+ s$'
shows '^    validator: Line 1, token 1: expected "3", got "-1"$'
shows '^accepted/broken\.c: COMPILE ERROR .*: FAILED'
shows '^    compiler output \(first lines\):$'
shows '^      .*broken\.c:1:.*error'
shows '^    deciding test sample/1: RUN ERROR: exit status 3, [0-9.]+ s$'
shows '^      oops: no sum today$'
shows '^    slowest test [a-z0-9/-]+: [0-9.]+ s of the 0\.5 s limit \([0-9]+%\)$'
shows '^time_limit_exceeded/margin\.py: TIME LIMIT EXCEEDED .*: as expected$'
shows '^    within the margin: 1\.[0-9]+ s of 10 s \(a run past the 0\.5 s limit that finished\)$'
# -v: the deciding test of every submission, as expected or not.
expect 1 '^    deciding test sample/1: RUN ERROR: signal 6' "$r" -v
# The JSON's counts, verdicts and as-expected are the text's; the HTML has a row a submission.
check python3 - "$work/report.json" "$work/report.txt" <<'PY'
import json, re, sys
results = json.load(open(sys.argv[1]))
text = open(sys.argv[2], encoding="utf-8").read().splitlines()
passed, failed, skipped = map(int, re.match(r"(\d+) passed, (\d+) failed, (\d+) skipped$", text[-1]).groups())
counts = results["counts"]
assert (counts["passed"], counts["failed"], counts["skipped"]) == (passed, failed, skipped), counts
solutions = results["solutions"]
assert len(solutions) == passed + failed + skipped, len(solutions)
assert sum(s["as_expected"] is True for s in solutions) == passed
assert sum(s["as_expected"] is False for s in solutions) == failed
for s in solutions:
    line = next(l for l in text if l.startswith(s["name"] + ": "))
    assert line.startswith(s["name"] + ": " + s["verdict"] + " ("), (line, s["verdict"])
    assert line.endswith("as expected") == s["as_expected"], line
    for t in s["tests"]:
        assert set(t) == {"name", "group", "ran", "verdict", "code", "cpu_ms", "wall_ms", "memory_bytes",
                          "message", "stderr", "within_margin"}, t
assert results["limits"]["time"] == {"seconds": 0.5, "source": ".timelimit", "time_multiplier": 5,
                                     "time_safety_margin": 20, "time_limit_exceeded_seconds": 10}, results["limits"]
margin = next(s for s in solutions if s["name"] == "time_limit_exceeded/margin.py")
assert any(t["within_margin"] and t["code"] == "TLE" for t in margin["tests"]), margin
groups = [t["group"] for t in solutions[0]["tests"]]
assert groups == ["sample", "secret", "secret", "secret/big"], groups
PY
check test "$(grep -c '<tr class="submission">' "$work/report.html")" = "$(grep -c -E '^[a-z_]+/[^ ]+: ' "$work/report.txt")"
# On a terminal, the table of groups: a column each, aligned whatever the names' lengths.
script -qec "cd '$work' && '$bin/judge' '$r'" "$work/typescript" < /dev/null > /dev/null 2>&1
tr -d '\r' < "$work/typescript" | sed -n '/^submission  /,/ passed, /p' | sed '$d' > "$work/table"
check grep -q -E '^submission +sample +secret +secret/big$' "$work/table"
check grep -q -E '^accepted/broken\.c +CE +CE +CE$' "$work/table"
check grep -q -E '^time_limit_exceeded/margin\.py +TLE 1\.[0-9]+ ' "$work/table"
check python3 -c '
import sys
rows = open(sys.argv[1], encoding="utf-8").read().splitlines()
column = rows[0].index("sample")
assert len(rows) == 9 and all(row[column - 2:column] == "  " and row[column] != " " for row in rows), rows
' "$work/table"
# Without .timelimit the line names the run that set the limit; --write-timelimit keeps it.
cp "$sum/problem.yaml" "$r/"
(cd "$r/submissions" && rm ../.timelimit accepted/difference.sh accepted/broken.c accepted/noisy.sh time_limit_exceeded/margin.py &&
  cp "$sum/submissions/time_limit_exceeded/spin.sh" time_limit_exceeded/)
expect 0 '^judge: slowest accepted run [0-9.]+ s \(accepted/[^ ]+ on [a-z0-9/-]+\); time limit 1 s ' "$r" --write-timelimit
check test "$(cat "$r/.timelimit")" = 1
# In 2025-09 the limit goes to problem.yaml's limits, its other lines kept.
cp -R "$here/packages/passfail" "$work/passfail"
expect 0 '^judge: time limit 1 s written to .*/passfail/problem\.yaml$' "$work/passfail" --write-timelimit
check test "$(sed -n '/^limits:$/,$p' "$work/passfail/problem.yaml" | tr '\n' ' ')" = "limits:   time_limit: 1   memory: 64   output: 1 "
check grep -q '^# The sum of two numbers' "$work/passfail/problem.yaml"
expect 2 '^judge: --write-timelimit sets the package.s time limit from its own submissions: give no SOLUTION' "$r" right --write-timelimit
expect 2 '^judge: cannot write /nonexistent/report\.json: No such file or directory$' "$r" --json /nonexistent/report.json
# --validate: a row a file of the data, no submission judged; a rejected input fails it.
cp -R "$here/../../examples/skeleton" "$work/addition"
expect 0 '^secret/2-largest\.ans +OK +accepted by the output validator$' "$work/addition" --validate
printf '1 2 3\n' > "$work/addition/data/secret/9-bad.in" && printf '6\n' > "$work/addition/data/secret/9-bad.ans"
expect 1 '^secret/9-bad\.in +FAILED accepted by the input validator validate: not one line of two integers separated by one space$' "$work/addition" --validate
expect 1 '^10 checked, 1 failed$' "$work/addition" --validate
expect 2 '^judge: --validate checks the package.s data alone' "$work/addition" right --validate
# Under the file convention, a solution of standard input and output gets a hint.
expect 1 '^    hint: no run read sum\.in nor wrote sum\.out: the package.s judge\.yaml asks for the file convention, and under it standard input is empty; for a solution of standard input and output, give --stdio$' "$sum" right-stdio
# --test: the tests whose names or groups a glob matches, alone.
rows=$(cd "$work" && "$bin/judge" "$r" right-stdio --stdio --test 'secret/{big,1-*}' | grep -E '^(sample|secret)/')
check test "$(printf '%s\n' "$rows" | cut -d ' ' -f 1 | tr '\n' ' ')" = "secret/1-small secret/big/1 "
expect 0 '^accepted/sum\.sh: CORRECT!' "$r" --test sample
expect 2 '^judge: --test nowhere: no test of .* matches$' "$r" --test nowhere
}

# Ctrl-C stops the run and removes the scratch directories (an interrupt that a background
# job of this script would ignore is restored first).
interrupt() {
(cd "$work" && exec env --default-signal=INT "$bin/judge" "$sum" sleeper -t 5 > "$work/interrupted" 2>&1) &
job=$!
sleep 1
kill -INT "$job"
wait "$job"
check test $? = 130
check test -z "$(ls "$work/tmp")"
check test -z "$(pgrep -a -f "$marker")"
check test -z "$(find /sys/fs/cgroup -maxdepth 6 -name "judge.$job*" 2>/dev/null)"
}

# The clocks. A run that reaches the wall clock names it and its figure; a run starved of
# its CPU by another process (here: judge on one CPU beside a process that spins on it, and
# a solution that gives itself, and its session's group of the scheduler, a tenth of its
# share) is run again, and starved three times its row says so; one that sleeps beside
# the same process is TIME LIMIT EXCEEDED, not starved. An interactive validator gets three
# times the time limit and 10 s more.
clocks() {
printf '#include <stdio.h>\n#include <sys/resource.h>\nint main(void)\n{\n    setpriority(PRIO_PROCESS, 0, 10);\n    FILE *group = fopen("/proc/self/autogroup", "w");\n    if (group) {\n        fputs("10", group);\n        fclose(group);\n    }\n    for (volatile long i = 0;; i++) {\n    }\n}\n' > "$work/lowly.c"
printf '#include <unistd.h>\nint main(void)\n{\n    sleep(30);\n    return 0;\n}\n' > "$work/sleeps.c"
cpu=$(taskset -cp $$ | sed 's/.*: //; s/[-,].*//')
# The spinning process is a session of its own, so that its scheduling group is its own and
# holds the whole of its weight on this CPU, whatever the tests beside this one run.
setsid taskset -c "$cpu" sh -c "while :; do :; done; : $marker" &
hog=$!
printf '#!/bin/sh\nexec taskset -c %s "%s/judge" "$@"\n' "$cpu" "$bin" > "$work/judge-one-cpu"
chmod +x "$work/judge-one-cpu"
judge=$work/judge-one-cpu
expect 1 '^sample/1 +TIME LIMIT EXCEEDED \(wall clock (1\.[5-9]|[2-9]\.)[0-9]+ s, starved: it waited (0\.[5-9]|1\.[0-9])[0-9] s for a CPU, 3 runs\)' "$sum" lowly.c -t 0.5 -j 1
expect 1 '^sample/1 +TIME LIMIT EXCEEDED \(wall clock (1\.[5-9]|[2-9]\.)[0-9]+ s\) +0\.0[0-9] s' "$sum" sleeps.c -t 0.5 -j 1
kill "$hog"
unset judge
cp -R "$here/packages/guess" "$work/guess" && rm -r "$work/guess/output_validators/guess" &&
  mkdir "$work/guess/output_validators/guess" &&
  printf '#!/bin/sh\nexec sleep 60\n' > "$work/guess/output_validators/guess/run" &&
  chmod +x "$work/guess/output_validators/guess/run"
start=$(date +%s)
expect 2 'output validator .*guess/output_validators/guess passed its wall-clock limit on .*sample/1\.in' "$work/guess" "$here/packages/guess/submissions/accepted/bisect.py" -t 0.5
took=$(($(date +%s) - start))
check [ "$took" -ge 11 ] && check [ "$took" -lt 40 ]
}

# The cores' lock directory, /tmp/judging-kit-cores, as another local user may have made it
# first: FIFOs, links and files of two links for its lock files, a symbolic link, a
# directory of another mode or (as root) of another user. judge neither hangs nor creates a
# file where a link points; it claims no core it cannot lock safely, and -v says so. judge
# runs in a mount namespace whose /tmp is fake/, with the work directory bound again under
# its name (as an ordinary user, the mounts are made as root of a user namespace, and judge
# runs in one nested in it, as this user again).
cores() {
fake=$work/fake locks=$work/fake/judging-kit-cores
mkdir "$fake"
private='unshare --mount --propagation private' as=''
if [ "$(id -u)" != 0 ]; then
  private='unshare --user --map-root-user --mount --propagation private'
  as="unshare --user --map-user=$(id -u) --map-group=$(id -g)"
fi
# The work directory and the build's bin/ where fake/ stands for /tmp, where they lie there.
keep="true"
for dir in "$work" "$bin"; do
  case $dir in /tmp/*) keep="$keep && mkdir -p '$fake/${dir#/tmp/}' && mount --bind '$dir' '$fake/${dir#/tmp/}'" ;; esac
done
cat > "$work/judge-private" <<EOF
#!/bin/sh
$keep && mount --rbind "$fake" /tmp && cd "$work" && exec $as timeout -k 5 120 "$bin/judge" "\$@"
EOF
printf '#!/bin/sh\nexec %s sh "%s" "$@"\n' "$private" "$work/judge-private" > "$work/judge-timed"
chmod +x "$work/judge-timed"
judge=$work/judge-timed
last=$(($(nproc) - 1))
expect 0 '^right: CORRECT!' "$sum" right
check test -n "$(find "$locks" -type f)"
rm -rf "$locks" && mkdir -m 1777 "$locks" && touch "$work/linked" || exit 1
for core in $(seq 0 "$last"); do
  case $((core % 3)) in
  0) mkfifo "$locks/$core" ;;
  1) ln -s "/tmp/made-$core" "$locks/$core" ;;
  2) ln "$work/linked" "$locks/$core" ;;
  esac
done
expect 0 '^judge: cores: /tmp/judging-kit-cores: lock files that are no regular file of their own( [0-9]+)+: those cores not claimed$' "$sum" right -v
check test -z "$(find "$fake" -name 'made-*')"
expect 0 '^right: CORRECT!' "$sum" right -j 2
rm -rf "$locks" && mkdir "$fake/elsewhere" && ln -s /tmp/elsewhere "$locks" || exit 1
expect 0 '^judge: cores: /tmp/judging-kit-cores is no directory \(a symbolic link or a file\): no core claimed$' "$sum" right -v
check test -z "$(ls "$fake/elsewhere")"
rm "$locks" && mkdir -m 777 "$locks" || exit 1
expect 0 "^judge: cores: /tmp/judging-kit-cores is user $(id -u)'s, of mode 777, not root's or this user's of mode 1777: no core claimed$" "$sum" right -v
check test -z "$(ls "$locks")"
if [ "$(id -u)" = 0 ]; then
  chmod 1777 "$locks" && chown 65534:65534 "$locks" || exit 1
  expect 0 "^judge: cores: /tmp/judging-kit-cores is user 65534's, of mode 1777, not root's" "$sum" right -v
  check test -z "$(ls "$locks")"
fi
}

"$section"

echo "$((count - failures)) passed, $failures failed"
[ "$failures" = 0 ]
