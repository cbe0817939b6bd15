// SPDX-License-Identifier: MIT
#pragma once

// The checker: reads nothing itself, walks the registry of content rules
// (rules/registry.h) over a folder the reader has read, and returns every
// fault. What each rule holds is its family's file.

#include "data_folder.h"
#include "spelling.h"
#include "standard.h"
#include "stress.h"

#include <QList>

// Everything: reading faults, every entry, the catalogue.
QList<TFault> CheckFolder(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress);

// The faults of the catalogue's balance of topics and of its sameness alone.
QList<TFault> CheckBalance(const TContentFolder& folder, const TSpelling& spelling, const TStress& stress);
