// Placeholders until the real routines land; each is deleted when its routine is written.
#include "framework/shell/drill.h"
#include "framework/shell/shell.h"
#include "framework/answer/answer.h"

namespace drill {

}  // namespace drill
