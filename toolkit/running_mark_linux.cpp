/*
 * Holds nothing: making or destroying the mark makes no system call.
 */
#include "toolkit/running_mark.h"

namespace sorbel::toolkit {

RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;

}  // namespace sorbel::toolkit
