#!/bin/sh
# A toothpicks solution with the right expressions in a loose layout: the minimal answer
# with two blanks after every colon. Each line is accepted; the answer as a whole draws a
# presentation error.
"$(dirname "$0")/toothpicks-minimal" && sed -i 's/: /:  /' toothpicks.out
