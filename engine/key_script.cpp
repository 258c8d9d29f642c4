#include "key_script.h"

#include <functional>
#include <map>

namespace sorbel {
namespace {

using Action = std::function<void(Calculator&)>;

std::map<std::string, Action, std::less<>> BuildKeyMap() {
    std::map<std::string, Action, std::less<>> keys;
    // The first seventeen tokens of the key list are the digit keys, in index order.
    for (int i = 0; i < 17; ++i) {
        const char c = AllKeyTokens()[static_cast<std::size_t>(i)].front();
        keys[std::string(1, c)] = [i](Calculator& k) { k.PressDigit(i); };
        if (c >= 'A' && c <= 'F') {
            keys[std::string(1, static_cast<char>(c - 'A' + 'a'))] = [i](Calculator& k) { k.PressDigit(i); };
        }
    }
    const std::pair<const char*, const char*> operators[] = {
        {"+", "＋"}, {"-", "－"}, {"*", "×"}, {"/", "÷"}, {"^", nullptr}};
    for (int i = 0; i < 5; ++i) {
        const Action press = [i](Calculator& k) { k.PressOperator(i); };
        keys[operators[i].first] = press;
        if (operators[i].second) keys[operators[i].second] = press;
    }
    keys["="] = keys["＝"] = [](Calculator& k) { k.PressEquals(); };
    keys["AC"] = [](Calculator& k) { k.AllClear(); };
    keys["CE"] = [](Calculator& k) { k.ClearEntry(); };
    keys["+/-"] = [](Calculator& k) { k.ToggleSign(); };
    keys["sqrt"] = [](Calculator& k) { k.SquareRoot(); };
    keys["log"] = [](Calculator& k) { k.Logarithm(0); };
    keys["ln"] = [](Calculator& k) { k.Logarithm(1); };
    keys["pi"] = [](Calculator& k) { k.EnterPi(); };
    for (int m = 0; m < 2; ++m) {
        const std::string name{'M', static_cast<char>('1' + m)};
        keys[name + "C"] = [m](Calculator& k) { k.MemoryClear(m); };
        keys[name + "R"] = [m](Calculator& k) { k.MemoryRecall(m); };
        keys[name + "S"] = [m](Calculator& k) { k.MemoryStore(m); };
        keys[name + "+"] = [m](Calculator& k) { k.MemoryAdd(m); };
    }
    keys["dec"] = [](Calculator& k) { k.SelectRadix(kRadixDecimal); };
    keys["bin"] = [](Calculator& k) { k.SelectRadix(kRadixBinary); };
    keys["hex"] = [](Calculator& k) { k.SelectRadix(kRadixHex); };
    return keys;
}

const std::map<std::string, Action, std::less<>>& KeyMap() {
    static const auto keys = BuildKeyMap();
    return keys;
}

}  // namespace

const std::vector<std::string>& AllKeyTokens() {
    static const std::vector<std::string> tokens = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "A", "B", "C", "D", "E", "F",
        "+", "-", "*", "/", "^", "=", "AC", "CE", "+/-", "sqrt", "ln", "log", "pi",
        "M1C", "M1R", "M1S", "M1+", "M2C", "M2R", "M2S", "M2+", "dec", "bin", "hex"};
    return tokens;
}

bool IsKeyToken(std::string_view token) { return KeyMap().contains(token); }

bool ApplyKeyToken(Calculator& calculator, std::string_view token) {
    const auto it = KeyMap().find(token);
    if (it == KeyMap().end()) return false;
    it->second(calculator);
    return true;
}

std::vector<std::string> SplitKeyTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < text.size() && !(text[j] == ' ' || text[j] == '\t' || text[j] == '\n' || text[j] == '\r')) ++j;
        if (j > i) tokens.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return tokens;
}

}  // namespace sorbel
