/*
 * Edits the tape and its character count together, so the length is known without rescanning the
 * text.
 */
#include "engine/recording_display.h"

#include "engine/utf8.h"

namespace sorbel {

void RecordingDisplay::AppendTape(std::string_view text) {
    tape_ += text;
    tapeChars_ += CharCount(text);
}

void RecordingDisplay::ShortenTape(std::size_t count) {
    // Clamped first, because the unsigned subtraction below would otherwise wrap past zero.
    if (count > tapeChars_) count = tapeChars_;
    DropLastChars(tape_, count);
    tapeChars_ -= count;
}

void RecordingDisplay::ClearTape() {
    tape_.clear();
    tapeChars_ = 0;
}

void RecordingDisplay::SetMemoryText(int index, std::string_view text) {
    memory_.at(static_cast<std::size_t>(index)) = text;
}

}  // namespace sorbel
