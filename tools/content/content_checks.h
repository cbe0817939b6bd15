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
// lemma and check word counts). The suite, the key and `--check` hold it;
// a caller that looks at one rule over a fixture of a passage or two may
// leave it out.
struct TCheckOptions {
    bool CatalogueBalance = true;
};

// Everything: reading faults, every entry, the catalogue.
QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress,
                          const TCheckOptions& options = {});

// The faults of the rules behind the balance gate alone, over the catalogue.
QList<TFault> CheckBalance(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress);
