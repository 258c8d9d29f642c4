#include "toolkit/running_mark.h"

namespace sorbel::toolkit {

RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;

QString RunningMarkName(const QString& /*folder*/) { return {}; }

}  // namespace sorbel::toolkit
