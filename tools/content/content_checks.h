#pragma once

// The checker: reads nothing itself, walks the registry of content rules
// (rules/registry.h) over a folder the reader has read, and returns every
// fault. What each rule holds is its family's file.

#include "data_folder.h"
#include "spelling.h"
#include "standard.h"
#include "stress.h"

#include <QList>

// Whether the catalogue's balance is held (the topics' thresholds, the
// lemma and check word counts): set by the build option
// ORFELKA_CATALOGUE_BALANCE, so that the suite, the key and `--check` agree.
#ifdef ORFELKA_CATALOGUE_BALANCE
inline constexpr bool kCatalogueBalanceByDefault = true;
#else
inline constexpr bool kCatalogueBalanceByDefault = false;
#endif

struct TCheckOptions {
    bool CatalogueBalance = kCatalogueBalanceByDefault;
};

// Everything: reading faults, every entry, the catalogue.
QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress,
                          const TCheckOptions& options = {});

// The faults of the rules behind the balance gate alone, over the catalogue.
QList<TFault> CheckBalance(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress);
