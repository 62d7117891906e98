// The sum of two integers; copied beside every C++ submission before it is compiled.
#pragma once

inline long long add(long long a, long long b) { return a + b; }
