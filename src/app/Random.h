#pragma once

#include <cstdint>
#include <random>

// The one generator behind rnd(a, b). The program seeds it from the clock; tests seed it.
// Generators take the Random they draw from, so every rule is deterministic under test.
class Random
{
public:
    Random();                              // seeded from the clock
    explicit Random(std::uint64_t seed);

    void seed(std::uint64_t seed);

    // A uniformly drawn integer n with a <= n < b; when a > b, b <= n < a; rnd(a, a) is a.
    int rnd(int a, int b);
    // A uniformly drawn integer 0 <= n < count; 0 when count <= 0.
    int below(int count);
    // A uniformly drawn real 0 <= x < 1.
    double real();

    // The program-wide generator.
    static Random &global();

private:
    std::mt19937_64 m_engine;
};
