/*
 * Turns text into key presses: SplitKeyTokens cuts it at white space, and ApplyKeyToken finds a
 * token's row in a map built from the key table on first use, then runs it through Press. The
 * tokens come from the table, so a new row needs no change here.
 */
#include "engine/key_script.h"

#include <map>

#include "engine/key_table.h"

namespace sorbel {
namespace {

// Every token of every key, to its key.
std::map<std::string_view, const KeyRow*, std::less<>> BuildKeyMap() {
    std::map<std::string_view, const KeyRow*, std::less<>> keys;
    for (const KeyRow& key : KeyTable()) {
        for (const std::string_view token : key.tokens) {
            // A row with one token leaves its second place empty; without this test "" would count
            // as a key.
            if (!token.empty()) keys[token] = &key;
        }
    }
    return keys;
}

const std::map<std::string_view, const KeyRow*, std::less<>>& KeyMap() {
    static const auto keys = BuildKeyMap();
    return keys;
}

}  // namespace

const std::vector<std::string>& AllKeyTokens() {
    static const std::vector<std::string> tokens = [] {
        std::vector<std::string> names;
        for (const KeyRow& key : KeyTable()) names.emplace_back(key.tokens.front());
        return names;
    }();
    return tokens;
}

bool IsKeyToken(std::string_view token) { return KeyMap().contains(token); }

bool ApplyKeyToken(Calculator& calculator, std::string_view token) {
    const auto it = KeyMap().find(token);
    if (it == KeyMap().end()) return false;
    // The Outcome is dropped: true means the token was known, even if the key was refused.
    Press(*it->second, calculator);
    return true;
}

std::vector<std::string> SplitKeyTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < text.size() && !(text[j] == ' ' || text[j] == '\t' || text[j] == '\n' || text[j] == '\r')) ++j;
        // White space at the end leaves j == i, so "1 + " gives just "1" and "+".
        if (j > i) tokens.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return tokens;
}

}  // namespace sorbel
