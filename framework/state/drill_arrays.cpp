/*
 * Sizes the drill state's work arrays once; SFU_a follows the number of problems.
 */
#include "framework/state/drill.h"

namespace drill {

void DimensionArrays(Drill& d) {
  d.F_sa.DIM(40);
  d.F_a.DIM(40);
  d.T_sa.DIM(40);
  d.T_a.DIM(40);
  // SAIGO must already hold the problem count; StartUp sets it before calling this.
  d.SFU_a.DIM(d.SAIGO);
  d.TANI_sa.DIM(6);
  d.TKAI_sa.DIM(5, 2);
  d.KKAI_sa.DIM(10);
  d.XW_a.DIM(5);
  d.YW_a.DIM(5);
  d.G_a.DIM(10, 2);
  d.X_a.DIM(40);
  d.Y_a.DIM(40);
  d.X_sa.DIM(20);
  d.RAB_sa.DIM(10);
  d.RABM_sa.DIM(10);
}

}  // namespace drill
