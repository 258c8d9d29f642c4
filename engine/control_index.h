#pragma once

namespace sorbel {

// The index of a control that is not a member of a control array. Window
// designs, the key table and the colour slots all name controls by a name
// and this index or an array member's.
inline constexpr int kNoIndex = -1;

}  // namespace sorbel
