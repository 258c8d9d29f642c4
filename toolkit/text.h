#pragma once

#include <QString>
#include <string_view>

namespace sorbel::toolkit {

// The designs and the engine keep their texts as UTF-8; widgets take QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace sorbel::toolkit
