/*
 * Packs two piles into one base-501 index and recovers the third from the total, so an index
 * identifies a configuration only together with its sum: {1, 2, 4} gives 503, and 503 with sum 7
 * gives it back.
 */
#include "configs.h"

#include <cassert>

#include "verifier.h"

int myindex(const int config[3])
{
    assert(0 <= config[0] && config[0] <= max_total);
    assert(0 <= config[1] && config[1] <= max_total);
    return config[0] * index_base + config[1];
}

void index2config(int index, int config[3], int sum)
{
    assert(0 <= index && index < state_count);
    config[0] = index / index_base;
    config[1] = index % index_base;
    config[2] = sum - config[0] - config[1];
}

void print_config(const number config[3])
{
    std::fprintf(tmp, "%4lld%4lld%4lld\n", config[0], config[1], config[2]);
}

void print_config(const int config[3])
{
    const number wide[3] = {config[0], config[1], config[2]};
    print_config(wide);
}
