/*
 * Wraps a 64-bit Mersenne Twister: each draw maps the ranges promised in Random.h onto a standard
 * distribution, and global() hands out one generator, built on first use and seeded from the
 * clocks.
 */
#include "Random.h"

#include <chrono>

Random::Random()
    : m_engine(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
               ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

Random::Random(std::uint64_t seed)
    : m_engine(seed)
{
}

void Random::seed(std::uint64_t seed)
{
    m_engine.seed(seed);
}

int Random::rnd(int a, int b)
{
    if (a == b)
        return a;
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    // The distribution includes its upper end, hence hi - 1: rnd(5, 2) gives lo 2, hi 5 and draws
    // from 2 to 4.
    std::uniform_int_distribution<long long> dist(lo, static_cast<long long>(hi) - 1);
    return static_cast<int>(dist(m_engine));
}

int Random::below(int count)
{
    if (count <= 0)
        return 0;
    return rnd(0, count);
}

double Random::real()
{
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(m_engine);
}

Random &Random::global()
{
    static Random generator;
    return generator;
}
