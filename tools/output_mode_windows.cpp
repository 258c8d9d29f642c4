#include "tools/output_mode.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>

namespace sorbel {

// Binary mode: the C runtime writes "\n" as it is, not as CR LF. Standard
// input stays in text mode, so keys typed or piped with CR LF still read.
void KeepOutputBytesAsWritten() { _setmode(_fileno(stdout), _O_BINARY); }

}  // namespace sorbel
