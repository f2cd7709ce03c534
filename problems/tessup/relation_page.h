#pragma once
// The relation page of problems 1 to 4: two different letters, six relations between them,
// and four of the six dealt in random order into items ① to ④.
#include "framework/state/drill.h"

namespace tessup {

// Letter A in T$(1), letter B in T$(2); item k (1 to 4) in T$(10k - 7) (the sentence),
// T$(10k - 6) (the form, letter A on the left) and T$(10k - 5) (the reversed form, letter B
// on the left, the sign mirrored). Six draws: letter A, letter B, items ① to ④. Runs after
// NumbersToStrings, which rewrites T$() and F$(); uses X$(1..6), F$(1..6) and RAB$(1..6) as
// its lists and P, II, JJ and KK as scratch.
void BuildRelationPage(drill::Drill& d);

// The members of item k: the sentence, form and reversed form at T$(ItemBase(k) + 3 .. + 5).
inline int ItemBase(int k) { return 10 * (k - 1); }

}  // namespace tessup
