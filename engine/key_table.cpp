/*
 * Answers three lookups in kKeys: a row by control and index, a row by typed character, and the
 * symbol of a Key. The row lookups scan the table and return a pointer into it, or null. The
 * symbols are gathered into arrays at compile time, so KeyCaption only has to index them.
 */
#include "engine/key_table.h"

#include <algorithm>

namespace sorbel {

const KeyRow* FindKey(std::string_view control, int index) {
    // Both must match: "＝" is stored under kNoIndex, so FindKey("Command2", 0) is null.
    const auto it = std::find_if(kKeys.begin(), kKeys.end(),
                                 [&](const KeyRow& k) { return k.control == control && k.index == index; });
    return it == kKeys.end() ? nullptr : &*it;
}

const KeyRow* KeyTyped(char32_t character) {
    // Checked before the cast, which could otherwise cut U+0141 down to 0x41 and press "A".
    if (character == 0 || character > 0x7F) return nullptr;
    const char c = static_cast<char>(character);
    const auto it = std::find_if(kKeys.begin(), kKeys.end(),
                                 [c](const KeyRow& k) { return k.typed.find(c) != std::string_view::npos; });
    return it == kKeys.end() ? nullptr : &*it;
}

namespace {

constexpr std::string_view SymbolOf(const KeyRow& row) { return row.symbol.empty() ? row.caption : row.symbol; }

// Each array's symbols by index, looked up once when the program is built.
template <std::size_t N>
constexpr std::array<std::string_view, N> SymbolsOf(std::string_view control) {
    std::array<std::string_view, N> symbols{};
    for (const KeyRow& row : kKeys) {
        if (row.control == control && row.index >= 0 && static_cast<std::size_t>(row.index) < N) {
            symbols[static_cast<std::size_t>(row.index)] = SymbolOf(row);
        }
    }
    return symbols;
}

constexpr auto kDigitSymbols = SymbolsOf<kDigitKeyCount>(kDigitKeys);
// The size must cover every operator index: SymbolsOf skips a row beyond it, and KeyCaption would
// then return an empty text.
constexpr auto kOperatorSymbols = SymbolsOf<5>(kOperatorKeys);
// Evaluated at compile time, so a table without this row fails to build.
constexpr std::string_view kEqualsSymbol = SymbolOf(*std::find_if(
    kKeys.begin(), kKeys.end(), [](const KeyRow& row) { return row.control == kEqualsKey; }));

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& symbols, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? symbols[static_cast<std::size_t>(index)]
                                                              : std::string_view{};
}

}  // namespace

std::string_view KeyCaption(Key key) {
    switch (key.kind) {
    case KeyKind::Digit: return At(kDigitSymbols, key.index);
    case KeyKind::Operator: return At(kOperatorSymbols, key.index);
    case KeyKind::Equals: return kEqualsSymbol;
    }
    return {};
}

}  // namespace sorbel
