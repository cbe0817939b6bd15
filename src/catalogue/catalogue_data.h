// SPDX-License-Identifier: MIT
#pragma once

// The layout of the compiled-in catalogue that orfelka-catalogue-gen writes
// from data/. Only catalogue.cpp reads it.

#include <cstddef>

namespace orfelka::data {

struct TRawLine {
    const char16_t* Text;
    std::ptrdiff_t Length;
};

struct TRawEntry {
    int Number;
    std::ptrdiff_t ErrorFirst;
    std::ptrdiff_t ErrorCount;
    std::ptrdiff_t CorrectFirst;
    std::ptrdiff_t CorrectCount;
};

extern const TRawLine Lines[];
extern const TRawEntry Entries[];
extern const int EntryCount;

} // namespace orfelka::data
