/*
 * Finds a key's row to give the caption designed for its button: "X^Y" for power, where KeyCaption
 * gives "^"; empty without a row.
 */
#include "calculator_display.h"

#include "key_table.h"

namespace sorbel {

std::string_view DesignCaption(Key key) {
    const KeyRow* row = nullptr;
    switch (key.kind) {
    case KeyKind::Digit: row = FindKey("Command1", key.index); break;
    case KeyKind::Operator: row = FindKey("Command3", key.index); break;
    case KeyKind::Equals: row = FindKey("Command2"); break;
    }
    return row != nullptr ? row->caption : "";
}

}  // namespace sorbel
