// The shortest-move search of one marbles case and the replay of the answer's move lines.
//
// A move takes from pile `from` as many marbles as pile `to` holds and adds them to pile
// `to`, allowed when pile `from` holds at least as many as pile `to`. The goal has every
// pile at total / 3. Supported configurations have non-negative piles and a total of at
// most 500 (asserted).
#pragma once

// Least number of moves from `start` to the goal, or -1 when the goal cannot be reached.
// `start`'s total must be divisible by 3. The first call for a total searches backwards
// from its goal, breadth-first, and keeps the distance of every configuration of the total
// that can reach it (102140 configurations for all totals up to 500 together, in fixed
// storage); every call then looks its start up among those of its total. Cost: the first
// call for a total, the configurations that reach its goal, six reversed moves each, and
// sorting them; every call, a binary search among them.
int goal_distance(const int start[3]);

// Judges the move lines of a case whose total is divisible by 3: finds d = goal_distance
// and, when the goal is reachable, reads exactly d move lines from `out`, writing each to
// `tmp` before checking it is one allowed move from the configuration before it, and then
// checks the last one has equal piles. Rejects at the first fault. The replay starts from
// `config` and moves it along: the caller finds it changed. Cost: goal_distance, then O(d).
void search(int config[3]);

// Judges the initial line of a case against `config` (written to `tmp` first), then its
// move lines through `search` when the total is divisible by 3. Rejects at the first fault.
// Cost: that of `search`, or O(1) for a total not divisible by 3.
void solve(int config[3]);
