// The fuzz targets' assertion: a broken property stops the run, in the replay of the normal build too
// (where assert would be compiled out).
#pragma once

#include <cstdlib>

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}
