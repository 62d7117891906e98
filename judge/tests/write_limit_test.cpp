// problem.yaml's limits.time_limit set by --write-timelimit, as a table of texts: the line
// replaced, added to the block at its indent, or a block added; comments and other keys
// kept; a map in flow style refused.
#include "write_limit.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name, *yaml, *expected;
};

const Case cases[] = {
    {"no limits", "name: Sum\n", "name: Sum\nlimits:\n  time_limit: 3\n"},
    {"no final newline", "name: Sum", "name: Sum\nlimits:\n  time_limit: 3\n"},
    {"a block without it", "limits:\n    memory: 256\nname: Sum\n",
     "limits:\n    time_limit: 3\n    memory: 256\nname: Sum\n"},
    {"replaced", "# the limits\nlimits:  # ours\n  time_limit: 1.5  # old\n  memory: 64\nname: x\n",
     "# the limits\nlimits:  # ours\n  time_limit: 3\n  memory: 64\nname: x\n"},
    {"a deeper time_limit is another key's",
     "limits:\n  time_multipliers:\n    time_limit: 9\n  memory: 64\n",
     "limits:\n  time_limit: 3\n  time_multipliers:\n    time_limit: 9\n  memory: 64\n"},
    {"empty block", "limits:\nname: x\n", "limits:\n  time_limit: 3\nname: x\n"},
    {"flow style", "limits: {memory: 64}\n", ""},
};

TEST(WriteLimit, Table)
{
    for (const Case &c : cases)
        EXPECT_EQ(judge::with_time_limit(c.yaml, "3"), c.expected) << c.name;
}

} // namespace
