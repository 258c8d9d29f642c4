#include "tools/output_mode.h"

namespace sorbel {

// Standard output takes the bytes as they are written already.
void KeepOutputBytesAsWritten() {}

}  // namespace sorbel
