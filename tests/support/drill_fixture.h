#pragma once
// A drill state on the headless screen, as start-up leaves it, with the trace collected.
// Header only: tests/support builds no binary of its own.
#include <string>
#include <vector>

#include "framework/state/drill.h"
#include "screen/headless_screen.h"
#include "tests/support/trace_log.h"

namespace drilltest {

struct DrillFixture : TraceLog {
  scr::HeadlessScreen screen;
  drill::Drill d{screen};

  explicit DrillFixture(float saigo = 15) {
    Attach(screen);
    d.SAIGO = saigo;
    d.KAIX = 480;
    d.KAIY = 576;
    drill::DimensionArrays(d);
  }
};

}  // namespace drilltest
