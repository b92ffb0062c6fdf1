// Where one digit can go is all that a single-digit technique looks at:
// pointing, claiming, the fish, the skyscraper and its kin, the empty
// rectangle, X-chains and X-cycles. A walk looks at the same places again
// and again, as a step changes only a few digits, so the places where a
// technique found nothing are remembered (per thread, the latest few
// thousand) and passed over: the same steps, found with less work. The
// subsets look at one house at a time, and are remembered by its cells'
// candidates in the same way.
#pragma once

#include "game/techniques/step.h"
#include "game/units.h"

#include <array>

namespace sudoku {

// True when the technique is known to find nothing for a digit with these
// places.
bool knownToFindNothing(TTechnique t, const TCellBits &places);
void rememberFoundNothing(TTechnique t, const TCellBits &places);

// The same for the techniques that look at one house alone (the naked and
// hidden subsets), by the candidates of its nine cells in order.
using THouseCandidates = std::array<TOptionSet, 9>;
bool knownToFindNothing(TTechnique t, const THouseCandidates &house);
void rememberFoundNothing(TTechnique t, const THouseCandidates &house);

} // namespace sudoku
