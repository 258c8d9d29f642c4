#include "key_table.h"

#include <algorithm>

namespace sorbel {

const KeyRow* FindKey(std::string_view control, int index) {
    const auto it = std::find_if(kKeys.begin(), kKeys.end(),
                                 [&](const KeyRow& k) { return k.control == control && k.index == index; });
    return it == kKeys.end() ? nullptr : &*it;
}

const KeyRow* KeyTyped(char32_t character) {
    if (character == 0 || character > 0x7F) return nullptr;
    const char c = static_cast<char>(character);
    const auto it = std::find_if(kKeys.begin(), kKeys.end(),
                                 [c](const KeyRow& k) { return k.typed.find(c) != std::string_view::npos; });
    return it == kKeys.end() ? nullptr : &*it;
}

}  // namespace sorbel
